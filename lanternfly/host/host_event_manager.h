// The host's game event manager: subscriptions and delivery by event name.
// Events are key-values objects in the key-values system's memory, built and
// owned by this manager: each is gone once it has been delivered.
#pragma once

#include "engine/igameevents.h"
#include "engine/standin/unused_slot_trap.h"

#include <string>
#include <vector>

class HostEventManager final : public IGameEventManager
{
public:
    struct Subscription
    {
        IGameEventListener *listener;
        std::string event;  // empty: every event
        bool serverSide;
    };

    int LoadEventsFromFile(const char *) override { UnusedSlotCalled("IGameEventManager (LoadEventsFromFile)", 2); }
    void Reset() override { UnusedSlotCalled("IGameEventManager (Reset)", 3); }
    KeyValues *GetEvent(const char *name) override;
    bool AddListener(IGameEventListener *listener, const char *event, bool bIsServerSide) override;
    bool AddListener(IGameEventListener *listener, bool bIsServerSide) override;
    void RemoveListener(IGameEventListener *listener) override;
    bool FireEvent(KeyValues *event) override;
    bool FireEventServerOnly(KeyValues *) override { UnusedSlotCalled("IGameEventManager (FireEventServerOnly)", 9); }
    bool FireEventClientOnly(KeyValues *) override { UnusedSlotCalled("IGameEventManager (FireEventClientOnly)", 10); }
    UNUSED_SLOT_TRAP("IGameEventManager", 11)
    UNUSED_SLOT_TRAP("IGameEventManager", 12)

    const std::vector<Subscription> &Subscriptions() const { return m_subscriptions; }
    // How many listeners the last FireEvent reached.
    int LastDeliveries() const { return m_lastDeliveries; }

private:
    std::vector<Subscription> m_subscriptions;
    int m_lastDeliveries = 0;
};
