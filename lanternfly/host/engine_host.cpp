#include "host/engine_host.h"

#include "engine/convar.h"
#include "engine/keyvalues.h"
#include "engine/tier0.h"
#include "engine/tier1.h"
#include "engine/tier2.h"
#include "engine/iplayerinfo.h"

#include <cstring>
#include <stdexcept>

EngineHost *EngineHost::s_active = nullptr;

EngineHost::EngineHost(const std::string &pluginPath) : m_library(pluginPath)
{
    if (s_active)
        throw std::logic_error("only one EngineHost at a time");
    m_plugin = static_cast<IServerPluginCallbacks *>(
        m_library.Factory()(INTERFACEVERSION_ISERVERPLUGINCALLBACKS, nullptr));
    if (!m_plugin)
        throw std::runtime_error("plugin does not offer " INTERFACEVERSION_ISERVERPLUGINCALLBACKS);
    s_active = this;
    SetConsoleOutputHandler([](ConsoleOutputKind kind, const char *text) { OnConsoleOutput(kind, text); });
}

EngineHost::~EngineHost()
{
    if (m_loaded)
        m_plugin->Unload();
    SetConsoleOutputHandler(nullptr);
    s_active = nullptr;
}

void *EngineHost::CreateInterface(const char *name, int *returnCode) { return m_library.Factory()(name, returnCode); }

void EngineHost::Withhold(const std::string &version) { m_withheld.insert(version); }

bool EngineHost::Load()
{
    m_loaded = m_plugin->Load(&EngineFactory, &GameServerFactory);
    return m_loaded;
}

void EngineHost::Unload()
{
    m_plugin->Unload();
    m_loaded = false;
}

ConCommandBase *EngineHost::FindConsoleObject(const std::string &name)
{
    return m_console.FindCommandBase(name.c_str());
}

std::optional<std::string> EngineHost::GetVariable(const std::string &name)
{
    ConVar *var = m_console.FindVar(name.c_str());
    if (!var)
        return std::nullopt;
    return std::string(var->GetString());
}

bool EngineHost::SetVariable(const std::string &name, const std::string &value)
{
    ConVar *var = m_console.FindVar(name.c_str());
    if (!var)
        return false;
    var->SetValue(value.c_str());
    return true;
}

bool EngineHost::RunCommand(const std::string &line) { return m_console.Run(line); }

int EngineHost::FireEvent(const std::string &name, const EventFields &fields)
{
    KeyValues event(name.c_str());
    for (const auto &field : fields)
        event.SetInt(field.first.c_str(), field.second);
    return m_events.Fire(&event);
}

void EngineHost::ChangeLevel(const std::string &mapName)
{
    m_world.SetMapName(mapName.c_str());
    m_plugin->LevelInit(mapName.c_str());
}

void EngineHost::DisconnectClient(int slot)
{
    m_plugin->ClientDisconnect(m_world.EdictOfIndex(slot));
    m_world.SetSlot(slot, SlotKind::Empty);
}

void EngineHost::EngineServer::ServerCommand(const char *str)
{
    m_host.m_outputs.push_back({PluginOutput::Command, str});
}

edict_t *EngineHost::EngineServer::PEntityOfEntIndex(int iEntIndex) { return m_host.m_world.EdictOfIndex(iEntIndex); }

void *EngineHost::Offer(void *object, const char *version, const char *name, int *returnCode)
{
    const bool offered = std::strcmp(name, version) == 0 && m_withheld.count(version) == 0;
    if (returnCode)
        *returnCode = offered ? IFACE_OK : IFACE_FAILED;
    return offered ? object : nullptr;
}

void *EngineHost::EngineFactory(const char *name, int *returnCode)
{
    EngineHost &host = *s_active;
    const std::pair<void *, const char *> offers[] = {
        {static_cast<IVEngineServer *>(&host.m_engineServer), INTERFACEVERSION_VENGINESERVER},
        {static_cast<IGameEventManager *>(&host.m_events), INTERFACEVERSION_GAMEEVENTSMANAGER},
        {static_cast<ICvar *>(&host.m_console), CVAR_INTERFACE_VERSION},
        {&host.m_processUtils, PROCESS_UTILS_INTERFACE_VERSION},
        {&host.m_fileSystem, FILESYSTEM_INTERFACE_VERSION},
    };
    for (const auto &offer : offers)
    {
        if (std::strcmp(name, offer.second) == 0)
            return host.Offer(offer.first, offer.second, name, returnCode);
    }
    if (returnCode)
        *returnCode = IFACE_FAILED;
    return nullptr;
}

void *EngineHost::GameServerFactory(const char *name, int *returnCode)
{
    EngineHost &host = *s_active;
    return host.Offer(static_cast<IPlayerInfoManager *>(&host.m_world), INTERFACEVERSION_PLAYERINFOMANAGER, name,
                      returnCode);
}

void EngineHost::OnConsoleOutput(int kind, const char *text)
{
    if (s_active)
        s_active->m_outputs.push_back(
            {kind == CONSOLE_OUTPUT_LOG ? PluginOutput::LogLine : PluginOutput::Message, text});
}

std::vector<std::string> EngineHost::TextsOf(PluginOutput::Kind kind) const
{
    std::vector<std::string> texts;
    for (const PluginOutput &output : m_outputs)
    {
        if (output.kind == kind)
            texts.push_back(output.text);
    }
    return texts;
}
