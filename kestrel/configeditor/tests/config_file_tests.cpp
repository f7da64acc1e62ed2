// Reading a config file into the editor and writing it back: the rows a file gives, the
// question before reading, the exact bytes written, the backup, and saves that fail without
// losing the old file.
#include <gmock/gmock.h>

#include "kestrel/configeditor/config_writer.h"
#include "kestrel/configeditor/tests/editor_fixture.h"

namespace kestrel::configeditor::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ui::Answer;
using ui::errorBox;
using ui::message;
using ui::MessageButtons;
using ui::MessageKind;

// The replace question as a literal, so the load tests check the exact text the player sees and
// not only what messages.h holds.
const char* const kReplaceQuestion =
    "Заменить текущее содержимое редактора загружаемым из файла конфигурации?";

// Every question in these tests is a confirmation box with Yes and No; only its text differs.
ui::DialogRecord question(std::string text) {
  return message(MessageKind::Confirmation, MessageButtons::YesNo, std::move(text));
}
// The save question without the lost-lines prefix. It matches only a target that holds no comment
// or echo line, or no file at all.
ui::DialogRecord saveQuestion(const std::string& file) {
  return question("Сохранить изменения в файл конфигурации " + file +
                  "? Содержимое файла будет перезаписано!");
}
// The second question of a save. It is asked only after Yes to the save question.
ui::DialogRecord backupQuestion(const std::string& file) {
  return question("Сделать резервную копию файла " + file + "?");
}

// A hand-written autoexec.cfg: comments, echo lines, tabs, Cyrillic (Windows-1251) values.
const char* const kAutoexec =
    "// my autoexec\r\n"
    "echo \"loading\"\r\n"
    "\r\n"
    "sv_cheats 1\r\n"
    "bind w \"+forward\"\r\n"
    "\tcl_interp 0 // smooth\r\n"
    "name \"\xC8\xE3\xF0\xEE\xEA\"\n"  // "Игрок", and a line ending in LF alone
    "  indented 1\r\n"
    "x=y 1\r\n"
    "bind\tq \"slot1\"\r\n"
    "bind e \"voicemenu 0 0\"";  // no line break at the end

// The comment line, the echo line and the empty line give no row. "\tcl_interp 0 // smooth" gives
// value "0", because "//" ends the value and the blanks around it are dropped. "x=y" stays one
// name, and the tab in "bind\tq" separates words like a blank. The last line still gives a row
// without a line break.
const Rows kAutoexecRows = {
    {"sv_cheats", "1"},
    {"bind", "w \"+forward\""},
    {"cl_interp", "0"},
    {"name", "\"Игрок\""},
    {"indented", "1"},
    {"x=y", "1"},
    {"bind", "q \"slot1\""},
    {"bind", "e \"voicemenu 0 0\""},
};

// --- Loading ------------------------------------------------------------------------------

TEST_F(EditorTest, LoadGivesTheRowsOfEveryAcceptedLineInFileOrder) {
  putConfig("autoexec.cfg", kAutoexec);
  pick("autoexec.cfg");
  load(Answer::Yes);
  // The name row's quoted value comes back as Cyrillic text, converted from the file's
  // Windows-1251 bytes.
  EXPECT_EQ(editor().rows(), kAutoexecRows);
  // The one dialog is the replace question; a file that reads well reports nothing more.
  EXPECT_EQ(dialogs.shown(), std::vector{question(kReplaceQuestion)});
  EXPECT_EQ(config("autoexec.cfg"), kAutoexec);  // reading changes nothing
}

