// A test engine for the plugin: loads the real library, offers the engine's
// and the game server's interfaces by version string, keeps a console, a
// game world and a game folder, delivers events, records everything the
// plugin hands back (command texts, Msg and Log lines) in the order it
// happened, and runs its SourceTV commands (see host_sourcetv.h).
//
// It plays the engine with the engine's binary layout: the plugin is obtained
// and called through the same tables a server uses, the console writes the
// registered objects' flag and link fields, events are key-values records
// in the key-values system's memory, and the globals record has all its fields.
#pragma once

#include "host/host_console.h"
#include "host/host_event_manager.h"
#include "host/host_sourcetv.h"
#include "host/host_world.h"
#include "host/plugin_library.h"

#include "engine/eiface.h"
#include "engine/iserverplugin.h"
#include "engine/tier0.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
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

// An event field: the engine may store a field as a number or as text.
using EventValue = std::variant<int, float, std::string>;
using EventFields = std::vector<std::pair<std::string, EventValue>>;

// Only one EngineHost may exist at a time: the factories the engine hands to
// the plugin are plain functions, and tier0's output goes to one place.
class EngineHost
{
public:
    // Opens the library and obtains the plugin object under the callbacks
    // version today's engine asks for first, else under the older one.
    explicit EngineHost(const std::string &pluginPath);
    ~EngineHost();
    EngineHost(const EngineHost &) = delete;
    EngineHost &operator=(const EngineHost &) = delete;

    // The plugin's own factory.
    void *CreateInterface(const char *name, int *returnCode);
    IServerPluginCallbacks *Plugin() { return m_plugin; }
    // The version the plugin object was obtained under.
    const std::string &PluginVersion() const { return m_pluginVersion; }

    // Offer no interface under this version string from now on.
    void Withhold(const std::string &version);
    bool Load();
    void Unload();
    bool IsLoaded() const { return m_loaded; }
    // Every interface the plugin asked the two factories for, in order:
    // "engine <version>" or "server <version>".
    const std::vector<std::string> &Requests() const { return m_requests; }

    // Console. The engine has console objects of its own, registered before
    // the plugin and kept until the host goes.
    std::vector<std::string> PluginConsoleNames() const;
    std::vector<std::string> EngineConsoleNames() const;
    ConCommandBase *FindConsoleObject(const std::string &name);
    // The console's list, as its link fields chain it.
    std::vector<ConCommandBase *> ConsoleList();
    std::optional<std::string> GetVariable(const std::string &name);
    bool SetVariable(const std::string &name, const std::string &value);
    bool RunCommand(const std::string &line);

    // Events: delivered to subscribers of the name; returns how many got it.
    int FireEvent(const std::string &name, const EventFields &fields = {});
    const std::vector<HostEventManager::Subscription> &Subscriptions() const
    {
        return m_events.Subscriptions();
    }

    // SourceTV and the game folder. The host starts with tv_enable 1 and
    // SourceTV running. SourceTV runs in a level that started with tv_enable
    // 1, and records only while tv_enable is 1.
    const std::string &GameFolder() const { return m_sourceTv.GameFolder(); }
    // Every tv_record the plugin's commands made, with what came of it.
    const std::vector<DemoAttempt> &DemoAttempts() const { return m_sourceTv.Attempts(); }
    // The demo SourceTV is recording now, relative to the game folder.
    const std::optional<std::string> &RecordingDemo() const { return m_sourceTv.RecordingDemo(); }
    // An empty file in the game folder, with its folders; false if it cannot be made there.
    bool PlaceFile(const std::string &relativePath) { return m_sourceTv.PlaceFile(relativePath); }
    // Everything in the game folder goes; a demo being recorded ends.
    void EmptyGameFolder() { m_sourceTv.EmptyGameFolder(); }
    // From now on the plugin's commands are recorded but not run, so SourceTV
    // writes nothing: for measuring the plugin's own cost, where every start
    // would otherwise find its name taken by the demo of the one before.
    void RecordCommandsWithoutRunningThem() { m_runCommands = false; }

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
    // Forgets the outputs and SourceTV's answers (DemoAttempts).
    void ClearOutputs()
    {
        m_outputs.clear();
        m_sourceTv.ClearAttempts();
    }

