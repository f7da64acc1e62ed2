// The host's game event manager: subscriptions and delivery by event name.
#pragma once

#include "engine/igameevents.h"

#include <string>
#include <utility>
#include <vector>

class KeyValues;

class HostEventManager final : public IGameEventManager
{
public:
    struct Subscription
    {
        IGameEventListener *listener;
        std::string event;
        bool serverSide;
    };

    bool AddListener(IGameEventListener *listener, const char *event, bool bIsServerSide) override;
    void RemoveListener(IGameEventListener *listener) override;

    // Delivers the event to every listener subscribed to its name; returns how many got it.
    int Fire(KeyValues *event);

    const std::vector<Subscription> &Subscriptions() const { return m_subscriptions; }

private:
    std::vector<Subscription> m_subscriptions;
};