// Yes drops the rows already in the editor; No keeps them and appends the file's rows after them.
TEST_F(EditorTest, TheQuestionBeforeReadingReplacesOnYesAndAppendsOtherwise) {
  struct Case {
    Answer answer;
    Rows expected;
  };
  const Rows before = {{"fps_max", "120"}};
  for (const Case& c : {Case{Answer::Yes, {{"sv_cheats", "1"}}},
                        Case{Answer::No, {{"fps_max", "120"}, {"sv_cheats", "1"}}}}) {
    // Each case starts from the same single row, so its expected rows do not depend on the case
    // before it.
    editor().clearRows();
    fill(before);
    putConfig("scout.cfg", "sv_cheats 1\r\n");
    pick("scout.cfg");
    // Cleared after pick, so only this load's dialogs are compared.
    dialogs.clear();
    load(c.answer);
    EXPECT_EQ(editor().rows(), c.expected);
    EXPECT_EQ(dialogs.shown(), std::vector{question(kReplaceQuestion)});
  }
  // Also asked when the editor is empty.
  editor().clearRows();
  dialogs.clear();
  // With nothing to keep, No gives the same rows Yes would; the question still counts as the one
  // dialog.
  load(Answer::No);
  EXPECT_EQ(editor().rows(), (Rows{{"sv_cheats", "1"}}));
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

// A row left empty under the cursor takes the first loaded line. That leaves three rows, not a
// blank gap followed by "b" and "c".
TEST_F(EditorTest, LoadFillsAnEmptyRowUnderTheCursorFirst) {
  fill({{"a", "1"}});
  // The empty row is appended at index 1, and the cursor is then put on it.
  click("CE_AddRow");
  editor().setCursor(1, 0);
  putConfig("autoexec.cfg", "b 2\r\nc 3\r\n");
  pick("autoexec.cfg");
  load(Answer::No);
  EXPECT_EQ(editor().rows(), (Rows{{"a", "1"}, {"b", "2"}, {"c", "3"}}));
}

TEST_F(EditorTest, AMissingFileIsReportedWithItsNameAndNothingIsAsked) {
  struct Case {
    std::optional<std::string_view> file;
    std::string text;
  };
  for (const Case& c :
       {Case{"pyro.cfg", "Невозможно считать содержимое конфига, т.к. файл pyro.cfg не найден!"},
        Case{std::nullopt, "Невозможно считать содержимое конфига, т.к. файл  не найден!"}}) {
    dialogs.clear();
    fill({{"keep", "me"}});
    // Index -1 leaves the selector with no file chosen.
    if (c.file) pick(*c.file); else selector().setSelectedIndex(-1);
    click("CE_Load");
    // Only an Ok warning appears: the file is checked before the replace question, so nothing is
    // asked.
    EXPECT_EQ(dialogs.shown(), std::vector{message(MessageKind::Warning, MessageButtons::Ok, c.text)});
    EXPECT_EQ(editor().rows(), (Rows{{"keep", "me"}}));
    // The next case's fill must start from an empty editor.
    editor().clearRows();
  }
  // A folder of that name is no file.
  platform.files.addFolder(kConfigs + "spy.cfg");
  pick("spy.cfg");
  dialogs.clear();
  click("CE_Load");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].kind, MessageKind::Warning);
}

TEST_F(EditorTest, AnUnreadableFileEndsTheLoadWithTheSystemsText) {
  putConfig("autoexec.cfg", "sv_cheats 1\r\n");
  // Only reading fails, so the replace question comes first and the read error follows it.
  platform.files.failFile(kConfigs + "autoexec.cfg", platform::file_operation::Read);
  fill({{"fps_max", "120"}});
  pick("autoexec.cfg");
  load(Answer::No);
  EXPECT_EQ(dialogs.shown(), (std::vector{question(kReplaceQuestion), errorBox("Access is denied.")}));
  // After No, and a read that gave nothing, the rows stay exactly as they were.
  EXPECT_EQ(editor().rows(), (Rows{{"fps_max", "120"}}));
}

// --- Saving -------------------------------------------------------------------------------

TEST(ConfigFileLines, HeaderEmptyLineThenNameBlankValue) {
  // Each row is written as name, one blank, value. The empty row {"", ""} therefore becomes a lone
  // blank, and no rows still give the header and an empty line.
  EXPECT_THAT(ConfigFileLines({{"sv_cheats", "1"}, {"bind", "w \"+forward\""}, {"", ""}}),
              ElementsAre("// Generated by Kestrel //", "", "sv_cheats 1", "bind w \"+forward\"",
                          " "));
  EXPECT_THAT(ConfigFileLines({}), ElementsAre("// Generated by Kestrel //", ""));
}

