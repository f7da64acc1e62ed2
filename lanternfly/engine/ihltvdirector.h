// The SourceTV director of the game server. The engine hands it its SourceTV
// server when SourceTV starts and takes it back when SourceTV stops, so the
// director knows whether SourceTV is running; the game asks it the same
// question. 10 slots; declared up to the last one the plugin calls.
#pragma once

#define INTERFACEVERSION_HLTVDIRECTOR "HLTVDirector001"

class IHLTVDirector
{
public:
    virtual ~IHLTVDirector() {}  // slots 0 and 1

    // True while SourceTV runs on this server.
    virtual bool IsActive() = 0;  // slot 2

    // Slots 3 onwards (setting and getting the SourceTV server, the broadcast
    // tick, the view entity and origin, the delay, the forwarded events) are
    // not declared.
};
