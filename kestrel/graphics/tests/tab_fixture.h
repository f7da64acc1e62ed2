#pragma once
// The tab on a sheet of a form whose dispatcher shows a failing handler's error the way the
// program does, over the in-memory registry and scripted dialogs.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "kestrel/graphics/game_settings.h"
#include "kestrel/graphics/graphics_tab.h"
#include "kestrel/graphics/launch_options.h"
#include "kestrel/graphics/tests/recording_registry.h"
#include "kestrel/graphics/tests/video_settings_tables.h"
#include "kestrel/platform/memory/memory_registry.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/dispatch.h"
#include "kestrel/ui/form.h"
#include "kestrel/ui/headless/scripted_dialogs.h"

namespace kestrel::graphics::testing {

using platform::RegistryRoot;
using platform::RegistryValueType;

// The rig stands alone too, so table-driven tests can build a fresh one per case.
class TabRig {
 public:
  TabRig() : sheet(form.add<ui::TabSheet>("GraphicTweaker")) {
    form.setDispatcher(&dispatcher);
    tab = std::make_unique<GraphicsTab>(sheet, registry, dialogs);
    for (auto& child : sheet.children()) {
      if (child->kind() == ui::ControlKind::Label) startCaptions[child->name()] = child->text();
    }
  }

  // Seeding the settings key directly, past the recorder.
  void store(std::string_view name, std::int32_t value) {
    memory.setDword(RegistryRoot::CurrentUser, kVideoSettingsKey, name, value);
  }
  void storeString(std::string_view name, std::string_view text) {
    memory.setValue(RegistryRoot::CurrentUser, kVideoSettingsKey, name, RegistryValueType::String, text);
  }
  // What the settings key holds now: a DWORD's value, or nothing for a missing value or
  // another type.
  std::optional<std::int32_t> stored(std::string_view name) {
    auto key = memory.openReadOnly(RegistryRoot::CurrentUser, kVideoSettingsKey);
    if (!key || key->valueType(name) != RegistryValueType::Dword) return std::nullopt;
    return key->readInteger(name);
  }

  // The start-up steps as the main window runs them, through the form's dispatcher.
  void load() { dispatcher.run([&] { tab->LoadVideoSettings(); }); }
  void loadLaunchOptions() { dispatcher.run([&] { tab->LoadLaunchOptions(); }); }

  template <class T>
  T& control(const std::string& name) {
    ui::Control* c = sheet.find(name);
    if (!c) throw std::logic_error("no control " + name);
    return dynamic_cast<T&>(*c);
  }
  ui::ComboBox& list(const std::string& name) { return control<ui::ComboBox>(name); }
  ui::Edit& field(const std::string& name) { return control<ui::Edit>(name); }
  ui::Button& button(const std::string& name) { return control<ui::Button>(name); }
  // The label that captions `controlName` carries the "*" marker.
  bool marked(const std::string& controlName) {
    const std::string labelName = "L" + controlName;
    const std::string& text = control<ui::Label>(labelName).text();
    if (text == startCaptions.at(labelName)) return false;
    EXPECT_EQ(text, startCaptions.at(labelName) + "*") << labelName;
    return true;
  }

  // Members come first in use order: the registry and the dialogs outlive the tab.
  platform::MemoryRegistry memory;
  RecordingRegistry registry{memory};
  ui::ScriptedDialogs dialogs;
  ui::GuardedDispatcher dispatcher{dialogs};
  ui::Form form{"MWindow"};
  ui::TabSheet& sheet;
  std::unique_ptr<GraphicsTab> tab;
  std::map<std::string, std::string> startCaptions;
};

class GraphicsTabTest : public ::testing::Test, public TabRig {};

}  // namespace kestrel::graphics::testing
