// Interface registry and the factory signature shared by the engine and its
// plugins.
#pragma once

enum
{
    IFACE_OK = 0,
    IFACE_FAILED = 1,
};

// A factory hands out an interface by its version string; the return code
// pointer may be null.
typedef void *(*CreateInterfaceFn)(const char *pName, int *pReturnCode);
typedef void *(*InstantiateInterfaceFn)();

// The base of the engine's interfaces that the engine may delete through a
// base pointer: it brings the virtual destructor (slots 0 and 1).
class IBaseInterface
{
public:
    virtual ~IBaseInterface() {}
};

// One entry of the library's registry of exposed interfaces (24 bytes:
// creator, name, next). Entries link themselves in front of the list when they
// are constructed (static registration), so the registry is complete before
// anyone calls the factory.
class InterfaceReg
{
public:
    InterfaceReg(InstantiateInterfaceFn fn, const char *pName);

    InstantiateInterfaceFn m_CreateFn;
    const char *m_pName;
    InterfaceReg *m_pNext;

    static InterfaceReg *s_pInterfaceRegs;
};

// The one factory every library exports. Defined in tier1/interface.cpp.
extern "C" __attribute__((visibility("default"))) void *CreateInterface(const char *pName,
                                                                        int *pReturnCode);
