#include "host/host_world.h"

std::optional<SlotKind> ParseSlotKind(const std::string &word)
{
    static const std::pair<const char *, SlotKind> kinds[] = {
        {"empty", SlotKind::Empty},         {"free", SlotKind::Free},
        {"noinfo", SlotKind::NoInfo},       {"connecting", SlotKind::Connecting},
        {"notplayer", SlotKind::NotPlayer}, {"bot", SlotKind::Bot},
        {"human", SlotKind::Human},
    };
    for (const auto &kind : kinds)
    {
        if (word == kind.first)
            return kind.second;
    }
    return std::nullopt;
}

bool HostWorld::SlotInfo::IsConnected() { return kind != SlotKind::Connecting; }

bool HostWorld::SlotInfo::IsPlayer() { return kind != SlotKind::NotPlayer; }

HostWorld::HostWorld() { SetMaxClients(24); }

IPlayerInfo *HostWorld::GetPlayerInfo(edict_t *pEdict)
{
    if (!pEdict || m_edicts.empty() || pEdict < &m_edicts.front() || pEdict > &m_edicts.back())
        return nullptr;
    SlotInfo &info = m_slots[static_cast<size_t>(pEdict - m_edicts.data())];
    return info.kind == SlotKind::NoInfo ? nullptr : &info;
}

edict_t *HostWorld::EdictOfIndex(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_edicts.size())
        return nullptr;
    if (index > 0 && m_slots[static_cast<size_t>(index)].kind == SlotKind::Empty)
        return nullptr;
    return &m_edicts[static_cast<size_t>(index)];
}

void HostWorld::SetMaxClients(int maxClients)
{
    m_globals.maxClients = maxClients;
    const size_t count = static_cast<size_t>(maxClients < 0 ? 0 : maxClients) + 1;
    m_edicts.assign(count, edict_t{});
    m_slots.assign(count, SlotInfo{});
    for (size_t i = 0; i < count; ++i)
        m_edicts[i].m_EdictIndex = static_cast<int>(i);
}

bool HostWorld::SetSlot(int slot, SlotKind kind)
{
    if (slot < 1 || slot > m_globals.maxClients)
        return false;
    m_slots[static_cast<size_t>(slot)].kind = kind;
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