TEST_F(EditorTest, SaveWritesTheHeaderAndOneLinePerRowWithCrLf) {
  // The old bytes are longer than the new ones, so a leftover tail in the written file would show.
  putConfig("autoexec.cfg", "old content that is longer than the new one\r\n");
  // "unbindall" has an empty value and is written with a trailing blank, like the empty row.
  fill({{"sv_cheats", "1"}, {"bind", "w \"+forward\""}, {"x=y", "1"}, {"unbindall", ""}, {"", ""}});
  pick("autoexec.cfg");
  save(Answer::Yes, Answer::No);
  EXPECT_EQ(config("autoexec.cfg"),
            "// Generated by Kestrel //\r\n\r\nsv_cheats 1\r\nbind w \"+forward\"\r\nx=y 1\r\n"
            "unbindall \r\n \r\n");
  EXPECT_EQ(dialogs.shown(), (std::vector{saveQuestion("autoexec.cfg"), backupQuestion("autoexec.cfg")}));
  // No temporary file is left beside the target.
  EXPECT_THAT(namesIn(kConfigs), ElementsAre("autoexec.cfg"));
  // No to the backup creates no backup folder either.
  EXPECT_FALSE(platform.files.directoryExists(kBackups));

  // An empty editor: the header and the empty line. A file that did not exist is made.
  editor().clearRows();
  // medic.cfg does not exist yet, so the save creates it.
  pick("medic.cfg");
  save(Answer::Yes, Answer::No);
  EXPECT_EQ(config("medic.cfg"), "// Generated by Kestrel //\r\n\r\n");
}

// A player's class config with every kind of line a published config holds.
const char* const kScoutConfig =
    "// scout.cfg -- my settings\r\n"
    "echo \"Scout loaded\"\r\n"
    "\r\n"
    "unbindall\r\n"
    "exec app/scout.cfg\r\n"
    "exec overrides/stab\r\n"
    "  viewmodel_fov 90 // wide\r\n"
    "\tcl_interp\t0.0152\r\n"
    "sv_downloadurl \"https://fastdl.example.net/tf/\"\r\n"
    "alias  net_hitscan   \"cl_interp  0; rate 196608\"\r\n"
    "net_hitscan;snapshot_buffer\r\n"
    "vsync=off\r\n"
    "fps_max 120// cap\r\n"
    "\techo hidden\r\n"
    "   // the end\r\n";

TEST_F(EditorTest, EveryCommandOfARealConfigSurvivesLoadAndSaveWordForWordInOrder) {
  putConfig("scout.cfg", kScoutConfig);
  pick("scout.cfg");
  load(Answer::Yes);
  // The two comment lines, the echo lines (the indented one too) and the empty line are dropped.
  // "120// cap" ends at "//" even without a blank before it, and a single "/" stays inside a
  // value. Blank runs outside quotes shrink to one, while "cl_interp  0" inside quotes keeps both
  // blanks.
  EXPECT_EQ(editor().rows(), (Rows{{"unbindall", ""},
                                   {"exec", "app/scout.cfg"},
                                   {"exec", "overrides/stab"},
                                   {"viewmodel_fov", "90"},
                                   {"cl_interp", "0.0152"},
                                   {"sv_downloadurl", "\"https://fastdl.example.net/tf/\""},
                                   {"alias", "net_hitscan \"cl_interp  0; rate 196608\""},
                                   {"net_hitscan;snapshot_buffer", ""},
                                   {"vsync=off", ""},
                                   {"fps_max", "120"}}));
  // CRLF line ends throughout. Tabs and blank runs outside quotes are written as single blanks,
  // and one-word commands get a trailing blank.
  const char* const saved =
      "// Generated by Kestrel //\r\n"
      "\r\n"
      "unbindall \r\n"
      "exec app/scout.cfg\r\n"
      "exec overrides/stab\r\n"
      "viewmodel_fov 90\r\n"
      "cl_interp 0.0152\r\n"
      "sv_downloadurl \"https://fastdl.example.net/tf/\"\r\n"
      "alias net_hitscan \"cl_interp  0; rate 196608\"\r\n"
      "net_hitscan;snapshot_buffer \r\n"
      "vsync=off \r\n"
      "fps_max 120\r\n";
  save(Answer::Yes, Answer::No);
  EXPECT_EQ(config("scout.cfg"), saved);

  // What was saved reads back as the same rows and saves as the same bytes.
  load(Answer::Yes);
  save(Answer::Yes, Answer::No);
  EXPECT_EQ(config("scout.cfg"), saved);
}

