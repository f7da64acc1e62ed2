// Tab "FPS-конфиги": its controls, the descriptions, the install with its optional backup and
// the removal.
#include <functional>
#include <optional>

#include "kestrel/fps/fps_configs.h"
#include "kestrel/fps/fps_tab.h"
#include "kestrel/fps/tests/fps_fixture.h"
#include "kestrel/vpk/tests/vpk_writer.h"

namespace kestrel::fps::testing {
namespace {

using platform::RegistryRoot;
using platform::RegistryValueType;
using ui::ControlKind;

// The account's autoexec.cfg; the install and removal tests read it back through autoexec().
const std::string kAutoexecPath = kConfigs + "autoexec.cfg";

const char kIntroduction[] =
    "На этой странице Вы можете установить один из доступных и протестированных нами "
    "FPS-конфигов в игру TF2. Конфиг представляет собой файл autoexec.cfg, который способен "
    "значительно увеличить производительность игры с потерей качества выдаваемой картинки. "
    "Установленный конфиг Вы можете редактировать в Редакторе. Внимание! Если Вы используете "
    "конфиг, то редактор графических настроек не сможет редактировать их (настройки, полученные "
    "из конфига имеют более высокий приоритет).";

// Written out in full, so each test compares against the literal text the user sees.
const char kFieldsMissing[] =
    "Вы не заполнили требуемые поля! Убедитесь, что Вы выбрали Ваш логин Steam из списка и "
    "нужный конфиг и повторите попытку.";
const char kInstallQuestion[] = "Вы уверены что хотите установить этот конфиг?";
const char kInstalled[] = "Конфиг был успешно установлен!";
const char kInstallFailed[] = "Произошла критическая ошибка: невозможно установить выбранный конфиг!";
const char kUninstallQuestion[] = "Вы уверены что хотите удалить конфиг?";
const char kUninstalled[] = "Конфиг был успешно удалён!";

class FpsRig : public TabRig {
 public:
  // Four shipped configs but only three descriptions: druskhighfps.txt is left out for the
  // missing-description test. The descriptions end their lines in LF, in CRLF and in nothing at
  // the end, and the tab shows each of them with CRLF.
  FpsRig() {
    // The shipped files, small: Windows-1251 descriptions.
    platform.files.addFile(kProgram + "brackenhall.cfg", "// Brackenhall\r\nfps_max 121\r\n");
    platform.files.addFile(kProgram + "pellmarfps.cfg", "fps_max 300\r\n");
    platform.files.addFile(kProgram + "pellmarhighfps.cfg", "fps_max 500\r\n");
    platform.files.addFile(kProgram + "druskhighfps.cfg", "fps_max 999\r\n");
    platform.files.addFile(kProgram + "brackenhall.txt", "\xCA\xEE\xED\xF4\xE8\xE3\nBrackenhall\n");
    platform.files.addFile(kProgram + "pellmarfps.txt", "pellmarfps\r\n");
    platform.files.addFile(kProgram + "pellmarhighfps.txt", "\xC2\xFB\xF1\xEE\xEA\xE8\xE9\nFPS");
    platform.files.addFolder(kConfigs);
    // C:\Steam, the folder at the root of kGame, is where the tab looks for the game unless the
    // session names another folder.
    setRegistrySteam("C:\\Steam");
  }

