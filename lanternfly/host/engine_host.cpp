#include "host/engine_host.h"

#include "engine/command.h"
#include "engine/convar.h"
#include "engine/keyvalues.h"
#include "engine/tier0.h"
#include "engine/tier1.h"
#include "engine/tier2.h"
#include "engine/iplayerinfo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

// The engine's own console objects. They are registered ahead of the
// plugin's, so the plugin's objects are linked to them in the console's list.
ConVar hostname("hostname", "Lanternfly test host", FCVAR_NONE, "Server name\n");
ConVar sv_cheats("sv_cheats", "0", FCVAR_NOTIFY, "Allow cheats on server\n");
// Off by default, as in the engine; each host turns it on (see the constructor).
ConVar tv_enable("tv_enable", "0", FCVAR_NOTIFY, "SourceTV: 1 on, 0 off; on takes effect with the next level\n");

// The plugin loader asks for the current callbacks version first.
const char *const kCallbacksVersions[] = {
    INTERFACEVERSION_ISERVERPLUGINCALLBACKS_003,
    INTERFACEVERSION_ISERVERPLUGINCALLBACKS,
};

// Splits console text into its commands as the engine's command buffer does:
// at each line end, and at each ';' outside double quotes.
std::vector<std::string> SplitConsoleText(const char *text)
{
    // Starts with one empty command: empty text yields one empty string, and "a;b" yields "a" and
    // "b". A trailing ';' or line end adds an empty entry.
    std::vector<std::string> commands(1);
    bool quoted = false;
    for (const char *c = text; *c; ++c)
    {
        if (*c == '"')
            quoted = !quoted;
        if (*c == '\n' || (*c == ';' && !quoted))
        {
            // Quoting ends at each split, so an unmatched quote cannot carry over to the next
            // command.
            quoted = false;
            commands.emplace_back();
            continue;
        }
        // Quote characters stay in the text, so Tokenize still sees them. For example, say "x;y"
        // stays a single command.
        commands.back() += *c;
    }
    return commands;
}

}  // namespace

EngineHost *EngineHost::s_active = nullptr;

EngineHost::EngineHost(const std::string &pluginPath) : m_library(pluginPath), m_sourceTv(tv_enable)
{
    // This check runs before s_active is set, so a second host throws without disturbing the
    // active one.
    if (s_active)
        throw std::logic_error("only one EngineHost at a time");
    // Versions are tried in array order, and the first one the plugin serves is kept in
    // m_pluginVersion.
    for (const char *version : kCallbacksVersions)
    {
        m_plugin = static_cast<IServerPluginCallbacks *>(m_library.Factory()(version, nullptr));
        if (m_plugin)
        {
            m_pluginVersion = version;
            break;
        }
    }
    if (!m_plugin)
        throw std::runtime_error("plugin offers no server plugin callbacks");
    // s_active is set only after the plugin's callbacks have been found.
    s_active = this;
    // A match server's configuration turns SourceTV on; it runs from the start.
    tv_enable.SetValue(1);
    // The previous spew function is kept so the destructor can restore it.
    m_previousSpew = GetSpewOutputFunc();
    SpewOutputFunc(&OnSpew);

    // Tier1 is connected through a factory that serves only the host's console. g_pCVar must point
    // at m_console before ConVar_Register, which does nothing while g_pCVar is null.
    CreateInterfaceFn own = &OwnFactory;
    ConnectTier1Libraries(&own, 1);
    // Registers this library's queued console objects, such as hostname, sv_cheats and tv_enable,
    // adding no flags.
    ConVar_Register(0);
}

EngineHost::~EngineHost()
{
    // Unload is called only when Load succeeded.
    if (m_loaded)
        m_plugin->Unload();
    // Unregistering happens before disconnecting, because ConVar_Unregister does nothing once
    // g_pCVar is null.
    ConVar_Unregister();
    DisconnectTier1Libraries();
    SpewOutputFunc(m_previousSpew);
    s_active = nullptr;
}

// Passes the request straight to the plugin library's own factory.
void *EngineHost::CreateInterface(const char *name, int *returnCode) { return m_library.Factory()(name, returnCode); }

