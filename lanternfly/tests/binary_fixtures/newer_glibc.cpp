// Needs GLIBC_2.30 (gettid): one version above the floor.
#include <unistd.h>

extern "C" {
__attribute__((visibility("default"))) void *cvar = nullptr;
__attribute__((visibility("default"))) void *g_pCVar = nullptr;

__attribute__((visibility("default"))) void *CreateInterface(const char *, int *returnCode)
{
    if (returnCode)
        *returnCode = static_cast<int>(gettid());
    return nullptr;
}
}
