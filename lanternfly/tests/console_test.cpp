// The console variables and the about command.
#include "plugin_fixture.h"

#include "engine/convar.h"

namespace {

using ConsoleTest = LoadedPluginTest;

// One row per console object the plugin must register; defaultValue is null only for the command,
// and the loop below reads it only when isCommand is false.
struct ConsoleObjectCase
{
    const char *name;
    bool isCommand;
    const char *defaultValue;
    int flags;
    const char *help;
};

// Help strings are compared byte for byte, so the three variables keep their trailing newline and
// the command has none. Flags are compared as whole integers, so an added or dropped bit in any
// object fails.
const ConsoleObjectCase kConsoleObjects[] = {
    {"tv_recorder_version", false, "0.1", 0x20100, "Plugin verison\n"},
    {"tv_recorder_dir", false, "", 0x20000, "Directory to save demos\n"},
    {"tv_autorecord_match", false, "1", 0x20000, "Enable autorecord\n"},
    {"tv_recorder_about", true, nullptr, 0x20000, "About plugin"},
};

TEST_F(ConsoleTest, RegistersExactlyTheFourObjects)
{
    // PluginConsoleNames gives the names alphabetically here, not in the order of kConsoleObjects.
    // A fifth object fails this test, and so does a missing one.
    EXPECT_EQ(host.PluginConsoleNames(), (std::vector<std::string>{"tv_autorecord_match", "tv_recorder_about",
                                                             "tv_recorder_dir", "tv_recorder_version"}));
}

TEST_F(ConsoleTest, ObjectsHaveTheirKindDefaultFlagsAndHelp)
{
    for (const ConsoleObjectCase &expected : kConsoleObjects)
    {
        // One test covers all four rows, so each failure inside this iteration is tagged with the
        // object's name.
        SCOPED_TRACE(expected.name);
        ConCommandBase *object = host.FindConsoleObject(expected.name);
        // ASSERT ends the test at the first missing object, so the calls below never go through a
        // null pointer.
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->IsCommand(), expected.isCommand);
        EXPECT_EQ(object->GetFlags(), expected.flags);
        EXPECT_STREQ(object->GetHelpText(), expected.help);
        EXPECT_TRUE(object->IsRegistered());
        if (!expected.isCommand)
        {
            // The default is checked two ways: the host's current value and the variable's own
            // stored default. These agree right after Load because nothing has set the variable
            // yet.
            EXPECT_EQ(host.GetVariable(expected.name), expected.defaultValue);
            // The cast is valid only because this row is a variable, not the command.
            EXPECT_STREQ(static_cast<ConVar *>(object)->GetDefault(), expected.defaultValue);
        }
    }
}

TEST_F(ConsoleTest, AboutPrintsFourLinesWithTheConstantVersion)
{
    // The version variable is set to 9.9 first. The second printed line still expects 0.1, so the
    // about command prints built-in text and not the variable's value.
    ASSERT_TRUE(host.SetVariable("tv_recorder_version", "9.9"));
    // Words after the command name must neither change nor add output.
    ASSERT_TRUE(host.RunCommand("tv_recorder_about ignored arguments"));

    const std::vector<std::string> lines = host.Messages();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "TV recorder: addon for TF2.\n");
    EXPECT_EQ(lines[1], "Version: 0.1\n");
    EXPECT_EQ(lines[2], "Addon Site: " LANTERNFLY_SITE "\n");
    EXPECT_EQ(lines[3], "Author: " LANTERNFLY_AUTHOR "\n");
    // Messages are part of Outputs, so equal sizes mean the command sent no engine command and
    // wrote no log line beside its four messages.
    EXPECT_EQ(host.Outputs().size(), 4u);  // no command, no log line
}

// Turns console objects into names, so whole lists compare in one EXPECT_EQ and print readably
// when they differ.
std::vector<std::string> NamesOf(const std::vector<ConCommandBase *> &list)
{
    std::vector<std::string> names;
    for (const ConCommandBase *base : list)
        names.push_back(base->GetName());
    return names;
}

// The console links each object it takes in front of its list, through the
// object's own link field: the plugin's four, in definition order, end up in
// front of the engine's own objects.
TEST_F(ConsoleTest, ObjectsJoinTheConsolesListInDefinitionOrder)
{
    const std::vector<ConCommandBase *> list = host.ConsoleList();
    // tv_enable, sv_cheats and hostname are the host's own objects. The plugin's four must sit
    // ahead of them, with about first.
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"tv_recorder_about", "tv_autorecord_match", "tv_recorder_dir",
                                                       "tv_recorder_version", "tv_enable", "sv_cheats", "hostname"}));
    for (const ConCommandBase *base : list)
        EXPECT_TRUE(base->m_bRegistered) << base->GetName();
}

TEST_F(ConsoleTest, UnloadGivesBackOnlyThePluginsObjects)
{
    // The list is taken before Unload so its first four entries, the plugin's objects, can still
    // be inspected after the console drops them.
    const std::vector<ConCommandBase *> before = host.ConsoleList();
    host.Unload();
    EXPECT_TRUE(host.PluginConsoleNames().empty());
    // RunCommand returns false for a name the console no longer knows.
    EXPECT_FALSE(host.RunCommand("tv_recorder_about"));
    EXPECT_EQ(NamesOf(host.ConsoleList()), (std::vector<std::string>{"tv_enable", "sv_cheats", "hostname"}));
    // Indexes 0 to 3 are the plugin's objects only because the console puts them at the front of
    // its list, as the previous test shows.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FALSE(before[i]->m_bRegistered) << before[i]->GetName();
    // The engine's hostname keeps its value, so Unload touched nothing but the plugin's objects.
    EXPECT_EQ(host.GetVariable("hostname"), "Lanternfly test host");
}

