/*
 * Drives an EngineHost from a line-based script. Run hands each line, with trailing CR and LF
 * removed, to RunLine, which skips blanks and '#' lines, echoes the line, dispatches it through
 * Act and then prints whatever the host recorded. Expect checks the host's commands, Msg and Log
 * outputs and recording state against fnmatch patterns. Four counters keep separate positions in
 * the host's lists, so printing, command matching and log/msg searching each advance on their own.
 */
#include "host/scenario_runner.h"

#include "host/engine_host.h"

#include <fnmatch.h>

#include <istream>
#include <ostream>
#include <sstream>

namespace {

// Splits "verb rest of line" at the first blank.
std::pair<std::string, std::string> SplitFirstWord(const std::string &line)
{
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos)
        return {"", ""};
    const size_t end = line.find_first_of(" \t", start);
    if (end == std::string::npos)
        return {line.substr(start), ""};
    const size_t rest = line.find_first_not_of(" \t", end);
    // For "  set  tv_recorder_dir a b " this gives "set" and "tv_recorder_dir a b ": blanks inside
    // and after the rest are kept.
    return {line.substr(start, end - start), rest == std::string::npos ? "" : line.substr(rest)};
}

// Shows control characters so a command's closing newline is visible.
std::string Visible(const std::string &text)
{
    std::string shown;
    for (const unsigned char c : text)
    {
        if (c == '\n')
            shown += "\\n";
        else if (c == '\r')
            shown += "\\r";
        else if (c < 0x20 || c == 0x7F)
        {
            static const char digits[] = "0123456789abcdef";
            shown += "\\x";
            shown += digits[c >> 4];
            // Other control bytes become two lowercase hex digits: escape, 0x1B, shows as \x1b.
            shown += digits[c & 15];
        }
        else
            shown += static_cast<char>(c);
    }
    return shown;
}

bool ParseInt(const std::string &text, int &value)
{
    std::istringstream in(text);
    // The eof check rejects trailing text: "12" parses, but "12x", "12 " and "" fail; leading
    // blanks are skipped by the stream.
    return static_cast<bool>(in >> value) && in.eof();
}

bool Matches(const std::string &pattern, const std::string &text)
{
    // With flags 0, '*' also matches '/' and a leading '.', and a backslash escapes the next
    // character.
    return fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
}

std::string StripLineEnd(std::string text)
{
    // Removes any run of trailing CR and LF, so CRLF scenario files work and output texts are
    // matched without their newline.
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    return text;
}

}  // namespace

ScenarioRunner::ScenarioRunner(EngineHost &host, std::ostream &out) : m_host(host), m_out(out) {}

int ScenarioRunner::Run(std::istream &scenario)
{
    int failures = 0;
    for (std::string line; std::getline(scenario, line);)
    {
        if (!RunLine(StripLineEnd(line)))
            ++failures;
    }
    m_out << (failures == 0 ? "scenario passed\n" : "scenario FAILED: " + std::to_string(failures) + " failure(s)\n");
    return failures;
}

bool ScenarioRunner::RunLine(const std::string &line)
{
    const auto [verb, rest] = SplitFirstWord(line);
    if (verb.empty() || verb[0] == '#')
        return true;
    m_out << "> " << line << '\n';
    const bool ok = Act(verb, rest);
    // Runs even after a failed action, so whatever the host recorded during the action is printed
    // right after its line.
    ReportNewOutputs();
    return ok;
}

bool ScenarioRunner::RequireLoaded()
{
    if (m_host.IsLoaded())
        return true;
    m_out << "  FAILED: the plugin is not loaded\n";
    return false;
}

