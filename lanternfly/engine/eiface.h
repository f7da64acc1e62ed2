// The engine server interface, as far as the plugin uses it.
#pragma once

#include "engine/edict.h"

#define INTERFACEVERSION_VENGINESERVER "VEngineServer021"

class IVEngineServer
{
public:
    // Runs the text as server console input; commands are separated by ';'
    // and the text must end in a newline.
    virtual void ServerCommand(const char *str) = 0;

    // The edict of an entity index, or null.
    virtual edict_t *PEntityOfEntIndex(int iEntIndex) = 0;

protected:
    ~IVEngineServer() = default;
};
