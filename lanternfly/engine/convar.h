// Console variables and commands of a library, and their registration with
// the engine's console (ICvar).
//
// The engine reaches these objects through their tables of virtual operations
// and also reads and writes their fields directly: once an object is
// registered, its link field and registered flag belong to the engine's
// console, and the engine's inline getters read a variable's value through
// its parent pointer. So the order of the virtual operations and of the
// fields is the engine's, field for field, and the fields are public.
#pragma once

#include "engine/command.h"
#include "engine/icvar.h"

// Console flag bits.
#define FCVAR_NONE 0
#define FCVAR_NOTIFY (1 << 8)            // announce changes to players
#define FCVAR_NEVER_AS_STRING (1 << 12)  // the value is never shown as text
#define FCVAR_DONTRECORD (1 << 17)       // keep out of demo recordings

class IConVar;
class ConCommandBase;

typedef void (*FnChangeCallback_t)(IConVar *var, const char *pOldValue, float flOldValue);
typedef void (*FnCommandCallback_t)(const CCommand &command);
// The engine's list of completion suggestions; nothing here fills one.
class ConCommandCompletionList;

// The variable as the engine's change callbacks and variable references see
// it: a second table inside every ConVar (5 slots, no virtual destructor).
class IConVar
{
public:
    virtual void SetValue(const char *pValue) = 0;       // slot 0
    virtual void SetValue(float flValue) = 0;            // slot 1
    virtual void SetValue(int nValue) = 0;               // slot 2
    virtual const char *GetName() const = 0;             // slot 3
    virtual bool IsFlagSet(int nFlag) const = 0;         // slot 4

protected:
    ~IConVar() = default;
};

// Decides how a library's console object becomes known to the engine.
class IConCommandBaseAccessor
{
public:
    virtual bool RegisterConCommandBase(ConCommandBase *pVar) = 0;

protected:
    ~IConCommandBaseAccessor() = default;
};

// The accessor used when a library brings none of its own: hands each object
// to g_pCVar.
class CDefaultAccessor : public IConCommandBaseAccessor
{
public:
    bool RegisterConCommandBase(ConCommandBase *pVar) override;
};

// Hands every console object of this library to the engine's console, adding
// nCVarFlag to each. Does nothing without g_pCVar or when already done.
void ConVar_Register(int nCVarFlag = 0, IConCommandBaseAccessor *pAccessor = nullptr);
// Makes the engine's console forget this library's console objects; they can
// be registered again afterwards.
void ConVar_Unregister();

// 11 slots, 48 bytes.
class ConCommandBase
{
public:
    // Not queued yet: a ConVar queues itself once its value is set up.
    ConCommandBase() = default;
    // Queued for registration at once.
    ConCommandBase(const char *pName, const char *pHelpString, int flags);
    virtual ~ConCommandBase();                                      // slots 0, 1

    virtual bool IsCommand() const = 0;                             // slot 2
    virtual bool IsFlagSet(int flag) const;                         // slot 3
    virtual void AddFlags(int flags);                               // slot 4
    virtual const char *GetName() const;                            // slot 5
    virtual const char *GetHelpText() const;                        // slot 6
    virtual bool IsRegistered() const;                              // slot 7
    virtual CVarDLLIdentifier_t GetDLLIdentifier() const;           // slot 8
    // Sets the name, help and flags and queues the object for registration.
    virtual void CreateBase(const char *pName, const char *pHelpString, int flags);  // slot 9
    // Hands the object to the registering library's accessor.
    virtual void Init();                                            // slot 10

    int GetFlags() const { return m_nFlags; }

    // Before registration: this library's list of console objects. After:
    // the engine's list, written by the engine.
    ConCommandBase *m_pNext = nullptr;  // offset 8
    bool m_bRegistered = false;         // offset 16, set and cleared by the engine
    const char *m_pszName = nullptr;    // offset 24
    const char *m_pszHelpString = nullptr;  // offset 32
    int m_nFlags = 0;                   // offset 40
};

// 21 slots in the main table, the IConVar table at offset 48, 144 bytes.
class ConVar : public ConCommandBase, public IConVar
{
public:
    ConVar(const char *pName, const char *pDefaultValue, int flags, const char *pHelpString);
    ~ConVar() override;

