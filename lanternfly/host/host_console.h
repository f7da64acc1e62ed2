// The host's console, as the engine's console behaves where a plugin can feel
// it: a registered object's registered flag and link field are written here,
// and every registered object, the engine's own and the plugin's, is on one
// list linked through those fields. Variables are set through their tables
// and read through the inline getters, as the engine does.
#pragma once

#include "engine/icvar.h"
#include "engine/standin/unused_slot_trap.h"

#include <string>
#include <vector>

class HostConsole final : public ICvar
{
public:
    // The engine calls these on its own systems; a plugin never does.
    bool Connect(CreateInterfaceFn) override { UnusedSlotCalled("ICvar (Connect)", 0); }
    void Disconnect() override { UnusedSlotCalled("ICvar (Disconnect)", 1); }
    void *QueryInterface(const char *) override { UnusedSlotCalled("ICvar (QueryInterface)", 2); }
    InitReturnVal_t Init() override { UnusedSlotCalled("ICvar (Init)", 3); }
    void Shutdown() override { UnusedSlotCalled("ICvar (Shutdown)", 4); }

    CVarDLLIdentifier_t AllocateDLLIdentifier() override { return m_nextIdentifier++; }
    void RegisterConCommand(ConCommandBase *pCommandBase) override;
    void UnregisterConCommand(ConCommandBase *pCommandBase) override;
    void UnregisterConCommands(CVarDLLIdentifier_t id) override;
    const char *GetCommandLineValue(const char *) override { return nullptr; }
    ConCommandBase *FindCommandBase(const char *name) override;
    const ConCommandBase *FindCommandBase(const char *name) const override;
    ConVar *FindVar(const char *var_name) override;
    const ConVar *FindVar(const char *var_name) const override;
    ConCommand *FindCommand(const char *name) override;
    const ConCommand *FindCommand(const char *name) const override;
    ConCommandBase *GetCommands() override { return m_pHead; }
    const ConCommandBase *GetCommands() const override { return m_pHead; }
    UNUSED_SLOT_TRAP("ICvar", 18)
    UNUSED_SLOT_TRAP("ICvar", 19)
    UNUSED_SLOT_TRAP("ICvar", 20)
    UNUSED_SLOT_TRAP("ICvar", 21)
    UNUSED_SLOT_TRAP("ICvar", 22)
    UNUSED_SLOT_TRAP("ICvar", 23)
    UNUSED_SLOT_TRAP("ICvar", 24)
    UNUSED_SLOT_TRAP("ICvar", 25)
    UNUSED_SLOT_TRAP("ICvar", 26)
    UNUSED_SLOT_TRAP("ICvar", 27)
    UNUSED_SLOT_TRAP("ICvar", 28)
    UNUSED_SLOT_TRAP("ICvar", 29)
    UNUSED_SLOT_TRAP("ICvar", 30)
    UNUSED_SLOT_TRAP("ICvar", 31)
    UNUSED_SLOT_TRAP("ICvar", 32)
    // Nothing is ever queued for a material thread here.
    void ProcessQueuedMaterialThreadConVarSets() override {}
    UNUSED_SLOT_TRAP("ICvar", 34)

    // Names of the registered objects of one library, sorted.
    std::vector<std::string> Names(CVarDLLIdentifier_t owner) const;
    // Runs a console line "name arg..." naming a registered command; false if
    // there is none or the line does not fit a command record.
    bool Run(const std::string &line);

private:
    ConCommandBase *m_pHead = nullptr;
    CVarDLLIdentifier_t m_nextIdentifier = 0;
};
