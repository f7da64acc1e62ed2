// Needs the maths library, which a server need not have loaded.
#include <cmath>

extern "C" {
__attribute__((visibility("default"))) void *cvar = nullptr;
__attribute__((visibility("default"))) void *g_pCVar = nullptr;

__attribute__((visibility("default"))) void *CreateInterface(const char *name, int *returnCode)
{
    if (returnCode)
        *returnCode = static_cast<int>(std::cbrt(static_cast<double>(name[0])));
    return nullptr;
}
}
