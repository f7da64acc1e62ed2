// Saving the tab: the question, the resolution checks, the writes and their order.
#include <gtest/gtest.h>

#include "kestrel/graphics/tests/tab_fixture.h"

namespace kestrel::graphics::testing {
namespace {

using ui::Answer;
using ui::DialogRecord;
using ui::MessageButtons;
using ui::MessageKind;
using Writes = std::vector<RecordingRegistry::Write>;

// The confirmation that each save in these tests shows first, with Yes and No buttons; the save
// goes on only after a Yes answer.
const DialogRecord kQuestion = ui::message(MessageKind::Confirmation, MessageButtons::YesNo,
                                           "Сохранить сделанные Вами изменения?");
// Shown last, and only when every write, the launch options included, has gone through; a failed
// write or a failed conversion ends the save without it.
const DialogRecord kSaved = ui::message(MessageKind::Information, MessageButtons::Ok,
                                        "Изменения были успешно сохранены!");
// Shown instead of writing ScreenWidth when the typed width converts but lies outside its range;
// the save then carries on with the height and the rest.
const DialogRecord kWidthRefused = ui::message(
    MessageKind::Error, MessageButtons::Ok,
    "Внимание! Указан неверный размер разрешения по горизонтали! Значение не будет изменено.");
// Shown after any width refusal, so a save that refuses both values shows the width's message
// first.
const DialogRecord kHeightRefused = ui::message(
    MessageKind::Error, MessageButtons::Ok,
    "Внимание! Указан неверный размер разрешения по вертикали! Значение не будет изменено.");

// The Yes answer has to be queued before the click, since the question comes up inside the click's
// handler.
void save(TabRig& rig) {
  rig.dialogs.answer({Answer::Yes});
  rig.button("SaveApply").click();
}

// Keeps only the setting names, for checks on which values were written and in what order,
// regardless of their texts.
std::vector<std::string> namesOf(const Writes& writes) {
  std::vector<std::string> names;
  for (auto& w : writes) names.push_back(w.first);
  return names;
}

// Every value a full save writes, in the order of writing: twenty settings-key DWORDs, then
// LaunchOptions under Steam's key, last. The table-driven test finds a list's writes by where its
// first setting stands here.
const std::vector<std::string> kWriteOrder = {
    "ScreenWidth", "ScreenHeight", "ScreenWindowed", "r_rootlod", "mat_picmip",
    "mat_reducefillrate", "r_waterforceexpensive", "r_waterforcereflectentities",
    "r_shadowrendertotexture", "mat_colorcorrection", "mat_antialias", "mat_aaquality",
    "ScreenMSAA", "ScreenMSAAQuality", "mat_forceaniso", "mat_trilinear", "mat_vsync",
    "MotionBlur", "DXLevel_V1", "mat_hdr_level", "LaunchOptions"};

// With nothing loaded or typed, the controls' start state is what gets saved: the AntiAliasing
// start item writes mat_antialias 1 with the other three pair values 0, and DxMode writes
// DXLevel_V1 95.
TEST_F(GraphicsTabTest, StartStateSavesEveryValueInOrderAsDwordsThenTheLaunchOptions) {
  save(*this);
  // In these records a DWORD appears as its decimal text and a string in double quotes, so the
  // empty launch-options text is recorded as a bare pair of quotes.
  EXPECT_EQ(registry.writes,
            (Writes{{"ScreenWidth", "1024"}, {"ScreenHeight", "768"}, {"ScreenWindowed", "0"},
                    {"r_rootlod", "1"}, {"mat_picmip", "1"}, {"mat_reducefillrate", "0"},
                    {"r_waterforceexpensive", "1"}, {"r_waterforcereflectentities", "0"},
                    {"r_shadowrendertotexture", "1"}, {"mat_colorcorrection", "1"},
                    {"mat_antialias", "1"}, {"mat_aaquality", "0"}, {"ScreenMSAA", "0"},
                    {"ScreenMSAAQuality", "0"}, {"mat_forceaniso", "1"}, {"mat_trilinear", "1"},
                    {"mat_vsync", "0"}, {"MotionBlur", "0"}, {"DXLevel_V1", "95"},
                    {"mat_hdr_level", "2"}, {"LaunchOptions", "\"\""}}));
  EXPECT_EQ(dialogs.shown(), (std::vector<DialogRecord>{kQuestion, kSaved}));
  // Stored with their registry types: twenty DWORDs, and an empty string that now exists.
  for (size_t i = 0; i + 1 < kWriteOrder.size(); ++i) {
    // stored reads only the settings key and yields a value only for a DWORD, so a missing or
    // retyped value fails here; LaunchOptions, the last name, lives under Steam's key and is
    // checked below instead.
    EXPECT_TRUE(stored(kWriteOrder[i]).has_value()) << kWriteOrder[i];
  }
  // Reads the value's type straight from the in-memory registry, past the recorder.
  auto key = memory.openReadOnly(RegistryRoot::CurrentUser, kSteamAppKey);
  ASSERT_TRUE(key);
  // Even an empty text is written as a string value rather than left out.
  EXPECT_EQ(key->valueType("LaunchOptions"), RegistryValueType::String);
}

// One pick per list changes every write: ModelQuality 0 saves r_rootlod 2 because that list runs
// reversed, Filtering 5 saves mat_forceaniso 16 with mat_trilinear 0, and AntiAliasing 3 saves 4
// and 2 in both pairs.
TEST_F(GraphicsTabTest, ChosenItemsSaveTheirValuesWithTheTypedTexts) {
  field("Res_Hor").type("1920");
  field("Res_Vert").type("1080");
  field("LaunchOptions").type("-novid -console");
  const std::pair<const char*, int> choices[] = {
      {"ScreenType", 1}, {"ModelQuality", 0}, {"TextureQuality", 2}, {"ShaderQuality", 0},
      {"WaterQuality", 2}, {"ShadowQuality", 0}, {"ColorCorrectionT", 0}, {"AntiAliasing", 3},
      {"Filtering", 5}, {"VSync", 1}, {"MotionBlur", 1}, {"DxMode", 1}, {"HDR", 0}};
  for (auto [name, item] : choices) list(name).choose(item);
  save(*this);
  // The typed texts reach the registry as typed: 1920 and 1080 as DWORDs, and the launch options
  // as a quoted string.
  EXPECT_EQ(registry.writes,
            (Writes{{"ScreenWidth", "1920"}, {"ScreenHeight", "1080"}, {"ScreenWindowed", "1"},
                    {"r_rootlod", "2"}, {"mat_picmip", "0"}, {"mat_reducefillrate", "1"},
                    {"r_waterforceexpensive", "1"}, {"r_waterforcereflectentities", "1"},
                    {"r_shadowrendertotexture", "0"}, {"mat_colorcorrection", "0"},
                    {"mat_antialias", "4"}, {"mat_aaquality", "2"}, {"ScreenMSAA", "4"},
                    {"ScreenMSAAQuality", "2"}, {"mat_forceaniso", "16"}, {"mat_trilinear", "0"},
                    {"mat_vsync", "1"}, {"MotionBlur", "1"}, {"DXLevel_V1", "81"},
                    {"mat_hdr_level", "0"}, {"LaunchOptions", "\"-novid -console\""}}));
}

// Checks the shared item table against the program. Each item gets a fresh rig, so no earlier
// choice or write carries over, then one pick, one save and a reload of what was saved.
TEST(SaveByTable, EveryItemWritesExactlyItsValuesInOrder) {
  for (const ItemRow& item : videoItemRows()) {
    TabRig rig;
    rig.list(item.list).choose(item.index);
    // Makes sure index and text agree, so a list whose items were reordered fails here and not
    // later as wrong writes.
    ASSERT_EQ(rig.list(item.list).selectedText(), item.text);
    save(rig);
    // The trace is set after the save, so it labels failures from the checks that follow it.
    SCOPED_TRACE(std::string(item.list) + " item " + std::to_string(item.index));
    // The list's writes stand together, where its first value stands in the write order.
    auto first = std::find(kWriteOrder.begin(), kWriteOrder.end(), item.savedAs.front().first);
    // For example, a WaterQuality item saves r_waterforceexpensive and then
    // r_waterforcereflectentities, so at is 6 and the second write must sit at 7.
    ASSERT_NE(first, kWriteOrder.end());
    const size_t at = static_cast<size_t>(first - kWriteOrder.begin());
    // The check expects all 21 writes for any item, which also keeps at + k inside the recorded
    // writes.
    ASSERT_EQ(rig.registry.writes.size(), kWriteOrder.size());
    for (size_t k = 0; k < item.savedAs.size(); ++k) {
      // The table's integer is turned into the recorder's decimal text for the comparison.
      EXPECT_EQ(rig.registry.writes[at + k],
                (RecordingRegistry::Write{item.savedAs[k].first,
                                          std::to_string(item.savedAs[k].second)}));
    }
    // A saved item loads back as itself.
    TabRig again;
    // Copies each saved DWORD into a fresh rig's settings key. LaunchOptions is skipped because it
    // lives under Steam's key, where stored finds nothing and dereferencing the empty optional
    // would be undefined.
    for (auto& [name, value] : rig.registry.writes) {
      if (name != "LaunchOptions") again.store(name, *rig.stored(name));
    }
    // Loads through the dispatcher. For example, AntiAliasing item 0 saved mat_antialias 1, and 1
    // is one of the two values that select item 0, so it comes back as item 0.
    again.load();
    EXPECT_EQ(again.list(item.list).selectedIndex(), item.index);
  }
}

// An index of -1 leaves a list with no item. Its values are skipped rather than written with
// defaults, while the rest of the save and its final message stay.
TEST_F(GraphicsTabTest, AListWithoutSelectionWritesNothingForIt) {
  list("HDR").setSelectedIndex(-1);
  list("AntiAliasing").setSelectedIndex(-1);
  save(*this);
  // Starts from the full order and removes the four AntiAliasing values and HDR's one; each name
  // occurs once, so find never returns end here.
  std::vector<std::string> expected = kWriteOrder;
  for (const char* gone : {"mat_antialias", "mat_aaquality", "ScreenMSAA", "ScreenMSAAQuality",
                           "mat_hdr_level"}) {
    expected.erase(std::find(expected.begin(), expected.end(), gone));
  }
  EXPECT_EQ(namesOf(registry.writes), expected);
  // The save still completes with its usual message.
  EXPECT_EQ(dialogs.shown().back(), kSaved);
}

// One resolution attempt: the two typed texts and the DWORD each should leave in the settings key.
struct ResolutionCase {
  const char* width;
  const char* height;
  std::optional<std::int32_t> widthWritten;  // unset: refused, not written
  std::optional<std::int32_t> heightWritten;
};

// Runs the GraphicsTabTest fixture once for each ResolutionCase listed below.
class ResolutionSave : public GraphicsTabTest, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(ResolutionSave, RangeCheckRefusesEachWithItsMessageAndTheSaveGoesOn) {
  const ResolutionCase& c = GetParam();
  field("Res_Hor").type(c.width);
  field("Res_Vert").type(c.height);
  save(*this);
  // A fresh rig's settings key holds nothing, so an unset expectation means the value was never
  // written.
  EXPECT_EQ(stored("ScreenWidth"), c.widthWritten);
  EXPECT_EQ(stored("ScreenHeight"), c.heightWritten);
  // Refusals come between the question and the final message, width before height.
  std::vector<DialogRecord> expected{kQuestion};
  if (!c.widthWritten) expected.push_back(kWidthRefused);
  if (!c.heightWritten) expected.push_back(kHeightRefused);
  expected.push_back(kSaved);
  EXPECT_EQ(dialogs.shown(), expected);
  // Every other value is still written.
  const size_t refused = !c.widthWritten + !c.heightWritten;
  // refused adds two bools, so it is 0 to 2; a refusal drops only its own write, and two refusals
  // leave 19 of the 21 writes.
  EXPECT_EQ(registry.writes.size(), kWriteOrder.size() - refused);
  EXPECT_EQ(registry.writes.back().first, "LaunchOptions");
}

// Each range includes its ends: 640 to 1920 for width and 480 to 1680 for height, and the values
// just past each end are refused. Width and height are checked separately, so 640 by 1680 passes.
// The conversion accepts leading blanks, a plus sign and hex written with $, 0x, 0X or x: $500 is
// 1280, 0x2D0 is 720, x780 is 1920, 0X41A is 1050 and $1E0 is 480, while -$500 converts to -1280,
// which the range then refuses.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ResolutionSave,
    ::testing::Values(ResolutionCase{"639", "768", std::nullopt, 768},
                      ResolutionCase{"640", "768", 640, 768},
                      ResolutionCase{"1920", "768", 1920, 768},
                      ResolutionCase{"1921", "768", std::nullopt, 768},
                      ResolutionCase{"1024", "479", 1024, std::nullopt},
                      ResolutionCase{"1024", "480", 1024, 480},
                      ResolutionCase{"640", "1680", 640, 1680},  // taller than wide
                      ResolutionCase{"1024", "1681", 1024, std::nullopt},
                      ResolutionCase{"-1024", "0", std::nullopt, std::nullopt},
                      // Conversion forms
                      ResolutionCase{" 1024", "  768", 1024, 768},
                      ResolutionCase{"+800", "600", 800, 600},
                      ResolutionCase{"$500", "0x2D0", 1280, 720},
                      ResolutionCase{"x780", "0X41A", 1920, 1050},
                      ResolutionCase{"-$500", "$1E0", std::nullopt, 480}));

// A width text that fails to convert stops the save after the question and before any write. Here
// that is a trailing blank, an empty text, letters, or 4294967296, which is too large for 32 bits.
// The error names the text in quotes.
TEST_F(GraphicsTabTest, WidthThatDoesNotConvertEndsTheSaveBeforeAnyWrite) {
  for (const char* text : {"1024 ", "", "abc", "4294967296"}) {
    // Each round starts from cleared dialogs and writes, so its checks see only that round.
    dialogs.clear();
    registry.writes.clear();
    field("Res_Hor").type(text);
    save(*this);
    EXPECT_TRUE(registry.writes.empty()) << "'" << text << "'";
    EXPECT_EQ(dialogs.shown(),
              (std::vector<DialogRecord>{
                  kQuestion, ui::errorBox("'" + std::string(text) + "' is not a valid integer value")}));
  }
  // No round reached the launch options, so Steam's key was not even created.
  EXPECT_FALSE(memory.keyExists(RegistryRoot::CurrentUser, kSteamAppKey));
}

// The height is converted only after the width has been written, so a failed height leaves
// ScreenWidth as the only write.
TEST_F(GraphicsTabTest, HeightThatDoesNotConvertLeavesOnlyTheWidthWritten) {
  field("Res_Vert").type("768 ");
  save(*this);
  EXPECT_EQ(registry.writes, (Writes{{"ScreenWidth", "1024"}}));
  EXPECT_EQ(dialogs.shown(), (std::vector<DialogRecord>{
                                 kQuestion, ui::errorBox("'768 ' is not a valid integer value")}));
}

// No and Ok both count as not Yes, and each round shows the question alone.
TEST_F(GraphicsTabTest, AnyAnswerButYesWritesNothingNotEvenTheLaunchOptions) {
  field("LaunchOptions").type("-novid");
  for (Answer answer : {Answer::No, Answer::Ok}) {
    dialogs.clear();
    dialogs.answer({answer});
    button("SaveApply").click();
    EXPECT_EQ(dialogs.shown(), std::vector<DialogRecord>{kQuestion});
  }
  EXPECT_TRUE(registry.writes.empty());
  // Neither key exists afterwards.
  EXPECT_FALSE(memory.keyExists(RegistryRoot::CurrentUser, kVideoSettingsKey));
  EXPECT_FALSE(memory.keyExists(RegistryRoot::CurrentUser, kSteamAppKey));
}

// Seeds two values so that whether they were rewritten can be told: the start state would save
// mat_vsync 0, so a remaining 1 shows it was not written.
TEST_F(GraphicsTabTest, FailedWriteEndsTheSaveWithItsErrorAndEarlierValuesStay) {
  store("mat_antialias", 8);
  store("mat_vsync", 1);
  // Only the mat_antialias write fails; the save ends with its error shown through the dispatcher.
  memory.failValueWrite(RegistryRoot::CurrentUser, kVideoSettingsKey, "mat_antialias");
  save(*this);
  EXPECT_EQ(dialogs.shown(),
            (std::vector<DialogRecord>{kQuestion,
                                       ui::errorBox("Failed to set data for 'mat_antialias'")}));
  // The ten names before mat_antialias in the order; the failed write itself is not among the
  // recorded writes.
  const std::vector<std::string> before(kWriteOrder.begin(),
                                        std::find(kWriteOrder.begin(), kWriteOrder.end(), "mat_antialias"));
  EXPECT_EQ(namesOf(registry.writes), before);
  EXPECT_EQ(stored("mat_colorcorrection"), 1);  // written before the failure
  EXPECT_EQ(stored("mat_antialias"), 8);        // the refused value is unchanged
  EXPECT_EQ(stored("mat_vsync"), 1);            // after it: not written
  EXPECT_FALSE(stored("mat_aaquality"));
  // The save stopped before the launch options, so Steam's key was never created.
  EXPECT_FALSE(memory.keyExists(RegistryRoot::CurrentUser, kSteamAppKey));
}

// A failing launch-options write still leaves all 20 settings written, which shows they come
// first, and the error takes the place of the final message.
TEST_F(GraphicsTabTest, FailedLaunchOptionsWriteComesAfterAllSettings) {
  memory.failValueWrite(RegistryRoot::CurrentUser, kSteamAppKey, "LaunchOptions");
  save(*this);
  EXPECT_EQ(registry.writes.size(), kWriteOrder.size() - 1);
  EXPECT_EQ(dialogs.shown(),
            (std::vector<DialogRecord>{kQuestion,
                                       ui::errorBox("Failed to set data for 'LaunchOptions'")}));
}

// Markers left by the load survive a save, and the save takes its values from the controls without
// reading any integer from the registry.
TEST_F(GraphicsTabTest, SavingKeepsTheMarkersAndTheRegistryIsNotReadAgain) {
  load();
  // Clears the load's reads so that only the save's reads would remain.
  registry.integerReads.clear();
  save(*this);
  EXPECT_TRUE(marked("Res_Hor"));
  EXPECT_TRUE(marked("HDR"));
  EXPECT_TRUE(registry.integerReads.empty());
}

}  // namespace
}  // namespace kestrel::graphics::testing