    // The plugin's exported data symbols cvar and g_pCVar.
    void *ExportedSymbol(const char *name) const { return m_library.Symbol(name); }
    // The console interface this host offers, to compare with cvar and g_pCVar.
    ICvar *OfferedConsole() { return &m_console; }

private:
    class EngineServer final : public IVEngineServer
    {
    public:
        explicit EngineServer(EngineHost &host) : m_host(host) {}
        void ChangeLevel(const char *, const char *) override { UnusedSlotCalled("IVEngineServer (ChangeLevel)", 0); }
        int IsMapValid(const char *) override { UnusedSlotCalled("IVEngineServer (IsMapValid)", 1); }
        UNUSED_SLOT_TRAP("IVEngineServer", 2)
        UNUSED_SLOT_TRAP("IVEngineServer", 3)
        UNUSED_SLOT_TRAP("IVEngineServer", 4)
        UNUSED_SLOT_TRAP("IVEngineServer", 5)
        UNUSED_SLOT_TRAP("IVEngineServer", 6)
        UNUSED_SLOT_TRAP("IVEngineServer", 7)
        UNUSED_SLOT_TRAP("IVEngineServer", 8)
        UNUSED_SLOT_TRAP("IVEngineServer", 9)
        UNUSED_SLOT_TRAP("IVEngineServer", 10)
        UNUSED_SLOT_TRAP("IVEngineServer", 11)
        UNUSED_SLOT_TRAP("IVEngineServer", 12)
        UNUSED_SLOT_TRAP("IVEngineServer", 13)
        UNUSED_SLOT_TRAP("IVEngineServer", 14)
        UNUSED_SLOT_TRAP("IVEngineServer", 15)
        UNUSED_SLOT_TRAP("IVEngineServer", 16)
        UNUSED_SLOT_TRAP("IVEngineServer", 17)
        int IndexOfEdict(const edict_t *pEdict) override { return m_host.m_world.IndexOfEdict(pEdict); }
        edict_t *PEntityOfEntIndex(int iEntIndex) override { return m_host.m_world.EdictOfIndex(iEntIndex); }
        UNUSED_SLOT_TRAP("IVEngineServer", 20)
        UNUSED_SLOT_TRAP("IVEngineServer", 21)
        UNUSED_SLOT_TRAP("IVEngineServer", 22)
        UNUSED_SLOT_TRAP("IVEngineServer", 23)
        UNUSED_SLOT_TRAP("IVEngineServer", 24)
        UNUSED_SLOT_TRAP("IVEngineServer", 25)
        UNUSED_SLOT_TRAP("IVEngineServer", 26)
        UNUSED_SLOT_TRAP("IVEngineServer", 27)
        UNUSED_SLOT_TRAP("IVEngineServer", 28)
        UNUSED_SLOT_TRAP("IVEngineServer", 29)
        UNUSED_SLOT_TRAP("IVEngineServer", 30)
        UNUSED_SLOT_TRAP("IVEngineServer", 31)
        UNUSED_SLOT_TRAP("IVEngineServer", 32)
        UNUSED_SLOT_TRAP("IVEngineServer", 33)
        UNUSED_SLOT_TRAP("IVEngineServer", 34)
        UNUSED_SLOT_TRAP("IVEngineServer", 35)
        void ServerCommand(const char *str) override;
        void ServerExecute() override {}
        UNUSED_SLOT_TRAP("IVEngineServer", 38)
        UNUSED_SLOT_TRAP("IVEngineServer", 39)
        UNUSED_SLOT_TRAP("IVEngineServer", 40)
        UNUSED_SLOT_TRAP("IVEngineServer", 41)
        UNUSED_SLOT_TRAP("IVEngineServer", 42)
        UNUSED_SLOT_TRAP("IVEngineServer", 43)
        UNUSED_SLOT_TRAP("IVEngineServer", 44)
        UNUSED_SLOT_TRAP("IVEngineServer", 45)
        UNUSED_SLOT_TRAP("IVEngineServer", 46)
        UNUSED_SLOT_TRAP("IVEngineServer", 47)
        UNUSED_SLOT_TRAP("IVEngineServer", 48)
        UNUSED_SLOT_TRAP("IVEngineServer", 49)
        UNUSED_SLOT_TRAP("IVEngineServer", 50)
        void GetGameDir(char *szGetGameDir, int maxlength) override;

    private:
        EngineHost &m_host;
    };

    static void *EngineFactory(const char *name, int *returnCode);
    static void *GameServerFactory(const char *name, int *returnCode);
    // What the engine's own libraries connect through: the console only.
    static void *OwnFactory(const char *name, int *returnCode);
    // The spew function the host installs in tier0, as the engine does.
    static SpewAnswer OnSpew(SpewType type, const char *text);
    void *Offer(const char *factory, const std::vector<std::pair<const char *, void *>> &offers, const char *name,
                int *returnCode);
    std::vector<std::string> TextsOf(PluginOutput::Kind kind) const;

    static EngineHost *s_active;

    PluginLibrary m_library;
    IServerPluginCallbacks *m_plugin = nullptr;
    std::string m_pluginVersion;
    bool m_loaded = false;
    std::set<std::string> m_withheld;
    std::vector<std::string> m_requests;
    HostConsole m_console;
    HostEventManager m_events;
    HostWorld m_world;
    EngineServer m_engineServer{*this};
    HostSourceTv m_sourceTv;
    // Stand-ins for interfaces the plugin asks for but never calls.
    char m_fileSystem = 0;
    char m_processUtils = 0;
    std::vector<PluginOutput> m_outputs;
    bool m_runCommands = true;
    // Put back when the host goes.
    SpewFunction m_previousSpew = nullptr;
};
