// Exports a helper of its own, and lacks g_pCVar.
extern "C" {
__attribute__((visibility("default"))) void *cvar = nullptr;

__attribute__((visibility("default"))) int Helper(int value) { return value + 1; }

__attribute__((visibility("default"))) void *CreateInterface(const char *, int *returnCode)
{
    if (returnCode)
        *returnCode = Helper(0);
    return nullptr;
}
}
