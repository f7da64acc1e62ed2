/*
 * Defines the plugin's shared engine interface pointers, all null until Load assigns them.
 */
#include "plugin/engine_binding.h"

IVEngineServer *g_pEngine = nullptr;
IGameEventManager *g_pGameEventManager = nullptr;
IPlayerInfoManager *g_pPlayerInfoManager = nullptr;
CGlobalVars *g_pGlobals = nullptr;
IVEngineServer *g_pEngineCurrent = nullptr;
IHLTVDirector *g_pHLTVDirector = nullptr;
