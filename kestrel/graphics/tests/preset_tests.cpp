// The two presets: what they select, their questions, and that they write nothing.
#include <gtest/gtest.h>

#include "kestrel/graphics/tests/tab_fixture.h"

namespace kestrel::graphics::testing {
namespace {

using ui::Answer;
using ui::DialogRecord;
using ui::MessageButtons;
using ui::MessageKind;

// The dialogs the presets must raise, in the form of expected records: each question has Yes and
// No buttons, and the closing message has Ok only.
const DialogRecord kGraphicsQuestion = ui::message(
    MessageKind::Warning, MessageButtons::YesNo,
    "Вы действительно хотите установить настройки графики TF2 на рекомендуемый максимум? Для "
    "этого потребуется мощный компютер!");
const DialogRecord kGraphicsDone = ui::message(
    MessageKind::Information, MessageButtons::Ok,
    "Готово. Не забудьте подкорректировать и сохранить изменения в настройках!");
const DialogRecord kPerformanceQuestion = ui::message(
    MessageKind::Warning, MessageButtons::YesNo,
    "Вы действительно хотите установить все настройки видео на минимальные? Это увеличит FPS, "
    "но ухудшит графику в игре.");
const DialogRecord kDirectX8Question = ui::message(
    MessageKind::Warning, MessageButtons::YesNo,
    "Включить DirectX 8 режим рендера? Это значительно увеличит производительность игры.");

// The same thirteen combo boxes as in the load tests.
const char* const kLists[] = {"ScreenType", "ModelQuality", "TextureQuality", "ShaderQuality",
                              "WaterQuality", "ShadowQuality", "ColorCorrectionT", "AntiAliasing",
                              "Filtering", "VSync", "MotionBlur", "DxMode", "HDR"};

// Adds helpers that put the tab into a state the presets must change, take a snapshot of the
// lists, and check what a preset must leave alone.
class PresetTest : public GraphicsTabTest {
 protected:
  // Every list on an item no preset picks where one exists, so a list the preset forgets
  // shows; the fields and launch options typed.
  void scramble() {
    // The last index is the item count minus one, e.g. AntiAliasing's 7 items give index 6.
    for (const char* name : kLists) list(name).choose(static_cast<int>(list(name).items().size()) - 1);
    list("Filtering").choose(2);
    field("Res_Hor").type("1280");
    field("Res_Vert").type("720");
    field("LaunchOptions").type("-novid");
  }
  // Maps each list name to its selected index, so a whole preset can be compared in one equality
  // and a mismatch names its list.
  std::map<std::string, int> selection() {
    std::map<std::string, int> out;
    for (const char* name : kLists) out[name] = list(name).selectedIndex();
    return out;
  }
  // The fields must still hold what scramble typed, and the recording registry must have seen no
  // write.
  void expectFieldsUntouchedAndNothingWritten() {
    EXPECT_EQ(field("Res_Hor").text(), "1280");
    EXPECT_EQ(field("Res_Vert").text(), "720");
    EXPECT_EQ(field("LaunchOptions").text(), "-novid");
    EXPECT_TRUE(registry.writes.empty());
  }
};

TEST_F(PresetTest, MaximumGraphicsSelectsItsColumnAndReports) {
  scramble();
  // The queued Yes answers the preset's question; the closing message follows it.
  dialogs.answer({Answer::Yes});
  button("Maximum_Graphics").click();
  EXPECT_EQ(selection(), (std::map<std::string, int>{
                             {"ScreenType", 0}, {"ModelQuality", 2}, {"TextureQuality", 2},
                             {"ShaderQuality", 1}, {"WaterQuality", 1}, {"ShadowQuality", 1},
                             {"ColorCorrectionT", 1}, {"AntiAliasing", 0}, {"Filtering", 3},
                             {"VSync", 0}, {"MotionBlur", 0}, {"DxMode", 3}, {"HDR", 2}}));
  EXPECT_EQ(dialogs.shown(), (std::vector<DialogRecord>{kGraphicsQuestion, kGraphicsDone}));
  expectFieldsUntouchedAndNothingWritten();
}

TEST_F(PresetTest, MaximumPerformanceAsksAboutDirectX8) {
  const std::map<std::string, int> rest = {
      {"ScreenType", 0}, {"ModelQuality", 0}, {"TextureQuality", 0}, {"ShaderQuality", 0},
      {"WaterQuality", 0}, {"ShadowQuality", 0}, {"ColorCorrectionT", 0}, {"AntiAliasing", 0},
      {"Filtering", 1}, {"VSync", 0}, {"MotionBlur", 0}, {"HDR", 0}};
  // Runs once for each answer to the second question: Yes gives DxMode item 0 and No gives item 3.
  // The first queued Yes accepts the preset itself.
  for (auto [answer, dxItem] : {std::pair{Answer::Yes, 0}, std::pair{Answer::No, 3}}) {
    // Drops the dialogs recorded by the previous run, so each run compares only its own.
    dialogs.clear();
    scramble();
    list("DxMode").choose(1);  // "No" must bring back the full DirectX 9 mode, not keep this
    dialogs.answer({Answer::Yes, answer});
    button("Maximum_Performance").click();
    auto expected = rest;
    expected["DxMode"] = dxItem;
    EXPECT_EQ(selection(), expected);
    // No closing message after this preset.
    EXPECT_EQ(dialogs.shown(), (std::vector<DialogRecord>{kPerformanceQuestion, kDirectX8Question}));
    expectFieldsUntouchedAndNothingWritten();
  }
}

// The two queued No answers are taken one per click, so each preset shows only its question and
// changes nothing.
TEST_F(PresetTest, AnyAnswerButYesToAPresetChangesNothing) {
  scramble();
  const auto before = selection();
  dialogs.answer({Answer::No, Answer::No});
  button("Maximum_Graphics").click();
  button("Maximum_Performance").click();
  EXPECT_EQ(selection(), before);
  EXPECT_EQ(dialogs.shown(), (std::vector<DialogRecord>{kGraphicsQuestion, kPerformanceQuestion}));
  expectFieldsUntouchedAndNothingWritten();
}

// The preset's Filtering item 3 is saved as mat_forceaniso 4 with mat_trilinear 0, and its DxMode
// item 3 is saved as DXLevel_V1 95.
TEST_F(PresetTest, GraphicsPresetThenSaveWritesAnisotropic4X) {
  load();  // empty key: every label marked
  dialogs.answer({Answer::Yes, Answer::Yes});
  button("Maximum_Graphics").click();
  button("SaveApply").click();
  EXPECT_EQ(stored("mat_forceaniso"), 4);
  EXPECT_EQ(stored("mat_trilinear"), 0);
  EXPECT_EQ(stored("DXLevel_V1"), 95);
  // The markers stay after a preset and a save.
  for (const char* name : kLists) EXPECT_TRUE(marked(name)) << name;
}

}  // namespace
}  // namespace kestrel::graphics::testing
