// A test engine for the plugin: loads the real library, offers the engine's
// and the game server's interfaces by version string, keeps a console and a
// game world, delivers events, and records everything the plugin hands back
// (command texts, Msg and Log lines) in the order it happened.
#pragma once

#include "host/host_console.h"
#include "host/host_event_manager.h"
#include "host/host_world.h"
#include "host/plugin_library.h"

#include "engine/eiface.h"
#include "engine/iserverplugin.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// One thing the plugin did.
struct PluginOutput
{
    enum Kind
    {
        Command,  // text handed to ServerCommand
        Message,  // a Msg line
        LogLine,  // a Log line
    };
    Kind kind;
    std::string text;

    bool operator==(const PluginOutput &other) const { return kind == other.kind && text == other.text; }
};

using EventFields = std::vector<std::pair<std::string, int>>;

// Only one EngineHost may exist at a time: the factories the engine hands to
// the plugin are plain functions, and tier0's output goes to one place.
class EngineHost
{
public:
    explicit EngineHost(const std::string &pluginPath);
    ~EngineHost();
    EngineHost(const EngineHost &) = delete;
    EngineHost &operator=(const EngineHost &) = delete;

    // The plugin's own factory.
    void *CreateInterface(const char *name, int *returnCode);
    // The plugin object, obtained under the version servers ask for.
    IServerPluginCallbacks *Plugin() { return m_plugin; }

    // Offer no interface under this version string from now on.
    void Withhold(const std::string &version);
    bool Load();
    void Unload();
    bool IsLoaded() const { return m_loaded; }

    // Console: registered names; a variable's value (none when not registered).
    std::vector<std::string> ConsoleNames() const { return m_console.Names(); }
    ConCommandBase *FindConsoleObject(const std::string &name);
    std::optional<std::string> GetVariable(const std::string &name);
    bool SetVariable(const std::string &name, const std::string &value);
    bool RunCommand(const std::string &line);

    // Events: delivered to subscribers of the name; returns how many got it.
    int FireEvent(const std::string &name, const EventFields &fields = {});
    const std::vector<HostEventManager::Subscription> &Subscriptions() const
    {
        return m_events.Subscriptions();
    }

    // World. Slots are 1..maxClients; a slot can be set only after SetMaxClients.
    void SetMaxClients(int maxClients) { m_world.SetMaxClients(maxClients); }
    bool SetSlot(int slot, SlotKind kind) { return m_world.SetSlot(slot, kind); }
    void SetMapName(const char *mapName) { m_world.SetMapName(mapName); }
    // Sets the map and starts the level, as a level change does.
    void ChangeLevel(const std::string &mapName);
    // The engine tells the plugin while the client is still in its slot;
    // afterwards the slot is empty.
    void DisconnectClient(int slot);

    // Records.
    const std::vector<PluginOutput> &Outputs() const { return m_outputs; }
    std::vector<std::string> Commands() const { return TextsOf(PluginOutput::Command); }
    std::vector<std::string> Messages() const { return TextsOf(PluginOutput::Message); }
    std::vector<std::string> Logs() const { return TextsOf(PluginOutput::LogLine); }
    void ClearOutputs() { m_outputs.clear(); }

    // The plugin's exported data symbols cvar and g_pCVar.
    void *ExportedSymbol(const char *name) const { return m_library.Symbol(name); }
    // The console interface this host offers, to compare with cvar and g_pCVar.
    ICvar *OfferedConsole() { return &m_console; }

private:
    class EngineServer final : public IVEngineServer
    {
    public:
        explicit EngineServer(EngineHost &host) : m_host(host) {}
        void ServerCommand(const char *str) override;
        edict_t *PEntityOfEntIndex(int iEntIndex) override;

    private:
        EngineHost &m_host;
    };

    static void *EngineFactory(const char *name, int *returnCode);
    static void *GameServerFactory(const char *name, int *returnCode);
    static void OnConsoleOutput(int kind, const char *text);
    void *Offer(void *object, const char *version, const char *name, int *returnCode);
    std::vector<std::string> TextsOf(PluginOutput::Kind kind) const;

    static EngineHost *s_active;

    PluginLibrary m_library;
    IServerPluginCallbacks *m_plugin = nullptr;
    bool m_loaded = false;
    std::set<std::string> m_withheld;
    HostConsole m_console;
    HostEventManager m_events;
    HostWorld m_world;
    EngineServer m_engineServer{*this};
    // Stand-ins for interfaces the plugin asks for but never calls.
    char m_fileSystem = 0;
    char m_processUtils = 0;
    std::vector<PluginOutput> m_outputs;
};
