// Runs a plain-text scenario against the plugin in an EngineHost and prints
// each action with what the plugin did in answer.
//
// One action per line; blank lines and lines starting with '#' are skipped.
//   withhold <version>         offer no interface under this version string
//   load | unload              call the plugin's Load or Unload
//   set <variable> [value]     set a console variable (the rest of the line; may be empty)
//   get <variable>             print a console variable
//   run <command> [args]       run a console command, e.g. tv_recorder_about
//   map <name> | map -         set the current map name ('-': the null handle)
//   changelevel <name>         set the map name and start the level
//   slots <maxClients>         set the number of player slots; all become empty
//   slot <n> <kind>            kind: human, bot, connecting, notplayer, noinfo, free, empty
//   disconnect <n>             the client of slot n disconnects
//   event <name> [field=int]…  fire a game event with integer fields
//   file <path>                put an empty file (with its folders) into the game folder
//   expect command <pattern>   the next unchecked command, without its closing
//                              newline, matches the shell-style pattern
//   expect none                no command since the last check
//   expect log <pattern>       some Log line since the last check matches
//   expect msg <pattern>       some Msg line since the last check matches
//   expect recording <pattern> SourceTV is recording a demo whose path in the
//                              game folder matches; "none": it records nothing
#pragma once

#include <iosfwd>
#include <string>

class EngineHost;

class ScenarioRunner
{
public:
    ScenarioRunner(EngineHost &host, std::ostream &out);

    // Runs every line; returns the number of failed actions and expectations.
    int Run(std::istream &scenario);
    // Runs one line; false when it failed or could not be understood.
    bool RunLine(const std::string &line);

private:
    bool Act(const std::string &verb, const std::string &rest);
    bool Expect(const std::string &rest);
    void ReportNewOutputs();
    bool RequireLoaded();

    EngineHost &m_host;
    std::ostream &m_out;
    size_t m_reported = 0;         // outputs already printed
    size_t m_checkedCommands = 0;  // commands already matched by expectations
    size_t m_checkedOutputs = 0;   // outputs already searched by log/msg expectations
    size_t m_reportedAttempts = 0;  // SourceTV's answers already printed
};
