// Outside input (tv_recorder_dir, the map name) never adds commands of its own
// and never makes a truncated or overlong command: the start is refused with a
// Log line, nothing is sent and the match state stays as it was.
#include "plugin_fixture.h"

namespace {

const char kUnsafeDirLog[] =
    "Not recording: tv_recorder_dir contains a double quote, a semicolon or a control character\n";
const char kUnsafeMapLog[] =
    "Not recording: the map name contains a double quote, a semicolon or a control character\n";
const char kTooLongLog[] = "Not recording: the record command would be longer than 199 characters; shorten tv_recorder_dir\n";

// Each one would end the quoted path, the command or the console line.
const std::string kUnsafeTexts[] = {
    "demos\"; quit; echo \"",  // closes the quotes
    "demos;quit",              // a second command
    "demos\nquit",             // a second line
    "demos\rquit",
    "demos\tx",
    std::string("demos\x01x"),
    std::string("demos\x1fx"),
    std::string("demos\x7fx"),
};

class UnsafeTextTest : public LoadedPluginTest, public ::testing::WithParamInterface<std::string>
{
};

TEST_P(UnsafeTextTest, InTheDirectoryIsRefused)
{
    ASSERT_TRUE(host.SetVariable("tv_recorder_dir", GetParam()));
    RestartRound();
    EXPECT_TRUE(host.Commands().empty());
    EXPECT_EQ(host.Logs(), std::vector<std::string>{kUnsafeDirLog});

    ASSERT_TRUE(host.SetVariable("tv_recorder_dir", "demos"));
    EXPECT_TRUE(ProbeArmed());  // still armed: the next restart records
}

TEST_P(UnsafeTextTest, InTheMapNameIsRefused)
{
    host.SetMapName(GetParam().c_str());
    RestartRound();
    EXPECT_TRUE(host.Commands().empty());
    EXPECT_EQ(host.Logs(), std::vector<std::string>{kUnsafeMapLog});
}

INSTANTIATE_TEST_SUITE_P(Characters, UnsafeTextTest, ::testing::ValuesIn(kUnsafeTexts));

TEST_F(LoadedPluginTest, RefusedStartKeepsTheRunningRecording)
{
    BeginRecording();
    host.SetMapName("cp_\"evil");
    RestartRound();
    EXPECT_TRUE(host.Commands().empty());
    EXPECT_TRUE(ProbeRecording());
}

// "tv_stoprecord;tv_record \"" + dir + "/" + 10-digit stamp + "-cp_sample" + "\"\n"
// is 48 characters beside dir; the buffer holds 199 and the terminating zero.
constexpr size_t kLongestDir = 199 - 48;

TEST_F(LoadedPluginTest, CommandOfExactlyTheBufferSizeIsSent)
{
    ASSERT_TRUE(host.SetVariable("tv_recorder_dir", std::string(kLongestDir, 'd')));
    RestartRound();
    ASSERT_EQ(host.Commands().size(), 1u);
    EXPECT_EQ(host.Commands()[0].size(), 199u);
    EXPECT_TRUE(IsStartCommand(host.Commands()[0], std::string(kLongestDir, 'd') + "/", "cp_sample"));
    EXPECT_TRUE(host.Logs().empty());
}

struct TooLongCase
{
    const char *name;
    size_t dirLength;
    size_t mapLength;  // 0: cp_sample
};

class TooLongTest : public LoadedPluginTest, public ::testing::WithParamInterface<TooLongCase>
{
};

TEST_P(TooLongTest, IsRefusedWholeAndKeepsTheState)
{
    const TooLongCase &c = GetParam();
    BeginRecording();
    ASSERT_TRUE(host.SetVariable("tv_recorder_dir", std::string(c.dirLength, 'd')));
    const std::string map = c.mapLength ? std::string(c.mapLength, 'm') : "cp_sample";
    host.SetMapName(map.c_str());
    RestartRound();
    EXPECT_TRUE(host.Commands().empty());
    EXPECT_EQ(host.Logs(), std::vector<std::string>{kTooLongLog});
    EXPECT_TRUE(ProbeRecording());  // the running demo was not replaced
}

INSTANTIATE_TEST_SUITE_P(Cases, TooLongTest,
                         ::testing::Values(TooLongCase{"OneOverTheBuffer", kLongestDir + 1, 0},
                                           TooLongCase{"FarOverTheBuffer", 4000, 0},
                                           TooLongCase{"DemoNameAloneTooLong", 0, 300},
                                           TooLongCase{"DemoNameFitsCommandDoesNot", 0, 170}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
