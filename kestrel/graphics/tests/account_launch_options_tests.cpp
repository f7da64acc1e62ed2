// The launch options of the chosen account on today's Steam: shown when the account is chosen,
// saved into its localconfig.vdf after the registry, with a backup, byte for byte.
#include <gtest/gtest.h>

#include <functional>

#include "kestrel/graphics/graphics_tab.h"
#include "kestrel/graphics/launch_options.h"
#include "kestrel/graphics/messages.h"
#include "kestrel/graphics/tests/video_settings_tables.h"
#include "kestrel/keyvalues/tests/steam_shaped_files.h"
#include "kestrel/platform/memory/memory_platform.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/dispatch.h"
#include "kestrel/ui/form.h"
#include "kestrel/ui/headless/scripted_dialogs.h"

namespace kestrel::graphics {
namespace {

using testing::kSteamAppKey;

using keyvalues::testing::LocalConfig;
using platform::RegistryRoot;
using ui::Answer;
using ui::DialogRecord;
using ui::MessageButtons;
using ui::MessageKind;
using Records = std::vector<DialogRecord>;

// Ends in a backslash because the fixture appends "config\\loginusers.vdf" directly to it.
constexpr char kSteam[] = "C:\\Program Files (x86)\\Steam\\";
// This is the config that choosing boris_2fort reads and that every save for that account
// rewrites.
constexpr char kBorisConfig[] =
    "C:\\Program Files (x86)\\Steam\\userdata\\52079950\\config\\localconfig.vdf";
// The exact path where a save is expected to copy the untouched file before writing. It lies under
// the BackUps folder of the program folder set in the constructor.
constexpr char kBackup[] =
    "C:\\Kestrel\\BackUps\\LocalConfig\\userdata-52079950-localconfig.vdf.532010973";
// How the fixture's file holds the launch options of the game.
constexpr char kStoredOptions[] = "\"-novid -console +exec \\\"my cfg\\\" -path C:\\\\tf2\\\\\"";

// login is a plain public member, so choose() and single tests can switch the account the tab sees
// without rebuilding anything.
class ChosenAccount : public steam::Session {
 public:
  std::string steamFolder() const override { return kSteam; }
  std::string account() const override { return login; }
  std::string login = "boris_2fort";
};

// Every save asks this question first; save() queues the Yes answer before the click.
const DialogRecord kQuestion =
    ui::message(MessageKind::Confirmation, MessageButtons::YesNo, "Сохранить сделанные Вами изменения?");
const DialogRecord kSaved =
    ui::message(MessageKind::Information, MessageButtons::Ok, "Изменения были успешно сохранены!");

class AccountLaunchOptions : public ::testing::Test {
 protected:
  // The clock is fixed so every run sees the same time. The registry's "-registry" is what the
  // field shows for an account whose options live in the registry rather than in a
  // localconfig.vdf.
  AccountLaunchOptions() {
    form.setDispatcher(&dispatcher);
    p.files.addFile(std::string(kSteam) + "config\\loginusers.vdf", keyvalues::testing::kLoginUsers);
    p.files.addFile(kBorisConfig, original);
    p.environment.setProgramFolder("C:\\Kestrel\\");
    p.files.addFolder("C:\\Kestrel");
    p.clock.set({2010, 3, 5, 9, 7, 3});
    p.registry.setValue(RegistryRoot::CurrentUser, kSteamAppKey, "LaunchOptions",
                        platform::RegistryValueType::String, "-registry");
  }

  // Runs the load through the dispatcher, so any dialog it raises goes to the scripted dialogs and
  // is recorded.
  void choose(const char* login) {
    session.login = login;
    dispatcher.run([&] { tab.LoadAccountLaunchOptions(); });
  }
  // The answer must be queued before the click, because SaveApplyClick asks kQuestion and takes
  // the next scripted answer.
  void save(const std::string& text) {
    field().setText(text);
    dialogs.answer({Answer::Yes});
    dispatcher.run([&] { tab.SaveApplyClick(); });
  }
  // A reference dynamic_cast throws std::bad_cast if LaunchOptions is not an Edit.
  ui::Edit& field() { return dynamic_cast<ui::Edit&>(*sheet.find("LaunchOptions")); }
  std::string registryValue() {
    return p.registry.openReadOnly(RegistryRoot::CurrentUser, kSteamAppKey)->readString("LaunchOptions");
  }
  // If kStoredOptions is absent, find returns npos and replace throws std::out_of_range, so a
  // changed fixture file fails loudly instead of comparing wrong text.
  std::string withOptions(const std::string& quoted) {
    std::string text = original;
    return text.replace(text.find(kStoredOptions), std::string(kStoredOptions).size(), quoted);
  }
  // The names in the account's config folder and in the backup folder: nothing left beside.
  std::vector<std::string> configFolder() {
    std::vector<std::string> names;
    // The listing also holds "." and "..". If it cannot be listed, the result is an empty vector
    // rather than a failure.
    const auto entries = p.files.list("C:\\Program Files (x86)\\Steam\\userdata\\52079950\\config\\*.*");
    if (entries)
      for (const auto& e : *entries) names.push_back(e.name);
    return names;
  }

