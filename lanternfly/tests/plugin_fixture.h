// Fixtures that load the real plugin library into the test engine host.
#pragma once

#include "host/engine_host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

// The plugin under test: the one of this build, or another build of it (the
// release plugin) named by LANTERNFLY_PLUGIN.
inline std::string PluginPath()
{
    const char *other = std::getenv("LANTERNFLY_PLUGIN");
    return other && *other ? other : LANTERNFLY_PLUGIN_PATH;
}

inline const char kStopCommand[] = "tv_stoprecord\n";

// The number a start command gives its demo: 1 when command starts a
// recording of the path dirPrefix + a "yymmddHHMM-<map>" demo name, n when it
// records that name with "-n" (n from 2) added because the name was taken;
// 0 when it is not such a command.
inline int StartCommandNumber(const std::string &command, const std::string &dirPrefix, const std::string &map)
{
    static const std::regex numbered("([0-9]+)\"\n");
    const std::string prefix = "tv_stoprecord;tv_record \"" + dirPrefix;
    const std::string middle = "-" + map;
    if (command.size() < prefix.size() + 10 + middle.size() + 2 ||
        command.compare(0, prefix.size(), prefix) != 0 ||
        !std::regex_match(command.substr(prefix.size(), 10), std::regex("[0-9]{10}")) ||
        command.compare(prefix.size() + 10, middle.size(), middle) != 0)
        return 0;
    const std::string rest = command.substr(prefix.size() + 10 + middle.size());
    if (rest == "\"\n")
        return 1;
    std::smatch number;
    if (rest[0] != '-' || !std::regex_match(rest.cbegin() + 1, rest.cend(), number, numbered) || number[1].str()[0] == '0')
        return 0;
    return std::stoi(number[1].str());
}

// True when command starts a recording of the path dirPrefix + a
// "yymmddHHMM-<map>" demo name.
inline bool IsStartCommand(const std::string &command, const std::string &dirPrefix, const std::string &map)
{
    return StartCommandNumber(command, dirPrefix, map) == 1;
}

// The demo a start command has SourceTV record: its path and ".dem".
inline std::string DemoOf(const std::string &startCommand)
{
    const std::string prefix = "tv_stoprecord;tv_record \"";
    const std::string suffix = "\"\n";
    if (startCommand.size() < prefix.size() + suffix.size())
        return "";
    return startCommand.substr(prefix.size(), startCommand.size() - prefix.size() - suffix.size()) + ".dem";
}

class PluginTest : public ::testing::Test
{
protected:
    EngineHost host{PluginPath()};
};

// Loaded on a 24-slot server with two humans, on cp_sample; armed, not recording.
class LoadedPluginTest : public PluginTest
{
protected:
    void SetUp() override
    {
        host.SetMaxClients(24);
        host.SetSlot(1, SlotKind::Human);
        host.SetSlot(2, SlotKind::Human);
        host.SetMapName("cp_sample");
        ASSERT_TRUE(host.Load());
    }

    void RestartRound() { host.FireEvent("teamplay_restart_round"); }
    void ReadyUpdate(int readyState, int nameChange = 0)
    {
        host.FireEvent("tournament_stateupdate", {{"namechange", nameChange}, {"readystate", readyState}});
    }

    // Starts a recording and forgets the start command.
    void BeginRecording()
    {
        RestartRound();
        ASSERT_EQ(host.Commands().size(), 1u);
        host.ClearOutputs();
    }

    // True when the plugin is recording: a game-over event sends the stop.
    // Leaves the plugin waiting and forgets the outputs.
    bool ProbeRecording()
    {
        host.ClearOutputs();
        host.FireEvent("teamplay_game_over");
        const bool recording = host.Commands() == std::vector<std::string>{kStopCommand};
        host.ClearOutputs();
        return recording;
    }

    // True when the plugin is armed: a round restart starts a recording.
    bool ProbeArmed()
    {
        host.ClearOutputs();
        RestartRound();
        const bool armed = !host.Commands().empty();
        host.ClearOutputs();
        return armed;
    }
};
