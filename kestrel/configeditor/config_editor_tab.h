#pragma once
// Tab 1, "Редактор конфигов": a game config file read into the name/value grid, edited, and
// written back with a header; the row commands, the warning for config.cfg and the variable
// hints from varlist.cv.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/configeditor/config_text.h"
#include "kestrel/platform/platform.h"
#include "kestrel/steam/config_source.h"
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
  // The chosen file as load and save act on it.
  struct EditedFile {
    std::string folder;     // ending in a backslash
    std::string name;       // the chosen name
    std::string shownName;  // in the questions: the name, or overrides\<name>
    steam::ConfigSource source;
    std::string path() const { return folder + name; }
  };
  // Where the chosen file is edited: in the game config folder of the current account, or in
  // its overrides\ when a pack in custom\ runs the player's copy from there. Nothing, after a
  // warning, when the game is in no library. Throws the platform's errors.
  std::optional<EditedFile> editedFile() const;
  // What the user hears at load and save of a file a pack decides: the packs that were
  // skipped as damaged, and a copy of the pack's the game reads in place of the edited file.
  void warnOfPacks(const EditedFile& file);
  // The note under the grid on which file is edited and why, while a pack decides it; nothing
  // otherwise.
  void showFileSource(const steam::ConfigSource* source);
  // One of the notes under the grid says `text` (in red for a warning); an empty text hides
  // it. The grid gives up room for exactly the notes that show.
  void setNote(ui::Label& note, const std::string& text, bool warning);
  // The note for the chosen file, worked out without a word to the user: it only informs.
  void showFileSourceQuietly();
  // The note on the encoding of the file the rows were last read from or written to.
  void showEncoding();
  // Whether a cell may take the text the user typed: not a character the Windows-1251 file
  // the player kept cannot hold (the user hears why).
  bool acceptsCellText(std::string_view text);
  // The encoding a save writes the rows in: the old file's, unless it is Windows-1251 and the
  // rows hold more than ASCII, when the player is asked; nothing when the save stops there.
  std::optional<FileEncoding> encodingToWrite(const EditedFile& file,
                                              const std::optional<ConfigText>& old);

  platform::Platform platform_;
  const steam::Session& session_;
  ui::Dialogs& dialogs_;
  ui::ValueGrid* editor_ = nullptr;
  ui::ComboBox* selector_ = nullptr;
  // The notes under the grid, top to bottom, and the room the grid has given up for them.
  std::vector<ui::Label*> notes_;
  ui::Label* fileSource_ = nullptr;
  ui::Label* encodingNote_ = nullptr;
  int noteRoom_ = 0;
  // The file the rows were last read from or written to, as the questions name it, and how
  // its text is encoded; nothing before the first load or save.
  struct RowsFile {
    std::string shownName;
    TextEncoding encoding = TextEncoding::Utf8;
    bool beyondAscii = false;  // rows read from it hold more than ASCII
    bool kept = false;         // Windows-1251 by the player's choice at a save
  };
  std::optional<RowsFile> rowsFile_;
};

}  // namespace kestrel::configeditor
