// The key-values system of the engine library vstdlib: one process-wide table
// of key names, shared by every library that builds or reads KeyValues.
#pragma once

typedef int HKeySymbol;
#define INVALID_KEY_SYMBOL (-1)

class IKeyValuesSystem
{
public:
    // The symbol of a key name; INVALID_KEY_SYMBOL when unknown and !bCreate.
    virtual HKeySymbol GetSymbolForString(const char *name, bool bCreate = true) = 0;
    virtual const char *GetStringForSymbol(HKeySymbol symbol) = 0;

protected:
    ~IKeyValuesSystem() = default;
};

extern "C" IKeyValuesSystem *KeyValuesSystem();
