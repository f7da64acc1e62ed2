// The group "Удалить:": its buttons, and what a click on each deletes and reports.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "kestrel/keyvalues/tests/steam_shaped_files.h"
#include "kestrel/repair/messages.h"
#include "kestrel/repair/tests/repair_fixture.h"

namespace kestrel::repair {
namespace {

using platform::attributes::Archive;
using platform::attributes::ReadOnly;
using ui::Answer;
using ui::MessageButtons;
using ui::MessageKind;
using Records = std::vector<ui::DialogRecord>;

// The game folder under the old per-account layout for the fixture's default login. inGame
// concatenates onto it directly, so it must keep its trailing backslash.
constexpr char kGame[] = "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\";

// One row per category button: its expected caption, hint and top edge, a file the category
// deletes, a neighbour in the same folder that must stay, and its two dialog texts.
struct Category {
  const char* button;
  const char* caption;
  const char* hint;
  int top;
  const char* folder;   // under the game folder
  const char* matching;  // a file the category deletes
  const char* other;     // a file beside it that stays
  const char* confirmation;
  const char* success;
};

// Listed in creation order, which the layout test checks index by index. `top` steps by 31 from 28
// (28, 59, …, 245). Some matching names use upper-case extensions (".BSP", ".NAV") so that a
// case-sensitive match would fail.
const Category kCategories[] = {
    {"PS_RemCustMaps", "Кастомные карты", "Удалить все скачанные нестандартные карты", 28,
     "maps\\", "koth_x.BSP", "koth_x.nav",
     "Вы уверены, что хотите удалить все нестандартные карты? В следующий раз при заходе на сервер с такой картой, Вам придётся её скачать заново.",
     "Все нестандартные карты были успешно удалены!"},
    {"PS_RemDnlCache", "Кэш загрузок", "Удалить кэш загрузок", 59,
     "downloads\\", "12345.dat", "12345.dat.tmp",
     "Вы уверены, что хотите удалить кэш загрузок?",
     "Содержимое кэша было успешно удалено!"},
    {"PS_RemOldSpray", "Кэш спреев", "Удалить все скачанные и кэшированные спреи", 90,
     "materials\\temp\\", "spray.vtf", "spray.vmt",
     "Вы уверены, что хотите удалить кэш спреев?",
     "Содержимое кэша было успешно удалено!"},
    {"PS_RemOldCfgs", "Все конфиги",
     "Удалить все файлы конфигурации TF2 и восстановить стандартные", 121,
     "cfg\\", "valve.rc", "notes",
     "Вы уверены, что хотите удалить все файлы конфигурации?",
     "Все файлы конфигурации были успешно удалены!"},
    {"PS_RemGraphCache", "Графический кэш",
     "Очистить графический кэш, сгенерированный нестандартными картами", 152,
     "maps\\graphs\\", "cp_a.ain", "README",
     "Вы уверены, что хотите удалить графический кэш?",
     "Содержимое кэша было успешно удалено!"},
    {"PS_RemSoundCache", "Звуковой кэш", "Удалить звуковой кэш если он оказался повреждён", 183,
     "maps\\soundcache\\", "_master.cache", "manifest",
     "Вы уверены, что хотите удалить звуковой кэш?",
     "Содержимое кэша было успешно удалено!"},
    {"PS_RemNavFiles", "Навигацию ботов",
     "Удалить ненужные nav-файлы ботов, скачанные с серверов, либо сгенерированные самостоятельно",
     214, "maps\\", "cp_a.NAV", "cp_a.bsp",
     "Вы уверены, что хотите удалить файлы навигации ботов (nav-файлы)?",
     "Файлы навигации ботов были успешно удалены!"},
    {"PS_RemScreenShots", "Все скриншоты",
     "Удалить все файлы скриншотов (освободит много места на диске)", 245,
     "screenshots\\", "cp_a0001.jpg", "thumbs",
     "Вы уверены, что хотите удалить все сохранённые скриншоты?",
     "Все скриншоты были успешно удалены!"},
};

// The expected record of a confirmation: a question with Yes and No buttons.
ui::DialogRecord question(const char* text) {
  return ui::message(MessageKind::Confirmation, MessageButtons::YesNo, text);
}
// The expected record of a success note with only an OK button.
ui::DialogRecord info(const char* text) {
  return ui::message(MessageKind::Information, MessageButtons::Ok, text);
}

class CacheRemovalTest : public testing_support::RepairTest {
 protected:
  // Plain concatenation, so `relative` must not start with a backslash.
  std::string inGame(const std::string& relative) const { return kGame + relative; }
  void click(const char* button) { control<ui::Button>(button).click(); }
};

// The group box must hold exactly the eight category buttons. Each must be 121×25 at left 16 and
// its row's top, with its hint shown, and must be enabled and a tab stop.
TEST_F(CacheRemovalTest, EightButtonsInTheirOrderPlacesAndHints) {
  auto& group = control<ui::GroupBox>("TFRemove");
  EXPECT_EQ(group.text(), "Удалить:");
  EXPECT_EQ(group.bounds(), (ui::Rect{319, 3, 151, 294}));
  ASSERT_EQ(group.children().size(), std::size(kCategories));
  for (size_t i = 0; i < std::size(kCategories); ++i) {
    const Category& c = kCategories[i];
    const ui::Control& button = *group.children()[i];  // creation order is the tab order
    EXPECT_EQ(button.kind(), ui::ControlKind::Button) << c.button;
    EXPECT_EQ(button.name(), c.button);
    EXPECT_EQ(button.text(), c.caption) << c.button;
    EXPECT_EQ(button.hint(), c.hint) << c.button;
    EXPECT_TRUE(button.showHint()) << c.button;
    EXPECT_TRUE(button.tabStop()) << c.button;
    EXPECT_TRUE(button.enabled()) << c.button;
    EXPECT_EQ(button.bounds(), (ui::Rect{16, c.top, 121, 25})) << c.button;
  }
}

class EachCategory : public CacheRemovalTest, public ::testing::WithParamInterface<Category> {};

// First a No, after which the matching file must still be there. Then a Yes: only the matching
// file goes, while its neighbour and the same relative file under another root both stay. This
// shows the category acts only under the resolved game folder.
TEST_P(EachCategory, NoKeepsEverythingYesDeletesTheCategoryAndReportsSuccess) {
  const Category& c = GetParam();
  const std::string folder = inGame(c.folder);
  platform.files.addFile(folder + c.matching, "data");
  platform.files.addFile(folder + c.other, "data");
  // The same name under the -path folder, which cache removal never uses.
  const std::string elsewhere =
      "C:\\Elsewhere\\steamapps\\alice\\team fortress 2\\tf\\" + std::string(c.folder) + c.matching;
  platform.files.addFile(elsewhere, "data");

  // The queued No answers the confirmation of the first click.
  dialogs.answer({Answer::No});
  click(c.button);
  EXPECT_EQ(dialogs.shown(), Records{question(c.confirmation)});
  EXPECT_TRUE(platform.files.fileExists(folder + c.matching));

  // Clears the recorded dialogs, so the second expectation sees only what this click showed.
  dialogs.clear();
  dialogs.answer({Answer::Yes});
  click(c.button);
  EXPECT_EQ(dialogs.shown(), (Records{question(c.confirmation), info(c.success)}));
  EXPECT_FALSE(platform.files.fileExists(folder + c.matching));
  EXPECT_TRUE(platform.files.fileExists(folder + c.other));
  EXPECT_TRUE(platform.files.fileExists(elsewhere));
}

// A category's folder that is not there holds nothing left undone.
TEST_P(EachCategory, AMissingCategoryFolderIsNothingLeftUndone) {
  const Category& c = GetParam();
  // Only the game folder exists, none of the category folders under it. A missing category folder
  // must count as nothing left, so the click still ends in the success note.
  platform.files.addFolder(kGame);
  dialogs.answer({Answer::Yes});
  click(c.button);
  EXPECT_EQ(dialogs.shown(), (Records{question(c.confirmation), info(c.success)}));
}

// A game folder that is not there is the wrong account or installation: said before asking,
// and no success after.
TEST_P(EachCategory, AMissingGameFolderIsAWarningInPlaceOfTheQuestion) {
  const Category& c = GetParam();
  // The account folder exists, but not the game folder under it. The warning therefore replaces
  // the confirmation, and no answer is queued because nothing is asked.
  platform.files.addFolder("C:\\Steam\\steamapps\\alice");
  click(c.button);
  EXPECT_EQ(dialogs.shown(),
            (Records{ui::message(MessageKind::Warning, MessageButtons::Ok,
                                 "Папка игры C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\ не "
                                 "найдена, поэтому ничего не удалено. Проверьте, что в списке выбран "
                                 "Ваш логин, и повторите попытку.")}));
}

// Each instance is named after its button, which contains only letters and underscores and so
// makes a valid test name.
INSTANTIATE_TEST_SUITE_P(Categories, EachCategory, ::testing::ValuesIn(kCategories),
                         [](const auto& info) { return std::string(info.param.button); });

// Of the four ordinary files, only notes has no dot, and it stays. The read-only mine.cfg also
// stays and is the only file counted as left.
TEST_F(CacheRemovalTest, AllConfigsLeavesNotesAndTheReadOnlyFileAndSaysSo) {
  for (const char* name : {"autoexec.cfg", "config.cfg", "valve.rc", "notes"})
    platform.files.addFile(inGame("cfg\\") + name, "data");
  // Archive | ReadOnly makes the deletion fail with the read-only kind. The warning therefore uses
  // the singular pronoun and, without closeSteam, only asks the user to clear the attribute.
  platform.files.addFile(inGame("cfg\\mine.cfg"), "data", Archive | ReadOnly);

  dialogs.answer({Answer::Yes});
  click("PS_RemOldCfgs");

  // A single leftover line, so CacheReport puts the step after a space on the same line rather
  // than below it.
  EXPECT_EQ(dialogs.shown(),
            (Records{question("Вы уверены, что хотите удалить все файлы конфигурации?"),
                     ui::message(MessageKind::Warning, MessageButtons::Ok,
                                 "Не удалось удалить 1 файл из папки C:\\Steam\\steamapps\\alice\\team "
                                 "fortress 2\\tf\\cfg\\: он только для чтения. Снимите атрибут «Только "
                                 "чтение» и повторите попытку.")}));
  for (const char* gone : {"autoexec.cfg", "config.cfg", "valve.rc"})
    EXPECT_FALSE(platform.files.fileExists(inGame("cfg\\") + gone)) << gone;
  EXPECT_TRUE(platform.files.fileExists(inGame("cfg\\notes")));
  EXPECT_TRUE(platform.files.fileExists(inGame("cfg\\mine.cfg")));
}

// The expected warning when the registry gives no usable Steam folder.
constexpr char kSteamNotFound[] =
    "Не найдена папка Steam, поэтому файлы из неё не удалены. Запустите Steam (он запишет свою "
    "папку в реестр) и повторите попытку.";

// A missing or relative folder from the registry must stop the click before the question, and no
// file anywhere may be deleted.
TEST_F(CacheRemovalTest, WithoutAUsableRegistryFolderNothingAnywhereIsTouchedAndSteamIsNotFound) {
  // Paths composed on these would lie under the working folder or at the root of its drive.
  struct Case {
    const char* why;
    std::function<void()> registry;
  };
  // Each case breaks the registry in a different way. The fixture is not rebuilt inside the loop,
  // so each change lands on top of the previous ones.
  const Case cases[] = {
      {"no Steam key",
       [&] {
         platform.registry.deleteKeyTree(platform::RegistryRoot::LocalMachine, "Software\\Valve");
       }},
      {"a key without InstallPath",
       [&] {
         platform.registry.deleteKeyTree(platform::RegistryRoot::LocalMachine,
                                         "Software\\Valve\\Steam");
         platform.registry.setValue(platform::RegistryRoot::LocalMachine,
                                    "Software\\Valve\\Steam", "Language",
                                    platform::RegistryValueType::String, "russian");
       }},
      {"an empty InstallPath", [&] { setInstallPath(""); }},
      {"a relative InstallPath", [&] { setInstallPath("Steam"); }},
  };
  // Files that a path composed from a missing, empty or relative folder could reach: under the
  // real folder, under another root, at the drive's root, under the working folder with text glued
  // directly before steamapps, and under the working folder's Steam.
  const std::vector<std::string> bait = {
      inGame("maps\\cp_a.bsp"),
      "C:\\Elsewhere\\steamapps\\alice\\team fortress 2\\tf\\maps\\cp_a.bsp",
      "C:\\steamapps\\alice\\team fortress 2\\tf\\maps\\cp_a.bsp",
      "C:\\Work\\NOTINSTALLEDsteamapps\\alice\\team fortress 2\\tf\\maps\\cp_a.bsp",
      "C:\\Work\\Steam\\steamapps\\alice\\team fortress 2\\tf\\maps\\cp_a.bsp",
  };
  // A known working folder makes the relative-path bait under it meaningful.
  platform.files.setWorkingFolder("C:\\Work\\");
  for (const Case& c : cases) {
    // Re-added every round, so each case starts with all the bait present.
    for (const std::string& path : bait) platform.files.addFile(path, "data");
    c.registry();
    dialogs.clear();
    dialogs.answer({Answer::Yes});
    // Only the warning must appear, so the queued Yes is never used.
    click("PS_RemCustMaps");

    EXPECT_EQ(dialogs.shown(), (Records{ui::message(MessageKind::Warning, MessageButtons::Ok,
                                                    kSteamNotFound)}))
        << c.why;
    for (const std::string& path : bait) EXPECT_TRUE(platform.files.fileExists(path)) << c.why;
  }
}

// Never success: a warning that says what to do about the cause, as administrator where the
// user's rights refused the folder.
TEST_F(CacheRemovalTest, AFolderThatCannotBeListedIsAWarningThatSaysWhatToDo) {
  // The shared opening of both expected warnings. The cases differ only in whether the
  // administrator clause follows.
  const std::string what =
      "Не удалось открыть папку C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\, поэтому "
      "файлы из неё не удалены. Закройте Steam и игру, затем ";
  // Per case, a way the cfg folder refuses to be listed and the warning expected for it. A rights
  // refusal adds the administrator clause; a folder held open does not.
  const struct {
    const char* why;
    std::function<void()> refuse;
    std::string text;
  } cases[] = {
      {"rights", [&] { platform.files.failFile(inGame("cfg\\"), platform::file_operation::List); },
       what + "запустите Kestrel от имени администратора и повторите попытку."},
      {"held open", [&] { platform.files.holdOpen(inGame("cfg\\")); }, what + "повторите попытку."},
  };
  platform.files.addFile(inGame("cfg\\autoexec.cfg"), "data");
  for (const auto& c : cases) {
    // Clears the previous case's refusal so that each refusal acts alone.
    platform.files.clearFailures();
    c.refuse();
    dialogs.clear();
    dialogs.answer({Answer::Yes});
    click("PS_RemOldCfgs");

    EXPECT_EQ(dialogs.shown(),
              (Records{question("Вы уверены, что хотите удалить все файлы конфигурации?"),
                       ui::message(MessageKind::Warning, MessageButtons::Ok, c.text)}))
        << c.why;
    // Nothing is deleted from a folder that could not be listed.
    EXPECT_TRUE(platform.files.fileExists(inGame("cfg\\autoexec.cfg"))) << c.why;
  }
}

// Files another program holds open, refused by the user's rights, or read-only: the warning
// counts them and says what to do.
TEST_F(CacheRemovalTest, FilesThatStayAreCountedWithWhatToDo) {
  const std::string maps = inGame("maps\\");
  for (const char* name : {"a.bsp", "b.bsp", "c.bsp", "d.bsp"}) platform.files.addFile(maps + name, "d");
  // The first click leaves a.bsp and b.bsp, which are held open, and deletes c.bsp and d.bsp. That
  // gives "2 файла" and only the close-Steam step.
  platform.files.holdOpen(maps + "a.bsp");
  platform.files.holdOpen(maps + "b.bsp");
  // One Yes for each of the two clicks, used in order.
  dialogs.answer({Answer::Yes, Answer::Yes});
  click("PS_RemCustMaps");
  // For the second round, c.bsp is added back with its deletion refused and e.bsp is added
  // read-only. Four files stay (a, b, c, e), one of them read-only, so the step carries all three
  // clauses.
  platform.files.addFile(maps + "c.bsp", "d");
  platform.files.failFile(maps + "c.bsp", platform::file_operation::Delete);
  platform.files.addFile(maps + "e.bsp", "d", Archive | ReadOnly);
  click("PS_RemCustMaps");

  const std::string question = "Вы уверены, что хотите удалить все нестандартные карты? В следующий раз "
                               "при заходе на сервер с такой картой, Вам придётся её скачать заново.";
  // The dialogs are not cleared between the clicks, so both rounds' texts appear here in order.
  EXPECT_EQ(dialogs.texts(),
            (std::vector<std::string>{
                question,
                "Не удалось удалить 2 файла из папки " + maps +
                    ". Закройте Steam и игру, затем повторите попытку.",
                question,
                "Не удалось удалить 4 файла из папки " + maps +
                    ", из них только для чтения: 1. Закройте Steam и игру, снимите атрибут «Только "
                    "чтение», затем запустите Kestrel от имени администратора и повторите "
                    "попытку."}));
  // d.bsp went in the first round and is not added back.
  EXPECT_FALSE(platform.files.fileExists(maps + "d.bsp"));
}

TEST_F(CacheRemovalTest, TheAccountIsReadWhenTheButtonIsClicked) {
  platform.files.addFile("C:\\Steam\\steamapps\\bob\\team fortress 2\\tf\\maps\\bob.nav", "d");
  platform.files.addFile(inGame("maps\\alice.nav"), "d");
  // The login changes after the tab is built, so the game folder must come from the session when
  // the button is clicked.
  session.login = "bob";

  dialogs.answer({Answer::Yes});
  click("PS_RemNavFiles");

  EXPECT_FALSE(platform.files.fileExists("C:\\Steam\\steamapps\\bob\\team fortress 2\\tf\\maps\\bob.nav"));
  EXPECT_TRUE(platform.files.fileExists(inGame("maps\\alice.nav")));
}

// Today's Steam in the registry's folder, the game in the second library D:\SteamLibrary.
class TodaysCacheRemoval : public CacheRemovalTest {
 protected:
  // Sets up the newer layout. The login and library files lie under the registry's Steam folder,
  // the game's manifest lies in a second library, and the list of the game's own cfg files is
  // placed beside the program.
  TodaysCacheRemoval() {
    platform.files.addFile("C:\\Steam\\config\\loginusers.vdf", keyvalues::testing::kLoginUsers);
    platform.files.addFile("C:\\Steam\\config\\libraryfolders.vdf", keyvalues::testing::kLibraryFoldersNew);
    platform.files.addFile(std::string(kLibrary) + "steamapps\\appmanifest_440.acf",
                           keyvalues::testing::kAppManifest440);
    session.login = "alice_tf";
    testing_support::ShipGameCfgList(platform);
  }
  static constexpr char kLibrary[] = "D:\\SteamLibrary\\";
  // Today's tf folder inside that second library, with its trailing backslash for plain
  // concatenation.
  static constexpr char kTf[] = "D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\";
};

struct TodaysCategory {
  const char* button;
  std::vector<const char*> deleted;  // under today's tf\ folder
  std::vector<const char*> kept;
};

class TodaysEachCategory : public TodaysCacheRemoval,
                           public ::testing::WithParamInterface<TodaysCategory> {};

TEST_P(TodaysEachCategory, ActsWhereTodaysGameKeepsTheFilesAndNeverOnItsOwn) {
  const TodaysCategory& c = GetParam();
  const std::string tf = kTf;
  for (const char* name : c.deleted) platform.files.addFile(tf + name, "data");
  for (const char* name : c.kept) platform.files.addFile(tf + name, "data");
  // Looks up the category's dialog texts by button name, so the expectations come from the shared
  // table.
  const Category* row = nullptr;
  for (const Category& k : kCategories)
    if (std::string(k.button) == c.button) row = &k;
  ASSERT_NE(row, nullptr);

  dialogs.answer({Answer::Yes});
  click(c.button);
  EXPECT_EQ(dialogs.shown(), (Records{question(row->confirmation), info(row->success)}));
  for (const char* name : c.deleted) EXPECT_FALSE(platform.files.fileExists(tf + name)) << name;
  for (const char* name : c.kept) EXPECT_TRUE(platform.files.fileExists(tf + name)) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Categories, TodaysEachCategory,
    ::testing::Values(
        TodaysCategory{"PS_RemCustMaps",
                       {"download\\maps\\cp_orange.bsp", "download\\maps\\cp_orange.nav", "download\\maps\\KOTH_X.BSP"},
                       {"maps\\ctf_2fort.bsp", "maps\\pl_upward.bsp", "maps\\cp_orange.nav",
                        "download\\readme.txt", "download\\maps\\cp_orange.bsp.bz2"}},
        TodaysCategory{"PS_RemDnlCache",
                       {"download\\user_custom\\ab\\ab12cd34.dat", "download\\user_custom\\0f\\0f000001.dat"},
                       {"download\\readme.txt", "download\\user_custom\\ab\\note.txt", "downloads\\x.dat",
                        "download\\maps\\cp_orange.bsp"}},
        TodaysCategory{"PS_RemNavFiles",
                       {"maps\\cp_mine.nav", "download\\maps\\cp_orange.nav"},
                       {"maps\\ctf_2fort.bsp", "download\\maps\\cp_orange.bsp"}},
        TodaysCategory{"PS_RemOldSpray", {"materials\\temp\\1a2b3c4d.vtf"}, {"download\\user_custom\\ab\\ab12cd34.dat"}},
        TodaysCategory{"PS_RemGraphCache", {"maps\\graphs\\cp_mine.ain"}, {"maps\\ctf_2fort.bsp"}},
        TodaysCategory{"PS_RemSoundCache", {"maps\\soundcache\\_master.cache"}, {"sound\\sound.cache"}},
        TodaysCategory{"PS_RemScreenShots", {"screenshots\\ctf_2fort0000.jpg"}, {"maps\\ctf_2fort.bsp"}},
        // The game ships files of its own there today; they stay, in any letter case.
        TodaysCategory{"PS_RemOldCfgs",
                       {"cfg\\autoexec.cfg", "cfg\\config.cfg", "cfg\\scout.cfg", "cfg\\listenserver.cfg",
                        "cfg\\mapcycle_mine.txt", "cfg\\server_custom.cfg.bak"},
                       {"cfg\\notes", "cfg\\config_default.cfg", "cfg\\Mapcycle_Default.txt",
                        "cfg\\server_custom.cfg", "cfg\\trusted_keys_base.txt", "cfg\\360controller-linux.cfg",
                        "cfg\\vscript_convar_allowlist.txt", "cfg\\motd_default.txt", "cfg\\mtp.cfg"}}),
    [](const auto& info) { return std::string(info.param.button); });

// Without the list of the game's own cfg files, the click stops with an error before any question.
// Both the user's autoexec.cfg and the shipped config_default.cfg stay, because one cannot be told
// from the other.
TEST_F(TodaysCacheRemoval, WithoutTheListOfTheGamesOwnFilesNoConfigIsDeleted) {
  // Removes the list that ShipGameCfgList placed beside the program.
  platform.files.deleteFile("C:\\Kestrel\\game_cfg_files.txt");
  platform.files.addFile(std::string(kTf) + "cfg\\autoexec.cfg", "d");
  platform.files.addFile(std::string(kTf) + "cfg\\config_default.cfg", "d");
  click("PS_RemOldCfgs");
  EXPECT_EQ(dialogs.shown(),
            (Records{ui::message(MessageKind::Error, MessageButtons::Ok,
                                 "Конфиги не удалены: не удалось прочитать список файлов самой игры "
                                 "«game_cfg_files.txt», без которого их не отличить от Ваших. "
                                 "Переустановите Kestrel и повторите попытку.")}));
  EXPECT_TRUE(platform.files.fileExists(std::string(kTf) + "cfg\\autoexec.cfg"));
  EXPECT_TRUE(platform.files.fileExists(std::string(kTf) + "cfg\\config_default.cfg"));
}

// What the game ships loose in tf\cfg\ today, as shipped beside the program.
TEST(GameCfgList, NamesTheSixtyFourFilesTheGameShips) {
  // Trailing CRs are dropped, and blank lines and lines starting with "//" are skipped, so only
  // the names are compared.
  std::vector<std::string> names;
  std::istringstream in(testing_support::ShippedFile("game_cfg_files.txt"));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.rfind("//", 0) != 0) names.push_back(line);
  }
  // Sixty-four names, all in lower case. The cfg case above shows that a differently cased file on
  // disk still matches them.
  EXPECT_EQ(names, (std::vector<std::string>{
      "360controller-linux.cfg", "360controller.cfg", "chapter1.cfg", "chapter2.cfg", "chapter3.cfg",
      "config_default.cfg", "mapcycle_beta_asteroid.txt", "mapcycle_beta_cactus_canyon.txt",
      "mapcycle_beta_mannpower.txt", "mapcycle_default.txt", "mapcycle_doomsday_event_247.txt",
      "mapcycle_featured_maps.txt", "mapcycle_halloween.txt", "mapcycle_halloween_event_247.txt",
      "mapcycle_hightower_event_247.txt", "mapcycle_invasion_maps.txt", "mapcycle_ladder.txt",
      "mapcycle_lakeside_event_247.txt", "mapcycle_mannpower.txt", "mapcycle_quickplay_arena.txt",
      "mapcycle_quickplay_attackdefense.txt", "mapcycle_quickplay_cp.txt", "mapcycle_quickplay_ctf.txt",
      "mapcycle_quickplay_koth.txt", "mapcycle_quickplay_misc.txt", "mapcycle_quickplay_passtime.txt",
      "mapcycle_quickplay_payload.txt", "mapcycle_quickplay_payloadrace.txt", "motd_default.txt",
      "motd_text_default.txt", "mtp.cfg", "pure_server_full.txt", "pure_server_minimal.txt",
      "pure_server_whitelist_example.txt", "replay_example.cfg", "server_247_mannpower.cfg",
      "server_247_rounds.cfg", "server_bootcamp.cfg", "server_casual.cfg",
      "server_casual_max_rounds_win_conditions.cfg", "server_casual_max_rounds_win_conditions_custom.cfg",
      "server_casual_max_rounds_win_conditions_mannpower.cfg", "server_casual_rounds_win_conditions.cfg",
      "server_casual_stopwatch_win_conditions.cfg", "server_competitive.cfg",
      "server_competitive_max_rounds_win_conditions.cfg",
      "server_competitive_max_rounds_win_conditions_high_skill.cfg",
      "server_competitive_rounds_win_conditions.cfg",
      "server_competitive_rounds_win_conditions_high_skill.cfg",
      "server_competitive_stopwatch_win_conditions.cfg",
      "server_competitive_stopwatch_win_conditions_high_skill.cfg", "server_custom.cfg",
      "server_limited_rounds.cfg", "server_limited_time.cfg", "server_mannup.cfg",
      "server_matchmaking_base.cfg", "server_mvm.cfg", "server_net_chan_extend.cfg",
      "sfm_defaultanimationgroups.txt", "sourcevr_tf.cfg", "trusted_keys_base.txt",
      "trusted_keys_example.txt", "undo360controller.cfg", "vscript_convar_allowlist.txt"}));
}

