// The key-values system of the engine library vstdlib: one process-wide table
// of key names, and the memory key-values objects live in (14 slots, no
// virtual destructor).
#pragma once

#include "engine/unused_slot.h"

typedef int HKeySymbol;
#define INVALID_KEY_SYMBOL (-1)

class IKeyValuesSystem
{
public:
    virtual void RegisterSizeofKeyValues(int size) = 0;      // slot 0
    virtual void *AllocKeyValuesMemory(int size) = 0;        // slot 1
    virtual void FreeKeyValuesMemory(void *pMem) = 0;        // slot 2
    // The symbol of a key name; INVALID_KEY_SYMBOL when unknown and !bCreate.
    virtual HKeySymbol GetSymbolForString(const char *name, bool bCreate = true) = 0;  // slot 3
    virtual const char *GetStringForSymbol(HKeySymbol symbol) = 0;                     // slot 4
    // 5, 6 the leak list; 7-10 the file cache; 11, 12 expression symbols;
    // 13 the case-sensitive symbol lookup.
    ENGINE_UNUSED_SLOT(5);
    ENGINE_UNUSED_SLOT(6);
    ENGINE_UNUSED_SLOT(7);
    ENGINE_UNUSED_SLOT(8);
    ENGINE_UNUSED_SLOT(9);
    ENGINE_UNUSED_SLOT(10);
    ENGINE_UNUSED_SLOT(11);
    ENGINE_UNUSED_SLOT(12);
    ENGINE_UNUSED_SLOT(13);

protected:
    ~IKeyValuesSystem() = default;
};

extern "C" IKeyValuesSystem *KeyValuesSystem();
