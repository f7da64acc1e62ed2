// The base of the engine's application systems (the console among them):
// five slots in front of every such interface's own operations. The engine
// calls them on its own systems; a plugin never does.
#pragma once

#include "engine/interface.h"

enum InitReturnVal_t
{
    INIT_FAILED = 0,
    INIT_OK,
};

class IAppSystem
{
public:
    virtual bool Connect(CreateInterfaceFn factory) = 0;         // slot 0
    virtual void Disconnect() = 0;                               // slot 1
    virtual void *QueryInterface(const char *pInterfaceName) = 0; // slot 2
    virtual InitReturnVal_t Init() = 0;                          // slot 3
    virtual void Shutdown() = 0;                                 // slot 4

protected:
    ~IAppSystem() = default;
};
