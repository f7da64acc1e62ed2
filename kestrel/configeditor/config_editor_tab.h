#pragma once
// Tab 1, "Редактор конфигов": a game config file read into the name/value grid, edited, and
// written back with a header; the row commands, the warning for config.cfg and the variable
// hints from varlist.cv.
#include <optional>
#include <string>

#include "kestrel/platform/platform.h"
#include "kestrel/steam/session.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/dialogs.h"
#include "kestrel/ui/value_grid.h"

namespace kestrel::configeditor {

class ConfigEditorTab {
 public:
  // Builds the tab's controls on `sheet` and wires them to the handlers below, so a click
  // runs through the form's dispatcher. The tab must outlive the sheet's use.
  ConfigEditorTab(ui::TabSheet& sheet, platform::Platform platform, const steam::Session& session,
                  ui::Dialogs& dialogs);
  ConfigEditorTab(const ConfigEditorTab&) = delete;
  ConfigEditorTab& operator=(const ConfigEditorTab&) = delete;

  // An exception leaving a handler ends it; the dispatcher shows it.
  void CE_LoadClick();
  void CE_SaveClick();
  void CE_CFSelectorChange();
  void CE_ClearClick();
  void CE_AddRowClick();
  void CE_RemoveRowClick();
  // F1 (the main window's menu command) while this tab is active.
  void MNUShowEdHintClick();

  ui::ValueGrid& editor() { return *editor_; }

 private:
  // Game config folder of the current account + the chosen file name; nothing, after a
  // warning, when the game is in no library.
  std::optional<std::string> configPath() const;
  // The backup of `file` the user asked for; false when it could not be made whole.
  bool backUp(const std::string& file);

  platform::Platform platform_;
  const steam::Session& session_;
  ui::Dialogs& dialogs_;
  ui::ValueGrid* editor_ = nullptr;
  ui::ComboBox* selector_ = nullptr;
};

}  // namespace kestrel::configeditor
