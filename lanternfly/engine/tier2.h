// Connection of a library to the engine's shared tier2 interfaces.
#pragma once

#include "engine/interface.h"

// Opaque: asked for by the connection, never called by this project.
class IFileSystem;
class IMaterialSystem;
class IInputSystem;
class INetworkSystem;

#define FILESYSTEM_INTERFACE_VERSION "VFileSystem017"
#define MATERIAL_SYSTEM_INTERFACE_VERSION "VMaterialSystem080"
#define INPUTSYSTEM_INTERFACE_VERSION "InputSystemVersion001"
#define NETWORKSYSTEM_INTERFACE_VERSION "NetworkSystemVersion001"

extern IFileSystem *g_pFullFileSystem;
extern IMaterialSystem *g_pMaterialSystem;
extern IInputSystem *g_pInputSystem;
extern INetworkSystem *g_pNetworkSystem;

// Asks the factories for each tier2 interface that is still null; a server
// need offer only the file system.
void ConnectTier2Libraries(CreateInterfaceFn *pFactoryList, int nFactoryCount);
// Clears every tier2 interface pointer.
void DisconnectTier2Libraries();
