// The player-count rule run when a client disconnects during a recording.
#include "plugin_fixture.h"

namespace {

using Slots = std::vector<SlotKind>;  // slot 1 first
// Shorthand for the slot kinds used in the case table.
constexpr SlotKind H = SlotKind::Human;
constexpr SlotKind B = SlotKind::Bot;

// One disconnect case: the slot kinds in order, the 1-based slot of the client that leaves, and
// whether a stop is expected.
struct PlayerCountCase
{
    const char *name;
    Slots slots;  // maxClients is slots.size()
    int leaving;
    bool stops;
};

class PlayerCountTest : public LoadedPluginTest, public ::testing::WithParamInterface<PlayerCountCase>
{
};

// Worked cases: with {H, H, B} and slot 2 leaving, two humans are still counted and recording goes
// on. With {H, B, B, B}, only one human is counted and the stop is sent.
TEST_P(PlayerCountTest, StopsWhenAtMostOneHumanIsCounted)
{
    const PlayerCountCase &c = GetParam();
    // The server is sized to the case list, so with an empty list no human is counted at all and
    // the recording stops.
    host.SetMaxClients(static_cast<int>(c.slots.size()));
    for (size_t i = 0; i < c.slots.size(); ++i)
        ASSERT_TRUE(host.SetSlot(static_cast<int>(i) + 1, c.slots[i]));
    BeginRecording();

    host.DisconnectClient(c.leaving);
    EXPECT_EQ(host.Commands(), c.stops ? std::vector<std::string>{kStopCommand} : std::vector<std::string>{});
}

// The leaving client is still in its slot when the plugin is told, and is
// counted like any other.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerCountTest,
    ::testing::Values(
        PlayerCountCase{"ThreeHumansOneLeaves", {H, H, H}, 3, false},
        PlayerCountCase{"TwoHumansOneLeavesStillCounted", {H, H, B}, 2, false},
        PlayerCountCase{"OneHumanAndBots", {H, B, B, B}, 2, true},
        PlayerCountCase{"LastHumanLeaves", {H, SlotKind::Empty, B}, 1, true},
        PlayerCountCase{"FreeEdictsAreNotCounted", {H, SlotKind::Free, SlotKind::Free}, 2, true},
        PlayerCountCase{"ConnectingIsNotCounted", {H, SlotKind::Connecting}, 2, true},
        PlayerCountCase{"NonPlayersAreNotCounted", {H, SlotKind::NotPlayer}, 2, true},
        PlayerCountCase{"SlotsWithoutInfoAreNotCounted", {H, SlotKind::NoInfo}, 2, true},
        PlayerCountCase{"TheLastSlotIsCounted", {H, B, SlotKind::Empty, H}, 2, false},
        PlayerCountCase{"SingleSlotServerAlwaysStops", {H}, 1, true},
        PlayerCountCase{"NoSlotsAtAllStops", {}, 1, true}),
    [](const auto &info) { return std::string(info.param.name); });

// The fixture puts humans in slots 1 and 2. Emptying slot 2 leaves one, so a disconnect with
// nothing recording sends nothing but disarms.
TEST_F(LoadedPluginTest, DisconnectWithFewHumansWhileNotRecordingOnlyDisarms)
{
    host.SetSlot(2, SlotKind::Empty);
    host.DisconnectClient(1);
    EXPECT_TRUE(host.Outputs().empty());
    EXPECT_FALSE(ProbeArmed());
}

// A third human in slot 3 makes three counted humans, leaver included, so the disconnect leaves
// the match armed.
TEST_F(LoadedPluginTest, DisconnectWithManyHumansKeepsTheMatchArmed)
{
    host.SetSlot(3, SlotKind::Human);
    host.DisconnectClient(3);
    EXPECT_TRUE(host.Outputs().empty());
    EXPECT_TRUE(ProbeArmed());
}

}  // namespace