// When the account's old-layout folder exists under the registry's Steam folder, the click acts
// there. Today's download\maps\cp_b.bsp stays.
TEST_F(TodaysCacheRemoval, AnOldLayoutFolderOfTheAccountKeepsThePartsPaths) {
  platform.files.addFile("C:\\Steam\\steamapps\\alice_tf\\team fortress 2\\tf\\maps\\cp_a.bsp", "d");
  platform.files.addFile(std::string(kTf) + "download\\maps\\cp_b.bsp", "d");
  dialogs.answer({Answer::Yes});
  click("PS_RemCustMaps");
  EXPECT_FALSE(platform.files.fileExists("C:\\Steam\\steamapps\\alice_tf\\team fortress 2\\tf\\maps\\cp_a.bsp"));
  EXPECT_TRUE(platform.files.fileExists(std::string(kTf) + "download\\maps\\cp_b.bsp"));
}

TEST_F(TodaysCacheRemoval, AGameInNoLibraryIsAWarningInPlaceOfTheQuestionAndNothingGoes) {
  // With the manifest gone, no library holds the game. A warning replaces the question, and only
  // its opening words are checked.
  platform.files.deleteFile(std::string(kLibrary) + "steamapps\\appmanifest_440.acf");
  platform.files.addFile(std::string(kTf) + "download\\maps\\cp_b.bsp", "d");
  click("PS_RemCustMaps");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].kind, MessageKind::Warning);
  EXPECT_EQ(dialogs.shown()[0].text.rfind("Игра Team Fortress 2 не найдена", 0), 0u);
  EXPECT_TRUE(platform.files.fileExists(std::string(kTf) + "download\\maps\\cp_b.bsp"));
}

