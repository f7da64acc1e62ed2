// The registry backups on tab "Резервные копии": the editor's command lines, the order of
// question and file check in each direction, and success reported only when confirmed.
#include "kestrel/backups/backups_tab.h"
#include "kestrel/backups/tests/backups_fixture.h"

namespace kestrel::backups::testing {
namespace {

using platform::ProgramRun;
using platform::RunOutcome;
using platform::ShellCall;

// Checks the registry backup buttons of the backups tab: each one asks a question, runs the
// registry editor through the rig's shell with a quoted .reg file, and reports success only when
// the editor is shown to have succeeded. The fixture installs a fake editor whose callback returns
// a chosen run outcome and can write the quoted file, as an export would; tests then compare the
// shell's recorded calls and the dialogs shown. An export asks first, makes the registry folder if
// needed, and counts as done only with exit code zero and a freshly written file. A restore checks
// that its file exists before asking, and the Steam set has no restore at all.
const char kExportQuestion[] = "Создать резервную копию?";
const char kImportQuestion[] = "Восстановить резервную копию реестра?";
const char kImportFileMissing[] = "Нечего восстанавливать! Файл резервной копии не существует!";
const std::string kRegistryBackups = kBackups + "Registry\\";
// The editor in the Windows folder of the in-memory system.
const char kRegistryEditor[] = "C:\\Windows\\regedit.exe";

class RegistryBackupsTest : public ::testing::Test, public TabRig<BackupsTab> {
 protected:
  // By default the editor ends with exit code zero and writes the exported file, so an export
  // succeeds unless a test installs another editor.
  RegistryBackupsTest() { editorEnds({RunOutcome::Ended, 0}, true); }

  // The registry editor the shell starts: it ends as told and, when told to, writes the file
  // named in quotes in its parameters, as an export does.
  void editorEnds(ProgramRun run, bool writesFile) {
    platform.shell.setProgram(kRegistryEditor, [this, run, writesFile](std::string_view parameters,
                                                                     std::uint32_t timeoutMs) {
      // Keeps the timeout of the latest run; each call overwrites it.
      waitedMs = timeoutMs;
      if (writesFile) {
        // Takes the text between the first two quotes of the parameters as the file to write,
        // which matches the "/ea "file" key" form of an export.
        const size_t open = parameters.find('"');
        const size_t close = parameters.find('"', open + 1);
        platform.files.addFile(parameters.substr(open + 1, close - open - 1),
                               "Windows Registry Editor Version 5.00\r\n");
      }
      return run;
    });
  }
  std::vector<ShellCall> editorCalls() { return platform.shell.calls(); }

