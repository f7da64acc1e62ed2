/*
 * Builds a tree of keys whose names are symbols from the process-wide key-values system. A node's
 * children form a singly linked list that starts at m_pSub and continues through m_pPeer. FindKey
 * walks that list by symbol and appends missing keys at its tail, and each getter and setter goes
 * through FindKey. Every setter clears the old value first, so a key holds one typed value at a
 * time, and GetInt converts whatever type is stored. Nodes are allocated from the key-values
 * system's memory.
 */
#include "engine/keyvalues.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <new>

namespace {

// strtol yields a long, which may be wider than int. Values past the int range saturate, so
// "99999999999" reads as INT_MAX.
int ClampToInt(long value)
{
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// Text reads as its leading whole number, as the console reads numbers; out
// of range saturates instead of overflowing.
int TextToInt(const char *text) { return text ? ClampToInt(std::strtol(text, nullptr, 10)) : 0; }
int WideTextToInt(const wchar_t *text) { return text ? ClampToInt(std::wcstol(text, nullptr, 10)) : 0; }

// NaN reads as 0, and other values truncate toward zero: 2.7f gives 2 and -2.7f gives -2.
// float(INT_MAX) rounds up to 2147483648.0f, so the >= test catches every float too large for int.
int FloatToInt(float value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<float>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<float>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

// A null name is interned as the empty string. The lookup uses the default bCreate, so any new
// name gets a symbol.
KeyValues::KeyValues(const char *name) : m_iKeyName(KeyValuesSystem()->GetSymbolForString(name ? name : ""))
{
    m_pValue = nullptr;
}

KeyValues::~KeyValues()
{
    KeyValues *sub = m_pSub;
    // Children are freed along the peer list. The next pointer is saved first because delete
    // releases the node that holds it.
    while (sub)
    {
        KeyValues *next = sub->m_pPeer;
        delete sub;
        sub = next;
    }
    ClearValue();
}

// A null allocation becomes bad_alloc, so a new-expression for KeyValues never yields null.
void *KeyValues::operator new(std::size_t size)
{
    void *memory = KeyValuesSystem()->AllocKeyValuesMemory(static_cast<int>(size));
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

void KeyValues::operator delete(void *memory) { KeyValuesSystem()->FreeKeyValuesMemory(memory); }

const char *KeyValues::GetName() const { return KeyValuesSystem()->GetStringForSymbol(m_iKeyName); }

KeyValues *KeyValues::FindKey(const char *keyName, bool bCreate)
{
    if (!keyName)
        return nullptr;
    // With bCreate false, a name that has no symbol cannot belong to any child, so the walk is
    // skipped.
    const HKeySymbol symbol = KeyValuesSystem()->GetSymbolForString(keyName, bCreate);
    if (symbol == INVALID_KEY_SYMBOL)
        return nullptr;
    // last tracks the tail so that a missing key is appended after the existing children, which
    // keeps insertion order.
    KeyValues *last = nullptr;
    for (KeyValues *sub = m_pSub; sub; sub = sub->m_pPeer)
    {
        if (sub->m_iKeyName == symbol)
            return sub;
        last = sub;
    }
    if (!bCreate)
        return nullptr;
    // The new key becomes the first child when the list is empty, and is linked after the tail
    // otherwise.
    KeyValues *created = new KeyValues(keyName);
    (last ? last->m_pPeer : m_pSub) = created;
    return created;
}

int KeyValues::GetInt(const char *keyName, int defaultValue)
{
    const KeyValues *key = FindKey(keyName, false);
    if (!key)
        return defaultValue;
    switch (key->m_iDataType)
    {
    case TYPE_STRING:
        return TextToInt(key->m_sValue);
    case TYPE_WSTRING:
        return WideTextToInt(key->m_wsValue);
    case TYPE_FLOAT:
        return FloatToInt(key->m_flValue);
    // 64-bit values are not converted and read as 0.
    case TYPE_UINT64:
        return 0;
    default:  // int, pointer, colour and empty keys: the stored number
        return key->m_iValue;
    }
}

void KeyValues::SetInt(const char *keyName, int value)
{
    KeyValues *key = FindKey(keyName, true);
    if (!key)
        return;
    // Clearing first frees any earlier string. For example, SetString and then SetInt on the same
    // key releases the copied text.
    key->ClearValue();
    key->m_iValue = value;
    key->m_iDataType = TYPE_INT;
}

void KeyValues::SetFloat(const char *keyName, float value)
{
    KeyValues *key = FindKey(keyName, true);
    if (!key)
        return;
    key->ClearValue();
    key->m_flValue = value;
    key->m_iDataType = TYPE_FLOAT;
}

void KeyValues::SetString(const char *keyName, const char *value)
{
    KeyValues *key = FindKey(keyName, true);
    if (!key)
        return;
    key->ClearValue();
    // A null value is stored as an empty string in a fresh copy.
    const size_t size = std::strlen(value ? value : "") + 1;
    key->m_sValue = new char[size];
    std::memcpy(key->m_sValue, value ? value : "", size);
    key->m_iDataType = TYPE_STRING;
}

// delete[] on null does nothing, so ClearValue can run on a key that holds no value.
void KeyValues::ClearValue()
{
    delete[] m_sValue;
    m_sValue = nullptr;
    delete[] m_wsValue;
    m_wsValue = nullptr;
    m_pValue = nullptr;
    m_iDataType = TYPE_NONE;
}
