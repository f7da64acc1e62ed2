// The engine interfaces the plugin holds while loaded. Null until Load sets them.
#pragma once

class IVEngineServer;
class IGameEventManager;
class IPlayerInfoManager;
class CGlobalVars;
class IHLTVDirector;

extern IVEngineServer *g_pEngine;
extern IGameEventManager *g_pGameEventManager;
extern IPlayerInfoManager *g_pPlayerInfoManager;
extern CGlobalVars *g_pGlobals;

// Not required by Load; null when the server does not serve them.
// The engine server under a name whose table is today's (022 or 023): the
// same object as g_pEngine on today's servers, and the only one asked for
// operations past those g_pEngine is used for.
extern IVEngineServer *g_pEngineCurrent;
// The game server's SourceTV director: whether SourceTV runs.
extern IHLTVDirector *g_pHLTVDirector;
