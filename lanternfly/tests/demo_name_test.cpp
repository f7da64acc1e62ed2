// The demo name and the recording path of the start command.
#include "plugin_fixture.h"

#include <cstdlib>

namespace {

struct PathCase
{
    const char *name;
    const char *dir;
    const char *map;  // null: the null map name handle
    const char *expectedPrefix;
    const char *expectedMap;
};

class DemoPathTest : public LoadedPluginTest, public ::testing::WithParamInterface<PathCase>
{
};

TEST_P(DemoPathTest, StartCommandQuotesThePath)
{
    const PathCase &c = GetParam();
    ASSERT_TRUE(host.SetVariable("tv_recorder_dir", c.dir));
    host.SetMapName(c.map);
    RestartRound();
    ASSERT_EQ(host.Commands().size(), 1u);
    EXPECT_TRUE(IsStartCommand(host.Commands()[0], c.expectedPrefix, c.expectedMap)) << host.Commands()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DemoPathTest,
    ::testing::Values(PathCase{"EmptyDirGivesTheBareName", "", "cp_sample", "", "cp_sample"},
                      PathCase{"DirThenSlash", "demos", "cp_sample", "demos/", "cp_sample"},
                      PathCase{"TrailingSlashGivesTwo", "demos/", "cp_sample", "demos//", "cp_sample"},
                      PathCase{"NestedDir", "tv/matches", "koth_viaduct", "tv/matches/", "koth_viaduct"},
                      PathCase{"NullMapEndsInDash", "demos", nullptr, "demos/", ""},
                      PathCase{"BlanksAndUtf8Allowed", "my demos", "cp_\xc3\xa9t\xc3\xa9", "my demos/",
                               "cp_\xc3\xa9t\xc3\xa9"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LoadedPluginTest, MapNameIsReadWhenTheRecordingStarts)
{
    host.SetMapName("cp_first");
    host.ChangeLevel("cp_second");
    ReadyUpdate(1);
    RestartRound();
    ASSERT_EQ(host.Commands().size(), 1u);
    EXPECT_TRUE(IsStartCommand(host.Commands()[0], "", "cp_second")) << host.Commands()[0];
}

// Run by ctest under faketime with TZ=UTC: see tests/CMakeLists.txt.
class FixedClock : public LoadedPluginTest
{
protected:
    void SetUp() override
    {
        const char *clock = std::getenv("LANTERNFLY_FIXED_CLOCK");
        if (!clock || std::string(clock) != "2009-03-07T14:05")
            GTEST_SKIP() << "needs faketime \"2009-03-07 14:05:30\" with TZ=UTC and LANTERNFLY_FIXED_CLOCK";
        LoadedPluginTest::SetUp();
    }
};

TEST_F(FixedClock, DemoNameIsLocalDateTimeAndMap)
{
    ASSERT_TRUE(host.SetVariable("tv_recorder_dir", "demos"));
    RestartRound();
    EXPECT_EQ(host.Commands(), std::vector<std::string>{"tv_stoprecord;tv_record \"demos/0903071405-cp_sample\"\n"});
}

TEST_F(FixedClock, TwoStartsInOneMinuteGiveTheSameName)
{
    RestartRound();
    RestartRound();
    const std::vector<std::string> expected(2, "tv_stoprecord;tv_record \"0903071405-cp_sample\"\n");
    EXPECT_EQ(host.Commands(), expected);
}

}  // namespace
