#pragma once
// The main window over the in-memory platform, headless widgets and scripted dialogs, with a
// Steam installation at C:\Steam\ holding the accounts alice and bob.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "kestrel/platform/memory/memory_platform.h"
#include "kestrel/shell/main_window.h"
#include "kestrel/ui/dispatch.h"
#include "kestrel/ui/headless/headless_backend.h"
#include "kestrel/ui/headless/scripted_dialogs.h"

namespace kestrel::shell::testing_support {

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    window.form().setDispatcher(&dispatcher);
    setInstallPath("C:\\Steam");
    platform.files.addFolder("C:\\Steam\\steamapps\\alice");
    platform.files.addFolder("C:\\Steam\\steamapps\\bob");
  }

  void setInstallPath(std::string_view path) {
    platform.registry.setValue(platform::RegistryRoot::LocalMachine, "Software\\Valve\\Steam",
                               "InstallPath", platform::RegistryValueType::String, path);
  }

  // The control of that name and kind; fails the test when it is missing.
  template <class T>
  T& control(const std::string& name, ui::Control* root = nullptr) {
    ui::Control* found = (root ? root : &window.form())->find(name);
    auto* typed = dynamic_cast<T*>(found);
    if (!typed) throw std::runtime_error("no control " + name + " of the expected kind");
    return *typed;
  }
  std::string textOf(const std::string& name) { return control<ui::Control>(name).text(); }

  platform::MemoryPlatform platform;
  ui::ScriptedDialogs dialogs;
  ui::HeadlessBackend backend;
  ui::GuardedDispatcher dispatcher{dialogs};
  TMWindow window{platform.view(), dialogs, backend};
};

}  // namespace kestrel::shell::testing_support
