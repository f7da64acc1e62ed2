#include "kestrel/backups/config_backup.h"

#include <gtest/gtest.h>

#include "kestrel/backups/tests/backups_fixture.h"
#include "kestrel/platform/memory/memory_platform.h"

namespace kestrel::backups::testing {
namespace {

using platform::LocalDateTime;

class ConfigBackupTest : public ::testing::Test {
 protected:
  ConfigBackupTest() { platform.files.addFolder("C:\\Kestrel"); }  // the program folder
  BackupOutcome backUp(std::string_view name) {
    return BackUpConfigFile(platform.view(), session, name);
  }
  platform::MemoryPlatform platform;
  FixedSession session;
};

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
  for (const Case& c : cases) EXPECT_EQ(BackupStamp(c.when, c.when), c.stamp);
}

TEST(BackupStamp, TakesTheDateOfTheFirstReadingAndTheTimeOfTheSecond) {
  EXPECT_EQ(BackupStamp({2010, 2, 23, 23, 59, 59}, {2010, 2, 24, 0, 0, 0}), "2322010000");
}

TEST_F(ConfigBackupTest, CopiesUnderTheStampedNameAndMakesBothFolders) {
  platform.files.addFile(kConfigs + "config.cfg", "sensitivity 3\r\n");
  platform.clock.set({2010, 3, 5, 9, 7, 3});

  EXPECT_EQ(backUp("config.cfg"), BackupOutcome::Copied);

  EXPECT_EQ(platform.files.contents("C:\\Kestrel\\BackUps\\config.cfg.532010973"),
            "sensitivity 3\r\n");
  EXPECT_TRUE(platform.files.directoryExists("C:\\Kestrel\\BackUps\\Registry"));
}

TEST_F(ConfigBackupTest, ReadsTheClockTwiceForDateAndTime) {
  platform.files.addFile(kConfigs + "autoexec.cfg", "x");
  platform.clock.queue({{2010, 2, 23, 23, 59, 59}, {2010, 2, 24, 0, 0, 0}});

  EXPECT_EQ(backUp("autoexec.cfg"), BackupOutcome::Copied);
  EXPECT_TRUE(platform.files.fileExists("C:\\Kestrel\\BackUps\\autoexec.cfg.2322010000"));
}

TEST_F(ConfigBackupTest, ASecondBackupOfTheSameNameReplacesTheFirst) {
  platform.files.addFile(kConfigs + "config.cfg", "first");
  platform.clock.set({2010, 2, 11, 10, 0, 0});
  ASSERT_EQ(backUp("config.cfg"), BackupOutcome::Copied);
  platform.files.addFile(kConfigs + "config.cfg", "second");
  platform.clock.set({2010, 12, 1, 10, 0, 0});  // the same stamp, 11220101000

  EXPECT_EQ(backUp("config.cfg"), BackupOutcome::Copied);
  EXPECT_EQ(platform.files.contents("C:\\Kestrel\\BackUps\\config.cfg.11220101000"), "second");
  auto listing = platform.files.list("C:\\Kestrel\\BackUps\\config.cfg.*");
  ASSERT_TRUE(listing);
  EXPECT_EQ(listing->size(), 1u);
}

TEST_F(ConfigBackupTest, AMissingConfigIsNothingToBackUpAndCreatesNoFolder) {
  platform.files.addFolder(kConfigs + "config.cfg");  // a folder is not a file

  EXPECT_EQ(backUp("autoexec.cfg"), BackupOutcome::NothingToBackUp);
  EXPECT_EQ(backUp("config.cfg"), BackupOutcome::NothingToBackUp);
  EXPECT_FALSE(platform.files.directoryExists("C:\\Kestrel\\BackUps"));
}

TEST_F(ConfigBackupTest, AnExistingBackupFolderIsLeftAsItIsEvenWithoutItsRegistryFolder) {
  platform.files.addFile(kConfigs + "config.cfg", "x");
  platform.files.addFolder("C:\\Kestrel\\BackUps");

  EXPECT_EQ(backUp("config.cfg"), BackupOutcome::Copied);
  EXPECT_FALSE(platform.files.directoryExists("C:\\Kestrel\\BackUps\\Registry"));
}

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

  platform.files.failFile(kConfigs + "config.cfg", platform::file_operation::Copy);

  EXPECT_EQ(backUp("config.cfg"), BackupOutcome::Failed);
}

TEST_F(ConfigBackupTest, ABackupFolderThatCannotBeMadeIsAFailedBackup) {
  platform.files.addFile(kConfigs + "config.cfg", "x");
  platform.files.addFile("C:\\Kestrel\\BackUps", "a file where the folder should be");

  EXPECT_EQ(backUp("config.cfg"), BackupOutcome::Failed);
  EXPECT_EQ(platform.files.contents("C:\\Kestrel\\BackUps"), "a file where the folder should be");
}

TEST(RestoredConfigName, TheExtensionIsTakenOutWhereItsTextFirstOccurs) {
  struct Case {
    const char* backup;
    const char* restored;
  } cases[] = {
      {"autoexec.cfg.2322010231645", "autoexec.cfg"},
      {"config.cfg.532010973", "config.cfg"},
      {"x.12.1", "x2.1"},
      {"notes", "notes"},
      {"a.b", "a"},
      {"trailing.", "trailing"},
  };
  for (const Case& c : cases) EXPECT_EQ(RestoredConfigName(c.backup), c.restored) << c.backup;
}

}  // namespace
}  // namespace kestrel::backups::testing