TEST_F(EditorTest, TheSaveQuestionCountsTheCommentsAndEchoLinesTheFileWillLose) {
  const std::string asked = "Сохранить изменения в файл конфигурации scout.cfg? Содержимое "
                               "файла будет перезаписано!";
  struct Case {
    const char* what;
    std::optional<std::string> file;  // nothing: no file yet
    std::string text;
  };
  const Case cases[] = {
      {"comments and echo lines", std::string(kScoutConfig),
       "Комментарии и команды echo из этого файла (строк: 4) будут потеряны. " + asked},
      {"a single one", std::string("sv_cheats 1\r\n// note\r\n"),
       "Комментарии и команды echo из этого файла (строк: 1) будут потеряны. " + asked},
      {"commands and empty lines only", std::string("sv_cheats 1\r\n\r\nechoes 1\r\n"), asked},
      {"a file this program wrote",
       std::string("// Generated by Kestrel //\r\n\r\nsv_cheats 1\r\n"), asked},
      {"a file this program wrote, with a byte-order mark kept",
       std::string("\xEF\xBB\xBF// Generated by Kestrel //\r\n\r\nsv_cheats 1\r\n"), asked},
      {"no file", std::nullopt, asked},
  };
  for (const Case& c : cases) {
    // Deleted every round, so the no-file case really has no file.
    platform.files.deleteFile(kConfigs + "scout.cfg");
    if (c.file) putConfig("scout.cfg", *c.file);
    fill({{"sv_cheats", "1"}});
    pick("scout.cfg");
    dialogs.clear();
    dialogs.answer({Answer::No});
    click("CE_Save");
    EXPECT_EQ(dialogs.shown(), std::vector{question(c.text)}) << c.what;
    // After No, the file is untouched, and in the no-file case it is still absent.
    EXPECT_EQ(config("scout.cfg"), c.file) << c.what << ": No changes nothing";
    editor().clearRows();
  }
}

TEST_F(EditorTest, AnythingButYesToTheFirstQuestionSavesNothing) {
  putConfig("autoexec.cfg", "old\r\n");
  fill({{"sv_cheats", "1"}});
  pick("autoexec.cfg");
  dialogs.answer({Answer::No});
  click("CE_Save");
  // Only the save question appears; the backup question is never reached.
  EXPECT_EQ(dialogs.shown(), std::vector{saveQuestion("autoexec.cfg")});
  EXPECT_EQ(config("autoexec.cfg"), "old\r\n");
}

TEST_F(EditorTest, YesToTheBackupCopiesTheOldFileBeforeItIsReplaced) {
  putConfig("autoexec.cfg", "old\r\n");
  // Fixes the clock so the backup's file name is known in advance.
  platform.clock.set({2010, 2, 23, 23, 16, 45});
  fill({{"sv_cheats", "1"}});
  pick("autoexec.cfg");
  save(Answer::Yes, Answer::Yes);
  // The file name, a dot, then the clock's day 23, month 2, year 2010, hour 23, minute 16 and
  // second 45, in that order.
  EXPECT_EQ(platform.files.contents(kBackups + "autoexec.cfg.2322010231645"), "old\r\n");
  EXPECT_EQ(config("autoexec.cfg"), "// Generated by Kestrel //\r\n\r\nsv_cheats 1\r\n");
  EXPECT_EQ(dialogs.shown().size(), 2u);  // nothing is reported

  // Nothing to back up: the save goes on.
  pick("sniper.cfg");
  save(Answer::Yes, Answer::Yes);
  EXPECT_EQ(config("sniper.cfg"), "// Generated by Kestrel //\r\n\r\nsv_cheats 1\r\n");
}

