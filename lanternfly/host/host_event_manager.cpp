/*
 * Keeps subscriptions in a vector and delivers events to them by name. GetEvent builds a
 * key-values event for the caller to fill, and FireEvent takes it back, hands it to each matching
 * server-side subscription, counts the deliveries and deletes it.
 */
#include "host/host_event_manager.h"

#include "engine/keyvalues.h"

#include <algorithm>
#include <memory>

KeyValues *HostEventManager::GetEvent(const char *name) { return name && *name ? new KeyValues(name) : nullptr; }

bool HostEventManager::AddListener(IGameEventListener *listener, const char *event, bool bIsServerSide)
{
    // An empty name is refused here; the overload without a name stores an empty one, which
    // matches every event.
    if (!listener || !event || !*event)
        return false;
    m_subscriptions.push_back({listener, event, bIsServerSide});
    return true;
}

bool HostEventManager::AddListener(IGameEventListener *listener, bool bIsServerSide)
{
    if (!listener)
        return false;
    m_subscriptions.push_back({listener, "", bIsServerSide});
    return true;
}

void HostEventManager::RemoveListener(IGameEventListener *listener)
{
    // Removes every subscription of the listener, whatever its event.
    m_subscriptions.erase(std::remove_if(m_subscriptions.begin(), m_subscriptions.end(),
                                         [&](const Subscription &s) { return s.listener == listener; }),
                          m_subscriptions.end());
}

bool HostEventManager::FireEvent(KeyValues *event)
{
    // Reset before the null check, so a null event reads as zero deliveries.
    m_lastDeliveries = 0;
    if (!event)
        return false;
    const std::unique_ptr<KeyValues> owned(event);  // the manager's until delivered, then gone
    const std::string name = event->GetName();
    // Copied first: a listener may change the subscriptions while it handles the event.
    const std::vector<Subscription> subscriptions = m_subscriptions;
    for (const Subscription &s : subscriptions)
    {
        // Client-side subscriptions never receive; a listener subscribed both by name and for
        // every event gets it twice.
        if (s.serverSide && (s.event.empty() || s.event == name))
        {
            s.listener->FireGameEvent(event);
            ++m_lastDeliveries;
        }
    }
    return true;
}
