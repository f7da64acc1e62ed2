#include "engine/tier2.h"

IFileSystem *g_pFullFileSystem = nullptr;
IMaterialSystem *g_pMaterialSystem = nullptr;
IInputSystem *g_pInputSystem = nullptr;
INetworkSystem *g_pNetworkSystem = nullptr;

namespace {

bool s_bTier2Connected = false;

template <typename Interface>
void Request(Interface *&pointer, CreateInterfaceFn factory, const char *version)
{
    if (!pointer)
        pointer = static_cast<Interface *>(factory(version, nullptr));
}

}  // namespace

void ConnectTier2Libraries(CreateInterfaceFn *pFactoryList, int nFactoryCount)
{
    if (s_bTier2Connected)
        return;
    s_bTier2Connected = true;
    for (int i = 0; i < nFactoryCount; ++i)
    {
        Request(g_pFullFileSystem, pFactoryList[i], FILESYSTEM_INTERFACE_VERSION);
        Request(g_pMaterialSystem, pFactoryList[i], MATERIAL_SYSTEM_INTERFACE_VERSION);
        Request(g_pInputSystem, pFactoryList[i], INPUTSYSTEM_INTERFACE_VERSION);
        Request(g_pNetworkSystem, pFactoryList[i], NETWORKSYSTEM_INTERFACE_VERSION);
    }
}

void DisconnectTier2Libraries()
{
    if (!s_bTier2Connected)
        return;
    g_pFullFileSystem = nullptr;
    g_pMaterialSystem = nullptr;
    g_pInputSystem = nullptr;
    g_pNetworkSystem = nullptr;
    s_bTier2Connected = false;
}
