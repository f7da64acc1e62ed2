// Outside input (tv_recorder_dir, the map name) never adds commands of its own,
// never makes a truncated or overlong command and never leads out of the game
// folder: the start is refused with a Log line, nothing is sent, nothing is
// made on disk and the match state stays as it was.
#include "plugin_fixture.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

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

INSTANTIATE_TEST_SUITE_P(TooLong, TooLongTest,
                         ::testing::Values(TooLongCase{"OneOverTheBuffer", kLongestDir + 1, 0},
                                           TooLongCase{"FarOverTheBuffer", 4000, 0},
                                           TooLongCase{"DemoNameAloneTooLong", 0, 300},
                                           TooLongCase{"DemoNameFitsCommandDoesNot", 0, 170}),
                         [](const auto &info) { return std::string(info.param.name); });

// What is in a folder, sorted.
std::vector<std::string> Entries(const std::string &folder)
{
    std::vector<std::string> names;
    if (DIR *dir = opendir(folder.c_str()))
    {
        while (const dirent *entry = readdir(dir))
        {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The folder that holds the host's game folder "tf" and nothing else.
std::string AroundTheGameFolder(const EngineHost &host)
{
    return host.GameFolder().substr(0, host.GameFolder().rfind('/'));
}

const char kOutsideDirLog[] = "Not recording: tv_recorder_dir must be a folder inside the game folder: no leading /, "
                              "drive letter, backslash or ..\n";
const char kOutsideMapLog[] = "Not recording: the map name contains a backslash or a .. folder\n";

struct OutsideCase
{
    const char *name;
    const char *dir;
    const char *map;
    const char *log;
};

class OutsideTest : public LoadedPluginTest, public ::testing::WithParamInterface<OutsideCase>
{
};

TEST_P(OutsideTest, IsRefusedAndMakesNothing)
{
    const OutsideCase &c = GetParam();
    BeginRecording();
    ASSERT_TRUE(host.SetVariable("tv_recorder_dir", c.dir));
    host.SetMapName(c.map);
    const std::vector<std::string> gameFolder = Entries(host.GameFolder());
    RestartRound();
    EXPECT_TRUE(host.Commands().empty()) << host.Commands()[0];
    EXPECT_EQ(host.Logs(), std::vector<std::string>{c.log});
    EXPECT_EQ(Entries(AroundTheGameFolder(host)), std::vector<std::string>{"tf"});
    EXPECT_EQ(Entries(host.GameFolder()), gameFolder);
    EXPECT_TRUE(ProbeRecording());  // the running demo was not replaced
}

INSTANTIATE_TEST_SUITE_P(
    OutsideTheGameFolder, OutsideTest,
    ::testing::Values(OutsideCase{"Absolute", "/tmp/demos", "cp_sample", kOutsideDirLog},
                      OutsideCase{"Root", "/", "cp_sample", kOutsideDirLog},
                      OutsideCase{"TwoLeadingSlashes", "//demos", "cp_sample", kOutsideDirLog},
                      OutsideCase{"Parent", "..", "cp_sample", kOutsideDirLog},
                      OutsideCase{"Climbing", "../demos", "cp_sample", kOutsideDirLog},
                      OutsideCase{"ClimbingFar", "../../../../../../tmp", "cp_sample", kOutsideDirLog},
                      OutsideCase{"ClimbingAtTheEnd", "demos/../..", "cp_sample", kOutsideDirLog},
                      OutsideCase{"BackInside", "demos/../demos", "cp_sample", kOutsideDirLog},
                      OutsideCase{"ParentAtTheEnd", "demos/..", "cp_sample", kOutsideDirLog},
                      OutsideCase{"DriveLetter", "C:/demos", "cp_sample", kOutsideDirLog},
                      OutsideCase{"DriveLetterOnly", "c:demos", "cp_sample", kOutsideDirLog},
                      OutsideCase{"Backslashes", "demos\\..\\..", "cp_sample", kOutsideDirLog},
                      OutsideCase{"LeadingBackslash", "\\demos", "cp_sample", kOutsideDirLog},
                      OutsideCase{"BackslashInTheMiddle", "demos\\finals", "cp_sample", kOutsideDirLog},
                      OutsideCase{"MapClimbing", "demos", "cp/../../../../x", kOutsideMapLog},
                      OutsideCase{"MapEndsInParent", "", "cp/..", kOutsideMapLog},
                      OutsideCase{"MapWithBackslash", "demos", "workshop\\cp_x", kOutsideMapLog}),
    [](const auto &info) { return std::string(info.param.name); });

// A name that only looks like climbing is an ordinary name inside the folder.
TEST_F(LoadedPluginTest, DotsWithinANameAreAllowed)
{
    ASSERT_TRUE(host.SetVariable("tv_recorder_dir", "demos.../..x/x.."));
    host.SetMapName("..");
    RestartRound();
    ASSERT_EQ(host.Commands().size(), 1u);
    EXPECT_TRUE(IsStartCommand(host.Commands()[0], "demos.../..x/x../", "..")) << host.Commands()[0];
    EXPECT_EQ(host.RecordingDemo(), DemoOf(host.Commands()[0]));
}

struct UnmakeableCase
{
    const char *name;
    const char *dir;
    const char *fileInTheWay;  // a file where a folder of dir should be
    const char *loopingLink;   // a link to itself where a folder of dir should be
    const char *log;
};

class UnmakeableFolderTest : public LoadedPluginTest, public ::testing::WithParamInterface<UnmakeableCase>
{
};

TEST_P(UnmakeableFolderTest, IsNamedWithTheSystemsReason)
{
    const UnmakeableCase &c = GetParam();
    BeginRecording();
    if (c.fileInTheWay)
        ASSERT_TRUE(host.PlaceFile(c.fileInTheWay));
    if (c.loopingLink)
        ASSERT_EQ(symlink(c.loopingLink, (host.GameFolder() + "/" + c.loopingLink).c_str()), 0);
    ASSERT_TRUE(host.SetVariable("tv_recorder_dir", c.dir));
    RestartRound();
    EXPECT_TRUE(host.Commands().empty());
    EXPECT_EQ(host.Logs(), std::vector<std::string>{c.log});
    EXPECT_TRUE(ProbeRecording());  // the running demo was not replaced
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnmakeableFolderTest,
    ::testing::Values(
        UnmakeableCase{"FileInsteadOfTheFolder", "demos", "demos", nullptr,
                       "Not recording: cannot make the folder demos: Not a directory\n"},
        UnmakeableCase{"FileInsteadOfAParent", "tv/demos/finals", "tv/demos", nullptr,
                       "Not recording: cannot make the folder tv/demos: Not a directory\n"},
        UnmakeableCase{"LinkToItself", "demos/finals", nullptr, "demos",
                       "Not recording: cannot make the folder demos: Too many levels of symbolic links\n"}),
    [](const auto &info) { return std::string(info.param.name); });

// An operator may link the demo folder to another disk; the plugin makes
// nothing through the link but lets the engine record there.
TEST_F(LoadedPluginTest, LinkedFolderIsFollowed)
{
    const std::string storage = AroundTheGameFolder(host) + "/storage";
    ASSERT_EQ(mkdir(storage.c_str(), 0777), 0);
    ASSERT_EQ(symlink(storage.c_str(), (host.GameFolder() + "/demos").c_str()), 0);
    ASSERT_TRUE(host.SetVariable("tv_recorder_dir", "demos"));
    RestartRound();
    ASSERT_EQ(host.Commands().size(), 1u);
    EXPECT_TRUE(IsStartCommand(host.Commands()[0], "demos/", "cp_sample")) << host.Commands()[0];
    EXPECT_EQ(host.RecordingDemo(), DemoOf(host.Commands()[0]));
    EXPECT_EQ(Entries(storage).size(), 1u);
}

}  // namespace
