#include "host/host_event_manager.h"

#include "engine/keyvalues.h"

#include <algorithm>

bool HostEventManager::AddListener(IGameEventListener *listener, const char *event, bool bIsServerSide)
{
    m_subscriptions.push_back({listener, event, bIsServerSide});
    return true;
}

void HostEventManager::RemoveListener(IGameEventListener *listener)
{
    m_subscriptions.erase(std::remove_if(m_subscriptions.begin(), m_subscriptions.end(),
                                         [&](const Subscription &s) { return s.listener == listener; }),
                          m_subscriptions.end());
}

int HostEventManager::Fire(KeyValues *event)
{
    // Copied first: a listener may change the subscriptions while it handles the event.
    const std::vector<Subscription> subscriptions = m_subscriptions;
    int delivered = 0;
    for (const Subscription &s : subscriptions)
    {
        if (s.event == event->GetName())
        {
            s.listener->FireGameEvent(event);
            ++delivered;
        }
    }
    return delivered;
}
