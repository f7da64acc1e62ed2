// The server's per-entity record (32 bytes, no table of virtual operations).
// The engine hands plugins arrays of them with that stride.
#pragma once

class IServerNetworkable;
class IServerUnknown;

// Bits of m_fStateFlags.
#define FL_EDICT_CHANGED (1 << 0)
#define FL_EDICT_FREE (1 << 1)  // the edict is not in use
#define FL_EDICT_FULL (1 << 2)

struct edict_t
{
    int m_fStateFlags = 0;                         // offset 0
    short m_NetworkSerialNumber = 0;               // offset 4
    short m_EdictIndex = 0;                        // offset 6
    IServerNetworkable *m_pNetworkable = nullptr;  // offset 8
    IServerUnknown *m_pUnk = nullptr;              // offset 16
    float freetime = 0.0f;                         // offset 24: when the edict was freed

    bool IsFree() const { return (m_fStateFlags & FL_EDICT_FREE) != 0; }
};