  // Members are initialised in declaration order. p and session must exist before tab, which takes
  // p.view() and session. dialogs must exist before dispatcher, which takes it. form must exist
  // before sheet, which is added to it.
  const std::string original = LocalConfig(40);
  platform::MemoryPlatform p;
  ChosenAccount session;
  ui::ScriptedDialogs dialogs;
  ui::GuardedDispatcher dispatcher{dialogs};
  ui::Form form{"MWindow"};
  ui::TabSheet& sheet = form.add<ui::TabSheet>("GraphicTweaker");
  GraphicsTab tab{sheet, p.view(), session, dialogs};
};

TEST_F(AccountLaunchOptions, ChoosingAnAccountShowsItsOwnOptionsWhereItKeepsThem) {
  // Before any account is chosen, the field holds the registry's options.
  dispatcher.run([&] { tab.LoadLaunchOptions(); });
  EXPECT_EQ(field().text(), "-registry");
  choose("boris_2fort");
  EXPECT_EQ(field().text(), "-novid -console +exec \"my cfg\" -path C:\\tf2\\");
  // alice_tf has no localconfig.vdf yet, so the field shows no options.
  choose("alice_tf");  // no localconfig.vdf yet: no options
  EXPECT_EQ(field().text(), "");
  // Whatever was typed for alice_tf must not carry over to the next account.
  field().setText("alice's");
  // Not an account of loginusers.vdf: its options are the registry's, not what alice's showed.
  choose("someone_else");
  EXPECT_EQ(field().text(), "-registry");
  field().setText("typed");
  choose("another_one");  // from the registry's to the registry's: the field stays
  EXPECT_EQ(field().text(), "typed");
  // Accounts without a file, or outside loginusers.vdf, leave the field enabled and raise no
  // dialog.
  EXPECT_TRUE(field().enabled());
  EXPECT_TRUE(dialogs.shown().empty());
}

// The warning after a save whose options could not be read names the same reason that the error
// box gave when the account was chosen.
const DialogRecord kVideoSavedOptionsNot(const std::string& reason) {
  return ui::message(MessageKind::Warning, MessageButtons::Ok,
                     "Графические настройки сохранены, а параметры запуска — нет: их не удалось "
                     "прочитать для этого логина. " + reason);
}

// Options that could not be read for the chosen account are none of its: the field that held
// another account's is emptied and locked, and a save writes the video settings only.
struct UnreadableCase {
  const char* name;
  const char* login;
  std::function<void(platform::MemoryPlatform&)> make;
  const char* error;
};

class UnreadableOptions : public AccountLaunchOptions,
                          public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableOptions, EmptyAndLockTheFieldAndAreNotSavedAnywhere) {
  const UnreadableCase& c = GetParam();
  c.make(p);
  // The snapshot is taken after the case's files are made, so it includes them; the save must
  // leave every file exactly as it is here.
  const auto before = p.files.snapshot();
  choose("boris_2fort");
  ASSERT_EQ(field().text(), "-novid -console +exec \"my cfg\" -path C:\\tf2\\");

  choose(c.login);
  EXPECT_EQ(field().text(), "");
  EXPECT_FALSE(field().enabled());
  // The reason is shown once, when the account is chosen, as an error box.
  EXPECT_EQ(dialogs.shown(), Records{ui::errorBox(c.error)});

  dialogs.clear();
  save("-novid -console +exec \"my cfg\" -path C:\\tf2\\");
  // The save still goes ahead after Yes, but it only warns that the launch options were skipped.
  EXPECT_EQ(dialogs.shown(), (Records{kQuestion, kVideoSavedOptionsNot(c.error)}));
  EXPECT_EQ(p.files.snapshot(), before);
  // The registry keeps "-registry" too: the field's text, though it matches boris's options, is
  // not written anywhere.
  EXPECT_EQ(registryValue(), "-registry");
  // The video settings were written all the same.
  EXPECT_TRUE(p.registry.keyExists(RegistryRoot::CurrentUser, "Software\\Valve\\Source\\tf\\Settings"));

  // Choosing a readable account again unlocks the field and shows that account's own options.
  choose("boris_2fort");
  EXPECT_TRUE(field().enabled());
  EXPECT_EQ(field().text(), "-novid -console +exec \"my cfg\" -path C:\\tf2\\");
}

// The lambda names each instance after its case, so a failure reads as
// Cases/UnreadableOptions.Damaged and so on, not by index.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableOptions,
    ::testing::Values(
        UnreadableCase{"Damaged", "alice_tf",
                       [](platform::MemoryPlatform& p) {
                         p.files.addFile("C:\\Program Files (x86)\\Steam\\userdata\\39734273\\config\\localconfig.vdf",
                                         "\"UserLocalConfigStore\"\n{\n\t\"Software\"\n");
                       },
                       "Файл C:\\Program Files (x86)\\Steam\\userdata\\39734273\\config\\"
                       "localconfig.vdf повреждён: в строке 3 у ключа «Software» нет значения."},
        UnreadableCase{"Unreadable", "alice_tf",
                       [](platform::MemoryPlatform& p) {
                         const char* path = "C:\\Program Files (x86)\\Steam\\userdata\\39734273\\config\\localconfig.vdf";
                         p.files.addFile(path, "\"UserLocalConfigStore\"\n{\n}\n");
                         // The file exists and is well formed, but every read fails; "Access is
                         // denied." is the platform's text passed through.
                         p.files.failFile(path, platform::file_operation::Read);
                       },
                       "Access is denied."},
        // A clan's id (universe 1, type 7) where an account's should be: no userdata folder.
        UnreadableCase{"NotAnIndividualAccount", "clan_login",
                       [](platform::MemoryPlatform& p) {
                         std::string users = keyvalues::testing::kLoginUsers;
                         // Inserted before the last closing brace, so the new entry lands inside
                         // the outer block of loginusers.vdf.
                         users.insert(users.rfind('}'),
                                      "\t\"103582791429521408\"\n\t{\n\t\t\"AccountName\"\t\t\"clan_login\"\n\t}\n");
                         p.files.addFile("C:\\Program Files (x86)\\Steam\\config\\loginusers.vdf", users);
                       },
                       "Не удалось найти параметры запуска логина «clan_login»: в списке логинов "
                       "Steam у него неверный номер. Войдите в Steam под этим логином, закройте "
                       "Steam и выберите логин снова."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountLaunchOptions, SaveWritesTheRegistryThenExactlyTheOneValueAfterABackup) {
  save("-dxlevel 95 +exec \"a b\" C:\\cfg\\");
  EXPECT_EQ(registryValue(), "-dxlevel 95 +exec \"a b\" C:\\cfg\\");
  EXPECT_EQ(p.files.contents(kBorisConfig), withOptions("\"-dxlevel 95 +exec \\\"a b\\\" C:\\\\cfg\\\\\""));
  EXPECT_EQ(p.files.contents(kBackup), original);
  // Only localconfig.vdf remains in the config folder, so no temporary or renamed file is left
  // beside it.
  EXPECT_EQ(configFolder(), (std::vector<std::string>{".", "..", "localconfig.vdf"}));
  EXPECT_EQ(dialogs.shown(), (Records{kQuestion, kSaved}));
}

TEST_F(AccountLaunchOptions, AnUnchangedValueWritesNoFileAndNoBackup) {
  const auto before = p.files.lastWriteTime(kBorisConfig);
  // The same text as the stored value, so the file's write time stays the same and no BackUps
  // folder is made.
  save("-novid -console +exec \"my cfg\" -path C:\\tf2\\");
  EXPECT_EQ(p.files.lastWriteTime(kBorisConfig), before);
  EXPECT_FALSE(p.files.directoryExists("C:\\Kestrel\\BackUps"));
  EXPECT_EQ(dialogs.shown(), (Records{kQuestion, kSaved}));
}

// carol's config folder exists but holds no file, so the save creates the whole chain of blocks
// down to "440". No backup is made because there is nothing to copy.
TEST_F(AccountLaunchOptions, AnAccountWithoutTheFileGetsOneWithTheBlocksItNeeds) {
  session.login = "carol";
  p.files.addFolder("C:\\Program Files (x86)\\Steam\\userdata\\22202\\config");
  save("-novid");
  EXPECT_EQ(p.files.contents("C:\\Program Files (x86)\\Steam\\userdata\\22202\\config\\localconfig.vdf"),
            "\"UserLocalConfigStore\"\n{\n\t\"Software\"\n\t{\n\t\t\"Valve\"\n\t\t{\n\t\t\t\"Steam\"\n"
            "\t\t\t{\n\t\t\t\t\"apps\"\n\t\t\t\t{\n\t\t\t\t\t\"440\"\n\t\t\t\t\t{\n"
            "\t\t\t\t\t\t\"LaunchOptions\"\t\t\"-novid\"\n\t\t\t\t\t}\n\t\t\t\t}\n\t\t\t}\n\t\t}\n\t}\n}\n");
  EXPECT_FALSE(p.files.directoryExists("C:\\Kestrel\\BackUps"));
  EXPECT_EQ(dialogs.shown(), (Records{kQuestion, kSaved}));
}

TEST_F(AccountLaunchOptions, WhileSteamRunsOnlyTheRegistryIsWrittenAndTheWarningSaysWhatToDo) {
  // While a steam.exe process is listed, the save writes only the registry.
  p.processes.add(4242, "C:\\Program Files (x86)\\Steam\\steam.exe");
  save("-windowed");
  EXPECT_EQ(registryValue(), "-windowed");
  EXPECT_EQ(p.files.contents(kBorisConfig), original);
  EXPECT_FALSE(p.files.directoryExists("C:\\Kestrel\\BackUps"));
  EXPECT_EQ(dialogs.shown(),
            (Records{kQuestion,
                     ui::message(MessageKind::Warning, MessageButtons::Ok,
                                 "Графические настройки сохранены, а параметры запуска — нет: Steam "
                                 "запущен и при выходе перезапишет их. Закройте Steam и нажмите "
                                 "«Сохранить» ещё раз.")}));
}

// Without a process list nobody can tell that Steam is closed: the file is left as if it ran.
TEST_F(AccountLaunchOptions, WhenTheProcessListCannotBeReadTheFileIsLeftAsWhileSteamRuns) {
  // When the process snapshot fails, the save takes the same path as when Steam runs and shows the
  // same warning.
  p.processes.failSnapshot();
  save("-windowed");
  EXPECT_EQ(registryValue(), "-windowed");
  EXPECT_EQ(p.files.contents(kBorisConfig), original);
  EXPECT_FALSE(p.files.directoryExists("C:\\Kestrel\\BackUps"));
  EXPECT_EQ(dialogs.shown(),
            (Records{kQuestion,
                     ui::message(MessageKind::Warning, MessageButtons::Ok,
                                 "Графические настройки сохранены, а параметры запуска — нет: Steam "
                                 "запущен и при выходе перезапишет их. Закройте Steam и нажмите "
                                 "«Сохранить» ещё раз.")}));
}

TEST_F(AccountLaunchOptions, ADamagedFileIsAnErrorAndStaysAsItWas) {
  // The file ends inside an open block.
  const std::string damaged = "\"UserLocalConfigStore\"\n{\n\t\"Software\"\n\t{\n\t\t\"Other\" \"1\"\n";
  p.files.addFile(kBorisConfig, damaged);
  save("-windowed");
  // The registry is still written even though the damaged file is refused.
  EXPECT_EQ(registryValue(), "-windowed");
  EXPECT_EQ(p.files.contents(kBorisConfig), damaged);
  EXPECT_FALSE(p.files.directoryExists("C:\\Kestrel\\BackUps"));
  EXPECT_EQ(dialogs.shown(),
            (Records{kQuestion,
                     ui::message(MessageKind::Error, MessageButtons::Ok,
                                 "Графические настройки сохранены, а параметры запуска — нет: "
                                 "настройки Steam для этого логина повреждены и оставлены как есть. "
                                 "Запустите Steam и закройте его, чтобы он записал их заново, затем "
                                 "нажмите «Сохранить» ещё раз.")}));
}

// A backup folder that cannot be made says so; a backup that cannot be written adds the
// platform's reason. Either way the file stays as it was.
TEST_F(AccountLaunchOptions, AFailedBackupLeavesTheFileAndSaysWhy) {
  // A file already holds the BackUps name, so the folder cannot be created there.
  p.files.addFile("C:\\Kestrel\\BackUps", "a file where the folder should be");
  save("-windowed");
  EXPECT_EQ(p.files.contents(kBorisConfig), original);
  EXPECT_EQ(dialogs.shown(),
            (Records{kQuestion,
                     ui::message(MessageKind::Error, MessageButtons::Ok,
                                 "Графические настройки сохранены, а параметры запуска — нет: не "
                                 "удалось создать резервную копию настроек Steam для этого логина. "
                                 "Проверьте, что в папку с бэкапами C:\\Kestrel\\BackUps\\ можно "
                                 "записывать, и нажмите «Сохранить» ещё раз.")}));
}

TEST_F(AccountLaunchOptions, ABackupThatCannotBeWrittenLeavesTheFileAndGivesThePlatformsText) {
  // Fails the backup's atomic write at its Write step. The platform's reason is put between the
  // two halves of the message.
  p.files.failAtomicWrite(platform::AtomicWriteStep::Write);
  save("-windowed");
  EXPECT_EQ(p.files.contents(kBorisConfig), original);
  EXPECT_EQ(dialogs.shown(),
            (Records{kQuestion,
                     ui::message(MessageKind::Error, MessageButtons::Ok,
                                 "Графические настройки сохранены, а параметры запуска — нет: не "
                                 "удалось создать резервную копию настроек Steam для этого логина: "
                                 "There is not enough space on the disk. Проверьте, что в папку с "
                                 "бэкапами C:\\Kestrel\\BackUps\\ можно записывать, и нажмите "
                                 "«Сохранить» ещё раз.")}));
}

// Whatever keeps the file from being written, it stays whole, no success is shown, and the
// player hears what to do about that very cause.
TEST_F(AccountLaunchOptions, AFailedWriteLeavesTheFileWholeAndSaysWhatToDo) {
  const std::string what =
      "Графические настройки сохранены, а параметры запуска — нет: не удалось записать файл "
      "C:\\Program Files (x86)\\Steam\\userdata\\52079950\\config\\localconfig.vdf";
  const struct {
    const char* why;
    std::function<void(platform::MemoryFileSystem&)> refuse;
    std::string text;
  } cases[] = {
      {"rights", [](auto& f) { f.failFile(kBorisConfig, platform::file_operation::Write); },
       what + ". Закройте Steam, затем запустите Kestrel от имени администратора и нажмите "
              "«Сохранить» ещё раз."},
      {"read-only",
       [](auto& f) { f.setAttributes(kBorisConfig, platform::attributes::ReadOnly); },
       what + ". Снимите с него атрибут «Только чтение» и нажмите «Сохранить» ещё раз."},
      {"held open", [](auto& f) { f.holdOpen(kBorisConfig); },
       what + ". Закройте Steam и нажмите «Сохранить» ещё раз."},
  };
  for (const auto& c : cases) {
    // Each case starts from a clean file. Failures are cleared, Archive replaces any ReadOnly left
    // from the previous case, and the original content is restored before this case's refusal.
    p.files.clearFailures();
    p.files.setAttributes(kBorisConfig, platform::attributes::Archive);
    p.files.addFile(kBorisConfig, original);
    c.refuse(p.files);
    dialogs.clear();
    save("-windowed");
    EXPECT_EQ(p.files.contents(kBorisConfig), original) << c.why;
    // The backup is written before the file, so it exists with the original content even though
    // the file write fails.
    EXPECT_EQ(p.files.contents(kBackup), original) << c.why;
    EXPECT_EQ(configFolder(), (std::vector<std::string>{".", "..", "localconfig.vdf"})) << c.why;
    EXPECT_EQ(dialogs.shown(),
              (Records{kQuestion, ui::message(MessageKind::Error, MessageButtons::Ok, c.text)}))
        << c.why;
  }
}

}  // namespace
}  // namespace kestrel::graphics
