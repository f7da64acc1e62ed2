// The host's game world: the global variables record and the player slots,
// served to the plugin as the game server's player information manager.
#pragma once

#include "engine/iplayerinfo.h"
#include "engine/standin/unused_slot_trap.h"

#include <optional>
#include <string>
#include <vector>

// What occupies a player slot.
enum class SlotKind
{
    Empty,       // no edict at all
    Free,        // an edict marked FL_EDICT_FREE
    NoInfo,      // an edict without player information
    Connecting,  // not yet connected
    NotPlayer,   // connected, but not a player
    Bot,         // a fake client
    Human,       // a connected human player
};

// Parses "empty", "free", "noinfo", "connecting", "notplayer", "bot", "human".
std::optional<SlotKind> ParseSlotKind(const std::string &word);

class HostWorld final : public IPlayerInfoManager
{
public:
    HostWorld();

    IPlayerInfo *GetPlayerInfo(edict_t *pEdict) override;
    CGlobalVars *GetGlobalVars() override { return &m_globals; }

    // The edict of an index, or null: index 0 is the world, 1..maxClients the
    // player slots; slots of kind Empty and indices out of range have none.
    edict_t *EdictOfIndex(int index);
    // The index of an edict of this world, or -1.
    int IndexOfEdict(const edict_t *edict) const;

    // Sets maxClients; every slot becomes Empty.
    void SetMaxClients(int maxClients);
    // False when slot is not in 1..maxClients.
    bool SetSlot(int slot, SlotKind kind);
    // Null gives the null map name handle.
    void SetMapName(const char *mapName);

private:
    // Players sit on a team and carry ids, as on a real server: these are
    // the values a caller reading the wrong slot would get.
    class SlotInfo final : public IPlayerInfo
    {
    public:
        SlotKind kind = SlotKind::Empty;
        int slot = 0;
        std::string networkId;

        const char *GetName() override { return kind == SlotKind::Bot ? "bot" : "player"; }
        int GetUserID() override { return 100 + slot; }
        const char *GetNetworkIDString() override { return networkId.c_str(); }
        int GetTeamIndex() override { return 2 + slot % 2; }  // red or blue
        UNUSED_SLOT_TRAP("IPlayerInfo", 4)
        UNUSED_SLOT_TRAP("IPlayerInfo", 5)
        UNUSED_SLOT_TRAP("IPlayerInfo", 6)
        bool IsConnected() override;
        UNUSED_SLOT_TRAP("IPlayerInfo", 8)
        UNUSED_SLOT_TRAP("IPlayerInfo", 9)
        bool IsPlayer() override;
        bool IsFakeClient() override { return kind == SlotKind::Bot; }
    };

    CGlobalVars m_globals;
    std::optional<std::string> m_mapName;
    std::string m_startSpot = "info_player_start";
    std::vector<edict_t> m_edicts;   // index = entity index
    std::vector<SlotInfo> m_slots;   // index = entity index
};
