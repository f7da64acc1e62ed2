// The engine server interface. Its table is long (124 slots in today's
// engine); this declaration holds it up to the last slot the plugin calls.
// The three version names below all keep ServerCommand and PEntityOfEntIndex
// on the same slots. Past slot 47 they may not agree: the engine's headers
// know an older table under the name 021 that has three more operations
// after slot 47, so an operation beyond it (GetGameDir) is called only
// through the interface served as 022 or 023, whose tables are one.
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

    // 38-50: client commands, light styles, decals, entity and user
    // messages, client and console printing, views, the server time, the
    // crosshair angle.
    ENGINE_UNUSED_SLOT(38);
    ENGINE_UNUSED_SLOT(39);
    ENGINE_UNUSED_SLOT(40);
    ENGINE_UNUSED_SLOT(41);
    ENGINE_UNUSED_SLOT(42);
    ENGINE_UNUSED_SLOT(43);
    ENGINE_UNUSED_SLOT(44);
    ENGINE_UNUSED_SLOT(45);
    ENGINE_UNUSED_SLOT(46);
    ENGINE_UNUSED_SLOT(47);
    ENGINE_UNUSED_SLOT(48);
    ENGINE_UNUSED_SLOT(49);
    ENGINE_UNUSED_SLOT(50);

    // Writes the game folder's path (the folder that holds cfg/ and maps/),
    // zero-terminated, into a buffer of maxlength bytes. Call it only through
    // an interface obtained as VEngineServer022 or 023: see above.
    virtual void GetGameDir(char *szGetGameDir, int maxlength) = 0;  // slot 51

    // Slots 52 onwards are not declared: the plugin calls none of them and
    // only the engine implements this table.

protected:
    ~IVEngineServer() = default;
};