TEST_F(EditorTest, ABackupThatFailsStopsTheSaveAndTheFileStaysAsItWas) {
  putConfig("autoexec.cfg", "old\r\n");
  // Only copying the old file fails; writing it still works, which the second half of the test
  // relies on.
  platform.files.failFile(kConfigs + "autoexec.cfg", platform::file_operation::Copy);
  fill({{"sv_cheats", "1"}});
  pick("autoexec.cfg");
  save(Answer::Yes, Answer::Yes);
  EXPECT_EQ(dialogs.shown(),
            (std::vector{saveQuestion("autoexec.cfg"), backupQuestion("autoexec.cfg"),
                         message(MessageKind::Error, MessageButtons::Ok,
                                 "Резервная копия файла «autoexec.cfg» не создана, поэтому файл не "
                                 "изменён. Проверьте, что в папку с бэкапами C:\\Kestrel\\BackUps\\ "
                                 "можно записывать, и повторите попытку.")}));
  EXPECT_EQ(config("autoexec.cfg"), "old\r\n");

  // Without the backup the same file is saved.
  dialogs.clear();
  // The copy failure is still set, but with No the copy is never tried.
  save(Answer::Yes, Answer::No);
  EXPECT_EQ(config("autoexec.cfg"), "// Generated by Kestrel //\r\n\r\nsv_cheats 1\r\n");
}

TEST_F(EditorTest, ASaveThatFailsAnywhereLeavesTheOldFileWholeAndNothingBesideIt) {
  struct Case {
    const char* what;
    std::function<void(platform::MemoryFileSystem&)> arrange;
    const char* text;
  };
  const std::string target = kConfigs + "autoexec.cfg";
  // Three cases fail a step of writing through a temporary file: creating it, writing it, or
  // replacing the old file. The other two make the old file itself refuse the write.
  const Case cases[] = {
      {"new file not creatable",
       [](platform::MemoryFileSystem& files) { files.failAtomicWrite(platform::AtomicWriteStep::CreateTemporary); },
       "Access is denied."},
      {"disk full while writing",
       [](platform::MemoryFileSystem& files) { files.failAtomicWrite(platform::AtomicWriteStep::Write); },
       "There is not enough space on the disk."},
      {"old file in use",
       [](platform::MemoryFileSystem& files) { files.failAtomicWrite(platform::AtomicWriteStep::Replace); },
       "The process cannot access the file because it is being used by another process."},
      {"old file refuses writing",
       [&](platform::MemoryFileSystem& files) { files.failFile(target, platform::file_operation::Write); },
       "Access is denied."},
      {"old file read-only",
       [&](platform::MemoryFileSystem& files) { files.setAttributes(target, platform::attributes::ReadOnly); },
       "Access is denied."},
  };
  for (const Case& c : cases) {
    // Failures and the read-only attribute from the case before are cleared, so each case sets up
    // only its own.
    platform.files.clearFailures();
    platform.files.setAttributes(target, platform::attributes::Archive);
    // The one comment line makes the save question carry the "строк: 1" prefix.
    putConfig("autoexec.cfg", "// my own config\r\nsv_cheats 0\r\n");
    fill({{"sv_cheats", "1"}});
    pick("autoexec.cfg");
    dialogs.clear();
    c.arrange(platform.files);
    save(Answer::Yes, Answer::No);
    EXPECT_EQ(dialogs.shown(),
              (std::vector{question("Комментарии и команды echo из этого файла (строк: 1) будут "
                                    "потеряны. Сохранить изменения в файл конфигурации "
                                    "autoexec.cfg? Содержимое файла будет перезаписано!"),
                           backupQuestion("autoexec.cfg"), errorBox(c.text)}))
        << c.what;
    EXPECT_EQ(config("autoexec.cfg"), "// my own config\r\nsv_cheats 0\r\n") << c.what;
    // Whatever step failed, no temporary or half-written file stays beside the target.
    EXPECT_THAT(namesIn(kConfigs), ElementsAre("autoexec.cfg")) << c.what;
  }
}

