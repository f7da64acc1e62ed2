#include "engine/tier2.h"

IFileSystem *g_pFullFileSystem = nullptr;
IMaterialSystem *materials = nullptr;
IMaterialSystem *g_pMaterialSystem = nullptr;
IInputSystem *g_pInputSystem = nullptr;
INetworkSystem *g_pNetworkSystem = nullptr;
IMaterialSystemHardwareConfig *g_pMaterialSystemHardwareConfig = nullptr;
IDebugTextureInfo *g_pMaterialSystemDebugTextureInfo = nullptr;
IVBAllocTracker *g_VBAllocTracker = nullptr;
IColorCorrectionSystem *colorcorrection = nullptr;
IP4 *p4 = nullptr;
IMdlLib *mdllib = nullptr;
IQueuedLoader *g_pQueuedLoader = nullptr;

namespace {

// A factory that returns null leaves the pointer null, so the next factory in the list is asked
// for the same version.
template <typename Interface>
void Request(Interface *&pointer, CreateInterfaceFn factory, const char *version)
{
    if (!pointer)
        pointer = static_cast<Interface *>(factory(version, nullptr));
}

}  // namespace

void ConnectTier2Libraries(CreateInterfaceFn *pFactoryList, int nFactoryCount)
{
    for (int i = 0; i < nFactoryCount; ++i)
    {
        const CreateInterfaceFn factory = pFactoryList[i];
        Request(g_pFullFileSystem, factory, FILESYSTEM_INTERFACE_VERSION);
        // This request runs only if the older name left the pointer null. A factory serving only
        // VFileSystem022 therefore fills the pointer here, in the same pass.
        Request(g_pFullFileSystem, factory, FILESYSTEM_INTERFACE_VERSION_CURRENT);
        // Both material-system names are filled from one request, guarded by the first name only.
        if (!materials)
            materials = g_pMaterialSystem = static_cast<IMaterialSystem *>(
                factory(MATERIAL_SYSTEM_INTERFACE_VERSION, nullptr));
        Request(g_pInputSystem, factory, INPUTSYSTEM_INTERFACE_VERSION);
        Request(g_pNetworkSystem, factory, NETWORKSYSTEM_INTERFACE_VERSION);
        Request(g_pMaterialSystemHardwareConfig, factory, MATERIALSYSTEM_HARDWARECONFIG_INTERFACE_VERSION);
        Request(g_pMaterialSystemDebugTextureInfo, factory, DEBUG_TEXTURE_INFO_VERSION);
        Request(g_VBAllocTracker, factory, VB_ALLOC_TRACKER_INTERFACE_VERSION);
        Request(colorcorrection, factory, COLORCORRECTION_INTERFACE_VERSION);
        Request(p4, factory, P4_INTERFACE_VERSION);
        Request(mdllib, factory, MDLLIB_INTERFACE_VERSION);
        Request(g_pQueuedLoader, factory, QUEUEDLOADER_INTERFACE_VERSION);
    }
}

void DisconnectTier2Libraries()
{
    g_pFullFileSystem = nullptr;
    materials = g_pMaterialSystem = nullptr;
    g_pInputSystem = nullptr;
    g_pNetworkSystem = nullptr;
    g_pMaterialSystemHardwareConfig = nullptr;
    g_pMaterialSystemDebugTextureInfo = nullptr;
    g_VBAllocTracker = nullptr;
    colorcorrection = nullptr;
    p4 = nullptr;
    mdllib = nullptr;
    g_pQueuedLoader = nullptr;
}
