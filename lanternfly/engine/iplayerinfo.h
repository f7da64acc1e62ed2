// Player information offered by the game server.
#pragma once

#include "engine/edict.h"
#include "engine/globalvars.h"

#define INTERFACEVERSION_PLAYERINFOMANAGER "PlayerInfoManager002"

class IPlayerInfo
{
public:
    virtual const char *GetName() = 0;
    virtual bool IsConnected() = 0;
    virtual bool IsPlayer() = 0;
    virtual bool IsFakeClient() = 0;

protected:
    ~IPlayerInfo() = default;
};

class IPlayerInfoManager
{
public:
    // The slot's player information, or null.
    virtual IPlayerInfo *GetPlayerInfo(edict_t *pEdict) = 0;
    // Valid while the plugin is loaded.
    virtual CGlobalVars *GetGlobalVars() = 0;

protected:
    ~IPlayerInfoManager() = default;
};
