// Placeholder slots of the engine's long tables.
//
// The engine reaches its interfaces by slot number, so a declaration must hold
// every slot up to the last one this project uses. Slots whose operations
// nobody here calls are declared with this macro: no arguments, no result, a
// name made of the slot number. They hold the place and nothing else; the
// comment beside each run says which operations the engine keeps there.
#pragma once

#define ENGINE_UNUSED_SLOT(slot) virtual void UnusedSlot##slot() = 0
