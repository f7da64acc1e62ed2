#pragma once
// The tab "Устранение проблем" on its own sheet over the in-memory platform, headless widgets
// and scripted dialogs. The registry names C:\Steam as Steam's folder; the account is alice.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

#include "kestrel/platform/memory/memory_platform.h"
#include "kestrel/repair/repair_tab.h"
#include "kestrel/steam/session.h"
#include "kestrel/ui/dispatch.h"
#include "kestrel/ui/form.h"
#include "kestrel/testing/tab_rig.h"  // readable dialog records
#include "kestrel/ui/headless/scripted_dialogs.h"

namespace kestrel::repair::testing_support {

// A file of the data folder, shipped beside the program, as bytes.
inline std::string ShippedFile(const std::string& name) {
  std::ifstream in(std::string(KESTREL_DATA_DIR) + "/" + name, std::ios::binary);
  if (!in) throw std::runtime_error("no shipped file " + name);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The list of the game's own files in tf\cfg\, beside the program as it ships.
inline void ShipGameCfgList(platform::MemoryPlatform& platform) {
  platform.files.addFile(platform.environment.programFolder() + "game_cfg_files.txt",
                         ShippedFile("game_cfg_files.txt"));
}

class FixedSession : public steam::Session {
 public:
  std::string steamFolder() const override { return folder; }
  std::string account() const override { return login; }
  std::string folder = "C:\\Elsewhere\\";  // a -path folder, which the tab must not use
  std::string login = "alice";
};

// Scripted dialogs that let a test look at the world the moment each dialog shows.
class ObservedDialogs : public ui::ScriptedDialogs {
 public:
  ui::Answer show(ui::MessageKind kind, const std::string& text,
                  ui::MessageButtons buttons) override {
    if (onShow) onShow(text);
    return ScriptedDialogs::show(kind, text, buttons);
  }
  std::function<void(const std::string&)> onShow;
};

class RepairTest : public ::testing::Test {
 protected:
  RepairTest() {
    form.setDispatcher(&dispatcher);
    setInstallPath("C:\\Steam");
  }

  void setInstallPath(std::string_view path) {
    platform.registry.setValue(platform::RegistryRoot::LocalMachine, "Software\\Valve\\Steam",
                               "InstallPath", platform::RegistryValueType::String, path);
  }

  // The control of that name and kind on the sheet; fails the test when it is missing.
  template <class T>
  T& control(const std::string& name) {
    auto* typed = dynamic_cast<T*>(sheet.find(name));
    if (!typed) throw std::runtime_error("no control " + name + " of the expected kind");
    return *typed;
  }

  platform::MemoryPlatform platform;
  ObservedDialogs dialogs;
  ui::GuardedDispatcher dispatcher{dialogs};
  ui::Form form{"MWindow"};
  ui::TabSheet& sheet = form.add<ui::TabSheet>("ProblemSolver");
  FixedSession session;
  int endRequests = 0;
  RepairTab tab{sheet, platform.view(), dialogs, session, [this] { ++endRequests; }};
};

}  // namespace kestrel::repair::testing_support
