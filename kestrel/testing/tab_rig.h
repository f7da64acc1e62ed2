#pragma once
// A tab on a sheet of a form whose dispatcher shows a failing handler's error the way the
// program does, over the in-memory platform, scripted dialogs and a session whose Steam folder
// and account a test may change: what the tests of the tabs share.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "kestrel/platform/memory/memory_platform.h"
#include "kestrel/steam/session.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/dispatch.h"
#include "kestrel/ui/form.h"
#include "kestrel/ui/headless/scripted_dialogs.h"

namespace kestrel::ui {
// Readable failure output for recorded dialogs.
inline void PrintTo(const DialogRecord& r, std::ostream* os) {
  static const char* const kinds[] = {"warning", "error", "information", "confirmation"};
  const char* type = r.type == DialogRecord::Type::Message ? kinds[static_cast<int>(r.kind)]
                     : r.type == DialogRecord::Type::Plain ? "plain"
                                                           : "error box";
  *os << "{" << type << (r.buttons == MessageButtons::YesNo ? " Yes/No" : "") << ": \"" << r.text
      << "\"}";
}
}  // namespace kestrel::ui

namespace kestrel::testing {

struct FixedSession : steam::Session {
  std::string folder = "C:\\Steam\\";
  std::string user = "alice";
  std::string steamFolder() const override { return folder; }
  std::string account() const override { return user; }
};

// The game config folder of alice under C:\Steam\, the program folder and the backup folder
// beside the program.
inline const std::string kConfigs = "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\";
inline const std::string kProgram = "C:\\Kestrel\\";
inline const std::string kBackups = "C:\\Kestrel\\BackUps\\";

// A control as the tab is designed to build it; a hint of "" means no hint shown.
struct PlacedControl {
  const char* name;
  ui::ControlKind kind;
  const char* parent;
  ui::Rect bounds;
  const char* caption;
  const char* hint;
};

// Stands alone too, so table-driven tests can build a fresh one per case.
template <class Tab>
class TabRig {
 public:
  TabRig() {
    platform.files.addFolder(kProgram);
    form.setDispatcher(&dispatcher);
    tab = std::make_unique<Tab>(sheet, platform.view(), session, dialogs);
  }

  template <class T>
  T& control(const std::string& name) {
    ui::Control* c = sheet.find(name);
    if (!c) throw std::logic_error("no control " + name);
    return dynamic_cast<T&>(*c);
  }
  ui::Button& button(const std::string& name) { return control<ui::Button>(name); }
  void expectPlaced(const PlacedControl& p) {
    ui::Control& c = control<ui::Control>(p.name);
    EXPECT_EQ(c.kind(), p.kind) << p.name;
    EXPECT_EQ(c.parent()->name(), p.parent) << p.name;
    EXPECT_EQ(c.bounds(), p.bounds) << p.name;
    EXPECT_EQ(c.text(), p.caption) << p.name;
    EXPECT_EQ(c.hint(), p.hint) << p.name;
    EXPECT_EQ(c.showHint(), *p.hint != '\0') << p.name;
  }
  // The user clicks: the handler runs through the form's dispatcher.
  void click(const std::string& name) { button(name).click(); }

  // Members in use order: what the tab uses outlives it.
  platform::MemoryPlatform platform;
  FixedSession session;
  ui::ScriptedDialogs dialogs;
  ui::GuardedDispatcher dispatcher{dialogs};
  ui::Form form{"MWindow"};
  ui::TabSheet& sheet = form.add<ui::TabSheet>("Sheet");
  std::unique_ptr<Tab> tab;
};

// Today's Steam: accounts in config\loginusers.vdf, the game in a second library on D:.
inline const std::string kTodaysConfigs =
    "D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\cfg\\";
template <class Tab>
void OnTodaysSteam(TabRig<Tab>& r) {
  const std::string steam = "C:\\Program Files (x86)\\Steam\\";
  r.session.folder = steam;
  r.platform.files.addFile(steam + "config\\loginusers.vdf",
                           "\"users\"\n{\n\t\"76561198000000001\"\n\t{\n\t\t\"AccountName\"\t\t"
                           "\"alice\"\n\t}\n}\n");
  r.platform.files.addFile(steam + "config\\libraryfolders.vdf",
                           "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t"
                           "\"C:\\\\Program Files (x86)\\\\Steam\"\n\t}\n\t\"1\"\n\t{\n\t\t"
                           "\"path\"\t\t\"D:\\\\SteamLibrary\"\n\t}\n}\n");
  r.platform.files.addFile("D:\\SteamLibrary\\steamapps\\appmanifest_440.acf",
                           "\"AppState\"\n{\n\t\"appid\"\t\t\"440\"\n\t\"installdir\"\t\t"
                           "\"Team Fortress 2\"\n}\n");
}

using ui::Answer;
using ui::MessageButtons;
using ui::MessageKind;

inline ui::DialogRecord info(std::string text) {
  return ui::message(MessageKind::Information, MessageButtons::Ok, std::move(text));
}
inline ui::DialogRecord warning(std::string text) {
  return ui::message(MessageKind::Warning, MessageButtons::Ok, std::move(text));
}
inline ui::DialogRecord error(std::string text) {
  return ui::message(MessageKind::Error, MessageButtons::Ok, std::move(text));
}
inline ui::DialogRecord question(MessageKind kind, std::string text) {
  return ui::message(kind, MessageButtons::YesNo, std::move(text));
}

}  // namespace kestrel::testing
