// A library that holds the floor exactly: C library versions GLIBC_2.29
// (getcpu) and GLIBC_2.3.4 (__memcpy_chk), which is older than 2.29 only when
// compared as numbers; the three exports a server wants.
#include <cstddef>
#include <sched.h>

extern "C" void *__memcpy_chk(void *destination, const void *source, std::size_t size, std::size_t room);

extern "C" {
__attribute__((visibility("default"))) void *cvar = nullptr;
__attribute__((visibility("default"))) void *g_pCVar = nullptr;

__attribute__((visibility("default"))) void *CreateInterface(const char *name, int *returnCode)
{
    unsigned cpu = 0;
    unsigned node = 0;
    char copy[16];
    __memcpy_chk(copy, name, 1, sizeof copy);
    if (returnCode)
        *returnCode = getcpu(&cpu, &node) + copy[0];
    return nullptr;
}
}
