#include "plugin/lanternfly.h"

#include "engine/convar.h"
#include "engine/eiface.h"
#include "engine/igameevents.h"
#include "engine/iplayerinfo.h"
#include "engine/tier1.h"
#include "engine/tier2.h"
#include "plugin/engine_binding.h"
#include "plugin/match_recorder.h"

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
// operations the plugin calls on the same slots.
const char *const kEngineServerVersions[] = {
    INTERFACEVERSION_VENGINESERVER,
    INTERFACEVERSION_VENGINESERVER_022,
    INTERFACEVERSION_VENGINESERVER_023,
};

IVEngineServer *RequestEngineServer(CreateInterfaceFn factory)
{
    for (const char *version : kEngineServerVersions)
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

    g_pEngine = RequestEngineServer(interfaceFactory);
    g_pGameEventManager =
        static_cast<IGameEventManager *>(interfaceFactory(INTERFACEVERSION_GAMEEVENTSMANAGER, nullptr));
    g_pPlayerInfoManager =
        static_cast<IPlayerInfoManager *>(gameServerFactory(INTERFACEVERSION_PLAYERINFOMANAGER, nullptr));

    // The file system is never called, but a server without it is not one
    // this plugin was made for. The engine reports the failed load.
    if (!g_pEngine || !g_pGameEventManager || !g_pFullFileSystem || !g_pPlayerInfoManager)
        return false;

    // Without the engine's console this does nothing and the variables keep
    // their defaults.
    ConVar_Register(0);

    for (const char *event : kSubscribedEvents)
        g_pGameEventManager->AddListener(this, event, true);

    g_pGlobals = g_pPlayerInfoManager->GetGlobalVars();
    ResetMatchState();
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

void Lanternfly::LevelInit(char const *) { StopRecording(); }

void Lanternfly::ServerActivate(edict_t *, int, int) {}
void Lanternfly::GameFrame(bool) {}
void Lanternfly::LevelShutdown() {}
void Lanternfly::ClientActive(edict_t *) {}

void Lanternfly::ClientDisconnect(edict_t *) { ApplyPlayerCountRule(); }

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

void Lanternfly::FireGameEvent(KeyValues *event) { HandleGameEvent(event); }
