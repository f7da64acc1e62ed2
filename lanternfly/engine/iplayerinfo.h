// Player information offered by the game server.
#pragma once

#include "engine/edict.h"
#include "engine/globalvars.h"
#include "engine/unused_slot.h"

#define INTERFACEVERSION_PLAYERINFOMANAGER "PlayerInfoManager002"

// 25 slots in the game server; declared up to the last one the plugin calls.
class IPlayerInfo
{
public:
    virtual const char *GetName() = 0;             // slot 0
    virtual int GetUserID() = 0;                   // slot 1
    virtual const char *GetNetworkIDString() = 0;  // slot 2
    virtual int GetTeamIndex() = 0;                // slot 3
    // 4-6: changing team, frag and death counts.
    ENGINE_UNUSED_SLOT(4);
    ENGINE_UNUSED_SLOT(5);
    ENGINE_UNUSED_SLOT(6);
    virtual bool IsConnected() = 0;                // slot 7
    // 8, 9: armour value, whether this is the SourceTV client.
    ENGINE_UNUSED_SLOT(8);
    ENGINE_UNUSED_SLOT(9);
    virtual bool IsPlayer() = 0;                   // slot 10
    virtual bool IsFakeClient() = 0;               // slot 11: a bot
    // Slots 12 onwards (life, position and weapon queries) are not declared.

protected:
    ~IPlayerInfo() = default;
};

// 2 slots.
class IPlayerInfoManager
{
public:
    // The slot's player information, or null.
    virtual IPlayerInfo *GetPlayerInfo(edict_t *pEdict) = 0;  // slot 0
    // Valid while the plugin is loaded.
    virtual CGlobalVars *GetGlobalVars() = 0;                 // slot 1

protected:
    ~IPlayerInfoManager() = default;
};