  std::uint32_t waitedMs = 0;
};

TEST_F(RegistryBackupsTest, EachSetExportsItsBranchIntoItsQuotedFile) {
  // Moving the program folder moves the backups, which then live in the BackUps\Registry subfolder
  // of that program folder.
  platform.environment.setProgramFolder("C:\\Program Files\\Kestrel Tool\\");
  platform.files.addFolder("C:\\Program Files\\Kestrel Tool");
  dialogs.answer({Answer::Yes, Answer::Yes, Answer::Yes});
  click("BU_BKUP_TF2");
  click("BU_BKUP_SRC");
  click("BU_BKUP_STM");

  const std::string folder = "C:\\Program Files\\Kestrel Tool\\BackUps\\Registry\\";
  // Each export runs the editor with /ea, the quoted target file and one registry key; the three
  // sets export the TF2 settings key, the Source key and the whole Valve key.
  EXPECT_EQ(editorCalls(),
            (std::vector<ShellCall>{
                {kRegistryEditor, "/ea \"" + folder + "TF2_Options.reg\" "
                                "HKEY_CURRENT_USER\\Software\\Valve\\Source\\tf\\Settings"},
                {kRegistryEditor, "/ea \"" + folder + "SourceGames_Options.reg\" "
                                "HKEY_CURRENT_USER\\Software\\Valve\\Source"},
                {kRegistryEditor, "/ea \"" + folder + "Steam_BackUp.reg\" "
                                "HKEY_CURRENT_USER\\Software\\Valve"},
            }));
  EXPECT_EQ(
      dialogs.shown(),
      (std::vector{
          question(MessageKind::Confirmation, kExportQuestion),
          info("Файл резервной копии с именем TF2_Options.reg был успешно создан!"),
          question(MessageKind::Confirmation, kExportQuestion),
          info("Файл резервной копии с именем SourceGames_Options.reg был успешно создан!"),
          question(MessageKind::Confirmation, kExportQuestion),
          info("Файл резервной копии с именем Steam_BackUp.reg был успешно создан!"),
      }));
  // The tab passes a 30000 ms wait to the editor; since waitedMs is overwritten on each run, this
  // checks the last run.
  EXPECT_EQ(waitedMs, 30000u);
}

TEST_F(RegistryBackupsTest, EachRestorableSetImportsItsQuotedFileSilently) {
  platform.environment.setProgramFolder("C:\\Program Files\\Kestrel Tool\\");
  const std::string folder = "C:\\Program Files\\Kestrel Tool\\BackUps\\Registry\\";
  platform.files.addFile(folder + "TF2_Options.reg", "r");
  platform.files.addFile(folder + "SourceGames_Options.reg", "r");
  dialogs.answer({Answer::Yes, Answer::Yes});
  click("BU_REST_TF2");
  click("BU_REST_SRC");

  // A restore runs the editor with /s and the quoted file only, and no key.
  EXPECT_EQ(editorCalls(),
            (std::vector<ShellCall>{{kRegistryEditor, "/s \"" + folder + "TF2_Options.reg\""},
                                    {kRegistryEditor, "/s \"" + folder + "SourceGames_Options.reg\""}}));
  EXPECT_EQ(
      dialogs.shown(),
      (std::vector{
          question(MessageKind::Confirmation, kImportQuestion),
          info("Файл резервной копии с именем TF2_Options.reg был успешно восстановлен!"),
          question(MessageKind::Confirmation, kImportQuestion),
          info("Файл резервной копии с именем SourceGames_Options.reg был успешно восстановлен!"),
      }));
}

TEST_F(RegistryBackupsTest, TheEditorIsStartedFromTheSystemsWindowsFolder) {
  // The editor path is built from the Windows folder the environment reports, so moving that
  // folder moves the program the shell starts.
  platform.environment.setWindowsFolder("D:\\WINNT\\");
  // This editor writes no file, but the export below is still checked only by its command line.
  platform.shell.setProgram("D:\\WINNT\\regedit.exe", [](std::string_view, std::uint32_t) {
    return ProgramRun{RunOutcome::Ended, 0};
  });
  platform.files.addFile(kRegistryBackups + "TF2_Options.reg", "r");
  dialogs.answer({Answer::Yes, Answer::Yes});
  click("BU_BKUP_STM");
  click("BU_REST_TF2");

  EXPECT_EQ(editorCalls(),
            (std::vector<ShellCall>{
                {"D:\\WINNT\\regedit.exe",
                 "/ea \"" + kRegistryBackups + "Steam_BackUp.reg\" HKEY_CURRENT_USER\\Software\\Valve"},
                {"D:\\WINNT\\regedit.exe", "/s \"" + kRegistryBackups + "TF2_Options.reg\""}}));
}

TEST_F(RegistryBackupsTest, AnsweringNoStartsNothingAndShowsNothingMore) {
  platform.files.addFile(kRegistryBackups + "TF2_Options.reg", "r");
  // Both questions get No: neither button may start the editor or show anything after its
  // question.
  dialogs.answer({Answer::No, Answer::No});
  click("BU_BKUP_TF2");
  click("BU_REST_TF2");

  EXPECT_TRUE(editorCalls().empty());
  EXPECT_EQ(dialogs.shown(), (std::vector{question(MessageKind::Confirmation, kExportQuestion),
                                          question(MessageKind::Confirmation, kImportQuestion)}));
}

TEST_F(RegistryBackupsTest, ARestoreWithoutItsFileWarnsWithoutAskingAndStartsNothing) {
  click("BU_REST_SRC");
  // The missing file is reported before any question, so no answer needs to be queued.
  EXPECT_EQ(dialogs.shown(), (std::vector{warning(kImportFileMissing)}));
  EXPECT_TRUE(editorCalls().empty());
}

TEST_F(RegistryBackupsTest, AnExportMakesTheMissingRegistryBackupFolder) {
  dialogs.answer({Answer::Yes});
  click("BU_BKUP_SRC");
  EXPECT_TRUE(platform.files.directoryExists(kRegistryBackups));
  // The fake editor can only write the file because the tab made the Registry folder before
  // starting it.
  EXPECT_TRUE(platform.files.fileExists(kRegistryBackups + "SourceGames_Options.reg"));
}

TEST_F(RegistryBackupsTest, AnExportNotConfirmedByTheEditorAndAFreshFileIsAWarning) {
  const std::string unconfirmed =
      "Не удалось убедиться, что резервная копия «TF2_Options.reg» создана. Откройте папку с "
      "бэкапами и проверьте, что у файла Registry\\TF2_Options.reg сегодняшняя дата изменения; "
      "если нет, повторите попытку.";
  struct Case {
    const char* name;
    ProgramRun run;
    bool writesFile;
  } cases[] = {
      {"editor not started", {RunOutcome::NotStarted, 0}, false},
      {"editor still running", {RunOutcome::NotEnded, 0}, false},
      {"editor failed", {RunOutcome::Ended, 1}, true},
      {"editor wrote nothing over an old backup", {RunOutcome::Ended, 0}, false},
  };
  for (const Case& c : cases) {
    TabRig<BackupsTab> rig;
    rig.platform.files.addFile(kRegistryBackups + "TF2_Options.reg", "an old export");
    // The callback captures the case and the rig by reference; both outlive the click within this
    // iteration.
    rig.platform.shell.setProgram(kRegistryEditor, [&](std::string_view, std::uint32_t) {
      if (c.writesFile) rig.platform.files.addFile(kRegistryBackups + "TF2_Options.reg", "new");
      return c.run;
    });
    rig.dialogs.answer({Answer::Yes});
    rig.click("BU_BKUP_TF2");
    EXPECT_EQ(rig.dialogs.shown(), (std::vector{question(MessageKind::Confirmation, kExportQuestion),
                                                warning(unconfirmed)}))
        << c.name;
  }
}

TEST_F(RegistryBackupsTest, AnImportNotConfirmedByTheEditorIsAWarning) {
  const std::string unconfirmed =
      "Не удалось убедиться, что резервная копия «TF2_Options.reg» восстановлена: редактор реестра "
      "не сообщил об успехе. Закройте Steam и игру, затем повторите попытку.";
  // A restore is reported as done only when the editor ended with code zero; a start failure, a
  // run that did not end and exit code 1 all give the same warning.
  for (ProgramRun run : {ProgramRun{RunOutcome::NotStarted, 0}, ProgramRun{RunOutcome::NotEnded, 0},
                         ProgramRun{RunOutcome::Ended, 1}}) {
    TabRig<BackupsTab> rig;
    rig.platform.files.addFile(kRegistryBackups + "TF2_Options.reg", "r");
    rig.platform.shell.setProgram(kRegistryEditor, [&](std::string_view, std::uint32_t) { return run; });
    rig.dialogs.answer({Answer::Yes});
    rig.click("BU_REST_TF2");
    EXPECT_EQ(rig.dialogs.shown(), (std::vector{question(MessageKind::Confirmation, kImportQuestion),
                                                warning(unconfirmed)}))
        << static_cast<int>(run.outcome);
  }
}

TEST_F(RegistryBackupsTest, TheSteamSetCannotBeRestored) {
  platform.files.addFile(kRegistryBackups + "Steam_BackUp.reg", "r");
  ui::Button& restore = button("BU_REST_STM");
  // The Steam restore button is disabled and has no click handler, so even with its file present a
  // click shows nothing and starts nothing.
  EXPECT_FALSE(restore.enabled());
  EXPECT_FALSE(restore.onClick);
  restore.click();
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_TRUE(editorCalls().empty());
}

}  // namespace
}  // namespace kestrel::backups::testing
