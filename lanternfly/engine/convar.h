// Console variables and commands of a library, and their registration with
// the engine's console (ICvar). The engine reaches these objects only through
// their virtual operations, so the layout of the virtual table is shared.
#pragma once

#include "engine/icvar.h"

// Console flag bits.
#define FCVAR_NONE 0
#define FCVAR_NOTIFY (1 << 8)       // announce changes to players
#define FCVAR_DONTRECORD (1 << 17)  // keep out of demo recordings

// The arguments of a console command; argument 0 is the command name.
class CCommand
{
public:
    enum
    {
        COMMAND_MAX_ARGC = 64,
    };

    CCommand() = default;
    CCommand(int argc, const char *const *argv)
    {
        for (int i = 0; i < argc && i < COMMAND_MAX_ARGC; ++i)
            m_ppArgv[m_nArgc++] = argv[i];
    }

    int ArgC() const { return m_nArgc; }
    const char *Arg(int index) const { return (index >= 0 && index < m_nArgc) ? m_ppArgv[index] : ""; }
    const char *operator[](int index) const { return Arg(index); }

private:
    int m_nArgc = 0;
    const char *m_ppArgv[COMMAND_MAX_ARGC] = {};
};

typedef void (*FnCommandCallback_t)(const CCommand &command);

class ConCommandBase;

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

// Registers every console object of this library with the engine's console,
// adding nCVarFlag to each. Does nothing without g_pCVar or when already done.
void ConVar_Register(int nCVarFlag = 0, IConCommandBaseAccessor *pAccessor = nullptr);
// Makes the engine's console forget this library's console objects.
void ConVar_Unregister();

class ConCommandBase
{
public:
    ConCommandBase(const char *pName, const char *pHelpString, int flags);
    virtual ~ConCommandBase();

    virtual bool IsCommand() const = 0;
    virtual const char *GetName() const;
    virtual const char *GetHelpText() const;
    virtual int GetFlags() const;
    virtual bool IsFlagSet(int flag) const;
    virtual bool IsRegistered() const;
    virtual CVarDLLIdentifier_t GetDLLIdentifier() const;

private:
    friend void ConVar_Register(int nCVarFlag, IConCommandBaseAccessor *pAccessor);
    friend void ConVar_Unregister();

    const char *m_pszName;
    const char *m_pszHelpString;
    int m_nFlags;
    bool m_bRegistered = false;
    CVarDLLIdentifier_t m_nDLLIdentifier = -1;

    // This library's console objects, linked at static construction.
    ConCommandBase *m_pNext = nullptr;
    static ConCommandBase *s_pConCommandBases;
};

class ConVar : public ConCommandBase
{
public:
    ConVar(const char *pName, const char *pDefaultValue, int flags, const char *pHelpString);
    ~ConVar() override;

    bool IsCommand() const override { return false; }
    virtual const char *GetDefault() const;
    virtual const char *GetString() const;
    virtual int GetInt() const;
    virtual float GetFloat() const;
    virtual void SetValue(const char *value);

private:
    const char *m_pszDefaultValue;
    char *m_pszString = nullptr;  // owned copy of the current value
    float m_fValue = 0.0f;
    int m_nValue = 0;
};

class ConCommand : public ConCommandBase
{
public:
    ConCommand(const char *pName, FnCommandCallback_t callback, const char *pHelpString = nullptr,
               int flags = 0);

    bool IsCommand() const override { return true; }
    virtual void Dispatch(const CCommand &command);

private:
    FnCommandCallback_t m_fnCommandCallback;
};
