// The registry backups of tab "Резервные копии": the command line the registry editor gets
// (a recording stand-in in its place), the window answering while it runs, and an import by
// the real editor that brings an old value back.
#include <memory>

#include "kestrel/e2e/tests/kestrel_fixture.h"
#include "kestrel/e2e/win32/driver/actions.h"
#include "kestrel/e2e/win32/driver/program_copy.h"
#include "kestrel/e2e/win32/driver/registry_editor_standin.h"

namespace kestrel::e2e {
namespace {

constexpr int kBackupsPage = 4;

std::wstring standInExecutable() { return windowsPathOf(REGEDIT_STANDIN_EXE); }

class RegistryBackupsTest : public KestrelTest {
 protected:
  void SetUp() override {
    KestrelTest::SetUp();
    restoreRealRegistryEditor();
    registerScratchSteam();
    addAccounts({L"alice"});
  }
  void start() {
    launch(program_.executable());
    ASSERT_TRUE(main_ = app_->waitForMainWindow());
    chooseAccount(0);
    openTab(kBackupsPage, L"BU_BKUP_TF2");
  }
  std::wstring gameSetFile() { return program_.backupFolder() + L"Registry\\TF2_Options.reg"; }
  std::optional<std::uint32_t> picmip() {
    auto value = Registry::read(HKEY_CURRENT_USER, kSettingsKey, L"mat_picmip");
    return value ? value->asDword() : std::nullopt;
  }

  KestrelCopy program_;
  HWND main_ = nullptr;
};

TEST_F(RegistryBackupsTest, ExportByTheStandInThenImportByTheRealEditor) {
  Registry::writeDword(HKEY_CURRENT_USER, kSettingsKey, L"mat_picmip", 1);
  // Kestrel hands the stand-in the settings it starts with, so it comes first.
  auto editor = std::make_unique<RegistryEditorStandIn>(standInExecutable());
  editor->setDelayMs(1500);
  start();
  click(control(L"BU_BKUP_TF2"));
  expectDialog("Confirm", "Создать резервную копию?", L"Yes");

  // While the editor runs the window paints and answers, but takes no input.
  ASSERT_TRUE(waitUntil([&] { return editor->commandLines().size() == 1; }));
  EXPECT_FALSE(IsWindowEnabled(main_));
  wchar_t caption[64] = {};
  DWORD_PTR got = 0;
  EXPECT_TRUE(SendMessageTimeoutW(main_, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(caption),
                                  SMTO_ABORTIFHUNG, 500, &got));
  EXPECT_EQ(show(caption), "Kestrel (версия 1.1)");
  EXPECT_FALSE(app_->openDialog()) << "no report before the editor has ended";

  expectDialog("Information", "Файл резервной копии с именем TF2_Options.reg был успешно создан!",
               L"OK");
  EXPECT_TRUE(IsWindowEnabled(main_));
  const std::wstring line = editor->commandLines().at(0);
  EXPECT_EQ(CompareStringOrdinal(programOf(line).c_str(), -1, registryEditorPath().c_str(), -1,
                                 TRUE),
            CSTR_EQUAL)
      << show(line);
  EXPECT_EQ(show(argumentsOf(line)),
            "/ea \"" + show(program_.folder()) +
                "BackUps\\Registry\\TF2_Options.reg\" "
                "HKEY_CURRENT_USER\\Software\\Valve\\Source\\tf\\Settings");
  EXPECT_TRUE(readBytes(gameSetFile())) << "the export's folder was made and the file written";
  editor.reset();  // the real editor is back

  // What a real export of the game's set holds, then a changed value, then the import.
  program_.scratch().makeFile(L"BackUps\\Registry\\TF2_Options.reg",
                              "Windows Registry Editor Version 5.00\r\n\r\n"
                              "[HKEY_CURRENT_USER\\Software\\Valve\\Source\\tf\\Settings]\r\n"
                              "\"mat_picmip\"=dword:00000001\r\n\r\n");
  Registry::writeDword(HKEY_CURRENT_USER, kSettingsKey, L"mat_picmip", 2);
  click(control(L"BU_REST_TF2"));
  expectDialog("Confirm", "Восстановить резервную копию реестра?", L"Yes");
  expectDialog("Information",
               "Файл резервной копии с именем TF2_Options.reg был успешно восстановлен!", L"OK");
  EXPECT_EQ(picmip(), 1u);
}

TEST_F(RegistryBackupsTest, AnExportTheEditorFailsIsNotReportedAsDone) {
  RegistryEditorStandIn editor(standInExecutable());
  editor.setExitCode(1);
  start();
  click(control(L"BU_BKUP_SRC"));
  expectDialog("Confirm", "Создать резервную копию?", L"Yes");
  expectDialog("Warning",
               "Не удалось убедиться, что резервная копия «SourceGames_Options.reg» создана. "
               "Откройте папку с бэкапами и проверьте, что у файла Registry\\SourceGames_Options.reg "
               "сегодняшняя дата изменения; если нет, повторите попытку.",
               L"OK");
  EXPECT_EQ(editor.commandLines().size(), 1u);
}

}  // namespace
}  // namespace kestrel::e2e
