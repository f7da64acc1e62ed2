// The engine interfaces the plugin holds while loaded. Null until Load sets them.
#pragma once

class IVEngineServer;
class IGameEventManager;
class IPlayerInfoManager;
class CGlobalVars;

extern IVEngineServer *g_pEngine;
extern IGameEventManager *g_pGameEventManager;
extern IPlayerInfoManager *g_pPlayerInfoManager;
extern CGlobalVars *g_pGlobals;
