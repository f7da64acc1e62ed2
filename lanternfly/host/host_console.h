// The host's console: the console variables and commands a plugin registers.
#pragma once

#include "engine/icvar.h"

#include <map>
#include <string>
#include <vector>

class HostConsole final : public ICvar
{
public:
    CVarDLLIdentifier_t AllocateDLLIdentifier() override { return m_nextIdentifier++; }
    void RegisterConCommand(ConCommandBase *pCommandBase) override;
    void UnregisterConCommand(ConCommandBase *pCommandBase) override;
    void UnregisterConCommands(CVarDLLIdentifier_t id) override;
    ConCommandBase *FindCommandBase(const char *name) override;
    ConVar *FindVar(const char *var_name) override;
    ConCommand *FindCommand(const char *name) override;

    std::vector<std::string> Names() const;
    // Runs a console line "name arg..." naming a registered command; false if none.
    bool Run(const std::string &line);

private:
    std::map<std::string, ConCommandBase *> m_objects;
    CVarDLLIdentifier_t m_nextIdentifier = 0;
};
