// The exported factory and the library's exports.
#include "plugin_fixture.h"

#include <cstring>

namespace {

using FactoryTest = PluginTest;

// Version 2 is the name the plugin was written for; version 3 is today's,
// whose 20-slot table is exactly the plugin's.
TEST_F(FactoryTest, HandsOutTheSameObjectUnderBothCallbackVersions)
{
    // Each name is asked twice: both calls must return the same object and set IFACE_OK. Resetting
    // code to -1 in between keeps a value left from the earlier call from passing.
    for (const char *version : {"ISERVERPLUGINCALLBACKS002", "ISERVERPLUGINCALLBACKS003"})
    {
        SCOPED_TRACE(version);
        int code = -1;
        void *first = host.CreateInterface(version, &code);
        EXPECT_EQ(code, IFACE_OK);
        EXPECT_EQ(first, static_cast<void *>(host.Plugin()));
        code = -1;
        EXPECT_EQ(host.CreateInterface(version, &code), first);
        EXPECT_EQ(code, IFACE_OK);
    }
}

TEST_F(FactoryTest, AcceptsANullReturnCodePointer)
{
    // A null code pointer is skipped rather than written, and the lookup gives the same answers.
    EXPECT_EQ(host.CreateInterface("ISERVERPLUGINCALLBACKS002", nullptr), static_cast<void *>(host.Plugin()));
    EXPECT_EQ(host.CreateInterface("ISERVERPLUGINCALLBACKS003", nullptr), static_cast<void *>(host.Plugin()));
    EXPECT_EQ(host.CreateInterface("ISERVERPLUGINCALLBACKS004", nullptr), nullptr);
}

TEST_F(FactoryTest, TheHostAsksForTheCurrentVersionFirst)
{
    // The host tries the current name first, so the plugin is held under 003.
    EXPECT_EQ(host.PluginVersion(), "ISERVERPLUGINCALLBACKS003");
}

class FactoryRefusesTest : public FactoryTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(FactoryRefusesTest, ReturnsNullAndCodeOne)
{
    int code = -1;
    EXPECT_EQ(host.CreateInterface(GetParam(), &code), nullptr);
    EXPECT_EQ(code, IFACE_FAILED);
}

// Names must match exactly: a different case, one digit short, one digit too many, the empty name,
// and another interface's name are all refused.
INSTANTIATE_TEST_SUITE_P(OtherNames, FactoryRefusesTest,
                         ::testing::Values("ISERVERPLUGINCALLBACKS001", "ISERVERPLUGINCALLBACKS004",
                                           "iserverplugincallbacks002", "ISERVERPLUGINCALLBACKS00",
                                           "ISERVERPLUGINCALLBACKS0022", "", "VEngineServer021"));

TEST_F(FactoryTest, DescribesItselfBeforeLoad)
{
    EXPECT_STREQ(host.Plugin()->GetPluginDescription(), "TV recorder");
}

TEST_F(FactoryTest, ExportsTheConsolePointersButNotItsInternals)
{
    // The two console pointers are exported; the plugin's other globals must not be visible in the
    // library.
    EXPECT_NE(host.ExportedSymbol("cvar"), nullptr);
    EXPECT_NE(host.ExportedSymbol("g_pCVar"), nullptr);
    for (const char *internal : {"g_pEngine", "g_pGlobals", "g_iReadyState", "g_bRecording", "g_pFullFileSystem"})
        EXPECT_EQ(host.ExportedSymbol(internal), nullptr) << internal;
}

}  // namespace
