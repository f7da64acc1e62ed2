/*
 * Keeps every registered console object on one singly linked list threaded through each object's
 * own m_pNext field, newest first, with m_bRegistered marking membership. Registering pushes at
 * m_pHead, unregistering unlinks by walking the addresses of the link fields, and every lookup
 * walks the list from m_pHead by name. The typed finders narrow a name match by IsCommand, and Run
 * tokenizes a console line and dispatches it to the command its first word names.
 */
#include "host/host_console.h"

#include "engine/convar.h"

#include <algorithm>
#include <cstring>

void HostConsole::RegisterConCommand(ConCommandBase *pCommandBase)
{
    // A null object is ignored, and so is one already registered: pushing the head again would
    // point its link at itself and loop every walk.
    if (!pCommandBase || pCommandBase->IsRegistered())
        return;
    // The engine takes the object over: its flag and its link are ours now.
    pCommandBase->m_bRegistered = true;
    // Pushed at the head, so the list runs newest first.
    pCommandBase->m_pNext = m_pHead;
    m_pHead = pCommandBase;
}

void HostConsole::UnregisterConCommand(ConCommandBase *pCommandBase)
{
    // Walking link addresses makes unlinking the head the same step as unlinking a later object;
    // an object not on the list is left alone.
    for (ConCommandBase **link = &m_pHead; *link; link = &(*link)->m_pNext)
    {
        if (*link == pCommandBase)
        {
            *link = pCommandBase->m_pNext;
            pCommandBase->m_pNext = nullptr;
            pCommandBase->m_bRegistered = false;
            return;
        }
    }
}

void HostConsole::UnregisterConCommands(CVarDLLIdentifier_t id)
{
    // After a removal the link is not advanced, since it already holds the next object: for A(1)
    // B(2) C(1) and id 1, A goes, the walk stays at the head, now B, steps past B and removes C,
    // leaving only B.
    for (ConCommandBase **link = &m_pHead; *link;)
    {
        ConCommandBase *base = *link;
        if (base->GetDLLIdentifier() != id)
        {
            link = &base->m_pNext;
            continue;
        }
        *link = base->m_pNext;
        base->m_pNext = nullptr;
        base->m_bRegistered = false;
    }
}

ConCommandBase *HostConsole::FindCommandBase(const char *name)
{
    for (ConCommandBase *base = m_pHead; base; base = base->m_pNext)
    {
        // The first match wins, so a newer object of the same name hides an older one; a null name
        // finds nothing.
        if (name && std::strcmp(base->GetName(), name) == 0)
            return base;
    }
    return nullptr;
}

const ConCommandBase *HostConsole::FindCommandBase(const char *name) const
{
    return const_cast<HostConsole *>(this)->FindCommandBase(name);
}

ConVar *HostConsole::FindVar(const char *var_name)
{
    ConCommandBase *base = FindCommandBase(var_name);
    return base && !base->IsCommand() ? static_cast<ConVar *>(base) : nullptr;
}

const ConVar *HostConsole::FindVar(const char *var_name) const
{
    return const_cast<HostConsole *>(this)->FindVar(var_name);
}

ConCommand *HostConsole::FindCommand(const char *name)
{
    ConCommandBase *base = FindCommandBase(name);
    return base && base->IsCommand() ? static_cast<ConCommand *>(base) : nullptr;
}

const ConCommand *HostConsole::FindCommand(const char *name) const
{
    return const_cast<HostConsole *>(this)->FindCommand(name);
}

std::vector<std::string> HostConsole::Names(CVarDLLIdentifier_t owner) const
{
    std::vector<std::string> names;
    for (const ConCommandBase *base = m_pHead; base; base = base->m_pNext)
    {
        if (base->GetDLLIdentifier() == owner)
            names.push_back(base->GetName());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool HostConsole::Run(const std::string &line)
{
    CCommand command;
    // A blank line or one that cannot be tokenized fails; only commands run, so a variable's name
    // fails too.
    if (!command.Tokenize(line.c_str()) || command.ArgC() == 0)
        return false;
    ConCommand *target = FindCommand(command[0]);
    if (!target)
        return false;
    target->Dispatch(command);
    return true;
}