// Offer answers null for a withheld name even when it is listed, which simulates an engine that
// lacks that interface.
void EngineHost::Withhold(const std::string &version) { m_withheld.insert(version); }

bool EngineHost::Load()
{
    // The plugin receives the two static factories. The result is kept so the destructor knows
    // whether to unload.
    m_loaded = m_plugin->Load(&EngineFactory, &GameServerFactory);
    return m_loaded;
}

void EngineHost::Unload()
{
    m_plugin->Unload();
    m_loaded = false;
}

std::vector<std::string> EngineHost::PluginConsoleNames() const
{
    std::vector<std::string> names;
    // Objects whose DLL identifier differs from hostname's are counted as the plugin's, and their
    // names are returned sorted.
    const CVarDLLIdentifier_t engine = hostname.GetDLLIdentifier();
    for (const ConCommandBase *base = m_console.GetCommands(); base; base = base->m_pNext)
    {
        if (base->GetDLLIdentifier() != engine)
            names.push_back(base->GetName());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> EngineHost::EngineConsoleNames() const { return m_console.Names(hostname.GetDLLIdentifier()); }

ConCommandBase *EngineHost::FindConsoleObject(const std::string &name)
{
    return m_console.FindCommandBase(name.c_str());
}

std::vector<ConCommandBase *> EngineHost::ConsoleList()
{
    std::vector<ConCommandBase *> list;
    // The list follows the console's own link order.
    for (ConCommandBase *base = m_console.GetCommands(); base; base = base->m_pNext)
        list.push_back(base);
    return list;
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
    // Setting goes through the parent's InternalSetValue, so bounds are clamped and a change
    // callback runs when the text differs.
    var->SetValue(value.c_str());
    return true;
}

bool EngineHost::RunCommand(const std::string &line) { return m_console.Run(line); }

int EngineHost::FireEvent(const std::string &name, const EventFields &fields)
{
    // An unknown event name returns 0 without firing anything.
    KeyValues *event = m_events.GetEvent(name.c_str());
    if (!event)
        return 0;
    for (const auto &[field, value] : fields)
    {
        // The setter is chosen by the variant's alternative: int goes to SetInt, float to
        // SetFloat, and anything else is read as a string.
        if (const int *number = std::get_if<int>(&value))
            event->SetInt(field.c_str(), *number);
        else if (const float *real = std::get_if<float>(&value))
            event->SetFloat(field.c_str(), *real);
        else
            event->SetString(field.c_str(), std::get<std::string>(value).c_str());
    }
    // The return value is the delivery count that the event manager recorded for this firing.
    m_events.FireEvent(event);
    return m_events.LastDeliveries();
}

void EngineHost::ChangeLevel(const std::string &mapName)
{
    // SourceTV starts the level and the map name is set before the plugin's LevelInit runs, so the
    // plugin sees both already changed.
    m_sourceTv.LevelStart();
    m_world.SetMapName(mapName.c_str());
    m_plugin->LevelInit(mapName.c_str());
}

void EngineHost::DisconnectClient(int slot)
{
    // The plugin is told while the slot still holds the client's edict, and the slot is emptied
    // only afterwards.
    m_plugin->ClientDisconnect(m_world.EdictOfIndex(slot));
    m_world.SetSlot(slot, SlotKind::Empty);
}

void EngineHost::EngineServer::ServerCommand(const char *str)
{
    // Every command is recorded, even when m_runCommands leaves it unexecuted.
    m_host.m_outputs.push_back({PluginOutput::Command, str});
    if (!m_host.m_runCommands)
        return;
    for (const std::string &text : SplitConsoleText(str))
    {
        CCommand command;
        // Pieces that Tokenize rejects, such as those too long or with too many arguments, are
        // dropped.
        if (command.Tokenize(text.c_str()))
            m_host.m_sourceTv.Execute(command);
    }
}

void EngineHost::EngineServer::GetGameDir(char *szGetGameDir, int maxlength)
{
    if (!szGetGameDir || maxlength <= 0)
        return;
    const std::string &folder = m_host.m_sourceTv.GameFolder();
    // At most maxlength-1 characters are copied and the result is always terminated. For example,
    // "cstrike" with maxlength 4 gives "cst".
    const size_t length = std::min(folder.size(), static_cast<size_t>(maxlength) - 1);
    std::memcpy(szGetGameDir, folder.data(), length);
    szGetGameDir[length] = '\0';
}

void *EngineHost::Offer(const char *factory, const std::vector<std::pair<const char *, void *>> &offers,
                        const char *name, int *returnCode)
{
    // Every request is logged as "factory name", including withheld and unknown names; a null name
    // is logged as "(null)".
    m_requests.push_back(std::string(factory) + " " + (name ? name : "(null)"));
    void *offered = nullptr;
    if (name && m_withheld.count(name) == 0)
    {
        // The scan does not stop at a match, so a name listed twice would resolve to its later
        // entry.
        for (const auto &offer : offers)
        {
            if (std::strcmp(name, offer.first) == 0)
                offered = offer.second;
        }
    }
    if (returnCode)
        *returnCode = offered ? IFACE_OK : IFACE_FAILED;
    return offered;
}

void *EngineHost::EngineFactory(const char *name, int *returnCode)
{
    // The plugin holds plain function pointers, so the factories reach the host only through
    // s_active.
    EngineHost &host = *s_active;
    // One engine-server object answers to all three engine-server version names.
    IVEngineServer *engineServer = &host.m_engineServer;
    return host.Offer("engine",
                      {
                          {INTERFACEVERSION_VENGINESERVER, engineServer},
                          {INTERFACEVERSION_VENGINESERVER_022, engineServer},
                          {INTERFACEVERSION_VENGINESERVER_023, engineServer},
                          {INTERFACEVERSION_GAMEEVENTSMANAGER, static_cast<IGameEventManager *>(&host.m_events)},
                          {CVAR_INTERFACE_VERSION, static_cast<ICvar *>(&host.m_console)},
                          {PROCESS_UTILS_INTERFACE_VERSION, &host.m_processUtils},
                          {FILESYSTEM_INTERFACE_VERSION, &host.m_fileSystem},
                          {FILESYSTEM_INTERFACE_VERSION_CURRENT, &host.m_fileSystem},
                      },
                      name, returnCode);
}

void *EngineHost::GameServerFactory(const char *name, int *returnCode)
{
    EngineHost &host = *s_active;
    return host.Offer("server",
                      {
                          {INTERFACEVERSION_PLAYERINFOMANAGER, static_cast<IPlayerInfoManager *>(&host.m_world)},
                          {INTERFACEVERSION_HLTVDIRECTOR, static_cast<IHLTVDirector *>(&host.m_sourceTv)},
                      },
                      name, returnCode);
}

void *EngineHost::OwnFactory(const char *name, int *returnCode)
{
    // Serves only the host's console, for the host's own tier1 connection.
    const bool console = name && std::strcmp(name, CVAR_INTERFACE_VERSION) == 0;
    if (returnCode)
        *returnCode = console ? IFACE_OK : IFACE_FAILED;
    return console ? static_cast<ICvar *>(&s_active->m_console) : nullptr;
}

SpewAnswer EngineHost::OnSpew(SpewType type, const char *text)
{
    // Messages and log lines are recorded as plugin output only while a host is active; everything
    // else goes to stderr. Returning SPEW_CONTINUE tells tier0 to go on after the spew function
    // returns.
    if (s_active && (type == SPEW_MESSAGE || type == SPEW_LOG))
        s_active->m_outputs.push_back({type == SPEW_LOG ? PluginOutput::LogLine : PluginOutput::Message, text});
    else
        std::fputs(text, stderr);  // warnings, asserts and errors are not the plugin's console lines
    return SPEW_CONTINUE;
}

std::vector<std::string> EngineHost::TextsOf(PluginOutput::Kind kind) const
{
    std::vector<std::string> texts;
    // Texts keep the order in which the outputs were produced.
    for (const PluginOutput &output : m_outputs)
    {
        if (output.kind == kind)
            texts.push_back(output.text);
    }
    return texts;
}
