// Load and Unload: the engine binding, registration and release.
#include "plugin_fixture.h"

namespace {

using LoadTest = PluginTest;

// ExportedSymbol gives the address of the exported pointer variable; dereferencing reads the ICvar
// pointer it holds at that moment.
ICvar *ExportedConsole(EngineHost &host, const char *name)
{
    return *static_cast<ICvar **>(host.ExportedSymbol(name));
}

using Versions = std::vector<std::string>;

class LoadWithholdTest : public LoadTest, public ::testing::WithParamInterface<Versions>
{
};

TEST_P(LoadWithholdTest, FailsWithoutARequiredInterfaceAndRegistersNothing)
{
    // Every listed name is withheld, so the interface is served under none of its names.
    for (const std::string &version : GetParam())
        host.Withhold(version);
    EXPECT_FALSE(host.Load());
    EXPECT_TRUE(host.PluginConsoleNames().empty());
    EXPECT_TRUE(host.Subscriptions().empty());
    // A failed Load must leave no console object, no subscription and no output behind.
    EXPECT_TRUE(host.Outputs().empty());  // the engine reports the failure, not the plugin
}

// An interface with a current name counts as missing only when no name of it is served.
INSTANTIATE_TEST_SUITE_P(RequiredInterfaces, LoadWithholdTest,
                         ::testing::Values(Versions{"VEngineServer021", "VEngineServer022", "VEngineServer023"},
                                           Versions{"GAMEEVENTSMANAGER001"}, Versions{"PlayerInfoManager002"},
                                           Versions{"VFileSystem017", "VFileSystem022"}));

TEST_F(LoadTest, AsksForEachInterfaceOnceInOrder)
{
    ASSERT_TRUE(host.Load());
    // Names prefixed engine come from the engine's factory, and the one prefixed server from the
    // game's. The two optional requests come after every required one.
    EXPECT_EQ(host.Requests(), (Versions{
                                   "engine VEngineCvar004",
                                   "engine VProcessUtils001",
                                   "engine VFileSystem017",
                                   "engine VMaterialSystem082",
                                   "engine InputSystemVersion001",
                                   "engine NetworkSystemVersion001",
                                   "engine MaterialSystemHardwareConfig012",
                                   "engine DebugTextureInfo001",
                                   "engine VBAllocTracker001",
                                   "engine COLORCORRECTION_VERSION_1",
                                   "engine VP4002",
                                   "engine VMDLLIB001",
                                   "engine QueuedLoaderVersion004",
                                   "engine VEngineServer021",
                                   "engine GAMEEVENTSMANAGER001",
                                   "server PlayerInfoManager002",
                                   // Not required: the game folder and whether SourceTV runs.
                                   "engine VEngineServer023",
                                   "server HLTVDirector001",
                               }));
}

// withheld names are not served, and asked is the expected subsequence of requests starting with
// prefix.
struct CurrentNameCase
{
    const char *name;
    Versions withheld;
    const char *prefix;  // the requests that begin with this, in order
    Versions asked;
};

class CurrentNameTest : public LoadTest, public ::testing::WithParamInterface<CurrentNameCase>
{
};

// Today's server may serve an interface only under its current name: the
// plugin asks for that when the older name is not served, and loads.
TEST_P(CurrentNameTest, LoadsThroughTheCurrentName)
{
    const CurrentNameCase &c = GetParam();
    for (const std::string &version : c.withheld)
        host.Withhold(version);
    host.SetMapName("cp_sample");
    ASSERT_TRUE(host.Load());
    Versions asked;
    for (const std::string &request : host.Requests())
    {
        // rfind with position 0 is a starts-with test.
        if (request.rfind(c.prefix, 0) == 0)
            asked.push_back(request);
    }
    EXPECT_EQ(asked, c.asked);
    // One restart confirms that the interface got through the newer name is actually used.
    host.FireEvent("teamplay_restart_round");  // and works through it
    ASSERT_EQ(host.Commands().size(), 1u);
    EXPECT_TRUE(IsStartCommand(host.Commands()[0], "", "cp_sample")) << host.Commands()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurrentNameTest,
    ::testing::Values(
        CurrentNameCase{"FileSystem022", {"VFileSystem017"}, "engine VFileSystem",
                        {"engine VFileSystem017", "engine VFileSystem022"}},
        CurrentNameCase{"EngineServer022", {"VEngineServer021"}, "engine VEngineServer",
                        {"engine VEngineServer021", "engine VEngineServer022"}},
        CurrentNameCase{"EngineServer023",
                        {"VEngineServer021", "VEngineServer022"},
                        "engine VEngineServer",
                        {"engine VEngineServer021", "engine VEngineServer022", "engine VEngineServer023"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LoadTest, SubscribesOneListenerToTheFourEventsServerSideInOrder)
{
    ASSERT_TRUE(host.Load());
    const auto &subscriptions = host.Subscriptions();
    ASSERT_EQ(subscriptions.size(), 4u);
    std::vector<std::string> events;
    for (const auto &subscription : subscriptions)
    {
        EXPECT_TRUE(subscription.serverSide);
        // All four subscriptions go to one listener, the first one's.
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
    // After Load both exported pointers hold the console the host offered; Unload sets them back
    // to null.
    EXPECT_EQ(ExportedConsole(host, "cvar"), host.OfferedConsole());
    EXPECT_EQ(ExportedConsole(host, "g_pCVar"), host.OfferedConsole());

    host.Unload();
    EXPECT_EQ(ExportedConsole(host, "cvar"), nullptr);
    EXPECT_EQ(ExportedConsole(host, "g_pCVar"), nullptr);
    EXPECT_TRUE(host.PluginConsoleNames().empty());
    EXPECT_TRUE(host.Subscriptions().empty());
}

TEST_F(LoadTest, WithoutTheConsoleLoadsAndRecordsWithTheDefaults)
{
    // With no console, nothing is registered and the plugin records with its built-in defaults: no
    // folder and autorecord on.
    host.Withhold("VEngineCvar004");
    host.SetMapName("cp_sample");
    ASSERT_TRUE(host.Load());
    EXPECT_TRUE(host.PluginConsoleNames().empty());
    host.FireEvent("teamplay_restart_round");
    ASSERT_EQ(host.Commands().size(), 1u);
    EXPECT_TRUE(IsStartCommand(host.Commands()[0], "", "cp_sample")) << host.Commands()[0];
}

const char kSourceTvOffLog[] = "Not recording: SourceTV is off (tv_enable 0)\n";

TEST_F(LoadTest, SourceTvOffAtLoadIsSaidOnce)
{
    ASSERT_TRUE(host.SetVariable("tv_enable", "0"));
    host.SetMapName("cp_sample");
    ASSERT_TRUE(host.Load());
    // At Load the disabled state is logged once as a general notice; nothing is sent.
    EXPECT_EQ(host.Outputs(),
              (std::vector<PluginOutput>{{PluginOutput::LogLine, "SourceTV is off (tv_enable 0): no match is recorded "
                                                                 "until it is on (tv_enable 1, then a level change)\n"}}));
    // Clearing separates the load-time notice from what the restart produces.
    host.ClearOutputs();
    host.FireEvent("teamplay_restart_round");
    // Each refused restart logs its own shorter reason, with no command.
    EXPECT_EQ(host.Outputs(), (std::vector<PluginOutput>{{PluginOutput::LogLine, kSourceTvOffLog}}));
}

// A game server that serves no SourceTV director: tv_enable alone decides.
TEST_F(LoadTest, WithoutTheSourceTvDirectorTvEnableDecides)
{
    host.Withhold("HLTVDirector001");
    host.SetMapName("cp_sample");
    ASSERT_TRUE(host.Load());
    host.FireEvent("teamplay_restart_round");
    ASSERT_EQ(host.Commands().size(), 1u);
    EXPECT_TRUE(IsStartCommand(host.Commands()[0], "", "cp_sample")) << host.Commands()[0];
    host.ClearOutputs();
    // tv_enable is read at each restart, so turning it off after Load refuses the next start.
    ASSERT_TRUE(host.SetVariable("tv_enable", "0"));
    host.FireEvent("teamplay_restart_round");
    EXPECT_EQ(host.Outputs(), (std::vector<PluginOutput>{{PluginOutput::LogLine, kSourceTvOffLog}}));
}

// An engine served only under the oldest name may have an older table past
// the operations the plugin calls there, so it is not asked for the game
// folder: the plugin records as it can and says what it could not check.
TEST_F(LoadTest, WithoutTheGameFolderRecordsUncheckedAndSaysSo)
{
    // Only VEngineServer021 remains, the name under which no game folder is asked for.
    host.Withhold("VEngineServer022");
    host.Withhold("VEngineServer023");
    host.SetMapName("cp_sample");
    ASSERT_TRUE(host.Load());
    ASSERT_TRUE(host.SetVariable("tv_recorder_dir", "demos"));
    host.FireEvent("teamplay_restart_round");
    ASSERT_EQ(host.Commands().size(), 1u);
    // The command is still sent with the folder prefix, unchecked.
    EXPECT_TRUE(IsStartCommand(host.Commands()[0], "demos/", "cp_sample")) << host.Commands()[0];
    EXPECT_EQ(host.Logs(), std::vector<std::string>{"Recording without making its folder or checking for an earlier "
                                                    "demo: the server does not tell its game folder\n"});
}

TEST_F(LoadTest, UnloadAfterAFailedLoadReleasesTheConnections)
{
    // Withholding the event manager fails Load after the console was already bound.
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
    // A second Load registers all four objects and subscribes to all four events again.
    EXPECT_EQ(host.PluginConsoleNames().size(), 4u);
    EXPECT_EQ(host.Subscriptions().size(), 4u);
    // The match is armed again, so one restart sends one start command.
    host.FireEvent("teamplay_restart_round");  // armed again
    EXPECT_EQ(host.Commands().size(), 1u);
}

TEST(LibraryLifetime, AReloadedLibraryStartsFromItsDefaults)
{
    {
        // The first host is destroyed at the end of this block, together with its loaded library.
        EngineHost first(PluginPath());
        ASSERT_TRUE(first.Load());
        ASSERT_TRUE(first.SetVariable("tv_recorder_dir", "changed"));
    }
    EngineHost second(PluginPath());
    ASSERT_TRUE(second.Load());
    // A fresh library starts from the built-in default, not from the value set through the first
    // host.
    EXPECT_EQ(second.GetVariable("tv_recorder_dir"), "");
}

TEST_F(LoadTest, UnloadDuringARecordingSendsNothing)
{
    ASSERT_TRUE(host.Load());
    // Recording starts here; the host's outputs are then cleared so only what Unload sends is
    // counted.
    host.FireEvent("teamplay_restart_round");
    host.ClearOutputs();
    host.Unload();
    // Unload sends no stop command even while a demo is recording.
    EXPECT_TRUE(host.Outputs().empty());
}

}  // namespace

namespace {

TEST(LibraryLifetime, HostRefusesWhatIsNotAPlugin)
{
    // A path that does not exist and a library without CreateInterface both make the host
    // constructor throw.
    EXPECT_THROW(EngineHost("/nonexistent/lanternfly_tf2.so"), std::runtime_error);
    EXPECT_THROW(EngineHost(LANTERNFLY_TIER0_PATH), std::runtime_error);  // no CreateInterface
    // A host built after those failures still loads the plugin.
    EngineHost afterwards(PluginPath());  // a failed attempt leaves no host behind
    EXPECT_TRUE(afterwards.Load());
}

}  // namespace