TEST_F(EditorTest, WithoutAFileOrAGameFolderTheSaveFailsAndCreatesNothing) {
  fill({{"sv_cheats", "1"}});
  // With no file chosen the target path is the cfg folder itself, so writing there fails and
  // nothing is created.
  save(Answer::Yes, Answer::Yes);  // no file chosen: the path names the folder
  EXPECT_EQ(dialogs.shown(), (std::vector{saveQuestion(""), backupQuestion(""),
                                          errorBox("Access is denied.")}));
  EXPECT_THAT(namesIn(kConfigs), IsEmpty());

  dialogs.clear();
  // Bob's account folder exists, but the game folder beneath it does not.
  platform.files.addFolder("C:\\Steam\\steamapps\\bob");
  struct BobSession : steam::Session {
    std::string steamFolder() const override { return "C:\\Steam\\"; }
    std::string account() const override { return "bob"; }
  } bob;
  ui::TabSheet& other = form.add<ui::TabSheet>("Other");
  // A second tab on another sheet, using bob's session, so its paths lead under bob's folder.
  ConfigEditorTab bobsTab(other, platform.view(), bob, dialogs);
  dynamic_cast<ui::ValueGrid&>(*other.find("CE_CFGEditor")).appendRow("a", "1");
  // Index 0 is autoexec.cfg.
  dynamic_cast<ui::ComboBox&>(*other.find("CE_CFSelector")).setSelectedIndex(0);
  dialogs.answer({Answer::Yes, Answer::No});
  dynamic_cast<ui::Button&>(*other.find("CE_Save")).click();
  EXPECT_EQ(dialogs.shown().back(), errorBox("The system cannot find the path specified."));
  // A failed save makes no missing folders along the path.
  EXPECT_FALSE(platform.files.directoryExists("C:\\Steam\\steamapps\\bob\\team fortress 2"));
}

// --- Bytes --------------------------------------------------------------------------------

TEST_F(EditorTest, EveryByteFrom0x20To0xFFInNamesAndValuesSurvivesLoadAndSave) {
  // Outside quotes a name cannot hold a blank (it ends the name) and neither can hold "//" (a
  // comment starts there); a quote opens a stretch where blanks stay. Every other byte passes.
  // Bytes that are not UTF-8 make the file Windows-1251, kept as such at the save.
  std::string name, value;
  // Each byte appears only once, so no "//" can form. The one blank added after 0x80 sits inside
  // the value, where it stays because only the blanks around a value are dropped.
  for (int b = 0x21; b <= 0xFF; ++b) {
    if (b != '"') name += static_cast<char>(b);
    if (b != '"') value += static_cast<char>(b);
    if (b == 0x80) value += ' ';
  }
  std::string file = "// Generated by Kestrel //\r\n\r\n" + name + " " + value + "\r\n";
  for (int b = 0x20; b <= 0xFF; ++b) {
    char c = static_cast<char>(b);
    // Each byte also sits inside a name and makes up a whole value on its own. The blank is left
    // out of names because it would end the name.
    if (b != ' ' && b != '"') file += std::string("n") + c + "x " + c + "\r\n";
    if (b != '"') file += "v" + std::to_string(b) + " x" + c + "y\r\n";
  }
  // Inside quotes, blanks, a tab and "//" all stay as they are.
  file += "q \"a  \t//  b\"\r\n";
  putConfig("autoexec.cfg", file);
  pick("autoexec.cfg");
  load(Answer::Yes);
  // Expected: row 0, 222 "n" rows, 223 "v" rows and the "q" row, 447 in all.
  ASSERT_GT(editor().rowCount(), 400u);
  // Shown as the code page's characters.
  EXPECT_TRUE(editor().row(0).name.starts_with("!#$%&'()*+,-./0123")) << editor().row(0).name;
  EXPECT_TRUE(editor().row(0).name.ends_with("ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\u0098™љ›њќћџ\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕїАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя"))
      << editor().row(0).name;

  // Yes to the save and No to the backup. The last No, to writing UTF-8, keeps the file in
  // Windows-1251, so its bytes come back unchanged.
  dialogs.answer({Answer::Yes, Answer::No, Answer::No});
  click("CE_Save");
  // All three answers were used, so the UTF-8 question really was asked.
  EXPECT_EQ(dialogs.unanswered(), 0u);
  EXPECT_EQ(config("autoexec.cfg"), file);
}

}  // namespace
}  // namespace kestrel::configeditor::testing
