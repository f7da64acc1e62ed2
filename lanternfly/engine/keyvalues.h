// A named tree of keys; a game event is one KeyValues whose name is the event
// name and whose keys are its fields. Names are kept as symbols of the
// process-wide KeyValuesSystem, so a tree built in one library reads the same
// in another.
#pragma once

#include "engine/vstdlib.h"

class KeyValues
{
public:
    explicit KeyValues(const char *name);
    ~KeyValues();
    KeyValues(const KeyValues &) = delete;
    KeyValues &operator=(const KeyValues &) = delete;

    const char *GetName() const;
    // The key's integer value, or defaultValue when the key is absent or has no integer.
    int GetInt(const char *keyName, int defaultValue = 0);
    void SetInt(const char *keyName, int value);

    KeyValues *FindKey(const char *keyName, bool bCreate = false);

private:
    enum types_t
    {
        TYPE_NONE = 0,
        TYPE_INT,
    };

    HKeySymbol m_iKeyName;
    int m_iDataType = TYPE_NONE;
    int m_iValue = 0;
    KeyValues *m_pPeer = nullptr;
    KeyValues *m_pSub = nullptr;
};