  ui::ComboBox& configSel() { return control<ui::ComboBox>("FP_ConfigSel"); }
  ui::Label& description() { return control<ui::Label>("FP_Description"); }
  void checkBackUpBox() { control<ui::CheckBox>("FP_CreateBackUp").toggle(); }
  void setRegistrySteam(std::string_view installPath) {
    platform.registry.setValue(RegistryRoot::LocalMachine, "Software\\Valve\\Steam",
                               "InstallPath", RegistryValueType::String, installPath);
  }
  std::optional<std::string> autoexec() { return platform.files.contents(kAutoexecPath); }
};

// Each TEST_F gets a fresh FpsRig; the tests that loop over cases build their own FpsRig for each
// case, so nothing carries over between cases.
class FpsTabTest : public ::testing::Test, public FpsRig {};

// --- The controls ---------------------------------------------------------------------------

TEST_F(FpsTabTest, ControlsStandWhereDesignedWithTheirTexts) {
  // Each row gives the name, kind, parent, rectangle, caption and hint. FP_Description's parent is
  // the group box and not the sheet.
  const PlacedControl placed[] = {
      {"FP_TopLabel", ControlKind::Label, "Sheet", {3, 3, 467, 84}, kIntroduction, ""},
      {"LFP_ConfigSel", ControlKind::Label, "Sheet", {27, 96, 0, 0},
       "Выберите один из готовых конфигов:", ""},
      {"FP_ConfigSel", ControlKind::ComboBox, "Sheet", {227, 93, 214, 21}, "",
       "Выберите один из предустановленных конфигов"},
      {"FP_CreateBackUp", ControlKind::CheckBox, "Sheet", {63, 116, 326, 17},
       "Создать резервную копию заменяемому файлу autoexec.cfg",
       "Перед заменой или удалением файла autoexec.cfg его резервная копия будет сохранена в "
       "папке с бэкапами; восстановить её можно на вкладке «Резервные копии»."},
      {"FP_GB_Desc", ControlKind::GroupBox, "Sheet", {27, 139, 414, 169},
       "Подробное описание выбранного конфига", ""},
      {"FP_Description", ControlKind::Label, "FP_GB_Desc", {11, 24, 385, 121}, "", ""},
      {"FP_Install", ControlKind::Button, "Sheet", {38, 327, 192, 25},
       "Установить выбранный конфиг", "Корректно установить выбранный конфигурационный файл"},
      {"FP_Uninstall", ControlKind::Button, "Sheet", {236, 327, 192, 25},
       "Удалить имеющийся конфиг", "Удалить имеющийся файл autoexec.cfg"},
  };
  for (const PlacedControl& p : placed) expectPlaced(p);
  EXPECT_TRUE(control<ui::Label>("FP_TopLabel").wordWrap());
  EXPECT_TRUE(description().wordWrap());
  EXPECT_FALSE(control<ui::CheckBox>("FP_CreateBackUp").checked());
  EXPECT_EQ(configSel().items(),
            (std::vector<std::string>{"Brackenhall", "pellmarfps", "pellmarhighfps", "druskhighfps"}));
  // -1 means nothing is chosen, so Install is refused until the user picks a config.
  EXPECT_EQ(configSel().selectedIndex(), -1);
}

TEST_F(FpsTabTest, TheTabKeyGoesFromTheListToTheRemoveButton) {
  std::vector<std::string> order;
  // The sheet's children come in tab order; the labels are no tab stops, while the group box is
  // one.
  for (const auto& child : sheet.children())
    if (child->tabStop()) order.push_back(child->name());
  EXPECT_EQ(order, (std::vector<std::string>{"FP_ConfigSel", "FP_CreateBackUp", "FP_GB_Desc",
                                             "FP_Install", "FP_Uninstall"}));
}

// --- Descriptions ---------------------------------------------------------------------------

TEST(ReadProgramTextFile, EveryLineEndsInCrLfAndNoEmptyLineIsAdded) {
  // bytes is the file as stored, text is what ReadProgramTextFile must return: LF becomes CRLF,
  // CRLF stays, a missing final line end is added, empty lines are kept and an empty file stays
  // empty.
  struct Case {
    const char* bytes;
    const char* text;
  } cases[] = {
      {"", ""},
      {"one\ntwo\n", "one\r\ntwo\r\n"},
      {"one\r\ntwo\r\n", "one\r\ntwo\r\n"},
      {"one\r\ntwo", "one\r\ntwo\r\n"},
      {"one\n\ntwo\n", "one\r\n\r\ntwo\r\n"},
      {"\xE0\xFF\x98\n", "\xE0\xFF\x98\r\n"},  // Windows-1251 bytes pass unchanged
  };
  // A fresh platform for each case; the file sits in C:\Kestrel\, the folder the bare name is read
  // from.
  for (const Case& c : cases) {
    platform::MemoryPlatform platform;
    platform.files.addFile("C:\\Kestrel\\druskhighfps.txt", c.bytes);
    EXPECT_EQ(ReadProgramTextFile(platform.view(), "druskhighfps.txt"), c.text)
        << ::testing::PrintToString(c.bytes);
  }
}

// With no file at all, the platform's FileError propagates instead of an empty text coming back.
TEST(ReadProgramTextFile, AFileThatCannotBeReadRaisesThePlatformsError) {
  platform::MemoryPlatform platform;
  EXPECT_THROW(ReadProgramTextFile(platform.view(), "brackenhall.txt"), platform::FileError);
}

TEST_F(FpsTabTest, ChoosingAConfigShowsItsDescriptionAndAnotherReplacesIt) {
  // Index 2 is pellmarhighfps, whose description had no final line end and gains one.
  configSel().choose(2);
  EXPECT_EQ(description().text(), "Высокий\r\nFPS\r\n");
  configSel().choose(0);
  EXPECT_EQ(description().text(), "Конфиг\r\nBrackenhall\r\n");
  // -1 clears the label and raises no dialog.
  configSel().choose(-1);
  EXPECT_EQ(description().text(), "");
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(FpsTabTest, AMissingDescriptionIsReportedAndTheShownTextStays) {
  configSel().choose(0);
  // The error box carries the system's own text, and the label keeps the previous config's
  // description instead of going blank.
  configSel().choose(3);  // druskhighfps.txt is not there

  EXPECT_EQ(dialogs.shown(),
            (std::vector{ui::errorBox("The system cannot find the file specified.")}));
  EXPECT_EQ(description().text(), "Конфиг\r\nBrackenhall\r\n");
}

// --- Install --------------------------------------------------------------------------------

TEST_F(FpsTabTest, InstallWithoutAConfigOrAnAccountIsRefusedBeforeAnything) {
  platform.files.addFile(kAutoexecPath, "old");
  checkBackUpBox();
  // Both checks come before the backup and the question: the user sees only the refusal, the file
  // stays and no backup folder appears, even with the box ticked.
  click("FP_Install");  // no config chosen
  // A cleared session login stands for no account.
  session.user.clear();
  configSel().choose(0);
  click("FP_Install");  // no account

  EXPECT_EQ(dialogs.shown(), (std::vector{error(kFieldsMissing), error(kFieldsMissing)}));
  EXPECT_EQ(autoexec(), "old");
  EXPECT_FALSE(platform.files.directoryExists(kBackups));
}

TEST_F(FpsTabTest, InstallOverAnExistingAutoexecReplacesItWithTheShippedConfig) {
  platform.files.addFile(kAutoexecPath, "old");
  configSel().choose(0);
  // Drops what choosing the config may have shown, so only the dialogs of the click are compared.
  dialogs.clear();
  dialogs.answer({Answer::Yes});
  click("FP_Install");

  EXPECT_EQ(dialogs.shown(),
            (std::vector{question(MessageKind::Warning, kInstallQuestion), info(kInstalled)}));
  EXPECT_EQ(autoexec(), "// Brackenhall\r\nfps_max 121\r\n");
  EXPECT_FALSE(platform.files.directoryExists(kBackups)) << "no backup unless asked for";
}

// For the install the backup comes before the question. Its name is autoexec.cfg plus day, month,
// year, hour, minute and second without padding: 23, 2, 2010, 23, 16 and 45 give 2322010231645.
TEST_F(FpsTabTest, TheBackupIsTakenBeforeTheQuestionEvenWhenTheAnswerIsNo) {
  platform.files.addFile(kAutoexecPath, "old");
  platform.clock.set({2010, 2, 23, 23, 16, 45});
  configSel().choose(3);
  checkBackUpBox();
  dialogs.clear();
  dialogs.answer({Answer::No});
  click("FP_Install");

  EXPECT_EQ(dialogs.shown(), (std::vector{question(MessageKind::Warning, kInstallQuestion)}));
  EXPECT_EQ(platform.files.contents(kBackups + "autoexec.cfg.2322010231645"), "old");
  EXPECT_EQ(autoexec(), "old");
}

// With nothing to back up, the ticked box creates no backup folder at all.
TEST_F(FpsTabTest, WithoutAnAutoexecThereIsNoBackupThenTheQuestionThenTheCopy) {
  configSel().choose(1);
  checkBackUpBox();
  dialogs.clear();
  dialogs.answer({Answer::Yes});
  click("FP_Install");

  EXPECT_EQ(dialogs.shown(),
            (std::vector{question(MessageKind::Warning, kInstallQuestion), info(kInstalled)}));
  EXPECT_EQ(autoexec(), "fps_max 300\r\n");
  EXPECT_FALSE(platform.files.directoryExists(kBackups));
}

TEST_F(FpsTabTest, ABackupThatFailsStopsTheInstallAndOverwritesNothing) {
  platform.files.addFile(kAutoexecPath, "old");
  // A file at the backup folder's path makes the backup fail; the install stops there, before the
  // question is asked.
  platform.files.addFile("C:\\Kestrel\\BackUps", "a file where the backup folder belongs");
  configSel().choose(0);
  checkBackUpBox();
  dialogs.clear();
  click("FP_Install");

  EXPECT_EQ(dialogs.shown(),
            (std::vector{error("Резервная копия файла «autoexec.cfg» не создана, поэтому файл не "
                               "изменён. Проверьте, что в папку с бэкапами C:\\Kestrel\\BackUps\\ "
                               "можно записывать, и повторите попытку.")}));
  EXPECT_EQ(autoexec(), "old");
}

// Each cause makes the copy fail after the user answered Yes, and all three share the one
// critical-error text.
TEST_F(FpsTabTest, ACopyThatFailsIsReportedAsTheCriticalError) {
  struct Case {
    const char* name;
    std::function<void(FpsRig&)> breakIt;
  } cases[] = {
      {"shipped config missing",
       [](FpsRig& t) { t.platform.files.deleteFile(kProgram + "pellmarfps.cfg"); }},
      {"autoexec.cfg read-only",
       [](FpsRig& t) {
         t.platform.files.addFile(kAutoexecPath, "old", platform::attributes::ReadOnly);
       }},
      {"no game config folder", [](FpsRig& t) { t.session.user = "bob"; }},
  };
  for (const Case& c : cases) {
    FpsRig t;
    c.breakIt(t);
    t.configSel().choose(1);
    t.dialogs.answer({Answer::Yes});
    t.click("FP_Install");
    EXPECT_EQ(t.dialogs.shown(), (std::vector{question(MessageKind::Warning, kInstallQuestion),
                                              error(kInstallFailed)}))
        << c.name;
  }
}

// --- A pack in custom\, whose autoexec.cfg the game runs in place of the installed one -------

const std::string kGame = "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\";

// The warnings shown after a successful install; the packs and files they name are full paths
// under kGame.
std::string shadowedWarning(const std::string& file) {
  return "Внимание! Конфиг установлен, но игра не будет его выполнять: вместо него она загрузит "
         "файл " + file + ". Удалите или переименуйте этот файл, чтобы установленный конфиг "
         "начал действовать.";
}
std::string shadowedByPackWarning(const std::string& pack) {
  return "Внимание! Конфиг установлен, но игра не будет его выполнять: вместо него она загрузит "
         "файл autoexec.cfg из пакета " + pack + ". Удалите этот пакет из папки custom или "
         "перенесите его в другое место, чтобы установленный конфиг начал действовать.";
}
std::string runsOverridesWarning(const std::string& pack, const std::string& overrides) {
  return "Внимание! Конфиг установлен, но не будет действовать, пока установлен пакет " + pack +
         ": игра выполняет autoexec.cfg из этого пакета, а он загружает Ваши настройки из файла " +
         overrides + ", а не установленный конфиг.";
}

// Every case installs pellmarhighfps; any warnings come after the success text, and the config is
// installed whatever the packs hold.
TEST_F(FpsTabTest, AfterTheInstallThePackWhoseAutoexecTheGameRunsIsNamed) {
  using vpk::testing::VpkBytes;
  // A pack autoexec.cfg that runs overrides/autoexec.cfg; such a pack gets the overrides warning,
  // which names the game's cfg\overrides\autoexec.cfg.
  const std::string runsOverrides = "exec comfig/comfig.cfg\r\nexec overrides/autoexec.cfg\r\n";
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // under the game folder, in order
    std::vector<std::string> warnings;
  };
  // The second case shows where an autoexec.cfg does not count: cfg\config.cfg, a pack's root,
  // custom itself and a VPK's root outside cfg/. In the fourth case Aa_pack is expected though
  // zz_mine was added first. A damaged VPK gets its own warning, and the folder after it is still
  // found.
  const Case cases[] = {
      {"no custom folder", {}, {}},
      {"custom content without an autoexec.cfg where the game looks",
       {{"custom\\hud\\cfg\\config.cfg", "exec x\r\n"},
        {"custom\\hud\\autoexec.cfg", "exec x\r\n"},
        {"custom\\autoexec.cfg", "exec x\r\n"},
        {"custom\\sounds.vpk", VpkBytes({{"sound/x.wav", "RIFF"}, {"autoexec.cfg", "exec x"}})}},
       {}},
      {"a folder",
       {{"custom\\hud\\resource\\x.res", "x"}, {"custom\\mine\\cfg\\autoexec.cfg", "exec x\r\n"}},
       {shadowedWarning(kGame + "custom\\mine\\cfg\\autoexec.cfg")}},
      {"several folders: the first the game mounts, not the first listed",
       {{"custom\\zz_mine\\cfg\\autoexec.cfg", "exec x\r\n"},
        {"custom\\hud\\cfg\\config.cfg", "exec x\r\n"},
        {"custom\\Aa_pack\\cfg\\autoexec.cfg", "exec x\r\n"}},
       {shadowedWarning(kGame + "custom\\Aa_pack\\cfg\\autoexec.cfg")}},
      {"a VPK",
       {{"custom\\zz_folder\\cfg\\autoexec.cfg", "exec x\r\n"},
        {"custom\\binds.vpk", VpkBytes({{"cfg/autoexec.cfg", "bind f1 kill\r\n"}})}},
       {shadowedByPackWarning(kGame + "custom\\binds.vpk")}},
      {"a VPK that runs the player's overrides",
       {{"custom\\mastercomfig-base.vpk",
         VpkBytes({{"cfg/autoexec.cfg", runsOverrides}, {"cfg/comfig/comfig.cfg", "fps_max 0"}})}},
       {runsOverridesWarning(kGame + "custom\\mastercomfig-base.vpk",
                             kGame + "cfg\\overrides\\autoexec.cfg")}},
      {"a folder that runs the player's overrides",
       {{"custom\\comfig\\cfg\\autoexec.cfg", runsOverrides}},
       {runsOverridesWarning(kGame + "custom\\comfig", kGame + "cfg\\overrides\\autoexec.cfg")}},
      {"a damaged VPK before a folder",
       {{"custom\\a_broken.vpk", "not a pack at all"},
        {"custom\\b_pack\\cfg\\autoexec.cfg", "exec x\r\n"}},
       {"Пакет " + kGame + "custom\\a_broken.vpk пропущен, файл повреждён: это не пакет VPK.",
        shadowedWarning(kGame + "custom\\b_pack\\cfg\\autoexec.cfg")}},
  };
  for (const Case& c : cases) {
    FpsRig t;
    // The files are added in the listed order, which the several-folders case uses to show that
    // the order of creation does not decide.
    for (const auto& [file, bytes] : c.files) t.platform.files.addFile(kGame + file, bytes);
    t.configSel().choose(2);
    t.dialogs.clear();
    t.dialogs.answer({Answer::Yes});
    t.click("FP_Install");

    std::vector expected{question(MessageKind::Warning, kInstallQuestion), info(kInstalled)};
    for (const std::string& text : c.warnings) expected.push_back(warning(text));
    EXPECT_EQ(t.dialogs.shown(), expected) << c.what;
    EXPECT_EQ(t.autoexec(), "fps_max 500\r\n") << c.what << ": installed all the same";
    // The check only reads the packs: every added file keeps its bytes.
    for (const auto& [file, bytes] : c.files)
      EXPECT_EQ(t.platform.files.contents(kGame + file), bytes) << c.what << ": " << file;
  }
}

TEST_F(FpsTabTest, OnTodaysSteamThePacksOfTheLibrarysGameFolderAreLookedInto) {
  // Today's Steam puts the game in the library folder; the pack under kGame belongs to another
  // game folder and must not be named.
  OnTodaysSteam(*this);
  const std::string game = "D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\";
  platform.files.addFolder(game + "cfg");
  platform.files.addFile(game + "custom\\binds.vpk",
                         vpk::testing::VpkBytes({{"cfg/autoexec.cfg", "bind f1 kill\r\n"}}));
  platform.files.addFile(kGame + "custom\\other\\cfg\\autoexec.cfg", "of another game folder");
  configSel().choose(2);
  dialogs.clear();
  dialogs.answer({Answer::Yes});
  click("FP_Install");
  EXPECT_EQ(dialogs.shown(),
            (std::vector{question(MessageKind::Warning, kInstallQuestion), info(kInstalled),
                         warning(shadowedByPackWarning(game + "custom\\binds.vpk"))}));
  EXPECT_EQ(platform.files.contents(game + "cfg\\autoexec.cfg"), "fps_max 500\r\n");
}

// A failed install shows only the critical error: neither the folder that would win over the
// config nor the broken VPK is reported.
TEST_F(FpsTabTest, AnInstallThatFailedSaysNothingOfThePacks) {
  platform.files.addFile(kGame + "custom\\pack\\cfg\\autoexec.cfg", "exec x\r\n");
  platform.files.addFile(kGame + "custom\\broken.vpk", "not a pack");
  platform.files.deleteFile(kProgram + "pellmarfps.cfg");
  configSel().choose(1);
  dialogs.clear();
  dialogs.answer({Answer::Yes});
  click("FP_Install");
  EXPECT_EQ(dialogs.shown(),
            (std::vector{question(MessageKind::Warning, kInstallQuestion), error(kInstallFailed)}));
}

TEST_F(FpsTabTest, ACustomFolderThatCannotBeListedAfterTheInstallIsAnErrorWithTheSystemsText) {
  platform.files.addFolder(kGame + "custom");
  // Listing custom fails after the copy succeeded, so the success text stands, the system's error
  // text follows it and the config stays installed.
  platform.files.failFile(kGame + "custom", platform::file_operation::List);
  configSel().choose(2);
  dialogs.clear();
  dialogs.answer({Answer::Yes});
  click("FP_Install");
  EXPECT_EQ(dialogs.shown(),
            (std::vector{question(MessageKind::Warning, kInstallQuestion), info(kInstalled),
                         ui::errorBox("Access is denied.")}));
  EXPECT_EQ(autoexec(), "fps_max 500\r\n");
}

// --- Removal --------------------------------------------------------------------------------

TEST_F(FpsTabTest, WithPathTheRemovalDeletesTheFileTheInstallWrote) {
  // Started with -path D:\Steam\, while the registry names C:\Steam\: the install writes under
  // D:\Steam\, and the removal deletes that file, not the user's own under C:\Steam\.
  session.folder = "D:\\Steam\\";
  // The file the install writes under the -path folder.
  const std::string onD = "D:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\autoexec.cfg";
  platform.files.addFolder("D:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg");
  platform.files.addFile(kAutoexecPath, "mine");
  configSel().choose(0);
  dialogs.clear();
  // Yes installs, No declines the first removal and Yes allows the second.
  dialogs.answer({Answer::Yes, Answer::No, Answer::Yes});
  click("FP_Install");
  EXPECT_EQ(platform.files.contents(onD), "// Brackenhall\r\nfps_max 121\r\n");
  click("FP_Uninstall");  // No
  EXPECT_TRUE(platform.files.fileExists(onD));
  click("FP_Uninstall");

  EXPECT_EQ(dialogs.shown(),
            (std::vector{question(MessageKind::Warning, kInstallQuestion), info(kInstalled),
                         question(MessageKind::Confirmation, kUninstallQuestion),
                         question(MessageKind::Confirmation, kUninstallQuestion),
                         info(kUninstalled)}));
  EXPECT_FALSE(platform.files.fileExists(onD));
  // The account's file under the registry's folder is never touched.
  EXPECT_EQ(autoexec(), "mine");
}

// Unlike the install, the removal asks first and backs up only after Yes. The clock {2010, 3, 5,
// 9, 7, 3} gives the suffix 532010973.
TEST_F(FpsTabTest, RemovalWithTheBackupBoxBacksUpFirst) {
  platform.files.addFile(kAutoexecPath, "exec mine\r\n");
  platform.clock.set({2010, 3, 5, 9, 7, 3});
  checkBackUpBox();
  dialogs.answer({Answer::No, Answer::Yes});
  click("FP_Uninstall");
  EXPECT_FALSE(platform.files.directoryExists(kBackups)) << "no backup when the answer is No";
  click("FP_Uninstall");

  EXPECT_EQ(dialogs.shown(), (std::vector{question(MessageKind::Confirmation, kUninstallQuestion),
                                          question(MessageKind::Confirmation, kUninstallQuestion),
                                          info(kUninstalled)}));
  EXPECT_EQ(platform.files.contents(kBackups + "autoexec.cfg.532010973"), "exec mine\r\n");
  EXPECT_FALSE(platform.files.fileExists(kAutoexecPath));
}

TEST_F(FpsTabTest, RemovalWhoseBackupFailedDeletesNothing) {
  platform.files.addFile(kAutoexecPath, "exec mine\r\n");
  // A file where the backup folder belongs: the question comes first, then the backup fails and
  // autoexec.cfg is kept.
  platform.files.addFile("C:\\Kestrel\\BackUps", "a file where the backup folder belongs");
  checkBackUpBox();
  dialogs.answer({Answer::Yes});
  click("FP_Uninstall");

  EXPECT_EQ(dialogs.shown(),
            (std::vector{question(MessageKind::Confirmation, kUninstallQuestion),
                         error("Резервная копия файла «autoexec.cfg» не создана, поэтому он не "
                               "удалён. Проверьте, что в папку с бэкапами C:\\Kestrel\\BackUps\\ "
                               "можно записывать, и повторите попытку.")}));
  EXPECT_EQ(autoexec(), "exec mine\r\n");
}

// The error says what to do about the cause.
TEST_F(FpsTabTest, AnAutoexecThatCannotBeDeletedIsAnErrorThatSaysWhatToDo) {
  // Each case makes the delete fail in a different way and expects the text for that cause, which
  // says what the user should do.
  const struct {
    const char* why;
    std::function<void(platform::MemoryFileSystem&)> refuse;
    std::string text;
  } cases[] = {
      {"read-only",
       [](auto& f) { f.setAttributes(kAutoexecPath, platform::attributes::ReadOnly); },
       "Не удалось удалить файл " + kAutoexecPath +
           ": он только для чтения. Снимите с него атрибут «Только чтение» и повторите попытку."},
      {"rights", [](auto& f) { f.failFile(kAutoexecPath, platform::file_operation::Delete); },
       "Не удалось удалить файл " + kAutoexecPath +
           ". Закройте игру, затем запустите Kestrel от имени администратора и повторите попытку."},
      {"held open", [](auto& f) { f.holdOpen(kAutoexecPath); },
       "Не удалось удалить файл " + kAutoexecPath +
           ": он открыт в другой программе. Закройте её и повторите попытку."},
  };
  for (const auto& c : cases) {
    // All cases share one fixture, so the previous case's failures are cleared and the file is
    // added again.
    platform.files.clearFailures();
    platform.files.addFile(kAutoexecPath, "exec mine\r\n");
    c.refuse(platform.files);
    dialogs.clear();
    dialogs.answer({Answer::Yes});
    click("FP_Uninstall");

    EXPECT_EQ(dialogs.shown(), (std::vector{question(MessageKind::Confirmation, kUninstallQuestion),
                                            error(c.text)}))
        << c.why;
    EXPECT_EQ(autoexec(), "exec mine\r\n") << c.why;
    // Drops the read-only attribute that the first case set, so it does not carry into the next
    // case.
    platform.files.setAttributes(kAutoexecPath, platform::attributes::Archive);
  }
}

TEST_F(FpsTabTest, RemovalOfNothingSaysNothing) {
  // With no autoexec.cfg, nothing follows the Yes: neither a success text nor an error.
  dialogs.answer({Answer::Yes});
  click("FP_Uninstall");
  EXPECT_EQ(dialogs.shown(), (std::vector{question(MessageKind::Confirmation, kUninstallQuestion)}));
}

// No Steam key ("NOTINSTALLED"), a key without a folder ("\\") and a bare -path ("") name no
// place: paths composed on them would land in the working folder or at the drive's root, where
// someone's file may lie.
constexpr const char* kUnusableSteamFolders[] = {"NOTINSTALLED", "\\", ""};
// Shown as a warning, and only by the removal; the install shows kInstallFailed instead.
constexpr char kSteamNotFound[] =
    "Не найдена папка Steam, поэтому файлы из неё не удалены. Запустите Steam (он запишет свою "
    "папку в реестр) и повторите попытку.";

TEST_F(FpsTabTest, WithoutAUsableSteamFolderTheRemovalDeletesNothingAndSaysSteamWasNotFound) {
  for (const char* folder : kUnusableSteamFolders) {
    FpsRig t;
    t.session.folder = folder;
    t.platform.files.setWorkingFolder("C:\\Work\\");
    // The stray file lies where a path built on the unusable folder would land: "\\" leads to the
    // root of C:, the others to the working folder, so NOTINSTALLED gives
    // C:\Work\NOTINSTALLEDsteamapps\... and "" gives C:\Work\steamapps\...
    const std::string stray = std::string(folder == std::string("\\") ? "C:\\" : "C:\\Work\\") +
                              folder + "steamapps\\alice\\team fortress 2\\tf\\cfg\\autoexec.cfg";
    t.platform.files.addFile(stray, "someone's");
    t.dialogs.answer({Answer::Yes});
    t.click("FP_Uninstall");

    EXPECT_EQ(t.dialogs.shown(), (std::vector{question(MessageKind::Confirmation, kUninstallQuestion),
                                              warning(kSteamNotFound)}))
        << "Steam folder \"" << folder << "\"";
    // The stray file must survive the removal.
    EXPECT_TRUE(t.platform.files.fileExists(stray)) << stray;
  }
}

// Unlike the removal, the install fails with no question and no backup, even with the box ticked.
TEST_F(FpsTabTest, WithoutAUsableSteamFolderTheInstallFailsBeforeAnything) {
  for (const char* folder : kUnusableSteamFolders) {
    FpsRig t;
    t.session.folder = folder;
    t.platform.files.setWorkingFolder("C:\\Work\\");
    const std::string stray = std::string(folder == std::string("\\") ? "C:\\" : "C:\\Work\\") +
                              folder + "steamapps\\alice\\team fortress 2\\tf\\cfg\\";
    t.platform.files.addFolder(stray);
    t.configSel().choose(0);
    t.checkBackUpBox();
    t.dialogs.clear();
    t.dialogs.answer({Answer::Yes});
    t.click("FP_Install");

    EXPECT_EQ(t.dialogs.shown(), (std::vector{error(kInstallFailed)}))
        << "Steam folder \"" << folder << "\"";
    // No autoexec.cfg appears in the folder that a path built on the unusable folder points at.
    EXPECT_FALSE(t.platform.files.fileExists(stray + "autoexec.cfg")) << stray;
  }
}

}  // namespace
}  // namespace kestrel::fps::testing
