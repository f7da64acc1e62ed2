#include "engine/tier1.h"

#include "engine/icvar.h"

ICvar *cvar = nullptr;
ICvar *g_pCVar = nullptr;
IProcessUtils *g_pProcessUtils = nullptr;

namespace {
bool s_bTier1Connected = false;
}

void ConnectTier1Libraries(CreateInterfaceFn *pFactoryList, int nFactoryCount)
{
    if (s_bTier1Connected)
        return;
    // The mark is set before any factory is asked. Even when no factory serves the console, later
    // connections do nothing until a disconnection.
    s_bTier1Connected = true;
    for (int i = 0; i < nFactoryCount; ++i)
    {
        // Both exported names receive the same pointer from the same request.
        if (!g_pCVar)
            cvar = g_pCVar = static_cast<ICvar *>(pFactoryList[i](CVAR_INTERFACE_VERSION, nullptr));
        if (!g_pProcessUtils)
            g_pProcessUtils =
                static_cast<IProcessUtils *>(pFactoryList[i](PROCESS_UTILS_INTERFACE_VERSION, nullptr));
    }
}

void DisconnectTier1Libraries()
{
    if (!s_bTier1Connected)
        return;
    cvar = g_pCVar = nullptr;
    g_pProcessUtils = nullptr;
    s_bTier1Connected = false;
}
