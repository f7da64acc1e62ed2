// The scenario runner an operator uses to try the plugin.
#include "plugin_fixture.h"

#include "host/scenario_runner.h"

#include <fstream>
#include <sstream>

namespace {

using ScenarioTest = PluginTest;

// Runs the example scenario file named by LANTERNFLY_EXAMPLE_SCENARIO against the fixture's host.
// Passing means Run returns zero failures and the output shows tv_stoprecord being issued.
TEST_F(ScenarioTest, ShippedExamplePasses)
{
    std::ifstream scenario(LANTERNFLY_EXAMPLE_SCENARIO);
    // Stops the test if the file cannot be opened, because an empty stream would otherwise be run
    // as a scenario.
    ASSERT_TRUE(scenario);
    std::ostringstream out;
    // Streaming out.str() prints the runner's whole transcript when the check fails, so the
    // failing step can be seen.
    EXPECT_EQ(ScenarioRunner(host, out).Run(scenario), 0) << out.str();
    // The pattern holds a backslash followed by n, not a line break, so it only matches where the
    // output writes the command's newline in escaped form.
    EXPECT_NE(out.str().find("command: tv_stoprecord\\n"), std::string::npos) << out.str();
}

// One table row: the scenario text fed to the runner, the failure count Run must return, and a
// fragment the output must contain.
struct ScenarioCase
{
    // Becomes the generated test's name through the lambda passed to INSTANTIATE_TEST_SUITE_P.
    const char *name;
    const char *scenario;
    int failures;
    const char *printed;  // must appear in the output
};

class ScenarioCaseTest : public ScenarioTest, public ::testing::WithParamInterface<ScenarioCase>
{
};

TEST_P(ScenarioCaseTest, ReportsWhatThePluginDid)
{
    // The scenario is read from a string stream, so each case is self-contained in its table row.
    std::istringstream scenario(GetParam().scenario);
    std::ostringstream out;
    EXPECT_EQ(ScenarioRunner(host, out).Run(scenario), GetParam().failures) << out.str();
    // Only a substring search, so the fragment may appear anywhere in the output.
    EXPECT_NE(out.str().find(GetParam().printed), std::string::npos) << out.str();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScenarioCaseTest,
    ::testing::Values(
        ScenarioCase{"WithheldInterfaceFailsLoad", "withhold VFileSystem017\nwithhold VFileSystem022\nload\n", 0, "Load returned false"},
        ScenarioCase{"MissingCommandFails", "load\nevent tf_game_over\nexpect command tv_stoprecord\n", 1,
                     "FAILED: expectation not met"},
        ScenarioCase{"UnexpectedCommandFailsNone",
                     "map cp_x\nload\nevent teamplay_restart_round\nexpect none\n", 1,
                     "command: tv_stoprecord;tv_record \""},
        ScenarioCase{"EventBeforeLoadFails", "event teamplay_restart_round\n", 1, "not loaded"},
        ScenarioCase{"UnknownActionFails", "jump\n", 1, "cannot understand"},
        ScenarioCase{"NullMapAndVariables",
                     "map -\nload\nset tv_recorder_dir demos/\nget tv_recorder_dir\n"
                     "event teamplay_restart_round\nexpect command tv_stoprecord;tv_record \"demos//??????????" "-\"\n",
                     0, "tv_recorder_dir = \"demos/\""},
        ScenarioCase{"SourceTvOff",
                     "map cp_x\nset tv_enable 0\nload\nexpect log SourceTV is off*\nevent teamplay_restart_round\n"
                     "expect none\nexpect log Not recording: SourceTV is off (tv_enable 0)\nexpect recording none\n",
                     0, "scenario passed"},
        ScenarioCase{"FileInTheWayOfTheFolder",
                     "file demos\nmap cp_x\nload\nset tv_recorder_dir demos\nevent teamplay_restart_round\n"
                     "expect none\nexpect log Not recording: cannot make the folder demos: *\n",
                     0, "scenario passed"},
        ScenarioCase{"RecordingShown",
                     "map cp_x\nload\nset tv_recorder_dir tv/demos\nevent teamplay_restart_round\n"
                     "expect recording tv/demos/??????????" "-cp_x.dem\nevent teamplay_game_over\nexpect recording none\n",
                     0, "SourceTV: recording tv/demos/"},
        ScenarioCase{"RecordingExpectationFails", "map cp_x\nload\nexpect recording *\n", 1,
                     "FAILED: expectation not met"},
        ScenarioCase{"FileOutsideTheGameFolderRefused", "file ../x\n", 1, "cannot put a file"},
        ScenarioCase{"DisconnectOnSingleSlotServer",
                     "slots 1\nslot 1 human\nload\nevent teamplay_restart_round\nexpect command *\n"
                     "disconnect 1\nexpect command tv_stoprecord\n",
                     0, "scenario passed"}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
