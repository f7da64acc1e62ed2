#include "kestrel/steam/command_line.h"

#include <gtest/gtest.h>

namespace kestrel::steam {
namespace {

using Words = std::vector<std::string>;

struct SplitCase {
  const char* commandLine;
  Words parameters;
};

class CommandLineSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(CommandLineSplit, GivesTheWordsAfterTheProgramName) {
  EXPECT_EQ(CommandLineParameters(GetParam().commandLine), GetParam().parameters);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineSplit,
    testing::Values(
        SplitCase{"kestrel.exe", {}},
        SplitCase{"", {}},
        SplitCase{"\"C:\\Program Files\\Kestrel\\kestrel.exe\" -path D:\\Steam\\",
                  {"-path", "D:\\Steam\\"}},
        // A quoted folder may end in a backslash: it does not escape the closing quote.
        SplitCase{"k.exe -path \"D:\\My Steam\\\" -login bob",
                  {"-path", "D:\\My Steam\\", "-login", "bob"}},
        // Tabs, line breaks and runs of blanks all separate.
        SplitCase{"k.exe\t-login\r\n  alice \x01x", {"-login", "alice", "x"}},
        // Quotes group within a word and are dropped wherever they stand.
        SplitCase{"k.exe a\"b c\"d \"\"", {"ab cd", ""}},
        // Bytes above 0x7F are text, not separators.
        SplitCase{"k.exe -path C:\\\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B\\",
                  {"-path", "C:\\\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B\\"}}));

struct SwitchCase {
  const char* commandLine;
  Switch path;
  Switch login;
};

class CommandLineSwitchLookup : public testing::TestWithParam<SwitchCase> {};

TEST_P(CommandLineSwitchLookup, FindsPresenceAndValue) {
  const auto switches = ParseCommandLine(GetParam().commandLine);
  EXPECT_EQ(switches.path, GetParam().path);
  EXPECT_EQ(switches.login, GetParam().login);
}

const Switch absent{false, std::nullopt};
const Switch presentWithoutValue{true, std::nullopt};
Switch valued(const char* value) { return Switch{true, std::string(value)}; }

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineSwitchLookup,
    testing::Values(
        SwitchCase{"k.exe", absent, absent},
        SwitchCase{"k.exe -path D:\\Steam\\ -login alice", valued("D:\\Steam\\"), valued("alice")},
        // Presence in any case and with '/', but a value only after the exact "-path".
        SwitchCase{"k.exe /path D:\\Steam\\", presentWithoutValue, absent},
        SwitchCase{"k.exe -PATH D:\\Steam\\", presentWithoutValue, absent},
        SwitchCase{"k.exe -Login alice", absent, presentWithoutValue},
        SwitchCase{"k.exe /LOGIN alice", absent, presentWithoutValue},
        // Standing last, the switch has nothing to take.
        SwitchCase{"k.exe -login", absent, presentWithoutValue},
        SwitchCase{"k.exe -login alice -path", presentWithoutValue, valued("alice")},
        // The first exact switch wins; its value may itself look like a switch.
        SwitchCase{"k.exe -login a -login b", absent, valued("a")},
        SwitchCase{"k.exe -login -path x", valued("x"), valued("-path")},
        // A later exact switch supplies the value even after a presence-only spelling.
        SwitchCase{"k.exe /path C:\\ -path D:\\", valued("D:\\"), absent},
        // Only the whole word counts.
        SwitchCase{"k.exe -paths x --path y path z", absent, absent},
        SwitchCase{"k.exe \"-login\" \"Mr Smith\"", absent, valued("Mr Smith")},
        SwitchCase{"k.exe -path \"\"", valued(""), absent}));

}  // namespace
}  // namespace kestrel::steam
