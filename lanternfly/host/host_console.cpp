#include "host/host_console.h"

#include "engine/convar.h"

#include <sstream>

void HostConsole::RegisterConCommand(ConCommandBase *pCommandBase)
{
    m_objects[pCommandBase->GetName()] = pCommandBase;
}

void HostConsole::UnregisterConCommand(ConCommandBase *pCommandBase) { m_objects.erase(pCommandBase->GetName()); }

void HostConsole::UnregisterConCommands(CVarDLLIdentifier_t id)
{
    for (auto it = m_objects.begin(); it != m_objects.end();)
        it = it->second->GetDLLIdentifier() == id ? m_objects.erase(it) : std::next(it);
}

ConCommandBase *HostConsole::FindCommandBase(const char *name)
{
    const auto found = m_objects.find(name);
    return found == m_objects.end() ? nullptr : found->second;
}

ConVar *HostConsole::FindVar(const char *var_name)
{
    ConCommandBase *base = FindCommandBase(var_name);
    return base && !base->IsCommand() ? static_cast<ConVar *>(base) : nullptr;
}

ConCommand *HostConsole::FindCommand(const char *name)
{
    ConCommandBase *base = FindCommandBase(name);
    return base && base->IsCommand() ? static_cast<ConCommand *>(base) : nullptr;
}

std::vector<std::string> HostConsole::Names() const
{
    std::vector<std::string> names;
    for (const auto &entry : m_objects)
        names.push_back(entry.first);
    return names;
}

bool HostConsole::Run(const std::string &line)
{
    std::istringstream words(line);
    std::vector<std::string> args;
    for (std::string word; words >> word;)
        args.push_back(word);
    if (args.empty())
        return false;
    ConCommand *command = FindCommand(args[0].c_str());
    if (!command)
        return false;
    std::vector<const char *> argv;
    for (const std::string &arg : args)
        argv.push_back(arg.c_str());
    command->Dispatch(CCommand(static_cast<int>(argv.size()), argv.data()));
    return true;
}