TEST_F(TodaysCacheRemoval, AFolderThatCannotBeListedIsReportedAndTheOthersStillGo) {
  // Downloaded sprays lie one level down, in a folder per two hex digits: both levels are
  // listed, and a refusal at either is named.
  const std::string custom = std::string(kTf) + "download\\user_custom\\";
  platform.files.addFile(custom + "ab\\ab12cd34.dat", "d");
  platform.files.addFile(custom + "0f\\0f000001.dat", "d");
  platform.files.failFile(custom + "ab\\", platform::file_operation::List);

  dialogs.answer({Answer::Yes});
  click("PS_RemDnlCache");
  EXPECT_EQ(dialogs.shown(),
            (Records{question("Вы уверены, что хотите удалить кэш загрузок?"),
                     ui::message(MessageKind::Warning, MessageButtons::Ok,
                                 "Не удалось открыть папку D:\\SteamLibrary\\steamapps\\common\\Team "
                                 "Fortress 2\\tf\\download\\user_custom\\ab\\, поэтому файлы из неё не "
                                 "удалены. Закройте Steam и игру, затем запустите Kestrel от имени "
                                 "администратора и повторите попытку.")}));
  EXPECT_TRUE(platform.files.fileExists(custom + "ab\\ab12cd34.dat"));
  EXPECT_FALSE(platform.files.fileExists(custom + "0f\\0f000001.dat"));

  platform.files.clearFailures();
  platform.files.failFile(custom, platform::file_operation::List);
  dialogs.clear();
  dialogs.answer({Answer::Yes});
  click("PS_RemDnlCache");
  EXPECT_EQ(dialogs.shown(),
            (Records{question("Вы уверены, что хотите удалить кэш загрузок?"),
                     ui::message(MessageKind::Warning, MessageButtons::Ok,
                                 "Не удалось открыть папку D:\\SteamLibrary\\steamapps\\common\\Team "
                                 "Fortress 2\\tf\\download\\user_custom\\, поэтому файлы из неё не "
                                 "удалены. Закройте Steam и игру, затем запустите Kestrel от имени "
                                 "администратора и повторите попытку.")}));
  EXPECT_TRUE(platform.files.fileExists(custom + "ab\\ab12cd34.dat"));
}

