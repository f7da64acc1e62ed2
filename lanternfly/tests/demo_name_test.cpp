// The demo name and the recording path of the start command, and the demo
// SourceTV then records in the game folder.
#include "plugin_fixture.h"

#include <cstdlib>

namespace {

// Each case fixes the folder variable and the map name and gives the expected quoted path split
// into folder prefix and map part.
struct PathCase
{
    const char *name;
    const char *dir;
    const char *map;  // null: the null map name handle
    const char *expectedPrefix;
    const char *expectedMap;
    // Defaults to null so most cases can leave it out. A case that sets it places the file first,
    // to show that a folder already there is reused and not an error.
    const char *existingFile = nullptr;  // put into the game folder first
};

class DemoPathTest : public LoadedPluginTest, public ::testing::WithParamInterface<PathCase>
{
};

// The folders of the path are made when missing, so SourceTV can open the
// demo file; the engine itself makes none.
TEST_P(DemoPathTest, StartCommandQuotesThePathAndSourceTvRecordsThere)
{
    const PathCase &c = GetParam();
    // PlaceFile creates the file, and the folders above it, in the game folder before loading
    // happens.
    if (c.existingFile)
        ASSERT_TRUE(host.PlaceFile(c.existingFile));
    ASSERT_TRUE(host.SetVariable("tv_recorder_dir", c.dir));
    host.SetMapName(c.map);
    RestartRound();
    // One restart must produce exactly one start command.
    ASSERT_EQ(host.Commands().size(), 1u);
    const std::string command = host.Commands()[0];
    EXPECT_TRUE(IsStartCommand(command, c.expectedPrefix, c.expectedMap)) << command;
    // With a free name and a known game folder there is nothing to log.
    EXPECT_TRUE(host.Logs().empty());
    ASSERT_EQ(host.DemoAttempts().size(), 1u);
    // The host logs each demo SourceTV opened. The demo named by the command must be recording and
    // must not have replaced an existing file.
    EXPECT_EQ(host.DemoAttempts()[0], (DemoAttempt{DemoOf(command), DemoAttempt::Recording, false}));
    EXPECT_EQ(host.RecordingDemo(), DemoOf(command));
}

// The folder and the map are joined with a single slash that is always added. So "demos/" becomes
// "demos//", an empty folder adds no slash at all, and dot folders are kept literally. A null map
// handle leaves the map part empty, and the name ends in its dash.
INSTANTIATE_TEST_SUITE_P(
    Cases, DemoPathTest,
    ::testing::Values(PathCase{"EmptyDirGivesTheBareName", "", "cp_sample", "", "cp_sample"},
                      PathCase{"DirThenSlash", "demos", "cp_sample", "demos/", "cp_sample"},
                      PathCase{"TrailingSlashGivesTwo", "demos/", "cp_sample", "demos//", "cp_sample"},
                      PathCase{"NestedDir", "tv/matches", "koth_viaduct", "tv/matches/", "koth_viaduct"},
                      PathCase{"DeeplyNestedDir", "tv/2009/march/finals", "cp_sample", "tv/2009/march/finals/",
                               "cp_sample"},
                      PathCase{"ExistingDir", "demos", "cp_sample", "demos/", "cp_sample", "demos/old.dem"},
                      PathCase{"ExistingParentOfNestedDir", "demos/finals", "cp_sample", "demos/finals/", "cp_sample",
                               "demos/old.dem"},
                      PathCase{"DotFolders", "./demos/.", "cp_sample", "./demos/./", "cp_sample"},
                      // Workshop maps are named "workshop/<map>.ugc<id>": the demo goes into a
                      // folder named after the stamp and "workshop".
                      PathCase{"MapNameWithAFolder", "demos", "workshop/cp_glassworks.ugc1234", "demos/",
                               "workshop/cp_glassworks.ugc1234"},
                      PathCase{"NullMapEndsInDash", "demos", nullptr, "demos/", ""},
                      PathCase{"BlanksAndUtf8Allowed", "my demos", "cp_\xc3\xa9t\xc3\xa9", "my demos/",
                               "cp_\xc3\xa9t\xc3\xa9"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LoadedPluginTest, MapNameIsReadWhenTheRecordingStarts)
{
    // The map changes after the plugin has loaded. The command must carry the second map, so the
    // name is looked up when recording starts and not kept from Load.
    host.SetMapName("cp_first");
    host.ChangeLevel("cp_second");
    ReadyUpdate(1);
    RestartRound();
    ASSERT_EQ(host.Commands().size(), 1u);
    EXPECT_TRUE(IsStartCommand(host.Commands()[0], "", "cp_second")) << host.Commands()[0];
}

// Run by ctest under faketime with TZ=UTC: see tests/CMakeLists.txt. Every
// test and instantiation here is named FixedClock..., which that run selects.
class FixedClock : public LoadedPluginTest
{
protected:
    void SetUp() override
    {
        const char *clock = std::getenv("LANTERNFLY_FIXED_CLOCK");
        // The skip comes before the base SetUp, so nothing is loaded when the clock is not fixed.
        // The value must match the faked time exactly.
        if (!clock || std::string(clock) != "2009-03-07T14:05")
            GTEST_SKIP() << "needs faketime \"2009-03-07 14:05:30\" with TZ=UTC and LANTERNFLY_FIXED_CLOCK";
        LoadedPluginTest::SetUp();
    }
};

TEST_F(FixedClock, DemoNameIsLocalDateTimeAndMap)
{
    ASSERT_TRUE(host.SetVariable("tv_recorder_dir", "demos"));
    RestartRound();
    // The stamp is ten digits: the fixed clock's local date and time down to the minute. A dash
    // and the map follow. The 30 seconds of the faked time leave no trace in the name.
    EXPECT_EQ(host.Commands(), std::vector<std::string>{"tv_stoprecord;tv_record \"demos/0903071405-cp_sample\"\n"});
}

// The second start in a minute would replace the first demo: it gets "-2".
TEST_F(FixedClock, TwoStartsInOneMinuteGiveTwoDemos)
{
    // Seconds are not in the name, so both restarts produce the same stamp.
    RestartRound();
    RestartRound();
    EXPECT_EQ(host.Commands(), (std::vector<std::string>{"tv_stoprecord;tv_record \"0903071405-cp_sample\"\n",
                                                         "tv_stoprecord;tv_record \"0903071405-cp_sample-2\"\n"}));
    // The log names the numbered demo being started and the earlier file that forced the number.
    EXPECT_EQ(host.Logs(),
              std::vector<std::string>{"Recording 0903071405-cp_sample-2: 0903071405-cp_sample.dem already exists\n"});
    EXPECT_EQ(host.DemoAttempts(),
              (std::vector<DemoAttempt>{{"0903071405-cp_sample.dem", DemoAttempt::Recording, false},
                                        {"0903071405-cp_sample-2.dem", DemoAttempt::Recording, false}}));
}

// Expected log when the unnumbered name in demos is taken and -2 is free.
const char kTakenLog[] = "Recording demos/0903071405-cp_sample-2: demos/0903071405-cp_sample.dem already exists\n";
// Expected log when no name short enough is found; the limit counts the whole record command.
const char kTooLongLog[] =
    "Not recording: the record command would be longer than 199 characters; shorten tv_recorder_dir\n";

// Runs under the fixed clock, so every expected name carries the same stamp.
struct TakenNameCase
{
    const char *name;
    std::string dir;
    std::vector<std::string> existing;  // files in the game folder
    // Null means the start is refused: no command and only the logged reason.
    const char *command;                // null: none sent
    std::vector<std::string> logs;
};

class TakenNameTest : public FixedClock, public ::testing::WithParamInterface<TakenNameCase>
{
};

TEST_P(TakenNameTest, NoDemoIsReplaced)
{
    const TakenNameCase &c = GetParam();
    for (const std::string &file : c.existing)
        ASSERT_TRUE(host.PlaceFile(file)) << file;
    ASSERT_TRUE(host.SetVariable("tv_recorder_dir", c.dir));
    RestartRound();
    EXPECT_EQ(host.Commands(), c.command ? std::vector<std::string>{c.command} : std::vector<std::string>{});
    EXPECT_EQ(host.Logs(), c.logs);
    // Whatever the case, no demo SourceTV opened may overwrite an existing file.
    for (const DemoAttempt &attempt : host.DemoAttempts())
        EXPECT_FALSE(attempt.replaced) << attempt.demo;
    if (!c.command)
    {
        // The folder is moved first so the probe's own start is not refused again for the same
        // reason.
        ASSERT_TRUE(host.SetVariable("tv_recorder_dir", "elsewhere"));
        EXPECT_TRUE(ProbeArmed());  // a refused start keeps the match armed
    }
}

// NumberedDemos(3) gives the unnumbered file plus -2 and -3, so the next free name is -4. With 99,
// every number up to -99 is taken.
std::vector<std::string> NumberedDemos(int last)
{
    std::vector<std::string> files{"demos/0903071405-cp_sample.dem"};
    for (int number = 2; number <= last; ++number)
        files.push_back("demos/0903071405-cp_sample-" + std::to_string(number) + ".dem");
    return files;
}

// Numbering starts only when the unnumbered name is taken, so a lone -2 file changes nothing. Only
// the .dem name in the same folder counts, but a folder with that name counts too. With 151
// characters of folder, the unnumbered command is exactly 199 characters including its closing
// newline, and the -2 name makes it 201.
INSTANTIATE_TEST_SUITE_P(
    FixedClock, TakenNameTest,
    ::testing::Values(
        TakenNameCase{"EarlierDemo", "demos", {"demos/0903071405-cp_sample.dem"},
                      "tv_stoprecord;tv_record \"demos/0903071405-cp_sample-2\"\n", {kTakenLog}},
        TakenNameCase{"NumberedNamesTakenToo", "demos", NumberedDemos(3),
                      "tv_stoprecord;tv_record \"demos/0903071405-cp_sample-4\"\n",
                      {"Recording demos/0903071405-cp_sample-4: demos/0903071405-cp_sample.dem already exists\n"}},
        TakenNameCase{"OnlyANumberedNameTaken", "demos", {"demos/0903071405-cp_sample-2.dem"},
                      "tv_stoprecord;tv_record \"demos/0903071405-cp_sample\"\n", {}},
        TakenNameCase{"SameNameWithoutTheExtension", "demos", {"demos/0903071405-cp_sample"},
                      "tv_stoprecord;tv_record \"demos/0903071405-cp_sample\"\n", {}},
        TakenNameCase{"SameNameInAnotherFolder", "demos", {"0903071405-cp_sample.dem"},
                      "tv_stoprecord;tv_record \"demos/0903071405-cp_sample\"\n", {}},
        TakenNameCase{"FolderOfThatName", "demos", {"demos/0903071405-cp_sample.dem/inside"},
                      "tv_stoprecord;tv_record \"demos/0903071405-cp_sample-2\"\n", {kTakenLog}},
        // The free name must fit the command too; it is never cut short.
        TakenNameCase{"NumberedNameTooLong", std::string(151, 'd'),
                      {std::string(151, 'd') + "/0903071405-cp_sample.dem"}, nullptr, {kTooLongLog}},
        TakenNameCase{"EveryNumberTaken", "demos", NumberedDemos(99), nullptr,
                      {"Not recording: demos/0903071405-cp_sample.dem and the numbered names up to -99 are all "
                       "taken\n"}}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
