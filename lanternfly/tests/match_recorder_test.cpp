// The match recorder's transitions, driven by events and plugin callbacks.
#include "plugin_fixture.h"

#include "engine/convar.h"
#include "engine/keyvalues.h"

namespace {

using MatchRecorderTest = LoadedPluginTest;

TEST_F(MatchRecorderTest, FirstRestartAfterLoadRecordsWithoutAReadyUpdate)
{
    RestartRound();
    ASSERT_EQ(host.Commands().size(), 1u);
    EXPECT_TRUE(IsStartCommand(host.Commands()[0], "", "cp_sample")) << host.Commands()[0];
}

TEST_F(MatchRecorderTest, EachArmedRestartStartsANewDemoBeginningWithTheStop)
{
    RestartRound();
    RestartRound();
    const std::vector<std::string> commands = host.Commands();
    ASSERT_EQ(commands.size(), 2u);
    for (const std::string &command : commands)
        EXPECT_TRUE(IsStartCommand(command, "", "cp_sample")) << command;
    EXPECT_TRUE(ProbeRecording());
}

class StopEventTest : public MatchRecorderTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(StopEventTest, StopsARecordingAndDisarms)
{
    BeginRecording();
    host.FireEvent(GetParam());
    EXPECT_EQ(host.Commands(), std::vector<std::string>{kStopCommand});
    EXPECT_FALSE(ProbeArmed());
}

TEST_P(StopEventTest, WhileNotRecordingSendsNothingButDisarms)
{
    host.FireEvent(GetParam());
    EXPECT_TRUE(host.Outputs().empty());
    EXPECT_FALSE(ProbeArmed());
}

INSTANTIATE_TEST_SUITE_P(GameOver, StopEventTest, ::testing::Values("teamplay_game_over", "tf_game_over"));

TEST_F(MatchRecorderTest, LevelStartStopsARecordingAndDisarms)
{
    BeginRecording();
    host.ChangeLevel("koth_next");
    EXPECT_EQ(host.Commands(), std::vector<std::string>{kStopCommand});
    EXPECT_FALSE(ProbeArmed());
}

TEST_F(MatchRecorderTest, LevelStartWhileNotRecordingSendsNothing)
{
    host.ChangeLevel("koth_next");
    EXPECT_TRUE(host.Outputs().empty());
    EXPECT_FALSE(ProbeArmed());
}

struct ReadyUpdateCase
{
    const char *name;
    bool armedBefore;
    EventFields fields;
    bool armedAfter;
};

class ReadyUpdateTest : public MatchRecorderTest, public ::testing::WithParamInterface<ReadyUpdateCase>
{
};

TEST_P(ReadyUpdateTest, SetsTheReadyValueUnlessANameChanged)
{
    const ReadyUpdateCase &c = GetParam();
    if (!c.armedBefore)
        host.FireEvent("tf_game_over");  // disarms without a command
    host.FireEvent("tournament_stateupdate", c.fields);
    EXPECT_TRUE(host.Outputs().empty());
    EXPECT_EQ(ProbeArmed(), c.armedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadyUpdateTest,
    ::testing::Values(ReadyUpdateCase{"ReadyArms", false, {{"namechange", 0}, {"readystate", 1}}, true},
                      ReadyUpdateCase{"AnyNonZeroArms", false, {{"namechange", 0}, {"readystate", -7}}, true},
                      ReadyUpdateCase{"AbsentNameChangeCountsAsZero", false, {{"readystate", 2}}, true},
                      ReadyUpdateCase{"NotReadyDisarms", true, {{"namechange", 0}, {"readystate", 0}}, false},
                      ReadyUpdateCase{"AbsentReadyStateDisarms", true, {}, false},
                      ReadyUpdateCase{"NameChangeKeepsArmed", true, {{"namechange", 1}, {"readystate", 0}}, true},
                      ReadyUpdateCase{"NameChangeKeepsDisarmed", false, {{"namechange", 1}, {"readystate", 1}},
                                      false}),
    [](const auto &info) { return std::string(info.param.name); });

// The engine may store an event's fields as text or as a float rather than
// as an integer; the fields read the same.
INSTANTIATE_TEST_SUITE_P(
    StoredAsTextOrFloat, ReadyUpdateTest,
    ::testing::Values(
        ReadyUpdateCase{"TextReadyArms", false, {{"namechange", "0"}, {"readystate", "1"}}, true},
        ReadyUpdateCase{"TextLeadingNumberArms", false, {{"readystate", "3 teams"}}, true},
        ReadyUpdateCase{"TextNotReadyDisarms", true, {{"namechange", "0"}, {"readystate", "0"}}, false},
        ReadyUpdateCase{"TextWithoutNumberDisarms", true, {{"readystate", "ready"}}, false},
        ReadyUpdateCase{"TextNameChangeKeepsArmed", true, {{"namechange", "1"}, {"readystate", "0"}}, true},
        ReadyUpdateCase{"FloatReadyArms", false, {{"namechange", 0.0f}, {"readystate", 1.0f}}, true},
        ReadyUpdateCase{"FloatBelowOneDisarms", true, {{"readystate", 0.5f}}, false},
        ReadyUpdateCase{"FloatNameChangeKeepsDisarmed", false, {{"namechange", 1.0f}, {"readystate", 1.0f}}, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MatchRecorderTest, NotReadyDuringARecordingKeepsItUntilGameOver)
{
    BeginRecording();
    ReadyUpdate(0);
    RestartRound();
    EXPECT_TRUE(host.Outputs().empty());  // neither a new demo nor a stop
    host.FireEvent("teamplay_game_over");
    EXPECT_EQ(host.Commands(), std::vector<std::string>{kStopCommand});
}

TEST_F(MatchRecorderTest, AutorecordOffNeitherStartsNorStops)
{
    BeginRecording();
    ASSERT_TRUE(host.SetVariable("tv_autorecord_match", "0"));
    RestartRound();
    EXPECT_TRUE(host.Outputs().empty());
    EXPECT_TRUE(ProbeRecording());  // the running demo went on until the stop event
}

struct AutorecordCase
{
    const char *value;
    bool records;
};

class AutorecordValueTest : public MatchRecorderTest, public ::testing::WithParamInterface<AutorecordCase>
{
};

TEST_P(AutorecordValueTest, ReadsTheIntegerValue)
{
    ASSERT_TRUE(host.SetVariable("tv_autorecord_match", GetParam().value));
    RestartRound();
    EXPECT_EQ(host.Commands().size(), GetParam().records ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Values, AutorecordValueTest,
                         ::testing::Values(AutorecordCase{"0", false}, AutorecordCase{"0.9", false},
                                           AutorecordCase{"off", false}, AutorecordCase{"", false},
                                           AutorecordCase{"nan", false}, AutorecordCase{"2", true},
                                           AutorecordCase{"-1", true}, AutorecordCase{"1e30", true},
                                           AutorecordCase{"-1e30", true}));

TEST_F(MatchRecorderTest, AutorecordOffKeepsTheMatchArmed)
{
    ASSERT_TRUE(host.SetVariable("tv_autorecord_match", "0"));
    RestartRound();
    EXPECT_TRUE(host.Outputs().empty());
    ASSERT_TRUE(host.SetVariable("tv_autorecord_match", "1"));
    EXPECT_TRUE(ProbeArmed());
}

TEST_F(MatchRecorderTest, EventNamesAreCaseSensitive)
{
    // Delivered straight to the listener: the host's event manager would not
    // deliver names nobody subscribed to.
    IGameEventListener *listener = host.Subscriptions().at(0).listener;
    BeginRecording();
    for (const char *name : {"TEAMPLAY_GAME_OVER", "Tf_Game_Over", "Teamplay_Restart_Round", "player_death"})
    {
        KeyValues event(name);
        listener->FireGameEvent(&event);
    }
    KeyValues notReady("Tournament_StateUpdate");
    notReady.SetInt("readystate", 0);
    listener->FireGameEvent(&notReady);
    EXPECT_TRUE(host.Outputs().empty());
    EXPECT_TRUE(ProbeArmed());  // the update in other case did not disarm
}

TEST_F(MatchRecorderTest, UnloadKeepsTheMatchState)
{
    BeginRecording();
    host.Unload();
    ASSERT_TRUE(host.Load());  // Load re-arms and forgets the recording flag
    host.FireEvent("teamplay_game_over");
    EXPECT_TRUE(host.Outputs().empty());
}

TEST_F(MatchRecorderTest, OtherCallbacksDoNothing)
{
    IServerPluginCallbacks *plugin = host.Plugin();
    BeginRecording();
    bool allow = true;
    char reject[16] = "untouched";
    edict_t edict;
    EXPECT_EQ(plugin->ClientConnect(&allow, &edict, "name", "127.0.0.1", reject, sizeof reject), PLUGIN_CONTINUE);
    EXPECT_TRUE(allow);
    EXPECT_STREQ(reject, "untouched");
    allow = false;
    plugin->ClientConnect(&allow, &edict, "name", "127.0.0.1", reject, sizeof reject);
    EXPECT_FALSE(allow);
    EXPECT_EQ(plugin->ClientCommand(&edict, CCommand()), PLUGIN_CONTINUE);
    EXPECT_EQ(plugin->NetworkIDValidated("name", "id"), PLUGIN_CONTINUE);
    plugin->Pause();
    plugin->UnPause();
    plugin->ServerActivate(&edict, 1, 24);
    plugin->GameFrame(true);
    plugin->LevelShutdown();
    plugin->ClientActive(&edict);
    plugin->ClientPutInServer(&edict, "name");
    plugin->SetCommandClient(1);
    plugin->ClientSettingsChanged(&edict);
    plugin->OnQueryCvarValueFinished(0, &edict, eQueryCvarValueStatus_ValueIntact, "var", "value");
    EXPECT_TRUE(host.Outputs().empty());
    EXPECT_TRUE(ProbeRecording());
}

}  // namespace
