#include "engine/convar.h"

#include "engine/tier1.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

ConCommandBase *ConCommandBase::s_pConCommandBases = nullptr;

namespace {

CDefaultAccessor s_DefaultAccessor;
bool s_bRegistered = false;
CVarDLLIdentifier_t s_nDLLIdentifier = -1;

char *CopyString(const char *text)
{
    const size_t size = std::strlen(text) + 1;
    char *copy = static_cast<char *>(std::malloc(size));
    if (copy)
        std::memcpy(copy, text, size);
    return copy;
}

}  // namespace

bool CDefaultAccessor::RegisterConCommandBase(ConCommandBase *pVar)
{
    if (!g_pCVar)
        return false;
    g_pCVar->RegisterConCommand(pVar);
    return true;
}

void ConVar_Register(int nCVarFlag, IConCommandBaseAccessor *pAccessor)
{
    if (!g_pCVar || s_bRegistered)
        return;
    s_bRegistered = true;
    s_nDLLIdentifier = g_pCVar->AllocateDLLIdentifier();
    IConCommandBaseAccessor *accessor = pAccessor ? pAccessor : &s_DefaultAccessor;
    for (ConCommandBase *base = ConCommandBase::s_pConCommandBases; base; base = base->m_pNext)
    {
        base->m_nFlags |= nCVarFlag;
        base->m_nDLLIdentifier = s_nDLLIdentifier;
        base->m_bRegistered = accessor->RegisterConCommandBase(base);
    }
}

void ConVar_Unregister()
{
    if (!g_pCVar || !s_bRegistered)
        return;
    g_pCVar->UnregisterConCommands(s_nDLLIdentifier);
    for (ConCommandBase *base = ConCommandBase::s_pConCommandBases; base; base = base->m_pNext)
        base->m_bRegistered = false;
    s_bRegistered = false;
}

ConCommandBase::ConCommandBase(const char *pName, const char *pHelpString, int flags)
    : m_pszName(pName), m_pszHelpString(pHelpString ? pHelpString : ""), m_nFlags(flags)
{
    // Kept in definition order, so the console lists them as written.
    ConCommandBase **tail = &s_pConCommandBases;
    while (*tail)
        tail = &(*tail)->m_pNext;
    *tail = this;
}

ConCommandBase::~ConCommandBase()
{
    for (ConCommandBase **link = &s_pConCommandBases; *link; link = &(*link)->m_pNext)
    {
        if (*link == this)
        {
            *link = m_pNext;
            break;
        }
    }
}

const char *ConCommandBase::GetName() const { return m_pszName; }
const char *ConCommandBase::GetHelpText() const { return m_pszHelpString; }
int ConCommandBase::GetFlags() const { return m_nFlags; }
bool ConCommandBase::IsFlagSet(int flag) const { return (m_nFlags & flag) != 0; }
bool ConCommandBase::IsRegistered() const { return m_bRegistered; }
CVarDLLIdentifier_t ConCommandBase::GetDLLIdentifier() const { return m_nDLLIdentifier; }

ConVar::ConVar(const char *pName, const char *pDefaultValue, int flags, const char *pHelpString)
    : ConCommandBase(pName, pHelpString, flags), m_pszDefaultValue(pDefaultValue ? pDefaultValue : "")
{
    SetValue(m_pszDefaultValue);
}

ConVar::~ConVar() { std::free(m_pszString); }

const char *ConVar::GetDefault() const { return m_pszDefaultValue; }
const char *ConVar::GetString() const { return m_pszString ? m_pszString : ""; }
int ConVar::GetInt() const { return m_nValue; }
float ConVar::GetFloat() const { return m_fValue; }

void ConVar::SetValue(const char *value)
{
    if (!value)
        value = "";
    char *copy = CopyString(value);
    if (!copy)
        return;  // out of memory: keep the old value rather than lose it
    std::free(m_pszString);
    m_pszString = copy;
    // Numbers follow the console's usual reading: "2.7" is 2, text is 0.
    // Out-of-range values saturate, as converting them directly is undefined.
    const double number = std::atof(value);
    m_fValue = static_cast<float>(number);
    if (std::isnan(number))
        m_nValue = 0;
    else if (number >= static_cast<double>(INT_MAX))
        m_nValue = INT_MAX;
    else if (number <= static_cast<double>(INT_MIN))
        m_nValue = INT_MIN;
    else
        m_nValue = static_cast<int>(number);
}

ConCommand::ConCommand(const char *pName, FnCommandCallback_t callback, const char *pHelpString,
                       int flags)
    : ConCommandBase(pName, pHelpString, flags), m_fnCommandCallback(callback)
{
}

void ConCommand::Dispatch(const CCommand &command)
{
    if (m_fnCommandCallback)
        m_fnCommandCallback(command);
}
