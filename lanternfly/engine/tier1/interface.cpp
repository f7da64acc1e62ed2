#include "engine/interface.h"

#include <cstring>

InterfaceReg *InterfaceReg::s_pInterfaceRegs = nullptr;

// The new record goes in front. If two records share a name, the one constructed later shadows the
// earlier.
InterfaceReg::InterfaceReg(InstantiateInterfaceFn fn, const char *pName)
    : m_CreateFn(fn), m_pName(pName), m_pNext(s_pInterfaceRegs)
{
    s_pInterfaceRegs = this;
}

void *CreateInterface(const char *pName, int *pReturnCode)
{
    for (InterfaceReg *reg = InterfaceReg::s_pInterfaceRegs; reg; reg = reg->m_pNext)
    {
        // Exact and case-sensitive: a different version is a different contract.
        if (pName && std::strcmp(reg->m_pName, pName) == 0)
        {
            // IFACE_OK is reported as soon as the name matches, even if the create function then
            // returns null.
            if (pReturnCode)
                *pReturnCode = IFACE_OK;
            return reg->m_CreateFn();
        }
    }
    if (pReturnCode)
        *pReturnCode = IFACE_FAILED;
    return nullptr;
}