// After the console has relinked the objects, the plugin must not follow
// their link fields as if they were still its own list: each new Load finds
// all four again and the engine's objects stay as they were.
TEST_F(ConsoleTest, RepeatedLoadsRegisterAllFourEachTime)
{
    // Three rounds catch a link left stale by one unload that would only show up on a later load.
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE(round);
        // Each round unloads first because the fixture has already loaded the plugin.
        host.Unload();
        ASSERT_TRUE(host.Load());
        EXPECT_EQ(NamesOf(host.ConsoleList()),
                  (std::vector<std::string>{"tv_recorder_about", "tv_autorecord_match", "tv_recorder_dir",
                                            "tv_recorder_version", "tv_enable", "sv_cheats", "hostname"}));
    }
}

// The engine's variable references and change callbacks reach a variable
// through its second table, 48 bytes into the object.
TEST_F(ConsoleTest, VariablesAnswerThroughTheirSecondTable)
{
    ConVar *var = static_cast<ConVar *>(host.FindConsoleObject("tv_autorecord_match"));
    ASSERT_NE(var, nullptr);
    IConVar *reference = var;
    // The engine reaches the variable through this 48-byte offset. A change in the layout ahead of
    // the second table would move it, and this fails before any call goes through a wrong pointer.
    ASSERT_EQ(reinterpret_cast<char *>(reference) - reinterpret_cast<char *>(var), 48);
    EXPECT_STREQ(reference->GetName(), "tv_autorecord_match");
    // The flags read through the second table must be the same object's flags.
    EXPECT_TRUE(reference->IsFlagSet(FCVAR_DONTRECORD));
    EXPECT_FALSE(reference->IsFlagSet(FCVAR_NOTIFY));

    // Setting 0 through the reference turns autorecord off, so a round restart must send no
    // command.
    reference->SetValue(0);
    EXPECT_EQ(host.GetVariable("tv_autorecord_match"), "0");
    host.FireEvent("teamplay_restart_round");
    EXPECT_TRUE(host.Commands().empty());

    // The integer view truncates 2.5 to 2. That nonzero value turns autorecord back on, and the
    // next restart sends exactly one command.
    reference->SetValue(2.5f);
    EXPECT_EQ(var->GetInt(), 2);
    host.FireEvent("teamplay_restart_round");
    EXPECT_EQ(host.Commands().size(), 1u);

    // The string setter goes the same way: "0" turns it off again and the count stays at one.
    reference->SetValue("0");
    host.FireEvent("teamplay_restart_round");
    EXPECT_EQ(host.Commands().size(), 1u);
}

// fits is what Tokenize must return; arguments holds the expected tokens in order, with the
// command name at index 0.
struct CommandLineCase
{
    const char *line;
    bool fits;
    std::vector<std::string> arguments;
    const char *argS;  // the text after the command name
};

// How the engine splits a console line before it dispatches a command.
TEST(CommandRecord, TokenizesLikeTheConsole)
{
    // ArgS keeps the original spacing and quotes after the first token, including trailing blanks,
    // but drops the blanks before the name. An unclosed quote runs to the end of the line, and an
    // empty line gives no arguments while still fitting.
    const CommandLineCase cases[] = {
        {"tv_recorder_about", true, {"tv_recorder_about"}, ""},
        {"  name  one\ttwo ", true, {"name", "one", "two"}, "one\ttwo "},
        {"say \"two words\" x", true, {"say", "two words", "x"}, "\"two words\" x"},
        {"say \"unclosed quote", true, {"say", "unclosed quote"}, "\"unclosed quote"},
        {"", true, {}, ""},
    };
    for (const CommandLineCase &c : cases)
    {
        SCOPED_TRACE(c.line);
        CCommand command;
        EXPECT_EQ(command.Tokenize(c.line), c.fits);
        ASSERT_EQ(command.ArgC(), static_cast<int>(c.arguments.size()));
        for (size_t i = 0; i < c.arguments.size(); ++i)
            EXPECT_STREQ(command[static_cast<int>(i)], c.arguments[i].c_str());
        // Reading one past the last argument gives an empty string, and so does a negative index.
        EXPECT_STREQ(command.Arg(static_cast<int>(c.arguments.size())), "");
        EXPECT_STREQ(command.Arg(-1), "");
        EXPECT_STREQ(command.ArgS(), c.argS);
    }
}

TEST(CommandRecord, RefusesALineThatDoesNotFitWhole)
{
    CCommand command;
    // 511 characters is the longest line accepted. The same CCommand is reused, so the refusal of
    // 512 must also clear the one argument stored before, leaving ArgC at 0.
    EXPECT_TRUE(command.Tokenize(std::string(511, 'x').c_str()));
    EXPECT_EQ(command.ArgC(), 1);

    EXPECT_FALSE(command.Tokenize(std::string(512, 'x').c_str()));
    EXPECT_EQ(command.ArgC(), 0);

    std::string many = "cmd";
    // "cmd" plus 63 copies of " a" makes 64 arguments, the most accepted. A 65th refuses the whole
    // line instead of truncating it.
    for (int i = 0; i < 63; ++i)
        many += " a";
    EXPECT_TRUE(command.Tokenize(many.c_str()));
    EXPECT_EQ(command.ArgC(), 64);
    EXPECT_FALSE(command.Tokenize((many + " a").c_str()));
    EXPECT_EQ(command.ArgC(), 0);
}

}  // namespace
