#include "host/plugin_library.h"

#include <dlfcn.h>
#include <stdexcept>

PluginLibrary::PluginLibrary(const std::string &path)
{
    // RTLD_LOCAL: the plugin's symbols must not leak into the host's lookups,
    // as on a real server.
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        throw std::runtime_error(std::string("cannot load plugin: ") + dlerror());
    m_factory = reinterpret_cast<CreateInterfaceFn>(dlsym(m_handle, "CreateInterface"));
    if (!m_factory)
    {
        dlclose(m_handle);
        throw std::runtime_error("plugin does not export CreateInterface: " + path);
    }
}

PluginLibrary::~PluginLibrary() { dlclose(m_handle); }

void *PluginLibrary::Symbol(const char *name) const { return dlsym(m_handle, name); }