bool ScenarioRunner::Act(const std::string &verb, const std::string &rest)
{
    const auto [first, tail] = SplitFirstWord(rest);
    int number = 0;

    // Each verb test also checks its arguments; a line failing them, such as "withhold" alone or
    // "slots -1", falls through to the final failure.
    if (verb == "withhold" && !first.empty())
    {
        m_host.Withhold(first);
        return true;
    }
    if (verb == "load")
    {
        const bool loaded = m_host.Load();
        m_out << "  Load returned " << (loaded ? "true" : "false") << '\n';
        // Load's result is only printed; a false return does not fail the line.
        return true;
    }
    if (verb == "unload")
    {
        m_host.Unload();
        return true;
    }
    if (verb == "set" && !first.empty())
    {
        // tail is the rest after the variable name and may be empty.
        if (m_host.SetVariable(first, tail))
            return true;
        m_out << "  FAILED: no console variable " << first << '\n';
        return false;
    }
    if (verb == "get" && !first.empty())
    {
        const auto value = m_host.GetVariable(first);
        m_out << "  " << first << " = " << (value ? "\"" + Visible(*value) + "\"" : "(not registered)") << '\n';
        return value.has_value();
    }
    if (verb == "run" && !first.empty())
    {
        // The whole rest, command name included, is handed over as the command line.
        if (m_host.RunCommand(rest))
            return true;
        m_out << "  FAILED: no console command " << first << '\n';
        return false;
    }
    if (verb == "map" && !first.empty())
    {
        m_host.SetMapName(first == "-" ? nullptr : first.c_str());
        return true;
    }
    if (verb == "changelevel" && !first.empty())
    {
        if (!RequireLoaded())
            return false;
        m_host.ChangeLevel(first);
        return true;
    }
    if (verb == "slots" && ParseInt(first, number) && number >= 0)
    {
        m_host.SetMaxClients(number);
        return true;
    }
    if (verb == "slot" && ParseInt(first, number))
    {
        const auto kind = ParseSlotKind(SplitFirstWord(tail).first);
        // Only the first word of tail is read as the kind; the line fails on an unknown kind or
        // when SetSlot refuses the number.
        if (kind && m_host.SetSlot(number, *kind))
            return true;
        m_out << "  FAILED: no such slot or slot kind\n";
        return false;
    }
    if (verb == "disconnect" && ParseInt(first, number))
    {
        if (!RequireLoaded())
            return false;
        m_host.DisconnectClient(number);
        return true;
    }
    if (verb == "event" && !first.empty())
    {
        if (!RequireLoaded())
            return false;
        EventFields fields;
        std::istringstream words(tail);
        for (std::string word; words >> word;)
        {
            const size_t equals = word.find('=');
            int value = 0;
            if (equals == std::string::npos || !ParseInt(word.substr(equals + 1), value))
            {
                m_out << "  FAILED: field " << word << " is not name=integer\n";
                return false;
            }
            // "score=3" becomes ("score", 3); "score=" fails and aborts before the event is fired,
            // while "=3" is taken with an empty name.
            fields.emplace_back(word.substr(0, equals), value);
        }
        // No listener is noted but not counted as a failure.
        if (m_host.FireEvent(first, fields) == 0)
            m_out << "  (no listener for " << first << ")\n";
        return true;
    }
    if (verb == "file" && !first.empty())
    {
        if (m_host.PlaceFile(rest))
            return true;
        m_out << "  FAILED: cannot put a file at " << rest << " in the game folder\n";
        return false;
    }
    if (verb == "expect")
        return Expect(rest);

    m_out << "  FAILED: cannot understand this line\n";
    return false;
}

bool ScenarioRunner::Expect(const std::string &rest)
{
    const auto [what, pattern] = SplitFirstWord(rest);
    const std::vector<std::string> commands = m_host.Commands();
    bool ok = false;

    if (what == "none")
    {
        // Passes only when every command was already checked, and marks all as checked either way,
        // so one miss does not fail later expectations too.
        ok = m_checkedCommands == commands.size();
        m_checkedCommands = commands.size();
    }
    else if (what == "command" && !pattern.empty())
    {
        // Each command expectation consumes one command, matched or not; with none left it fails
        // without moving.
        if (m_checkedCommands < commands.size())
        {
            const std::string &command = commands[m_checkedCommands++];
            // The command must end in a newline, and the pattern sees it without:
            // "tv_stoprecord\n" matches "tv_stop*".
            ok = !command.empty() && command.back() == '\n' &&
                 Matches(pattern, command.substr(0, command.size() - 1));
        }
    }
    else if (what == "recording" && !pattern.empty())
    {
        const auto &demo = m_host.RecordingDemo();
        // The pattern "none" passes only when nothing is recording; any other pattern needs a
        // recording whose path matches.
        ok = pattern == "none" ? !demo : demo && Matches(pattern, *demo);
    }
    else if ((what == "log" || what == "msg") && !pattern.empty())
    {
        const PluginOutput::Kind kind = what == "log" ? PluginOutput::LogLine : PluginOutput::Message;
        const auto &outputs = m_host.Outputs();
        for (size_t i = m_checkedOutputs; i < outputs.size() && !ok; ++i)
            ok = outputs[i].kind == kind && Matches(pattern, StripLineEnd(outputs[i].text));
        // Everything up to the end is marked searched, even past the match, so a later log or msg
        // expectation never sees these outputs.
        m_checkedOutputs = outputs.size();
    }
    else
    {
        m_out << "  FAILED: cannot understand this expectation\n";
        return false;
    }
    m_out << (ok ? "  ok\n" : "  FAILED: expectation not met\n");
    return ok;
}

void ScenarioRunner::ReportNewOutputs()
{
    const auto &outputs = m_host.Outputs();
    for (; m_reported < outputs.size(); ++m_reported)
    {
        const PluginOutput &output = outputs[m_reported];
        // Every kind other than Command and Message is labelled log.
        const char *label = output.kind == PluginOutput::Command ? "command" : output.kind == PluginOutput::Message ? "msg" : "log";
        m_out << "  " << label << ": " << Visible(output.text) << '\n';
    }
    const auto &attempts = m_host.DemoAttempts();
    for (; m_reportedAttempts < attempts.size(); ++m_reportedAttempts)
    {
        const DemoAttempt &attempt = attempts[m_reportedAttempts];
        m_out << "  SourceTV: ";
        switch (attempt.outcome)
        {
        case DemoAttempt::Recording:
            m_out << "recording " << Visible(attempt.demo) << (attempt.replaced ? ", replacing the file of that name" : "");
            break;
        case DemoAttempt::NotActive:
            m_out << "not active, nothing recorded";
            break;
        case DemoAttempt::AlreadyRecording:
            m_out << "already recording, " << Visible(attempt.demo) << " not started";
            break;
        case DemoAttempt::CannotOpen:
            m_out << "cannot open " << Visible(attempt.demo) << ", nothing recorded";
            break;
        }
        m_out << '\n';
    }
}
