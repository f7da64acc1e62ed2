#include "plugin/lanternfly.h"

#include "engine/convar.h"
#include "engine/eiface.h"
#include "engine/igameevents.h"
#include "engine/ihltvdirector.h"
#include "engine/iplayerinfo.h"
#include "engine/tier1.h"
#include "engine/tier2.h"
#include "plugin/engine_binding.h"
#include "plugin/match_recorder.h"
#include "plugin/sourcetv.h"

namespace {

// The events that drive the match recorder, in the order they are subscribed.
const char *const kSubscribedEvents[] = {
    "tournament_stateupdate",
    "teamplay_game_over",
    "tf_game_over",
    "teamplay_restart_round",
};

// The engine server under the name this plugin was written against first;
// today's engine may serve only a later name. All three tables keep the two
// operations g_pEngine is used for on the same slots.
const char *const kEngineServerVersions[] = {
    INTERFACEVERSION_VENGINESERVER,
    INTERFACEVERSION_VENGINESERVER_022,
    INTERFACEVERSION_VENGINESERVER_023,
};

// The names whose table is today's, the current one first.
const char *const kCurrentEngineServerVersions[] = {
    INTERFACEVERSION_VENGINESERVER_023,
    INTERFACEVERSION_VENGINESERVER_022,
};

// The engine server, and whether it was served under a name of today's table.
IVEngineServer *RequestEngineServer(CreateInterfaceFn factory, bool &current)
{
    for (const char *version : kEngineServerVersions)
    {
        if (void *served = factory(version, nullptr))
        {
            current = version != kEngineServerVersions[0];
            return static_cast<IVEngineServer *>(served);
        }
    }
    return nullptr;
}

IVEngineServer *RequestCurrentEngineServer(CreateInterfaceFn factory)
{
    for (const char *version : kCurrentEngineServerVersions)
    {
        if (void *served = factory(version, nullptr))
            return static_cast<IVEngineServer *>(served);
    }
    return nullptr;
}

}  // namespace

// The one plugin object; the engine never creates or deletes it.
static Lanternfly g_Lanternfly;

static void *CreateLanternfly() { return static_cast<IServerPluginCallbacks *>(&g_Lanternfly); }

// Our table is version 3's, so the object is offered under that name (the
// current one) as well as under version 2's, whose table is its first 18 slots.
static InterfaceReg s_RegisterCallbacks002(CreateLanternfly, INTERFACEVERSION_ISERVERPLUGINCALLBACKS);
static InterfaceReg s_RegisterCallbacks003(CreateLanternfly, INTERFACEVERSION_ISERVERPLUGINCALLBACKS_003);

bool Lanternfly::Load(CreateInterfaceFn interfaceFactory, CreateInterfaceFn gameServerFactory)
{
    ConnectTier1Libraries(&interfaceFactory, 1);
    ConnectTier2Libraries(&interfaceFactory, 1);

    bool engineIsCurrent = false;
    g_pEngine = RequestEngineServer(interfaceFactory, engineIsCurrent);
    g_pEngineCurrent = nullptr;
    g_pHLTVDirector = nullptr;
    g_pGameEventManager =
        static_cast<IGameEventManager *>(interfaceFactory(INTERFACEVERSION_GAMEEVENTSMANAGER, nullptr));
    g_pPlayerInfoManager =
        static_cast<IPlayerInfoManager *>(gameServerFactory(INTERFACEVERSION_PLAYERINFOMANAGER, nullptr));

    // The file system is never called, but a server without it is not one
    // this plugin was made for. The engine reports the failed load.
    if (!g_pEngine || !g_pGameEventManager || !g_pFullFileSystem || !g_pPlayerInfoManager)
        return false;

    // For the game folder and whether SourceTV runs. Without the first the
    // plugin records without making the folder or looking for an earlier
    // demo, and says so; without the director tv_enable alone decides.
    g_pEngineCurrent = engineIsCurrent ? g_pEngine : RequestCurrentEngineServer(interfaceFactory);
    g_pHLTVDirector = static_cast<IHLTVDirector *>(gameServerFactory(INTERFACEVERSION_HLTVDIRECTOR, nullptr));

    // Without the engine's console this does nothing and the variables keep
    // their defaults.
    ConVar_Register(0);

    for (const char *event : kSubscribedEvents)
        g_pGameEventManager->AddListener(this, event, true);

    g_pGlobals = g_pPlayerInfoManager->GetGlobalVars();
    ResetMatchState();
    ReportSourceTvAtLoad();
    return true;
}

void Lanternfly::Unload()
{
    // After a failed Load the event manager may be missing; there is then no
    // listener to remove.
    if (g_pGameEventManager)
        g_pGameEventManager->RemoveListener(this);
    ConVar_Unregister();
    DisconnectTier2Libraries();
    DisconnectTier1Libraries();
    // A recording in progress is left to the engine: Unload sends nothing.
}

void Lanternfly::Pause() {}
void Lanternfly::UnPause() {}

const char *Lanternfly::GetPluginDescription() { return "TV recorder"; }

// Nothing may unwind into the engine: a failure the recorder did not foresee
// (memory running out) ends its work on this call, and the server goes on.
void Lanternfly::LevelInit(char const *)
{
    try
    {
        StopRecording();
    }
    catch (...)
    {
    }
}

void Lanternfly::ServerActivate(edict_t *, int, int) {}
void Lanternfly::GameFrame(bool) {}
void Lanternfly::LevelShutdown() {}
void Lanternfly::ClientActive(edict_t *) {}

void Lanternfly::ClientDisconnect(edict_t *)
{
    try
    {
        ApplyPlayerCountRule();
    }
    catch (...)
    {
    }
}

void Lanternfly::ClientPutInServer(edict_t *, char const *) {}
void Lanternfly::SetCommandClient(int) {}
void Lanternfly::ClientSettingsChanged(edict_t *) {}

PLUGIN_RESULT Lanternfly::ClientConnect(bool *, edict_t *, const char *, const char *, char *, int)
{
    return PLUGIN_CONTINUE;
}

PLUGIN_RESULT Lanternfly::ClientCommand(edict_t *, const CCommand &) { return PLUGIN_CONTINUE; }

PLUGIN_RESULT Lanternfly::NetworkIDValidated(const char *, const char *) { return PLUGIN_CONTINUE; }

void Lanternfly::OnQueryCvarValueFinished(QueryCvarCookie_t, edict_t *, EQueryCvarValueStatus, const char *,
                                          const char *)
{
}

void Lanternfly::OnEdictAllocated(edict_t *) {}
void Lanternfly::OnEdictFreed(const edict_t *) {}

void Lanternfly::FireGameEvent(KeyValues *event)
{
    try
    {
        HandleGameEvent(event);
    }
    catch (...)
    {
    }
}