// Covers each branch of filesWord: 1 and 21 take the singular; 2, 4 and 22 the "few" form; 5 and
// the teens 11, 12 and 14 the "many" form; and 111 goes to "many" because its lastTwo is 11.
TEST(FilesLeftText, CountsInRussian) {
  struct Case {
    std::size_t count;
    const char* words;
  };
  const Case cases[] = {{1, "1 файл"},    {2, "2 файла"},   {4, "4 файла"},   {5, "5 файлов"},
                        {11, "11 файлов"}, {12, "12 файлов"}, {14, "14 файлов"}, {21, "21 файл"},
                        {22, "22 файла"}, {111, "111 файлов"}, {10000, "10000 файлов"}};
  for (const Case& c : cases) {
    EXPECT_EQ(messages::FilesLeft(c.count, 0, "C:\\x\\"),
              std::string("Не удалось удалить ") + c.words + " из папки C:\\x\\.");
  }
  // All of them read-only: one is "он", more are "они".
  EXPECT_EQ(messages::FilesLeft(1, 1, "C:\\x\\"),
            "Не удалось удалить 1 файл из папки C:\\x\\: он только для чтения.");
  // 21 takes the singular noun "файл" but the plural pronoun, because readOnly equals a count
  // above one.
  EXPECT_EQ(messages::FilesLeft(21, 21, "C:\\x\\"),
            "Не удалось удалить 21 файл из папки C:\\x\\: они только для чтения.");
}