    // Overrides of the base's slots (2-7, 10); GetName and IsFlagSet also
    // fill the IConVar table. They answer for the parent, which holds the value.
    bool IsFlagSet(int flag) const override;
    const char *GetHelpText() const override;
    bool IsRegistered() const override;
    const char *GetName() const override;
    void AddFlags(int flags) override;
    bool IsCommand() const override { return false; }

    // New slots 11 to 20, in the engine's order.
    void SetValue(const char *value) override;                                          // 11
    void SetValue(float value) override;                                                // 12
    void SetValue(int value) override;                                                  // 13
    void Init() override;

    virtual void InternalSetValue(const char *value);                                   // 14
    virtual void InternalSetFloatValue(float fNewValue);                                // 15
    virtual void InternalSetIntValue(int nValue);                                       // 16
    virtual bool ClampValue(float &value);                                              // 17
    virtual void ChangeStringValue(const char *tempVal, float flOldValue);              // 18
    virtual void Create_Vtbl(const char *pName, const char *pDefaultValue, int flags, const char *pHelpString,
                             bool bMin, float fMin, bool bMax, float fMax, FnChangeCallback_t callback); // 19
    virtual void InternalSetFloatValue2(float fNewValue, bool bForce);                  // 20

    // The engine inlines these getters: they read the parent's fields.
    int GetInt() const { return m_pParent->m_nValue; }
    float GetFloat() const { return m_pParent->m_fValue; }
    bool GetBool() const { return GetInt() != 0; }
    const char *GetString() const
    {
        if (m_nFlags & FCVAR_NEVER_AS_STRING)
            return "FCVAR_NEVER_AS_STRING";
        return m_pParent->m_pszString ? m_pParent->m_pszString : "";
    }
    const char *GetDefault() const { return m_pParent->m_pszDefaultValue; }

    // The variable holding the value: this one, unless another library
    // registered the same name first (the engine then points it there).
    ConVar *m_pParent = this;                  // offset 56
    const char *m_pszDefaultValue = nullptr;   // offset 64
    char *m_pszString = nullptr;               // offset 72, owned buffer
    int m_StringLength = 0;                    // offset 80, size of that buffer
    float m_fValue = 0.0f;                     // offset 84
    int m_nValue = 0;                          // offset 88
    bool m_bHasMin = false;                    // offset 92
    float m_fMinVal = 0.0f;                    // offset 96
    bool m_bHasMax = false;                    // offset 100
    float m_fMaxVal = 0.0f;                    // offset 104
    FnChangeCallback_t m_fnChangeCallback = nullptr;  // offset 112
    // Competitive-mode limits: none of this library's variables has any.
    bool m_bHasCompMin = false;                // offset 120
    float m_fCompMinVal = 0.0f;                // offset 124
    bool m_bHasCompMax = false;                // offset 128
    float m_fCompMaxVal = 0.0f;                // offset 132
    bool m_bCompetitiveRestrictions = false;   // offset 136

private:
    // Makes room for a text of the given size; false (nothing changed) when
    // memory runs out.
    bool ReserveString(int size);
    void StoreNumbers(double number);
};

// 14 slots, 72 bytes.
class ConCommand : public ConCommandBase
{
public:
    ConCommand(const char *pName, FnCommandCallback_t callback, const char *pHelpString = nullptr,
               int flags = 0);
    ~ConCommand() override;

    bool IsCommand() const override { return true; }

    virtual int AutoCompleteSuggest(const char *partial, ConCommandCompletionList &commands);  // slot 11
    virtual bool CanAutoComplete();                                                             // slot 12
    virtual void Dispatch(const CCommand &command);                                             // slot 13

    FnCommandCallback_t m_fnCommandCallback = nullptr;  // offset 48
    void *m_pCompletionCallback = nullptr;              // offset 56; this project's commands have none
    // Three one-bit flags at offset 64.
    bool m_bHasCompletionCallback : 1;
    bool m_bUsingNewCommandCallback : 1;
    bool m_bUsingCommandCallbackInterface : 1;
};
