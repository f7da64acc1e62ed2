// Connection of a library to the engine's shared tier1 interfaces.
#pragma once

#include "engine/interface.h"

class ICvar;
class IProcessUtils;  // never called by this project

#define PROCESS_UTILS_INTERFACE_VERSION "VProcessUtils001"

// The engine's console; both names are exported and point to the same object.
extern "C" {
extern __attribute__((visibility("default"))) ICvar *cvar;
extern __attribute__((visibility("default"))) ICvar *g_pCVar;
}
extern IProcessUtils *g_pProcessUtils;

// Asks the factories for each tier1 interface that is still null. Once
// connected, a further connection does nothing until the disconnection.
void ConnectTier1Libraries(CreateInterfaceFn *pFactoryList, int nFactoryCount);
// Clears every tier1 interface pointer.
void DisconnectTier1Libraries();