// Folders where something stayed are listed, with one step for all of them below.
TEST_F(TodaysCacheRemoval, SeveralFoldersAreListedWithOneStepBelow) {
  // Three sibling folders fail in three ways: ab is held open, cd's file is read-only, and ef
  // cannot be listed. Each gets its own line, in the order ab, cd, ef, and one step with all three
  // clauses follows below.
  const std::string custom = std::string(kTf) + "download\\user_custom\\";
  platform.files.addFile(custom + "ab\\ab12cd34.dat", "d");
  platform.files.addFile(custom + "cd\\cd12cd34.dat", "d", Archive | ReadOnly);
  platform.files.addFile(custom + "ef\\ef12cd34.dat", "d");
  platform.files.holdOpen(custom + "ab\\ab12cd34.dat");
  platform.files.failFile(custom + "ef\\", platform::file_operation::List);

  dialogs.answer({Answer::Yes});
  click("PS_RemDnlCache");
  EXPECT_EQ(dialogs.texts(),
            (std::vector<std::string>{
                "Вы уверены, что хотите удалить кэш загрузок?",
                "Не удалось удалить 1 файл из папки " + custom + "ab\\.\n"
                "Не удалось удалить 1 файл из папки " + custom + "cd\\: он только для чтения.\n"
                "Не удалось открыть папку " + custom + "ef\\, поэтому файлы из неё не удалены.\n\n"
                "Закройте Steam и игру, снимите атрибут «Только чтение», затем запустите Kestrel от "
                "имени администратора и повторите попытку."}));
}

}  // namespace
}  // namespace kestrel::repair
