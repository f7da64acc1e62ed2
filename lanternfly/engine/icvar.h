// The engine's console: the registry of console variables and commands.
#pragma once

#define CVAR_INTERFACE_VERSION "VEngineCvar004"

class ConCommandBase;
class ConVar;
class ConCommand;

// Tags the console objects of one library, so they can be removed together.
typedef int CVarDLLIdentifier_t;

class ICvar
{
public:
    virtual CVarDLLIdentifier_t AllocateDLLIdentifier() = 0;
    virtual void RegisterConCommand(ConCommandBase *pCommandBase) = 0;
    virtual void UnregisterConCommand(ConCommandBase *pCommandBase) = 0;
    virtual void UnregisterConCommands(CVarDLLIdentifier_t id) = 0;
    virtual ConCommandBase *FindCommandBase(const char *name) = 0;
    virtual ConVar *FindVar(const char *var_name) = 0;
    virtual ConCommand *FindCommand(const char *name) = 0;

protected:
    ~ICvar() = default;
};
