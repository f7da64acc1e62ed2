// Console output through tier0's spew function: the host installs one as the
// engine does, so the same host runs on the engine's own tier0.
#include "plugin_fixture.h"

#include "engine/tier0.h"

#include <utility>

namespace {

std::vector<std::pair<int, std::string>> g_spewed;

SpewAnswer Record(SpewType type, const char *text)
{
    g_spewed.emplace_back(type, text);
    return SPEW_CONTINUE;
}

// Installs Record for one test and puts the default back after it.
class SpewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_spewed.clear();
        SpewOutputFunc(&Record);
    }
    void TearDown() override { SpewOutputFunc(nullptr); }
};

TEST(SpewCodes, AreTheEnginesNumbers)
{
    EXPECT_EQ(SPEW_MESSAGE, 0);
    EXPECT_EQ(SPEW_WARNING, 1);
    EXPECT_EQ(SPEW_ASSERT, 2);
    EXPECT_EQ(SPEW_ERROR, 3);
    EXPECT_EQ(SPEW_LOG, 4);
    EXPECT_EQ(SPEW_DEBUGGER, 0);
    EXPECT_EQ(SPEW_CONTINUE, 1);
    EXPECT_EQ(SPEW_ABORT, 2);
}

TEST_F(SpewTest, MsgAndLogReachTheInstalledFunctionFormattedOnceEach)
{
    EXPECT_EQ(GetSpewOutputFunc(), &Record);
    Msg("%d players on %s\n", 12, "cp_sample");
    Log("Not recording: %s\n", "reason");
    EXPECT_EQ(g_spewed, (std::vector<std::pair<int, std::string>>{{0, "12 players on cp_sample\n"},
                                                                  {4, "Not recording: reason\n"}}));
}

TEST_F(SpewTest, NullPutsBackADefaultFunction)
{
    SpewOutputFunc(nullptr);
    EXPECT_NE(GetSpewOutputFunc(), nullptr);
    EXPECT_NE(GetSpewOutputFunc(), &Record);
}

TEST_F(SpewTest, HostCapturesWhileItLivesAndPutsBackTheFunctionBefore)
{
    {
        EngineHost host(PluginPath());
        const SpewFunction hosts = GetSpewOutputFunc();
        EXPECT_NE(hosts, &Record);
        Msg("a message %d\n", 1);
        Log("a log line %d\n", 2);
        EXPECT_EQ(hosts(SPEW_WARNING, "a warning\n"), SPEW_CONTINUE);  // shown, not the plugin's output
        EXPECT_EQ(host.Outputs(), (std::vector<PluginOutput>{{PluginOutput::Message, "a message 1\n"},
                                                             {PluginOutput::LogLine, "a log line 2\n"}}));
        EXPECT_EQ(hosts(SPEW_MESSAGE, "x"), SPEW_CONTINUE);
        EXPECT_EQ(hosts(SPEW_LOG, "y"), SPEW_CONTINUE);
    }
    EXPECT_EQ(GetSpewOutputFunc(), &Record);
    EXPECT_TRUE(g_spewed.empty());
}

}  // namespace
