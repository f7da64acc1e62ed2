// The plugin's shared library, opened by path with the platform's dynamic
// loader and closed again when this object goes.
#pragma once

#include "engine/interface.h"

#include <string>

class PluginLibrary
{
public:
    // Throws std::runtime_error when the library cannot be opened or does not
    // export CreateInterface.
    explicit PluginLibrary(const std::string &path);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary &) = delete;
    PluginLibrary &operator=(const PluginLibrary &) = delete;

    CreateInterfaceFn Factory() const { return m_factory; }
    // The address of an exported symbol, or null.
    void *Symbol(const char *name) const;

private:
    void *m_handle = nullptr;
    CreateInterfaceFn m_factory = nullptr;
};
