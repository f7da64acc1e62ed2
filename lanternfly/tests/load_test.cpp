// Load and Unload: the engine binding, registration and release.
#include "plugin_fixture.h"

namespace {

using LoadTest = PluginTest;

ICvar *ExportedConsole(EngineHost &host, const char *name)
{
    return *static_cast<ICvar **>(host.ExportedSymbol(name));
}

class LoadWithholdTest : public LoadTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(LoadWithholdTest, FailsWithoutARequiredInterfaceAndRegistersNothing)
{
    host.Withhold(GetParam());
    EXPECT_FALSE(host.Load());
    EXPECT_TRUE(host.ConsoleNames().empty());
    EXPECT_TRUE(host.Subscriptions().empty());
    EXPECT_TRUE(host.Outputs().empty());  // the engine reports the failure, not the plugin
}

INSTANTIATE_TEST_SUITE_P(RequiredInterfaces, LoadWithholdTest,
                         ::testing::Values("VEngineServer021", "GAMEEVENTSMANAGER001", "PlayerInfoManager002",
                                           "VFileSystem017"));

TEST_F(LoadTest, SubscribesOneListenerToTheFourEventsServerSideInOrder)
{
    ASSERT_TRUE(host.Load());
    const auto &subscriptions = host.Subscriptions();
    ASSERT_EQ(subscriptions.size(), 4u);
    std::vector<std::string> events;
    for (const auto &subscription : subscriptions)
    {
        EXPECT_TRUE(subscription.serverSide);
        EXPECT_EQ(subscription.listener, subscriptions[0].listener);
        events.push_back(subscription.event);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"tournament_stateupdate", "teamplay_game_over", "tf_game_over",
                                                "teamplay_restart_round"}));
    EXPECT_TRUE(host.Outputs().empty());  // loading sends no command
}

TEST_F(LoadTest, BindsTheExportedConsolePointersUntilUnload)
{
    EXPECT_EQ(ExportedConsole(host, "cvar"), nullptr);
    ASSERT_TRUE(host.Load());
    EXPECT_EQ(ExportedConsole(host, "cvar"), host.OfferedConsole());
    EXPECT_EQ(ExportedConsole(host, "g_pCVar"), host.OfferedConsole());

    host.Unload();
    EXPECT_EQ(ExportedConsole(host, "cvar"), nullptr);
    EXPECT_EQ(ExportedConsole(host, "g_pCVar"), nullptr);
    EXPECT_TRUE(host.ConsoleNames().empty());
    EXPECT_TRUE(host.Subscriptions().empty());
}

TEST_F(LoadTest, WithoutTheConsoleLoadsAndRecordsWithTheDefaults)
{
    host.Withhold("VEngineCvar004");
    host.SetMapName("cp_sample");
    ASSERT_TRUE(host.Load());
    EXPECT_TRUE(host.ConsoleNames().empty());
    host.FireEvent("teamplay_restart_round");
    ASSERT_EQ(host.Commands().size(), 1u);
    EXPECT_TRUE(IsStartCommand(host.Commands()[0], "", "cp_sample")) << host.Commands()[0];
}

TEST_F(LoadTest, UnloadAfterAFailedLoadReleasesTheConnections)
{
    host.Withhold("GAMEEVENTSMANAGER001");
    ASSERT_FALSE(host.Load());
    EXPECT_EQ(ExportedConsole(host, "cvar"), host.OfferedConsole());  // the connections stay until Unload
    host.Unload();
    EXPECT_EQ(ExportedConsole(host, "cvar"), nullptr);
}

TEST_F(LoadTest, LoadsAgainAfterUnload)
{
    ASSERT_TRUE(host.Load());
    host.Unload();
    ASSERT_TRUE(host.Load());
    EXPECT_EQ(host.ConsoleNames().size(), 4u);
    EXPECT_EQ(host.Subscriptions().size(), 4u);
    host.FireEvent("teamplay_restart_round");  // armed again
    EXPECT_EQ(host.Commands().size(), 1u);
}

TEST(LibraryLifetime, AReloadedLibraryStartsFromItsDefaults)
{
    {
        EngineHost first(LANTERNFLY_PLUGIN_PATH);
        ASSERT_TRUE(first.Load());
        ASSERT_TRUE(first.SetVariable("tv_recorder_dir", "changed"));
    }
    EngineHost second(LANTERNFLY_PLUGIN_PATH);
    ASSERT_TRUE(second.Load());
    EXPECT_EQ(second.GetVariable("tv_recorder_dir"), "");
}

TEST_F(LoadTest, UnloadDuringARecordingSendsNothing)
{
    ASSERT_TRUE(host.Load());
    host.FireEvent("teamplay_restart_round");
    host.ClearOutputs();
    host.Unload();
    EXPECT_TRUE(host.Outputs().empty());
}

}  // namespace

namespace {

TEST(LibraryLifetime, HostRefusesWhatIsNotAPlugin)
{
    EXPECT_THROW(EngineHost("/nonexistent/lanternfly_tf2.so"), std::runtime_error);
    EXPECT_THROW(EngineHost(LANTERNFLY_TIER0_PATH), std::runtime_error);  // no CreateInterface
    EngineHost afterwards(LANTERNFLY_PLUGIN_PATH);  // a failed attempt leaves no host behind
    EXPECT_TRUE(afterwards.Load());
}

}  // namespace
