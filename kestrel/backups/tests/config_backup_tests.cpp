/*
 * Tests of the config backup functions on an in-memory platform. They cover the date stamp that
 * names each copy and the "-N" suffix used when that name is taken. They also cover when the
 * backup folders are made, the record of each copy's source folder kept under Origins, and
 * failures that must leave neither a copy nor a record. Further tests cover the paths for copies
 * of localconfig.vdf, IsFolderWithin's Windows-style folder comparison, and RestoredConfigName's
 * stripping of the stamp.
 */
#include "kestrel/backups/config_backup.h"

#include <gtest/gtest.h>

#include <functional>

#include "kestrel/backups/tests/backups_fixture.h"
#include "kestrel/platform/memory/memory_platform.h"

namespace kestrel::backups::testing {
namespace {

using platform::LocalDateTime;

// Each test gets a fresh MemoryPlatform and FixedSession; backUp passes the platform's view and
// the session, as the tab does.
class ConfigBackupTest : public ::testing::Test {
 protected:
  ConfigBackupTest() { platform.files.addFolder("C:\\Kestrel"); }  // the program folder
  BackupOutcome backUp(std::string_view name) {
    return BackUpConfigFile(platform.view(), session, name);
  }
  platform::MemoryPlatform platform;
  FixedSession session;
};

// Trace: {2010,3,5,9,7,3} gives 5|3|2010|9|7|3 = "532010973". The last two cases show that stamps
// can collide: 1 Dec and 11 Feb at midnight both give 1|12|2010|0|0|0 and 11|2|2010|0|0|0 =
// "1122010000".
TEST(BackupStamp, DayMonthYearHourMinuteSecondWithoutLeadingZeros) {
  struct Case {
    LocalDateTime when;
    const char* stamp;
  } cases[] = {
      {{2010, 2, 23, 23, 16, 45}, "2322010231645"},
      {{2010, 3, 5, 9, 7, 3}, "532010973"},
      {{2010, 12, 1, 0, 0, 0}, "1122010000"},
      {{2010, 2, 11, 0, 0, 0}, "1122010000"},
  };
  // The same reading is passed as both the date and the time, so only formatting is tested.
  for (const Case& c : cases) EXPECT_EQ(BackupStamp(c.when, c.when), c.stamp);
}

TEST(BackupStamp, TakesTheDateOfTheFirstReadingAndTheTimeOfTheSecond) {
  // 23.2.2010 from the first reading and 0:0:0 from the second give "2322010" + "000". This names
  // neither instant, and the test fixes that behaviour as it is.
  EXPECT_EQ(BackupStamp({2010, 2, 23, 23, 59, 59}, {2010, 2, 24, 0, 0, 0}), "2322010000");
}

TEST_F(ConfigBackupTest, CopiesUnderTheStampedNameAndMakesBothFolders) {
  platform.files.addFile(kConfigs + "config.cfg", "sensitivity 3\r\n");
  // 5.3.2010 9:07:03 gives the stamp 532010973.
  platform.clock.set({2010, 3, 5, 9, 7, 3});

  EXPECT_EQ(backUp("config.cfg"), BackupOutcome::Copied);

  EXPECT_EQ(platform.files.contents("C:\\Kestrel\\BackUps\\config.cfg.532010973"),
            "sensitivity 3\r\n");
  // The Registry folder is made as well, although a config backup does not use it.
  EXPECT_TRUE(platform.files.directoryExists("C:\\Kestrel\\BackUps\\Registry"));
}

TEST_F(ConfigBackupTest, ReadsTheClockTwiceForDateAndTime) {
  platform.files.addFile(kConfigs + "autoexec.cfg", "x");
  // The queue feeds the readings in order, so the name shows which reading supplied the date and
  // which the time.
  platform.clock.queue({{2010, 2, 23, 23, 59, 59}, {2010, 2, 24, 0, 0, 0}});

  EXPECT_EQ(backUp("autoexec.cfg"), BackupOutcome::Copied);
  EXPECT_TRUE(platform.files.fileExists("C:\\Kestrel\\BackUps\\autoexec.cfg.2322010000"));
}

TEST_F(ConfigBackupTest, ABackupWhoseNameIsTakenGetsASuffixAndReplacesNone) {
  // 5 March 2010 at 01:11:05 and at 11:01:05 both give the stamp 5320101115; a third backup
  // within the second of the second one gives it again.
  const struct {
    LocalDateTime when;
    const char* content;
  } backups[] = {
      {{2010, 3, 5, 1, 11, 5}, "at 01:11:05"},
      {{2010, 3, 5, 11, 1, 5}, "at 11:01:05"},
      {{2010, 3, 5, 11, 1, 5}, "at 11:01:05, edited"},
  };
  // Each round overwrites the config with new content before backing it up. The first copy keeps
  // the bare stamp, and the suffixes then start at -2.
  for (const auto& b : backups) {
    platform.files.addFile(kConfigs + "autoexec.cfg", b.content);
    platform.clock.set(b.when);
    ASSERT_EQ(backUp("autoexec.cfg"), BackupOutcome::Copied) << b.content;
  }

  EXPECT_EQ(platform.files.contents(kBackups + "autoexec.cfg.5320101115"), "at 01:11:05");
  EXPECT_EQ(platform.files.contents(kBackups + "autoexec.cfg.5320101115-2"), "at 11:01:05");
  EXPECT_EQ(platform.files.contents(kBackups + "autoexec.cfg.5320101115-3"),
            "at 11:01:05, edited");
}

// Here -2 is a folder and -3 differs only in case, yet both count as taken, so the copy lands at
// -4. None of the existing entries is altered.
TEST_F(ConfigBackupTest, ASuffixTakenByAnotherFileOrAFolderIsPassedOver) {
  platform.files.addFile(kConfigs + "config.cfg", "new");
  platform.files.addFile(kBackups + "config.cfg.532010973", "older");
  platform.files.addFolder(kBackups + "config.cfg.532010973-2");
  platform.files.addFile(kBackups + "CONFIG.CFG.532010973-3", "a user's copy");
  platform.clock.set({2010, 3, 5, 9, 7, 3});

  EXPECT_EQ(backUp("config.cfg"), BackupOutcome::Copied);
  EXPECT_EQ(platform.files.contents(kBackups + "config.cfg.532010973-4"), "new");
  EXPECT_EQ(platform.files.contents(kBackups + "config.cfg.532010973"), "older");
  EXPECT_EQ(platform.files.contents(kBackups + "CONFIG.CFG.532010973-3"), "a user's copy");
}

TEST_F(ConfigBackupTest, AMissingConfigIsNothingToBackUpAndCreatesNoFolder) {
  platform.files.addFolder(kConfigs + "config.cfg");  // a folder is not a file

  EXPECT_EQ(backUp("autoexec.cfg"), BackupOutcome::NothingToBackUp);
  EXPECT_EQ(backUp("config.cfg"), BackupOutcome::NothingToBackUp);
  EXPECT_FALSE(platform.files.directoryExists("C:\\Kestrel\\BackUps"));
}

// The Registry folder is made only together with a new backup folder, not added to one that
// already exists.
TEST_F(ConfigBackupTest, AnExistingBackupFolderIsLeftAsItIsEvenWithoutItsRegistryFolder) {
  platform.files.addFile(kConfigs + "config.cfg", "x");
  platform.files.addFolder("C:\\Kestrel\\BackUps");

  EXPECT_EQ(backUp("config.cfg"), BackupOutcome::Copied);
  EXPECT_FALSE(platform.files.directoryExists("C:\\Kestrel\\BackUps\\Registry"));
}

// The config is read from below session.folder, so the same file under the default folder is
// ignored.
TEST_F(ConfigBackupTest, TakesTheConfigFromTheSteamFolderFixedAtStartUp) {
  session.folder = "D:\\Steam\\";
  platform.files.addFile("D:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\config.cfg", "d");
  platform.files.addFile(kConfigs + "config.cfg", "c");
  platform.clock.set({2010, 3, 5, 9, 7, 3});

  EXPECT_EQ(backUp("config.cfg"), BackupOutcome::Copied);
  EXPECT_EQ(platform.files.contents("C:\\Kestrel\\BackUps\\config.cfg.532010973"), "d");
}

TEST_F(ConfigBackupTest, ACopyThatFailsIsReportedAsFailed) {
  platform.files.addFile(kConfigs + "config.cfg", "x");
  platform.clock.set({2010, 3, 5, 9, 7, 3});

  // Makes the copy step of this one file fail.
  platform.files.failFile(kConfigs + "config.cfg", platform::file_operation::Copy);

  EXPECT_EQ(backUp("config.cfg"), BackupOutcome::Failed);
}

TEST_F(ConfigBackupTest, ABackupFolderThatCannotBeMadeIsAFailedBackup) {
  platform.files.addFile(kConfigs + "config.cfg", "x");
  // A file standing at the folder's path blocks the folder and is left unchanged.
  platform.files.addFile("C:\\Kestrel\\BackUps", "a file where the folder should be");

  EXPECT_EQ(backUp("config.cfg"), BackupOutcome::Failed);
  EXPECT_EQ(platform.files.contents("C:\\Kestrel\\BackUps"), "a file where the folder should be");
}

// The record has the same name as its copy under Origins, and its content is the source folder
// plus CRLF. The second backup lands at -2 because the first one took the bare stamp.
TEST_F(ConfigBackupTest, EachBackupRecordsTheFolderItWasTakenFrom) {
  const std::string overrides = kConfigs + "overrides\\";
  platform.files.addFile(kConfigs + "autoexec.cfg", "exec overrides/autoexec\r\n");
  platform.files.addFile(overrides + "autoexec.cfg", "fps_max 144\r\n");
  platform.clock.set({2010, 3, 5, 9, 7, 3});

  EXPECT_EQ(backUp("autoexec.cfg"), BackupOutcome::Copied);
  EXPECT_EQ(BackUpFile(platform.view(), overrides, "autoexec.cfg"), BackupOutcome::Copied);

  EXPECT_EQ(platform.files.contents(kBackups + "autoexec.cfg.532010973"),
            "exec overrides/autoexec\r\n");
  EXPECT_EQ(platform.files.contents(kBackups + "Origins\\autoexec.cfg.532010973"),
            "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\\r\n");
  EXPECT_EQ(platform.files.contents(kBackups + "autoexec.cfg.532010973-2"), "fps_max 144\r\n");
  EXPECT_EQ(platform.files.contents(kBackups + "Origins\\autoexec.cfg.532010973-2"),
            "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\overrides\\\r\n");
}

// A record left without its copy still takes the name, so the new copy skips to -2 and the old
// record keeps its content.
TEST_F(ConfigBackupTest, ARecordLeftWithoutItsBackupIsNeverTakenOverByANewOne) {
  platform.files.addFile(kConfigs + "config.cfg", "new");
  platform.files.addFile(kBackups + "Origins\\config.cfg.532010973", "D:\\elsewhere\\\r\n");
  platform.clock.set({2010, 3, 5, 9, 7, 3});

  EXPECT_EQ(backUp("config.cfg"), BackupOutcome::Copied);
  EXPECT_FALSE(platform.files.fileExists(kBackups + "config.cfg.532010973"));
  EXPECT_EQ(platform.files.contents(kBackups + "config.cfg.532010973-2"), "new");
  EXPECT_EQ(platform.files.contents(kBackups + "Origins\\config.cfg.532010973-2"),
            "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\\r\n");
  EXPECT_EQ(platform.files.contents(kBackups + "Origins\\config.cfg.532010973"),
            "D:\\elsewhere\\\r\n");
}

// Each case builds its own platform, so the failure set up for one case cannot carry into the
// next.
TEST_F(ConfigBackupTest, AFailedBackupLeavesNeitherACopyNorARecord) {
  struct Case {
    const char* what;
    std::function<void(platform::MemoryPlatform&)> breakIt;
  } cases[] = {
      {"the copy refused",
       [](platform::MemoryPlatform& p) {
         p.files.failFile(kConfigs + "config.cfg", platform::file_operation::Copy);
       }},
      {"the record not written",
       [](platform::MemoryPlatform& p) {
         p.files.failAtomicWrite(platform::AtomicWriteStep::Write);
       }},
      {"a file where the record folder belongs",
       [](platform::MemoryPlatform& p) { p.files.addFile(kBackups + "Origins", "a user's file"); }},
  };
  for (const Case& c : cases) {
    platform::MemoryPlatform p;
    p.files.addFolder(kProgram);
    p.files.addFile(kConfigs + "config.cfg", "x");
    p.clock.set({2010, 3, 5, 9, 7, 3});
    c.breakIt(p);

    EXPECT_EQ(BackUpConfigFile(p.view(), session, "config.cfg"), BackupOutcome::Failed) << c.what;
    EXPECT_FALSE(p.files.fileExists(kBackups + "config.cfg.532010973")) << c.what;
    EXPECT_FALSE(p.files.fileExists(kBackups + "Origins\\config.cfg.532010973")) << c.what;
  }
}

// Names with "..", a backslash or a forward slash all fail before any folder is made, even though
// matching files exist at those relative paths.
TEST_F(ConfigBackupTest, ANameThatIsNotAPlainFileNameIsAFailedBackup) {
  platform.files.addFile(kConfigs + "autoexec.cfg", "x");
  platform.files.addFile(kConfigs + "overrides\\autoexec.cfg", "x");
  platform.files.addFile("C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\autoexec.cfg", "x");
  for (const char* name : {"..\\autoexec.cfg", "overrides\\autoexec.cfg", "overrides/autoexec.cfg"})
    EXPECT_EQ(backUp(name), BackupOutcome::Failed) << name;
  // No file chosen in the editor: the name is empty and names the folder, which is no file.
  EXPECT_EQ(backUp(""), BackupOutcome::NothingToBackUp);
  EXPECT_FALSE(platform.files.directoryExists(kBackups));
}

// The path names the copy "userdata-<account>-localconfig.vdf.<stamp>" under LocalConfig. No file
// is written, so the test adds one to make the next call move on to -2.
TEST_F(ConfigBackupTest, TheCopyOfLocalConfigGoesOutOfTheListNamedAfterItsAccount) {
  const std::string localConfig =
      "C:\\Program Files (x86)\\Steam\\userdata\\52079950\\config\\localconfig.vdf";
  platform.clock.set({2010, 3, 5, 9, 7, 3});

  const auto first = NewLocalConfigBackupPath(platform.view(), localConfig);
  ASSERT_TRUE(first);
  EXPECT_EQ(*first,
            "C:\\Kestrel\\BackUps\\LocalConfig\\userdata-52079950-localconfig.vdf.532010973");
  EXPECT_TRUE(platform.files.directoryExists("C:\\Kestrel\\BackUps\\Registry"));
  platform.files.addFile(*first, "taken");
  EXPECT_EQ(NewLocalConfigBackupPath(platform.view(), localConfig),
            "C:\\Kestrel\\BackUps\\LocalConfig\\userdata-52079950-localconfig.vdf.532010973-2");

  // Rejected in turn: an account that is not all digits, no userdata folder, "users" in place of
  // "userdata", and no config folder.
  for (const char* notLocalConfig :
       {"C:\\Steam\\userdata\\x1\\config\\localconfig.vdf", "C:\\Steam\\config\\localconfig.vdf",
        "C:\\Steam\\users\\52079950\\config\\localconfig.vdf",
        "C:\\Steam\\userdata\\52079950\\localconfig.vdf"})
    EXPECT_FALSE(NewLocalConfigBackupPath(platform.view(), notLocalConfig)) << notLocalConfig;
}

// A file at the LocalConfig folder's path makes the function return an empty optional rather than
// a path.
TEST_F(ConfigBackupTest, NoCopyOfLocalConfigWhenItsFolderCannotBeMade) {
  platform.files.addFile("C:\\Kestrel\\BackUps\\LocalConfig", "a user's file");
  EXPECT_FALSE(NewLocalConfigBackupPath(
      platform.view(), "C:\\Steam\\userdata\\52079950\\config\\localconfig.vdf"));
}

// A folder must end in a backslash and lie below the root, with the match ending at a folder
// boundary. Segments "." and "..", a trailing dot or blank, an empty segment, a forward slash and
// a colon are all refused, and letter case is ignored.
TEST(IsFolderWithin, OnlyPlainNamesBelowTheRootComparedAsWindowsDoes) {
  const std::string root = "C:\\Steam\\steamapps\\alice\\team fortress 2\\tf\\";
  struct Case {
    std::string folder;
    bool within;
  } cases[] = {
      {root, true},
      {root + "cfg\\", true},
      {root + "cfg\\overrides\\", true},
      {"c:\\STEAM\\SteamApps\\ALICE\\Team Fortress 2\\TF\\cfg\\", true},
      {root + "cfg", false},
      {root + "cfg\\..\\..\\..\\bob\\team fortress 2\\tf\\cfg\\", false},
      {root + "..\\", false},
      {root + ".\\cfg\\", false},
      {root + "cfg.\\", false},
      {root + "cfg \\", false},
      {root + "cfg\\\\", false},
      {root + "cfg/../../\\", false},
      {root + "cfg:stream\\", false},
      {"C:\\Steam\\steamapps\\bob\\team fortress 2\\tf\\cfg\\", false},
      {"C:\\Steam\\steamapps\\alice\\team fortress 2\\tfx\\cfg\\", false},
      {"C:\\Steam\\steamapps\\alice\\", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsFolderWithin(c.folder, root), c.within) << c.folder;

  // Cyrillic letters fold as on Windows.
  EXPECT_TRUE(
      IsFolderWithin("C:\\Steam\\steamapps\\АЛИСА Ё\\tf\\", "C:\\Steam\\steamapps\\алиса ё\\"));
  // These two names differ in one letter, so case folding must not merge different letters.
  EXPECT_FALSE(
      IsFolderWithin("C:\\Steam\\steamapps\\алиса\\tf\\", "C:\\Steam\\steamapps\\алина\\"));
}

// The text from the last dot is removed where it first occurs. Trace: "x.12.1" has ".1", which
// first occurs inside ".12", leaving "x2.1"; "trailing." drops its final ".".
TEST(RestoredConfigName, TheExtensionIsTakenOutWhereItsTextFirstOccurs) {
  struct Case {
    const char* backup;
    const char* restored;
  } cases[] = {
      {"autoexec.cfg.2322010231645", "autoexec.cfg"},
      {"config.cfg.532010973", "config.cfg"},
      {"autoexec.cfg.5320101115-2", "autoexec.cfg"},
      {"autoexec.cfg.5320101115-12", "autoexec.cfg"},
      {"x.12.1", "x2.1"},
      {"notes", "notes"},
      {"a.b", "a"},
      {"trailing.", "trailing"},
  };
  for (const Case& c : cases) EXPECT_EQ(RestoredConfigName(c.backup), c.restored) << c.backup;
}

}  // namespace
}  // namespace kestrel::backups::testing
