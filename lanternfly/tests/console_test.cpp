// The console variables and the about command.
#include "plugin_fixture.h"

#include "engine/convar.h"

namespace {

using ConsoleTest = LoadedPluginTest;

struct ConsoleObjectCase
{
    const char *name;
    bool isCommand;
    const char *defaultValue;
    int flags;
    const char *help;
};

const ConsoleObjectCase kConsoleObjects[] = {
    {"tv_recorder_version", false, "0.1", 0x20100, "Plugin verison\n"},
    {"tv_recorder_dir", false, "", 0x20000, "Directory to save demos\n"},
    {"tv_autorecord_match", false, "1", 0x20000, "Enable autorecord\n"},
    {"tv_recorder_about", true, nullptr, 0x20000, "About plugin"},
};

TEST_F(ConsoleTest, RegistersExactlyTheFourObjects)
{
    EXPECT_EQ(host.PluginConsoleNames(), (std::vector<std::string>{"tv_autorecord_match", "tv_recorder_about",
                                                             "tv_recorder_dir", "tv_recorder_version"}));
}

TEST_F(ConsoleTest, ObjectsHaveTheirKindDefaultFlagsAndHelp)
{
    for (const ConsoleObjectCase &expected : kConsoleObjects)
    {
        SCOPED_TRACE(expected.name);
        ConCommandBase *object = host.FindConsoleObject(expected.name);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->IsCommand(), expected.isCommand);
        EXPECT_EQ(object->GetFlags(), expected.flags);
        EXPECT_STREQ(object->GetHelpText(), expected.help);
        EXPECT_TRUE(object->IsRegistered());
        if (!expected.isCommand)
        {
            EXPECT_EQ(host.GetVariable(expected.name), expected.defaultValue);
            EXPECT_STREQ(static_cast<ConVar *>(object)->GetDefault(), expected.defaultValue);
        }
    }
}

TEST_F(ConsoleTest, AboutPrintsFourLinesWithTheConstantVersion)
{
    ASSERT_TRUE(host.SetVariable("tv_recorder_version", "9.9"));
    ASSERT_TRUE(host.RunCommand("tv_recorder_about ignored arguments"));

    const std::vector<std::string> lines = host.Messages();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "TV recorder: addon for TF2.\n");
    EXPECT_EQ(lines[1], "Version: 0.1\n");
    EXPECT_EQ(lines[2], "Addon Site: " LANTERNFLY_SITE "\n");
    EXPECT_EQ(lines[3], "Author: " LANTERNFLY_AUTHOR "\n");
    EXPECT_EQ(host.Outputs().size(), 4u);  // no command, no log line
}

TEST_F(ConsoleTest, UnregisteredAfterUnload)
{
    host.Unload();
    EXPECT_TRUE(host.PluginConsoleNames().empty());
    EXPECT_FALSE(host.RunCommand("tv_recorder_about"));
}

}  // namespace
