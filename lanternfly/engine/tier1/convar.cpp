#include "engine/convar.h"

#include "engine/tier1.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

CDefaultAccessor s_DefaultAccessor;
// Set while this library's objects are with the engine's console.
IConCommandBaseAccessor *s_pAccessor = nullptr;
bool s_bRegistered = false;
CVarDLLIdentifier_t s_nDLLIdentifier = -1;

// This library's console objects that are not with the engine, in definition
// order, linked through their link fields.
ConCommandBase *s_pConCommandBases = nullptr;

// The objects handed to the engine, in order. While they are registered their
// link fields are the engine's, so this record, not the links, says which
// objects are ours when the engine gives them back.
ConCommandBase **s_ppHandedOver = nullptr;
int s_nHandedOver = 0;

// Numbers follow the console's usual reading: "2.7" is 2, text is 0.
// Out-of-range values saturate, as converting them directly is undefined.
int SaturatingInt(double number)
{
    if (std::isnan(number))
        return 0;
    if (number >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (number <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(number);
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

    int count = 0;
    for (ConCommandBase *base = s_pConCommandBases; base; base = base->m_pNext)
        ++count;
    ConCommandBase **handedOver = nullptr;
    if (count > 0)
    {
        handedOver = static_cast<ConCommandBase **>(std::malloc(sizeof(ConCommandBase *) * count));
        if (!handedOver)
            return;  // out of memory: nothing registered, the objects stay queued
        int i = 0;
        for (ConCommandBase *base = s_pConCommandBases; base; base = base->m_pNext)
            handedOver[i++] = base;
    }
    // From here on the link fields belong to the engine.
    s_pConCommandBases = nullptr;
    s_ppHandedOver = handedOver;
    s_nHandedOver = count;

    s_bRegistered = true;
    s_nDLLIdentifier = g_pCVar->AllocateDLLIdentifier();
    s_pAccessor = pAccessor ? pAccessor : &s_DefaultAccessor;
    for (int i = 0; i < count; ++i)
    {
        handedOver[i]->AddFlags(nCVarFlag);
        handedOver[i]->Init();
    }
    g_pCVar->ProcessQueuedMaterialThreadConVarSets();
}

void ConVar_Unregister()
{
    if (!g_pCVar || !s_bRegistered)
        return;
    g_pCVar->UnregisterConCommands(s_nDLLIdentifier);

    // The engine has let go of the link fields: queue the objects again, in
    // their order, ahead of any made since, so a later Load finds them all.
    ConCommandBase *queued = s_pConCommandBases;
    for (int i = s_nHandedOver - 1; i >= 0; --i)
    {
        s_ppHandedOver[i]->m_pNext = queued;
        queued = s_ppHandedOver[i];
    }
    s_pConCommandBases = queued;
    std::free(s_ppHandedOver);
    s_ppHandedOver = nullptr;
    s_nHandedOver = 0;

    s_pAccessor = nullptr;
    s_nDLLIdentifier = -1;
    s_bRegistered = false;
}

ConCommandBase::ConCommandBase(const char *pName, const char *pHelpString, int flags)
{
    ConCommandBase::CreateBase(pName, pHelpString, flags);
}

ConCommandBase::~ConCommandBase()
{
    // Only the queue is ours to change; an object with the engine is left to it.
    for (ConCommandBase **link = &s_pConCommandBases; *link; link = &(*link)->m_pNext)
    {
        if (*link == this)
        {
            *link = m_pNext;
            break;
        }
    }
}

bool ConCommandBase::IsFlagSet(int flag) const { return (m_nFlags & flag) != 0; }
void ConCommandBase::AddFlags(int flags) { m_nFlags |= flags; }
const char *ConCommandBase::GetName() const { return m_pszName; }
const char *ConCommandBase::GetHelpText() const { return m_pszHelpString; }
bool ConCommandBase::IsRegistered() const { return m_bRegistered; }
CVarDLLIdentifier_t ConCommandBase::GetDLLIdentifier() const { return s_nDLLIdentifier; }

void ConCommandBase::CreateBase(const char *pName, const char *pHelpString, int flags)
{
    m_pszName = pName;
    m_pszHelpString = pHelpString ? pHelpString : "";
    m_nFlags = flags;
    m_bRegistered = false;

    // Kept in definition order, so the console receives them as written.
    m_pNext = nullptr;
    ConCommandBase **tail = &s_pConCommandBases;
    while (*tail)
        tail = &(*tail)->m_pNext;
    *tail = this;
}

void ConCommandBase::Init()
{
    if (s_pAccessor)
        s_pAccessor->RegisterConCommandBase(this);
}

ConVar::ConVar(const char *pName, const char *pDefaultValue, int flags, const char *pHelpString)
{
    Create_Vtbl(pName, pDefaultValue, flags, pHelpString, false, 0.0f, false, 0.0f, nullptr);
}

ConVar::~ConVar() { std::free(m_pszString); }

bool ConVar::IsFlagSet(int flag) const { return (m_pParent->m_nFlags & flag) != 0; }
const char *ConVar::GetHelpText() const { return m_pParent->m_pszHelpString; }
bool ConVar::IsRegistered() const { return m_pParent->m_bRegistered; }
const char *ConVar::GetName() const { return m_pParent->m_pszName; }
void ConVar::AddFlags(int flags) { m_pParent->m_nFlags |= flags; }
void ConVar::Init() { ConCommandBase::Init(); }

void ConVar::SetValue(const char *value) { m_pParent->InternalSetValue(value); }
void ConVar::SetValue(float value) { m_pParent->InternalSetFloatValue(value); }
void ConVar::SetValue(int value) { m_pParent->InternalSetIntValue(value); }

void ConVar::InternalSetValue(const char *value)
{
    const char *text = value ? value : "";
    double number = std::atof(text);
    float newValue = static_cast<float>(number);
    char clamped[64];
    if (ClampValue(newValue))
    {
        std::snprintf(clamped, sizeof clamped, "%f", newValue);
        text = clamped;
        number = newValue;
    }
    // Room first: out of memory keeps the whole old value rather than half of it.
    if (!ReserveString(static_cast<int>(std::strlen(text)) + 1))
        return;
    const float oldValue = m_fValue;
    StoreNumbers(number);
    ChangeStringValue(text, oldValue);
}

void ConVar::InternalSetFloatValue(float fNewValue) { InternalSetFloatValue2(fNewValue, false); }

void ConVar::InternalSetFloatValue2(float fNewValue, bool bForce)
{
    if (fNewValue == m_fValue && !bForce)
        return;
    ClampValue(fNewValue);
    char text[64];
    std::snprintf(text, sizeof text, "%f", fNewValue);
    if (!ReserveString(static_cast<int>(std::strlen(text)) + 1))
        return;
    const float oldValue = m_fValue;
    StoreNumbers(fNewValue);
    ChangeStringValue(text, oldValue);
}

void ConVar::InternalSetIntValue(int nValue)
{
    if (nValue == m_nValue)
        return;
    float newValue = static_cast<float>(nValue);
    if (ClampValue(newValue))
        nValue = SaturatingInt(newValue);
    char text[32];
    std::snprintf(text, sizeof text, "%d", nValue);
    if (!ReserveString(static_cast<int>(std::strlen(text)) + 1))
        return;
    const float oldValue = m_fValue;
    m_fValue = newValue;
    m_nValue = nValue;
    ChangeStringValue(text, oldValue);
}

bool ConVar::ClampValue(float &value)
{
    if (m_bHasMin && value < m_fMinVal)
    {
        value = m_fMinVal;
        return true;
    }
    if (m_bHasMax && value > m_fMaxVal)
    {
        value = m_fMaxVal;
        return true;
    }
    return false;
}

void ConVar::ChangeStringValue(const char *tempVal, float flOldValue)
{
    const int size = static_cast<int>(std::strlen(tempVal)) + 1;
    // The callback is told the old text, so it is kept until then.
    char *oldText = nullptr;
    if (m_fnChangeCallback && m_pszString)
        oldText = strdup(m_pszString);
    if (!ReserveString(size))
    {
        std::free(oldText);
        return;
    }
    std::memcpy(m_pszString, tempVal, static_cast<size_t>(size));
    if (m_fnChangeCallback && std::strcmp(oldText ? oldText : "", tempVal) != 0)
        m_fnChangeCallback(static_cast<IConVar *>(this), oldText ? oldText : "", flOldValue);
    std::free(oldText);
}

void ConVar::Create_Vtbl(const char *pName, const char *pDefaultValue, int flags, const char *pHelpString,
                         bool bMin, float fMin, bool bMax, float fMax, FnChangeCallback_t callback)
{
    m_pParent = this;
    m_pszDefaultValue = pDefaultValue ? pDefaultValue : "";
    m_bHasMin = bMin;
    m_fMinVal = fMin;
    m_bHasMax = bMax;
    m_fMaxVal = fMax;
    m_fnChangeCallback = callback;

    const int size = static_cast<int>(std::strlen(m_pszDefaultValue)) + 1;
    if (ReserveString(size))
        std::memcpy(m_pszString, m_pszDefaultValue, static_cast<size_t>(size));
    StoreNumbers(std::atof(m_pszDefaultValue));

    ConCommandBase::CreateBase(pName, pHelpString, flags);
}

bool ConVar::ReserveString(int size)
{
    if (m_pszString && size <= m_StringLength)
        return true;
    // realloc keeps the old text, and keeps the old buffer when it fails.
    char *grown = static_cast<char *>(std::realloc(m_pszString, static_cast<size_t>(size)));
    if (!grown)
        return false;
    if (!m_pszString)
        grown[0] = '\0';
    m_pszString = grown;
    m_StringLength = size;
    return true;
}

void ConVar::StoreNumbers(double number)
{
    m_fValue = static_cast<float>(number);
    m_nValue = SaturatingInt(number);
}

ConCommand::ConCommand(const char *pName, FnCommandCallback_t callback, const char *pHelpString, int flags)
    : ConCommandBase(pName, pHelpString, flags),
      m_fnCommandCallback(callback),
      m_bHasCompletionCallback(false),
      m_bUsingNewCommandCallback(true),
      m_bUsingCommandCallbackInterface(false)
{
}

ConCommand::~ConCommand() = default;

int ConCommand::AutoCompleteSuggest(const char *, ConCommandCompletionList &) { return 0; }

bool ConCommand::CanAutoComplete() { return m_bHasCompletionCallback; }

void ConCommand::Dispatch(const CCommand &command)
{
    if (m_fnCommandCallback)
        m_fnCommandCallback(command);
}
