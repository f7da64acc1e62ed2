// A named tree of keys; a game event is one KeyValues whose name is the event
// name and whose keys are its fields. The record is the engine's (64 bytes, no
// table of virtual operations), so an event the engine built reads the same
// here. Names are symbols of the process-wide key-values system, and the
// objects live in that system's memory.
#pragma once

#include "engine/vstdlib.h"

#include <cstddef>

class KeyValues
{
public:
    // Type codes of m_iDataType.
    enum types_t
    {
        TYPE_NONE = 0,
        TYPE_STRING = 1,
        TYPE_INT = 2,
        TYPE_FLOAT = 3,
        TYPE_PTR = 4,
        TYPE_WSTRING = 5,
        TYPE_COLOR = 6,
        TYPE_UINT64 = 7,
    };

    explicit KeyValues(const char *name);
    ~KeyValues();
    KeyValues(const KeyValues &) = delete;
    KeyValues &operator=(const KeyValues &) = delete;

    static void *operator new(std::size_t size);
    static void operator delete(void *memory);

    const char *GetName() const;
    // The key's value as an integer: text and floats are converted; the
    // default only when the key is absent.
    int GetInt(const char *keyName, int defaultValue = 0);
    KeyValues *FindKey(const char *keyName, bool bCreate = false);

    // For the side that builds events.
    void SetInt(const char *keyName, int value);
    void SetFloat(const char *keyName, float value);
    void SetString(const char *keyName, const char *value);

    HKeySymbol m_iKeyName;           // offset 0
    char *m_sValue = nullptr;        // offset 8
    wchar_t *m_wsValue = nullptr;    // offset 16
    union                            // offset 24
    {
        int m_iValue;
        float m_flValue;
        void *m_pValue;
        unsigned char m_Color[4];
    };
    char m_iDataType = TYPE_NONE;    // offset 32
    char m_bHasEscapeSequences = 0;  // offset 33
    char m_bEvaluateConditionals = 0;  // offset 34
    char m_unused = 0;               // offset 35
    KeyValues *m_pPeer = nullptr;    // offset 40, next sibling
    KeyValues *m_pSub = nullptr;     // offset 48, first child
    KeyValues *m_pChain = nullptr;   // offset 56, fallback chain

private:
    // Drops the current value and its text, leaving an empty key.
    void ClearValue();
};
