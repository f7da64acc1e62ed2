/*
 * Stands in for the game server's world: HostWorld keeps the globals record plus an edict vector
 * and a slot-record vector, both indexed by entity index. SetMaxClients, called by the constructor
 * with 24, rebuilds both vectors and clears every slot, so SetSlot settings made before a later
 * call are lost. GetPlayerInfo maps an edict pointer back to its index to reach a slot.
 */
#include "host/host_world.h"

std::optional<SlotKind> ParseSlotKind(const std::string &word)
{
    static const std::pair<const char *, SlotKind> kinds[] = {
        {"empty", SlotKind::Empty},         {"free", SlotKind::Free},
        {"noinfo", SlotKind::NoInfo},       {"connecting", SlotKind::Connecting},
        {"notplayer", SlotKind::NotPlayer}, {"bot", SlotKind::Bot},
        {"human", SlotKind::Human},
    };
    // Linear, case-sensitive exact match against the table; any other word, such as "Bot", gives
    // nullopt.
    for (const auto &kind : kinds)
    {
        if (word == kind.first)
            return kind.second;
    }
    return std::nullopt;
}

// True for every kind except Connecting, Empty and Free included.
bool HostWorld::SlotInfo::IsConnected() { return kind != SlotKind::Connecting; }

bool HostWorld::SlotInfo::IsPlayer() { return kind != SlotKind::NotPlayer; }

HostWorld::HostWorld()
{
    // Every field of the record holds a value of a running server, so a
    // reader at a wrong offset reads something else than it expects.
    m_globals.realtime = 5400.25f;
    m_globals.framecount = 324015;
    m_globals.absoluteframetime = 0.015f;
    m_globals.curtime = 1800.5f;
    m_globals.frametime = 0.015f;
    m_globals.tickcount = 120033;
    m_globals.interval_per_tick = 0.015f;
    m_globals.interpolation_amount = 0.0f;
    m_globals.simTicksThisFrame = 1;
    m_globals.network_protocol = 24;
    m_globals.mapversion = 3;
    m_globals.startspot.pszValue = m_startSpot.c_str();
    m_globals.teamplay = true;
    m_globals.maxEntities = 2048;
    m_globals.serverCount = 7;
    // 24 slots make 25 entries in each vector: index 0 for the world, 1..24 for players.
    SetMaxClients(24);
}

IPlayerInfo *HostWorld::GetPlayerInfo(edict_t *pEdict)
{
    const int index = IndexOfEdict(pEdict);
    if (index < 0)
        return nullptr;
    SlotInfo &info = m_slots[static_cast<size_t>(index)];
    return info.kind == SlotKind::NoInfo ? nullptr : &info;
}

edict_t *HostWorld::EdictOfIndex(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_edicts.size())
        return nullptr;
    // Index 0, the world, has an edict whatever its slot record says.
    if (index > 0 && m_slots[static_cast<size_t>(index)].kind == SlotKind::Empty)
        return nullptr;
    return &m_edicts[static_cast<size_t>(index)];
}

int HostWorld::IndexOfEdict(const edict_t *edict) const
{
    // Only pointers into m_edicts give an index; null or foreign pointers give -1.
    if (!edict || m_edicts.empty() || edict < m_edicts.data() || edict > &m_edicts.back())
        return -1;
    return static_cast<int>(edict - m_edicts.data());
}

void HostWorld::SetMaxClients(int maxClients)
{
    m_globals.maxClients = maxClients;
    // A negative count is clamped to zero, which still leaves the world entry at index 0.
    const size_t count = static_cast<size_t>(maxClients < 0 ? 0 : maxClients) + 1;
    m_edicts.assign(count, edict_t{});
    m_slots.assign(count, SlotInfo{});
    for (size_t i = 0; i < count; ++i)
    {
        m_edicts[i].m_EdictIndex = static_cast<short>(i);
        // Serial numbers wrap at 1024: slot 150 gets 1050 % 1024 = 26.
        m_edicts[i].m_NetworkSerialNumber = static_cast<short>(i * 7 % 1024);
        m_slots[i].slot = static_cast<int>(i);
    }
}

bool HostWorld::SetSlot(int slot, SlotKind kind)
{
    if (slot < 1 || slot > m_globals.maxClients)
        return false;
    SlotInfo &info = m_slots[static_cast<size_t>(slot)];
    info.kind = kind;
    // Slot 3 set to Human gets "[U:1:1003]"; every Bot gets "BOT".
    info.networkId = kind == SlotKind::Bot ? "BOT" : "[U:1:" + std::to_string(1000 + slot) + "]";
    // Resetting to 0 for other kinds clears a free mark left by an earlier Free setting.
    m_edicts[static_cast<size_t>(slot)].m_fStateFlags = kind == SlotKind::Free ? FL_EDICT_FREE : 0;
    return true;
}

void HostWorld::SetMapName(const char *mapName)
{
    if (mapName)
        m_mapName = mapName;
    else
        m_mapName.reset();
    m_globals.mapname.pszValue = m_mapName ? m_mapName->c_str() : nullptr;
}
