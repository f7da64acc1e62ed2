// Game events in their key-values form: the listener a plugin implements and
// the manager that delivers. An event is a KeyValues whose name is the event
// name and whose keys are its fields; the engine owns the events it delivers.
#pragma once

#include "engine/interface.h"
#include "engine/unused_slot.h"

#define INTERFACEVERSION_GAMEEVENTSMANAGER "GAMEEVENTSMANAGER001"

class KeyValues;

// 3 slots: the destructor pair, then FireGameEvent.
class IGameEventListener
{
public:
    virtual ~IGameEventListener() {}

    virtual void FireGameEvent(KeyValues *event) = 0;  // slot 2
};

// 13 slots; IBaseInterface brings the destructor pair in slots 0 and 1.
class IGameEventManager : public IBaseInterface
{
public:
    ~IGameEventManager() override {}

    virtual int LoadEventsFromFile(const char *filename) = 0;  // slot 2
    virtual void Reset() = 0;                                  // slot 3
    // A new event of that name for the caller to fill and fire, or null.
    virtual KeyValues *GetEvent(const char *name) = 0;         // slot 4
    // Each later event of that name reaches listener->FireGameEvent.
    virtual bool AddListener(IGameEventListener *listener, const char *event, bool bIsServerSide) = 0;  // slot 5
    // Every later event reaches the listener.
    virtual bool AddListener(IGameEventListener *listener, bool bIsServerSide) = 0;  // slot 6
    // Removes every subscription of the listener.
    virtual void RemoveListener(IGameEventListener *listener) = 0;  // slot 7
    // Delivers the event and takes it over: the caller must not use it again.
    virtual bool FireEvent(KeyValues *event) = 0;                  // slot 8
    virtual bool FireEventServerOnly(KeyValues *event) = 0;        // slot 9
    virtual bool FireEventClientOnly(KeyValues *event) = 0;        // slot 10
    // 11, 12: network serialisation of events.
    ENGINE_UNUSED_SLOT(11);
    ENGINE_UNUSED_SLOT(12);
};
