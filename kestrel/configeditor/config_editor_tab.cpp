#include "kestrel/configeditor/config_editor_tab.h"

#include <utility>

#include "kestrel/backups/config_backup.h"
#include "kestrel/configeditor/config_writer.h"
#include "kestrel/configeditor/editor_layout.h"
#include "kestrel/configeditor/line_parser.h"
#include "kestrel/configeditor/messages.h"
#include "kestrel/configeditor/variable_hints.h"
#include "kestrel/steam/game_folder.h"
#include "kestrel/ui/cp1251.h"

namespace kestrel::configeditor {

using ui::MessageKind;

ConfigEditorTab::ConfigEditorTab(ui::TabSheet& sheet, platform::Platform platform,
                                 const steam::Session& session, ui::Dialogs& dialogs)
    : platform_(platform), session_(session), dialogs_(dialogs) {
  const ui::ControlSet controls = ui::BuildControls(sheet, editorControls());
  editor_ = &controls.get<ui::ValueGrid>("CE_CFGEditor");
  // The column widths are meant for the grid's designed width, which it has now.
  editor_->setColumns({std::string(kNameColumn.title), kNameColumn.width},
                      {std::string(kValueColumn.title), kValueColumn.width});
  selector_ = &controls.get<ui::ComboBox>("CE_CFSelector");
  for (std::string_view name : kNoteNames) {
    ui::Label& note = controls.get<ui::Label>(name);
    note.setWordWrap(true);
    note.setVisible(false);
    notes_.push_back(&note);
  }
  fileSource_ = &controls.get<ui::Label>("CE_FileSource");
  selector_->setItems({configFileNames().begin(), configFileNames().end()});
  selector_->onChange = [this] { CE_CFSelectorChange(); };

  const std::pair<std::string_view, void (ConfigEditorTab::*)()> clicks[] = {
      {"CE_AddRow", &ConfigEditorTab::CE_AddRowClick},
      {"CE_RemoveRow", &ConfigEditorTab::CE_RemoveRowClick},
      {"CE_Clear", &ConfigEditorTab::CE_ClearClick},
      {"CE_Load", &ConfigEditorTab::CE_LoadClick},
      {"CE_Save", &ConfigEditorTab::CE_SaveClick},
  };
  for (auto [name, handler] : clicks) {
    controls.get<ui::Button>(name).onClick = [this, handler = handler] { (this->*handler)(); };
  }
}

std::optional<ConfigEditorTab::EditedFile> ConfigEditorTab::editedFile() const {
  const auto game = steam::GameFolderToActOn(platform_.files, dialogs_, session_.steamFolder(),
                                             session_.account());
  if (!game) return std::nullopt;
  EditedFile file{game->configFolder(), selector_->selectedText(), selector_->selectedText(), {}};
  // Without a file chosen the path names the folder itself, and nothing in custom\ counts.
  if (file.name.empty()) return file;
  file.source = steam::FindConfigSource(platform_.files, game->path, file.name);
  if (file.source.kind == steam::ConfigSource::Kind::ShadowedRunsOverrides) {
    file.folder += "overrides\\";
    file.shownName = "overrides\\" + file.name;
  }
  return file;
}

void ConfigEditorTab::warnOfPacks(const EditedFile& file) {
  const steam::ConfigSource& source = file.source;
  if (!source.warnings.empty()) {
    std::string text;
    for (const std::string& line : source.warnings) text += (text.empty() ? "" : "\n") + line;
    ui::tell(dialogs_, MessageKind::Warning, text);
  }
  if (source.kind == steam::ConfigSource::Kind::Shadowed)
    ui::tell(dialogs_, MessageKind::Warning,
             messages::GameReadsPackWarning(file.name, source.pack->path));
}

void ConfigEditorTab::showFileSource(const steam::ConfigSource* source) {
  using Kind = steam::ConfigSource::Kind;
  if (!source || source->kind == Kind::NotShadowed || !source->pack) {
    setNote(*fileSource_, {}, false);
    return;
  }
  const std::string name = selector_->selectedText();
  const bool overrides = source->kind == Kind::ShadowedRunsOverrides;
  // Edited elsewhere is news; edited where the game does not look is a warning.
  setNote(*fileSource_,
          overrides ? messages::EditedInOverridesNote(name, source->pack->name)
                    : messages::GameReadsPackNote(name, source->pack->name),
          !overrides);
}

void ConfigEditorTab::setNote(ui::Label& note, const std::string& text, bool warning) {
  note.setText(text);
  note.setHint(text);
  note.setShowHint(!text.empty());
  note.setTextColor(warning ? std::optional<ui::Rgb>(ui::colors::Red) : std::nullopt);
  note.setVisible(!text.empty());

  int room = 0;
  for (const ui::Label* shown : notes_) room += shown->visible() ? kNoteRoom : 0;
  ui::Rect grid = editor_->bounds();
  grid.height += noteRoom_ - room;
  noteRoom_ = room;
  editor_->setBounds(grid);
  int top = grid.top + grid.height + 2;
  for (ui::Label* shown : notes_) {
    if (!shown->visible()) continue;
    shown->setBounds({grid.left, top, grid.width, kNoteHeight});
    top += kNoteRoom;
  }
}

void ConfigEditorTab::showFileSourceQuietly() {
  std::optional<steam::ConfigSource> source;
  try {
    const steam::GameFolder game =
        steam::FindGameFolder(platform_.files, session_.steamFolder(), session_.account());
    if (game.found() && !selector_->selectedText().empty())
      source = steam::FindConfigSource(platform_.files, game.path, selector_->selectedText());
  } catch (const std::exception&) {
    // A load or a save says what is wrong; the note just stays away.
  }
  showFileSource(source ? &*source : nullptr);
}

void ConfigEditorTab::CE_LoadClick() {
  const auto file = editedFile();
  if (!file) return;
  showFileSource(&file->source);
  warnOfPacks(*file);
  const std::string path = file->path();
  if (!platform_.files.fileExists(path)) {
    ui::tell(dialogs_, MessageKind::Warning, messages::FileNotFound(selector_->selectedText()));
    return;
  }
  // Asked every time; No keeps the rows and the file's rows follow them.
  if (ui::ask(dialogs_, MessageKind::Confirmation, messages::kReplaceQuestion)) {
    editor_->clearRows();
  }
  const std::vector<std::string> lines = platform_.files.readLines(path);
  ui::ValueGrid::Batch batch(*editor_);
  for (const std::string& line : lines) {
    if (auto entry = ParseConfigLine(line)) editor_->appendRow(entry->name, entry->value);
  }
}

void ConfigEditorTab::CE_SaveClick() {
  const auto file = editedFile();
  if (!file) return;
  showFileSource(&file->source);
  warnOfPacks(*file);
  const std::string path = file->path();
  // The user hears before answering what of the old file the save will not carry over.
  const std::size_t unsaved =
      platform_.files.fileExists(path) ? CountUnsavedLines(platform_.files.readLines(path)) : 0;
  if (!ui::ask(dialogs_, MessageKind::Confirmation, messages::SaveQuestion(file->shownName, unsaved)))
    return;
  // A backup the user asked for that could not be made stops the save: overwriting now would
  // lose the very file the user wanted kept. It is of the file about to be overwritten, and
  // goes back to its folder.
  if (ui::ask(dialogs_, MessageKind::Confirmation, messages::BackupQuestion(file->shownName)) &&
      backups::BackUpFile(platform_, file->folder, file->name) == backups::BackupOutcome::Failed) {
    ui::tell(dialogs_, MessageKind::Error, backups::BackupFailedText(platform_.environment, file->shownName));
    return;
  }
  // The pack runs the player's file from cfg\overrides\, which the player may not have yet.
  if (file->source.kind == steam::ConfigSource::Kind::ShadowedRunsOverrides &&
      !platform_.files.directoryExists(file->folder) && !platform_.files.createDirectory(file->folder)) {
    ui::tell(dialogs_, MessageKind::Error, messages::OverridesFolderNotMade(file->folder));
    return;
  }
  // The new content is written beside the file and replaces it only when complete: a save that
  // fails part-way leaves the old file whole.
  platform_.files.writeLinesAtomically(path, ConfigFileLines(editor_->rows()));
}

void ConfigEditorTab::CE_CFSelectorChange() {
  showFileSourceQuietly();
  if (selector_->selectedIndex() != kConfigCfgIndex) return;
  ui::tell(dialogs_, MessageKind::Warning, messages::ConfigCfgWarning(selector_->selectedText()));
}

void ConfigEditorTab::CE_ClearClick() { editor_->clearRows(); }

void ConfigEditorTab::CE_AddRowClick() { editor_->appendRow({}, {}); }

void ConfigEditorTab::CE_RemoveRowClick() {
  const int row = editor_->cursorRow();
  if (row < 0) return;
  // On the last row the cursor first moves up, so that it stands on a row afterwards; the row
  // that goes is still the one the user had the cursor on.
  const int last = static_cast<int>(editor_->rowCount()) - 1;
  if (row == last && last > 0) editor_->setCursor(row - 1, editor_->cursorColumn());
  editor_->deleteRow(static_cast<std::size_t>(row));
}

void ConfigEditorTab::MNUShowEdHintClick() {
  const std::string path = platform_.environment.programFolder() + kHintFileName;
  if (!platform_.files.fileExists(path)) return;
  const std::string text = editor_->cursorText();
  if (text.empty()) return;
  if (auto hint = FindVariableHint(platform_.files.readLines(path), text)) {
    dialogs_.showPlain(ui::cp1251::toUtf8(*hint));
  }
}

}  // namespace kestrel::configeditor
