#pragma once
// The tab on a sheet of a form whose dispatcher shows a failing handler's error the way the
// program does, over the in-memory platform and scripted dialogs. The account alice has its
// game config folder under C:\Steam\; the program folder is C:\Kestrel\.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kestrel/configeditor/config_editor_tab.h"
#include "kestrel/platform/memory/memory_platform.h"
#include "kestrel/ui/dispatch.h"
#include "kestrel/ui/form.h"
#include "kestrel/ui/headless/scripted_dialogs.h"

namespace kestrel::configeditor::testing {

using Rows = std::vector<ui::GridRow>;

struct FixedSession : steam::Session {
  std::string steamFolder() const override { return "C:\\Steam\\"; }
  std::string account() const override { return "alice"; }
};

inline const std::string kConfigs = "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\";
inline const std::string kBackups = "C:\\Kestrel\\BackUps\\";

class EditorTest : public ::testing::Test {
 protected:
  EditorTest() {
    form.setDispatcher(&dispatcher);
    platform.files.addFolder(kConfigs);
    platform.files.addFolder("C:\\Kestrel");
  }

  template <class T>
  T& control(const std::string& name) {
    auto* c = dynamic_cast<T*>(sheet.find(name));
    if (!c) throw std::logic_error("no control " + name + " of that kind");
    return *c;
  }
  ui::ValueGrid& editor() { return control<ui::ValueGrid>("CE_CFGEditor"); }
  ui::ComboBox& selector() { return control<ui::ComboBox>("CE_CFSelector"); }
  void click(const std::string& button) { control<ui::Button>(button).click(); }

  // Picks the file in the selector as the program would, without the change handler; the
  // selector must offer it under that name at its place in the list.
  void pick(std::string_view file) {
    static const char* const kFiles[] = {
        "autoexec.cfg", "config.cfg", "listenserver.cfg", "scout.cfg",
        "soldier.cfg",  "pyro.cfg",   "demoman.cfg",      "heavyweapons.cfg",
        "engineer.cfg", "medic.cfg",  "sniper.cfg",       "spy.cfg"};
    for (int i = 0; i < static_cast<int>(std::size(kFiles)); ++i) {
      if (kFiles[i] != file) continue;
      selector().setSelectedIndex(i);
      EXPECT_EQ(selector().selectedText(), file);
      return;
    }
    throw std::logic_error("no such file in the selector");
  }
  void fill(const Rows& rows) {
    for (const auto& r : rows) editor().appendRow(r.name, r.value);
  }
  void load(ui::Answer replace) {
    dialogs.answer({replace});
    click("CE_Load");
  }
  void save(ui::Answer first, ui::Answer backup = ui::Answer::No) {
    dialogs.answer({first, backup});
    click("CE_Save");
  }
  std::optional<std::string> config(std::string_view name) {
    return platform.files.contents(kConfigs + std::string(name));
  }
  void putConfig(std::string_view name, std::string_view bytes) {
    platform.files.addFile(kConfigs + std::string(name), bytes);
  }
  // The names in a folder, "." and ".." left out.
  std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (auto entries = platform.files.list(folder + "*.*"))
      for (const auto& e : *entries)
        if (e.name != "." && e.name != "..") names.push_back(e.name);
    return names;
  }

  platform::MemoryPlatform platform;
  FixedSession session;
  ui::ScriptedDialogs dialogs;
  ui::GuardedDispatcher dispatcher{dialogs};
  ui::Form form{"MWindow"};
  ui::TabSheet& sheet = form.add<ui::TabSheet>("ConfigEditor");
  ConfigEditorTab tab{sheet, platform.view(), session, dialogs};
};

}  // namespace kestrel::configeditor::testing
