// Game events: the listener a plugin implements and the manager that delivers.
#pragma once

#define INTERFACEVERSION_GAMEEVENTSMANAGER "GAMEEVENTSMANAGER001"

class KeyValues;

class IGameEventListener
{
public:
    virtual ~IGameEventListener() {}

    // The event's name is the KeyValues' name; its fields are its keys.
    virtual void FireGameEvent(KeyValues *event) = 0;
};

class IGameEventManager
{
public:
    // Each later event of that name reaches listener->FireGameEvent.
    virtual bool AddListener(IGameEventListener *listener, const char *event, bool bIsServerSide) = 0;
    // Removes every subscription of the listener.
    virtual void RemoveListener(IGameEventListener *listener) = 0;

protected:
    ~IGameEventManager() = default;
};
