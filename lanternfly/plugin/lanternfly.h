// The plugin object the engine obtains through CreateInterface.
#pragma once

#include "engine/igameevents.h"
#include "engine/iserverplugin.h"

// IServerPluginCallbacks first: the factory's pointer is the object's address,
// and the listener part follows at offset 8.
class Lanternfly : public IServerPluginCallbacks, public IGameEventListener
{
public:
    // IServerPluginCallbacks
    bool Load(CreateInterfaceFn interfaceFactory, CreateInterfaceFn gameServerFactory) override;
    // These overrides fill the slots that IServerPluginCallbacks already defines, so moving a
    // declaration within this list does not move any slot; the test file checks slots 0 to 19 on
    // the base, where the order is fixed.
    void Unload() override;
    void Pause() override;
    void UnPause() override;
    const char *GetPluginDescription() override;
    void LevelInit(char const *pMapName) override;
    void ServerActivate(edict_t *pEdictList, int edictCount, int clientMax) override;
    void GameFrame(bool simulating) override;
    void LevelShutdown() override;
    void ClientActive(edict_t *pEntity) override;
    void ClientDisconnect(edict_t *pEntity) override;
    void ClientPutInServer(edict_t *pEntity, char const *playername) override;
    void SetCommandClient(int index) override;
    void ClientSettingsChanged(edict_t *pEdict) override;
    // Returns PLUGIN_RESULT, which the test file requires to be 4 bytes with PLUGIN_CONTINUE 0,
    // PLUGIN_OVERRIDE 1 and PLUGIN_STOP 2.
    PLUGIN_RESULT ClientConnect(bool *bAllowConnect, edict_t *pEntity, const char *pszName,
                                const char *pszAddress, char *reject, int maxrejectlen) override;
    // The command record arrives by reference, so only its field offsets matter, and CommandRecord
    // in the test file checks them.
    PLUGIN_RESULT ClientCommand(edict_t *pEntity, const CCommand &args) override;
    PLUGIN_RESULT NetworkIDValidated(const char *pszUserName, const char *pszNetworkID) override;
    void OnQueryCvarValueFinished(QueryCvarCookie_t iCookie, edict_t *pPlayerEntity,
                                  EQueryCvarValueStatus eStatus, const char *pCvarName,
                                  const char *pCvarValue) override;
    void OnEdictAllocated(edict_t *edict) override;
    // Unlike OnEdictAllocated, this callback receives the edict as const.
    void OnEdictFreed(const edict_t *edict) override;

    // IGameEventListener
    void FireGameEvent(KeyValues *event) override;
};
