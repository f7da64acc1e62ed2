// The engine's console: the registry of console variables and commands
// (35 slots; the first five are the application-system base).
#pragma once

#include "engine/appsystem.h"
#include "engine/unused_slot.h"

#define CVAR_INTERFACE_VERSION "VEngineCvar004"

class ConCommandBase;
class ConVar;
class ConCommand;

// Tags the console objects of one library, so they can be removed together.
typedef int CVarDLLIdentifier_t;

class ICvar : public IAppSystem
{
public:
    virtual CVarDLLIdentifier_t AllocateDLLIdentifier() = 0;              // slot 5
    // The console sets the object's registered flag and links it into its
    // own list through the object's link field.
    virtual void RegisterConCommand(ConCommandBase *pCommandBase) = 0;    // slot 6
    virtual void UnregisterConCommand(ConCommandBase *pCommandBase) = 0;  // slot 7
    virtual void UnregisterConCommands(CVarDLLIdentifier_t id) = 0;       // slot 8
    virtual const char *GetCommandLineValue(const char *pVariableName) = 0; // slot 9

    // Each lookup comes twice, modifiable then read-only.
    virtual ConCommandBase *FindCommandBase(const char *name) = 0;              // slot 10
    virtual const ConCommandBase *FindCommandBase(const char *name) const = 0;  // slot 11
    virtual ConVar *FindVar(const char *var_name) = 0;                          // slot 12
    virtual const ConVar *FindVar(const char *var_name) const = 0;              // slot 13
    virtual ConCommand *FindCommand(const char *name) = 0;                      // slot 14
    virtual const ConCommand *FindCommand(const char *name) const = 0;          // slot 15
    // The head of the console's list, linked through each object's link field.
    virtual ConCommandBase *GetCommands() = 0;                                  // slot 16
    virtual const ConCommandBase *GetCommands() const = 0;                      // slot 17

    // 18-20 global change callbacks; 21, 22 console display functions;
    // 23-25 console printing; 26 reverting flagged variables; 27 the variable
    // query hook; 28-32 the material thread's queued values.
    ENGINE_UNUSED_SLOT(18);
    ENGINE_UNUSED_SLOT(19);
    ENGINE_UNUSED_SLOT(20);
    ENGINE_UNUSED_SLOT(21);
    ENGINE_UNUSED_SLOT(22);
    ENGINE_UNUSED_SLOT(23);
    ENGINE_UNUSED_SLOT(24);
    ENGINE_UNUSED_SLOT(25);
    ENGINE_UNUSED_SLOT(26);
    ENGINE_UNUSED_SLOT(27);
    ENGINE_UNUSED_SLOT(28);
    ENGINE_UNUSED_SLOT(29);
    ENGINE_UNUSED_SLOT(30);
    ENGINE_UNUSED_SLOT(31);
    ENGINE_UNUSED_SLOT(32);
    // Applies values queued for the material thread; registration ends with it.
    virtual void ProcessQueuedMaterialThreadConVarSets() = 0;  // slot 33
    ENGINE_UNUSED_SLOT(34);  // the internal iterator factory

protected:
    ~ICvar() = default;
};
