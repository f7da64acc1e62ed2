#include "engine/keyvalues.h"

KeyValues::KeyValues(const char *name) : m_iKeyName(KeyValuesSystem()->GetSymbolForString(name ? name : "")) {}

KeyValues::~KeyValues()
{
    KeyValues *sub = m_pSub;
    while (sub)
    {
        KeyValues *next = sub->m_pPeer;
        delete sub;
        sub = next;
    }
}

const char *KeyValues::GetName() const { return KeyValuesSystem()->GetStringForSymbol(m_iKeyName); }

KeyValues *KeyValues::FindKey(const char *keyName, bool bCreate)
{
    if (!keyName)
        return nullptr;
    const HKeySymbol symbol = KeyValuesSystem()->GetSymbolForString(keyName, bCreate);
    if (symbol == INVALID_KEY_SYMBOL)
        return nullptr;
    KeyValues *last = nullptr;
    for (KeyValues *sub = m_pSub; sub; sub = sub->m_pPeer)
    {
        if (sub->m_iKeyName == symbol)
            return sub;
        last = sub;
    }
    if (!bCreate)
        return nullptr;
    KeyValues *created = new KeyValues(keyName);
    (last ? last->m_pPeer : m_pSub) = created;
    return created;
}

int KeyValues::GetInt(const char *keyName, int defaultValue)
{
    const KeyValues *key = FindKey(keyName, false);
    if (!key || key->m_iDataType != TYPE_INT)
        return defaultValue;
    return key->m_iValue;
}

void KeyValues::SetInt(const char *keyName, int value)
{
    KeyValues *key = FindKey(keyName, true);
    if (!key)
        return;
    key->m_iDataType = TYPE_INT;
    key->m_iValue = value;
}
