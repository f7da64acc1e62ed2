// The match recorder's transitions, driven by events and plugin callbacks.
#include "plugin_fixture.h"

#include "engine/convar.h"
#include "engine/keyvalues.h"

namespace {

using MatchRecorderTest = LoadedPluginTest;

// The fixture leaves the plugin armed after Load, so the very first round restart starts a demo
// before any tournament_stateupdate has arrived.
TEST_F(MatchRecorderTest, FirstRestartAfterLoadRecordsWithoutAReadyUpdate)
{
    RestartRound();
    ASSERT_EQ(host.Commands().size(), 1u);
    // An empty directory prefix means the default tv_recorder_dir puts the demo name straight
    // after the opening quote, with no folder and no slash.
    EXPECT_TRUE(IsStartCommand(host.Commands()[0], "", "cp_sample")) << host.Commands()[0];
}

// Within one minute the second demo gets "-2" instead of replacing the first.
TEST_F(MatchRecorderTest, EachArmedRestartStartsANewDemoBeginningWithTheStop)
{
    // Both restarts reach an armed plugin. The first start does not disarm it, so the second
    // restart also sends a start command.
    RestartRound();
    RestartRound();
    const std::vector<std::string> commands = host.Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_TRUE(IsStartCommand(commands[0], "", "cp_sample")) << commands[0];
    // The name stamp has minute resolution. If the minute rolled over between the restarts, the
    // second name is new and numbered 1. Otherwise that name is taken and the demo gets "-2".
    const int second = StartCommandNumber(commands[1], "", "cp_sample");
    EXPECT_TRUE(second == 1 || second == 2) << commands[1];
    EXPECT_NE(commands[0], commands[1]);
    // The host records one attempt per start command. Each must be recording, and neither may have
    // overwritten an earlier demo file.
    ASSERT_EQ(host.DemoAttempts().size(), 2u);
    for (const DemoAttempt &attempt : host.DemoAttempts())
    {
        EXPECT_EQ(attempt.outcome, DemoAttempt::Recording) << attempt.demo;
        EXPECT_FALSE(attempt.replaced) << attempt.demo;
    }
    // The second demo is still running, so a game-over event still sends the stop.
    EXPECT_TRUE(ProbeRecording());
}

// Runs each test once for each of the two game-over event names.
class StopEventTest : public MatchRecorderTest, public ::testing::WithParamInterface<const char *>
{
};

// During a recording, a game-over event sends exactly the stop command and disarms the plugin, so
// a later restart starts nothing.
TEST_P(StopEventTest, StopsARecordingAndDisarms)
{
    BeginRecording();
    host.FireEvent(GetParam());
    EXPECT_EQ(host.Commands(), std::vector<std::string>{kStopCommand});
    EXPECT_FALSE(ProbeArmed());
}

// With no recording running, the plugin neither sends a command nor logs a line, but it still
// disarms.
TEST_P(StopEventTest, WhileNotRecordingSendsNothingButDisarms)
{
    host.FireEvent(GetParam());
    EXPECT_TRUE(host.Outputs().empty());
    EXPECT_FALSE(ProbeArmed());
}

INSTANTIATE_TEST_SUITE_P(GameOver, StopEventTest, ::testing::Values("teamplay_game_over", "tf_game_over"));

// Changing level counts as a level start: it ends the running demo with the stop and disarms, just
// as game over does.
TEST_F(MatchRecorderTest, LevelStartStopsARecordingAndDisarms)
{
    BeginRecording();
    host.ChangeLevel("koth_next");
    EXPECT_EQ(host.Commands(), std::vector<std::string>{kStopCommand});
    EXPECT_FALSE(ProbeArmed());
}

// A level start with nothing recording writes no output. The match must still be re-armed by a
// ready update before a restart records.
TEST_F(MatchRecorderTest, LevelStartWhileNotRecordingSendsNothing)
{
    host.ChangeLevel("koth_next");
    EXPECT_TRUE(host.Outputs().empty());
    EXPECT_FALSE(ProbeArmed());
}

// One ready-update case: the armed state to set up, the fields of the tournament_stateupdate
// event, and the armed state expected afterwards.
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

// A nonzero namechange leaves the armed state as it was. Otherwise the plugin is armed exactly
// when readystate reads as nonzero, and a missing field reads as zero.
TEST_P(ReadyUpdateTest, SetsTheReadyValueUnlessANameChanged)
{
    const ReadyUpdateCase &c = GetParam();
    if (!c.armedBefore)
        host.FireEvent("tf_game_over");  // disarms without a command
    host.FireEvent("tournament_stateupdate", c.fields);
    // A ready update only changes the armed state and sends nothing. The change is checked next by
    // ProbeArmed's restart.
    EXPECT_TRUE(host.Outputs().empty());
    EXPECT_EQ(ProbeArmed(), c.armedAfter);
}

// For example, AbsentReadyStateDisarms sends no fields at all. Both readystate and namechange read
// as 0, so an armed plugin is disarmed.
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

// A not-ready update only disarms. The running demo is kept, so a restart neither stops nor
// replaces it, and game over still sends the stop.
TEST_F(MatchRecorderTest, NotReadyDuringARecordingKeepsItUntilGameOver)
{
    BeginRecording();
    // Readystate 0 with namechange 0 disarms the plugin while the demo is running.
    ReadyUpdate(0);
    RestartRound();
    EXPECT_TRUE(host.Outputs().empty());  // neither a new demo nor a stop
    host.FireEvent("teamplay_game_over");
    EXPECT_EQ(host.Commands(), std::vector<std::string>{kStopCommand});
}

// With tv_autorecord_match set to 0, a restart leaves an existing recording alone instead of
// stopping it.
TEST_F(MatchRecorderTest, AutorecordOffNeitherStartsNorStops)
{
    BeginRecording();
    ASSERT_TRUE(host.SetVariable("tv_autorecord_match", "0"));
    RestartRound();
    EXPECT_TRUE(host.Outputs().empty());
    EXPECT_TRUE(ProbeRecording());  // the running demo went on until the stop event
}

// A tv_autorecord_match value and whether a restart records with it.
struct AutorecordCase
{
    const char *value;
    bool records;
};

class AutorecordValueTest : public MatchRecorderTest, public ::testing::WithParamInterface<AutorecordCase>
{
};

// The variable is read as an integer. "0.9" truncates to 0, and "off", "" and "nan" also read as
// 0. Nonzero readings record, including negative and very large ones.
TEST_P(AutorecordValueTest, ReadsTheIntegerValue)
{
    ASSERT_TRUE(host.SetVariable("tv_autorecord_match", GetParam().value));
    RestartRound();
    // Only a nonzero value makes the armed plugin send the single start command.
    EXPECT_EQ(host.Commands().size(), GetParam().records ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Values, AutorecordValueTest,
                         ::testing::Values(AutorecordCase{"0", false}, AutorecordCase{"0.9", false},
                                           AutorecordCase{"off", false}, AutorecordCase{"", false},
                                           AutorecordCase{"nan", false}, AutorecordCase{"2", true},
                                           AutorecordCase{"-1", true}, AutorecordCase{"1e30", true},
                                           AutorecordCase{"-1e30", true}));

// A restart skipped because autorecord is off does not use up the armed state. Once the variable
// is back to 1, the next restart records.
TEST_F(MatchRecorderTest, AutorecordOffKeepsTheMatchArmed)
{
    ASSERT_TRUE(host.SetVariable("tv_autorecord_match", "0"));
    RestartRound();
    EXPECT_TRUE(host.Outputs().empty());
    ASSERT_TRUE(host.SetVariable("tv_autorecord_match", "1"));
    EXPECT_TRUE(ProbeArmed());
}

const char kSourceTvOffLog[] = "Not recording: SourceTV is off (tv_enable 0)\n";
const char kSourceTvNotActiveLog[] =
    "Not recording: SourceTV is not active; after tv_enable 1 it starts with the next level\n";

// How SourceTV is off at the round restart, and the single log line expected for that case.
struct SourceTvOffCase
{
    const char *name;
    bool offAtLevelStart;  // tv_enable 0 when the level started
    const char *tvEnable;  // its value at the round restart
    const char *log;
};

class SourceTvOffTest : public MatchRecorderTest, public ::testing::WithParamInterface<SourceTvOffCase>
{
};

// The engine would record nothing: the plugin says so instead of believing
// it records.
TEST_P(SourceTvOffTest, MatchStartIsNotRecordedAndSaysWhy)
{
    const SourceTvOffCase &c = GetParam();
    if (c.offAtLevelStart)
    {
        // Starting a level with tv_enable 0 keeps SourceTV inactive for that level. The level
        // start also disarms, so ReadyUpdate(1) re-arms the match.
        ASSERT_TRUE(host.SetVariable("tv_enable", "0"));
        host.ChangeLevel("cp_sample");
        ReadyUpdate(1);
    }
    // In SwitchedOnDuringTheLevel, tv_enable is 1 again, but SourceTV only starts with the next
    // level. The log therefore says "not active" rather than "off".
    ASSERT_TRUE(host.SetVariable("tv_enable", c.tvEnable));
    RestartRound();
    // The start is refused before anything is sent: no command, one log line, and no demo attempt
    // in the host.
    EXPECT_TRUE(host.Commands().empty());
    EXPECT_EQ(host.Logs(), std::vector<std::string>{c.log});
    EXPECT_TRUE(host.DemoAttempts().empty());

    // Once SourceTV runs, the next match records.
    ASSERT_TRUE(host.SetVariable("tv_enable", "1"));
    // A new level with tv_enable 1 brings SourceTV up. The level start disarmed the match, so the
    // ready update is needed again before the restart.
    host.ChangeLevel("cp_sample");
    ReadyUpdate(1);
    RestartRound();
    ASSERT_EQ(host.Commands().size(), 1u);
    // The demo the host is recording is the command's path plus ".dem", so SourceTV really
    // records.
    EXPECT_EQ(host.RecordingDemo(), DemoOf(host.Commands()[0]));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SourceTvOffTest,
    ::testing::Values(SourceTvOffCase{"SwitchedOffDuringTheLevel", false, "0", kSourceTvOffLog},
                      SourceTvOffCase{"OffSinceTheLevelStarted", true, "0", kSourceTvOffLog},
                      SourceTvOffCase{"SwitchedOnDuringTheLevel", true, "1", kSourceTvNotActiveLog}),
    [](const auto &info) { return std::string(info.param.name); });

// Refused like any start that cannot record: the match stays armed.
TEST_F(MatchRecorderTest, SourceTvOffKeepsTheMatchArmed)
{
    // No command is sent, and ProbeArmed's restart after re-enabling shows the match stayed armed.
    ASSERT_TRUE(host.SetVariable("tv_enable", "0"));
    RestartRound();
    EXPECT_TRUE(host.Commands().empty());
    ASSERT_TRUE(host.SetVariable("tv_enable", "1"));
    EXPECT_TRUE(ProbeArmed());
}

// With tv_enable 0 and a demo running, the new start is refused and logged, but the running demo
// is not stopped.
TEST_F(MatchRecorderTest, SourceTvOffKeepsARunningRecording)
{
    BeginRecording();
    ASSERT_TRUE(host.SetVariable("tv_enable", "0"));
    RestartRound();
    EXPECT_TRUE(host.Commands().empty());
    EXPECT_EQ(host.Logs(), std::vector<std::string>{kSourceTvOffLog});
    EXPECT_TRUE(ProbeRecording());  // the stop still follows at game over
}

// With autorecord off, no SourceTV log line is written either, so the outputs stay empty.
TEST_F(MatchRecorderTest, AutorecordOffSaysNothingAboutSourceTv)
{
    ASSERT_TRUE(host.SetVariable("tv_autorecord_match", "0"));
    ASSERT_TRUE(host.SetVariable("tv_enable", "0"));
    RestartRound();
    EXPECT_TRUE(host.Outputs().empty());
}

// Event names must match exactly, including case.
TEST_F(MatchRecorderTest, EventNamesAreCaseSensitive)
{
    // Delivered straight to the listener: the host's event manager would not
    // deliver names nobody subscribed to.
    IGameEventListener *listener = host.Subscriptions().at(0).listener;
    BeginRecording();
    // The mixed-case game-over and restart names must neither stop the recording nor start a new
    // demo, and player_death must change nothing either.
    for (const char *name : {"TEAMPLAY_GAME_OVER", "Tf_Game_Over", "Teamplay_Restart_Round", "player_death"})
    {
        // Each of these events carries no fields.
        KeyValues event(name);
        listener->FireGameEvent(&event);
    }
    // Under the exact name, this update would disarm, since readystate is 0 and the absent
    // namechange reads as zero.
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
    // The demo started before Unload is not stopped by the reloaded plugin: game over sends
    // neither a command nor a log line.
    EXPECT_TRUE(host.Outputs().empty());
}

// These callbacks send nothing and leave the recording that was started before them still running.
TEST_F(MatchRecorderTest, OtherCallbacksDoNothing)
{
    IServerPluginCallbacks *plugin = host.Plugin();
    BeginRecording();
    bool allow = true;
    char reject[16] = "untouched";
    edict_t edict;
    // ClientConnect returns PLUGIN_CONTINUE and writes neither the allow flag nor the reject
    // buffer.
    EXPECT_EQ(plugin->ClientConnect(&allow, &edict, "name", "127.0.0.1", reject, sizeof reject), PLUGIN_CONTINUE);
    EXPECT_TRUE(allow);
    EXPECT_STREQ(reject, "untouched");
    // The call is repeated with allow false, so a callback that set the flag to true would be
    // caught.
    allow = false;
    plugin->ClientConnect(&allow, &edict, "name", "127.0.0.1", reject, sizeof reject);
    EXPECT_FALSE(allow);
    EXPECT_EQ(plugin->ClientCommand(&edict, CCommand()), PLUGIN_CONTINUE);
    EXPECT_EQ(plugin->NetworkIDValidated("name", "id"), PLUGIN_CONTINUE);
    plugin->Pause();
    plugin->UnPause();
    plugin->ServerActivate(&edict, 1, 24);
    plugin->GameFrame(true);
    // LevelShutdown sends no stop, so the demo is still running for the probe below.
    plugin->LevelShutdown();
    plugin->ClientActive(&edict);
    plugin->ClientPutInServer(&edict, "name");
    plugin->SetCommandClient(1);
    plugin->ClientSettingsChanged(&edict);
    plugin->OnQueryCvarValueFinished(0, &edict, eQueryCvarValueStatus_ValueIntact, "var", "value");
    // None of these calls produced a command or a log line.
    EXPECT_TRUE(host.Outputs().empty());
    EXPECT_TRUE(ProbeRecording());
}

}  // namespace
