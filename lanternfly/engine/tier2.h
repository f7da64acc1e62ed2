// Connection of a library to the engine's shared tier2 interfaces.
#pragma once

#include "engine/interface.h"

// Opaque: asked for by the connection, never called by this project.
class IFileSystem;
class IMaterialSystem;
class IInputSystem;
class INetworkSystem;
class IMaterialSystemHardwareConfig;
class IDebugTextureInfo;
class IVBAllocTracker;
class IColorCorrectionSystem;
class IP4;
class IMdlLib;
class IQueuedLoader;

// The file system under the name this plugin was written against, and under
// the only name today's engine declares; the second is asked for only when
// the first is not served.
#define FILESYSTEM_INTERFACE_VERSION "VFileSystem017"
#define FILESYSTEM_INTERFACE_VERSION_CURRENT "VFileSystem022"
#define MATERIAL_SYSTEM_INTERFACE_VERSION "VMaterialSystem082"
#define INPUTSYSTEM_INTERFACE_VERSION "InputSystemVersion001"
#define NETWORKSYSTEM_INTERFACE_VERSION "NetworkSystemVersion001"
#define MATERIALSYSTEM_HARDWARECONFIG_INTERFACE_VERSION "MaterialSystemHardwareConfig012"
#define DEBUG_TEXTURE_INFO_VERSION "DebugTextureInfo001"
#define VB_ALLOC_TRACKER_INTERFACE_VERSION "VBAllocTracker001"
#define COLORCORRECTION_INTERFACE_VERSION "COLORCORRECTION_VERSION_1"
#define P4_INTERFACE_VERSION "VP4002"
#define MDLLIB_INTERFACE_VERSION "VMDLLIB001"
#define QUEUEDLOADER_INTERFACE_VERSION "QueuedLoaderVersion004"

extern IFileSystem *g_pFullFileSystem;
extern IMaterialSystem *materials;
extern IMaterialSystem *g_pMaterialSystem;
extern IInputSystem *g_pInputSystem;
extern INetworkSystem *g_pNetworkSystem;
extern IMaterialSystemHardwareConfig *g_pMaterialSystemHardwareConfig;
extern IDebugTextureInfo *g_pMaterialSystemDebugTextureInfo;
extern IVBAllocTracker *g_VBAllocTracker;
extern IColorCorrectionSystem *colorcorrection;
extern IP4 *p4;
extern IMdlLib *mdllib;
extern IQueuedLoader *g_pQueuedLoader;

// Asks the factories, in order, for each tier2 interface that is still null;
// a server need offer only the file system. Keeps no "connected" mark: a
// further call asks again for whatever is still null.
void ConnectTier2Libraries(CreateInterfaceFn *pFactoryList, int nFactoryCount);
// Clears every tier2 interface pointer.
void DisconnectTier2Libraries();
