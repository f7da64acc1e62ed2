// The interface the engine's plugin loader drives: 20 slots, no virtual
// destructor. The order of the virtual operations is the binary contract with
// the engine: never reorder it.
#pragma once

#include "engine/interface.h"

struct edict_t;
class CCommand;

// Version 2 has slots 0 to 17; version 3 adds the two edict slots 18 and 19
// and is the current version. The table below is version 3's.
#define INTERFACEVERSION_ISERVERPLUGINCALLBACKS "ISERVERPLUGINCALLBACKS002"
#define INTERFACEVERSION_ISERVERPLUGINCALLBACKS_003 "ISERVERPLUGINCALLBACKS003"

typedef enum
{
    PLUGIN_CONTINUE = 0,  // let the engine and other plugins go on
    PLUGIN_OVERRIDE,
    PLUGIN_STOP,
} PLUGIN_RESULT;

typedef enum
{
    eQueryCvarValueStatus_ValueIntact = 0,
    eQueryCvarValueStatus_CvarNotFound = 1,
    eQueryCvarValueStatus_NotACvar = 2,
    eQueryCvarValueStatus_CvarProtected = 3,
} EQueryCvarValueStatus;

typedef int QueryCvarCookie_t;

class IServerPluginCallbacks
{
public:
    virtual bool Load(CreateInterfaceFn interfaceFactory, CreateInterfaceFn gameServerFactory) = 0;
    virtual void Unload() = 0;
    virtual void Pause() = 0;
    virtual void UnPause() = 0;
    virtual const char *GetPluginDescription() = 0;
    virtual void LevelInit(char const *pMapName) = 0;
    virtual void ServerActivate(edict_t *pEdictList, int edictCount, int clientMax) = 0;
    virtual void GameFrame(bool simulating) = 0;
    virtual void LevelShutdown() = 0;
    virtual void ClientActive(edict_t *pEntity) = 0;
    virtual void ClientDisconnect(edict_t *pEntity) = 0;
    virtual void ClientPutInServer(edict_t *pEntity, char const *playername) = 0;
    virtual void SetCommandClient(int index) = 0;
    virtual void ClientSettingsChanged(edict_t *pEdict) = 0;
    virtual PLUGIN_RESULT ClientConnect(bool *bAllowConnect, edict_t *pEntity, const char *pszName,
                                        const char *pszAddress, char *reject, int maxrejectlen) = 0;
    virtual PLUGIN_RESULT ClientCommand(edict_t *pEntity, const CCommand &args) = 0;
    virtual PLUGIN_RESULT NetworkIDValidated(const char *pszUserName, const char *pszNetworkID) = 0;
    virtual void OnQueryCvarValueFinished(QueryCvarCookie_t iCookie, edict_t *pPlayerEntity,
                                          EQueryCvarValueStatus eStatus, const char *pCvarName,
                                          const char *pCvarValue) = 0;
    // Version 3.
    virtual void OnEdictAllocated(edict_t *edict) = 0;
    virtual void OnEdictFreed(const edict_t *edict) = 0;

protected:
    ~IServerPluginCallbacks() = default;
};
