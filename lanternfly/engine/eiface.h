// The engine server interface. Its table is long (124 slots in today's
// engine); this declaration holds it up to the last slot the plugin calls.
// The three version names below all keep ServerCommand and PEntityOfEntIndex
// on the same slots.
#pragma once

#include "engine/edict.h"
#include "engine/unused_slot.h"

#define INTERFACEVERSION_VENGINESERVER "VEngineServer021"
#define INTERFACEVERSION_VENGINESERVER_022 "VEngineServer022"
#define INTERFACEVERSION_VENGINESERVER_023 "VEngineServer023"

class IVEngineServer
{
public:
    virtual void ChangeLevel(const char *s1, const char *s2) = 0;  // slot 0
    virtual int IsMapValid(const char *filename) = 0;              // slot 1

    // 2-17: entity counts, edict creation, model, sound and decal precaching,
    // visibility queries.
    ENGINE_UNUSED_SLOT(2);
    ENGINE_UNUSED_SLOT(3);
    ENGINE_UNUSED_SLOT(4);
    ENGINE_UNUSED_SLOT(5);
    ENGINE_UNUSED_SLOT(6);
    ENGINE_UNUSED_SLOT(7);
    ENGINE_UNUSED_SLOT(8);
    ENGINE_UNUSED_SLOT(9);
    ENGINE_UNUSED_SLOT(10);
    ENGINE_UNUSED_SLOT(11);
    ENGINE_UNUSED_SLOT(12);
    ENGINE_UNUSED_SLOT(13);
    ENGINE_UNUSED_SLOT(14);
    ENGINE_UNUSED_SLOT(15);
    ENGINE_UNUSED_SLOT(16);
    ENGINE_UNUSED_SLOT(17);

    virtual int IndexOfEdict(const edict_t *pEdict) = 0;  // slot 18
    // The edict of an entity index, or null.
    virtual edict_t *PEntityOfEntIndex(int iEntIndex) = 0;  // slot 19

    // 20-35: player and entity queries, messages, sounds, client commands.
    ENGINE_UNUSED_SLOT(20);
    ENGINE_UNUSED_SLOT(21);
    ENGINE_UNUSED_SLOT(22);
    ENGINE_UNUSED_SLOT(23);
    ENGINE_UNUSED_SLOT(24);
    ENGINE_UNUSED_SLOT(25);
    ENGINE_UNUSED_SLOT(26);
    ENGINE_UNUSED_SLOT(27);
    ENGINE_UNUSED_SLOT(28);
    ENGINE_UNUSED_SLOT(29);
    ENGINE_UNUSED_SLOT(30);
    ENGINE_UNUSED_SLOT(31);
    ENGINE_UNUSED_SLOT(32);
    ENGINE_UNUSED_SLOT(33);
    ENGINE_UNUSED_SLOT(34);
    ENGINE_UNUSED_SLOT(35);

    // Runs the text as server console input; commands are separated by ';'
    // and the text must end in a newline.
    virtual void ServerCommand(const char *str) = 0;  // slot 36
    virtual void ServerExecute() = 0;                 // slot 37

    // Slots 38 onwards are not declared: the plugin calls none of them and
    // only the engine implements this table.

protected:
    ~IVEngineServer() = default;
};
