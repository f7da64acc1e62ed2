// The engine side's answer to a call of a slot it keeps only as a placeholder
// (ENGINE_UNUSED_SLOT): nothing in the plugin calls those, so a call means the
// caller's table is out of step with the engine's. A real server would crash
// or worse; the stand-ins stop at once and say where.
#pragma once

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void UnusedSlotCalled(const char *table, int slot)
{
    std::fprintf(stderr, "engine stand-in: slot %d of %s was called; the caller's table does not match the engine's\n",
                 slot, table);
    std::abort();
}

#define UNUSED_SLOT_TRAP(table, slot) \
    void UnusedSlot##slot() override { UnusedSlotCalled(table, slot); }
