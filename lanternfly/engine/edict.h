// The server's per-entity record, as far as plugins look at it.
#pragma once

// Set in m_fStateFlags while the edict is not in use.
#define FL_EDICT_FREE (1 << 1)

struct edict_t
{
    int m_fStateFlags = 0;
    int m_EdictIndex = 0;

    bool IsFree() const { return (m_fStateFlags & FL_EDICT_FREE) != 0; }
};
