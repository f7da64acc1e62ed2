#include "kestrel/configeditor/config_editor_tab.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "kestrel/backups/config_backup.h"
#include "kestrel/configeditor/config_writer.h"
#include "kestrel/configeditor/editor_layout.h"
#include "kestrel/configeditor/line_parser.h"
#include "kestrel/configeditor/messages.h"
#include "kestrel/configeditor/variable_hints.h"
#include "kestrel/steam/game_folder.h"
#include "kestrel/ui/cp1251.h"
#include "kestrel/ui/utf8.h"

namespace kestrel::configeditor {

using ui::MessageKind;

namespace {

bool beyondAscii(const ui::GridRow& row) {
  return !ui::utf8::isAscii(row.name) || !ui::utf8::isAscii(row.value);
}

// The first character of the rows that Windows-1251 lacks, and its row counted from 1.
std::optional<std::pair<char32_t, std::size_t>> firstMissingInWindows1251(
    const std::vector<ui::GridRow>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (const std::string* cell : {&rows[i].name, &rows[i].value}) {
      if (auto c = ui::cp1251::firstMissing(*cell)) return std::pair{*c, i + 1};
    }
  }
  return std::nullopt;
}

}  // namespace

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
  encodingNote_ = &controls.get<ui::Label>("CE_EncodingNote");
  editor_->acceptsText = [this](std::string_view text) { return acceptsCellText(text); };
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

void ConfigEditorTab::showEncoding() {
  if (!rowsFile_ || rowsFile_->encoding == TextEncoding::Utf8) {
    setNote(*encodingNote_, {}, false);
    return;
  }
  const std::string& name = rowsFile_->shownName;
  if (rowsFile_->kept) {
    setNote(*encodingNote_, messages::KeptWindows1251Note(name), true);
  } else if (rowsFile_->beyondAscii) {
    setNote(*encodingNote_, messages::Windows1251TextNote(name), true);
  } else {
    setNote(*encodingNote_, messages::Windows1251Note(name), false);
  }
}

bool ConfigEditorTab::acceptsCellText(std::string_view text) {
  if (!rowsFile_ || !rowsFile_->kept) return true;
  const auto missing = ui::cp1251::firstMissing(text);
  if (!missing) return true;
  ui::tell(dialogs_, MessageKind::Warning, messages::NotInWindows1251(*missing, rowsFile_->shownName));
  return false;
}

std::optional<FileEncoding> ConfigEditorTab::encodingToWrite(const EditedFile& file,
                                                             const std::optional<ConfigText>& old) {
  // A new file is UTF-8, without a byte-order mark.
  FileEncoding encoding = old ? old->encoding : FileEncoding{};
  if (encoding.text != TextEncoding::Windows1251) return encoding;
  const std::vector<ui::GridRow>& rows = editor_->rows();
  // ASCII is the same bytes in both: the file is UTF-8 from now on, and nobody is asked.
  if (std::none_of(rows.begin(), rows.end(), beyondAscii)) {
    encoding.text = TextEncoding::Utf8;
    return encoding;
  }
  const auto missing = firstMissingInWindows1251(rows);
  const std::string question =
      missing ? messages::ToUtf8OrNothingQuestion(file.shownName, missing->first, missing->second)
              : messages::ToUtf8Question(file.shownName);
  if (ui::ask(dialogs_, MessageKind::Confirmation, question)) {
    encoding.text = TextEncoding::Utf8;
    return encoding;
  }
  // No keeps Windows-1251, when that can hold the rows; else nothing is written.
  if (missing) return std::nullopt;
  return encoding;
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
  const ConfigText text = DecodeConfigLines(platform_.files.readLines(path));
  RowsFile read{file->shownName, text.encoding.text, false, false};
  {
    ui::ValueGrid::Batch batch(*editor_);
    for (const std::string& line : text.lines) {
      auto entry = ParseConfigLine(line);
      if (!entry) continue;
      read.beyondAscii = read.beyondAscii || !ui::utf8::isAscii(entry->name) ||
                         !ui::utf8::isAscii(entry->value);
      editor_->appendRow(entry->name, entry->value);
    }
  }
  rowsFile_ = std::move(read);
  showEncoding();
}

void ConfigEditorTab::CE_SaveClick() {
  const auto file = editedFile();
  if (!file) return;
  showFileSource(&file->source);
  warnOfPacks(*file);
  const std::string path = file->path();
  std::optional<ConfigText> old;
  if (platform_.files.fileExists(path)) old = DecodeConfigLines(platform_.files.readLines(path));
  // The user hears before answering what of the old file the save will not carry over.
  const std::size_t unsaved = old ? CountUnsavedLines(old->lines) : 0;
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
  const std::optional<FileEncoding> encoding = encodingToWrite(*file, old);
  if (!encoding) return;
  // The pack runs the player's file from cfg\overrides\, which the player may not have yet.
  if (file->source.kind == steam::ConfigSource::Kind::ShadowedRunsOverrides &&
      !platform_.files.directoryExists(file->folder) && !platform_.files.createDirectory(file->folder)) {
    ui::tell(dialogs_, MessageKind::Error, messages::OverridesFolderNotMade(file->folder));
    return;
  }
  // The new content is written beside the file and replaces it only when complete: a save that
  // fails part-way leaves the old file whole.
  const auto lines = EncodeConfigLines(ConfigFileLines(editor_->rows()), *encoding);
  if (!lines) throw std::logic_error("rows the encoding cannot hold reached the save");
  platform_.files.writeLinesAtomically(path, *lines);
  const bool kept = encoding->text == TextEncoding::Windows1251;
  rowsFile_ = RowsFile{file->shownName, encoding->text, kept, kept};
  showEncoding();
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
  // The hint file is Windows-1251, as the program's other data files: the cell's text is looked
  // for in those bytes, and a text the code page cannot hold is in none of its lines.
  const std::optional<std::string> searched = ui::cp1251::fromUtf8(text);
  if (!searched) return;
  if (auto hint = FindVariableHint(platform_.files.readLines(path), *searched)) {
    dialogs_.showPlain(ui::cp1251::toUtf8(*hint));
  }
}

}  // namespace kestrel::configeditor
