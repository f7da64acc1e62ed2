// Tab "Графические настройки", the save's refusals and the small dialogs: a save answered No,
// resolution texts that do not convert or are out of range, the accepted number forms, the
// "?" buttons and the performance preset answered No at the DirectX 8 question.
#include "kestrel/e2e/win32/driver/actions.h"
#include "kestrel/e2e/win32/driver/wait.h"
#include "kestrel/e2e/tests/kestrel_fixture.h"

namespace kestrel::e2e {
namespace {

// Each of these texts must match a dialog's text exactly once show() has converted it to UTF-8.
const char kSaveQuestion[] = "Сохранить сделанные Вами изменения?";
const char kSaved[] = "Изменения были успешно сохранены!";
const char kHeightRefused[] = "Внимание! Указан неверный размер разрешения по вертикали! Значение не будет изменено.";
const char kPerformanceQuestion[] = "Вы действительно хотите установить все настройки видео на минимальные? Это увеличит FPS, но ухудшит графику в игре.";
const char kDirectX8Question[] = "Включить DirectX 8 режим рендера? Это значительно увеличит производительность игры.";
const char kResHorHelp[] = "Укажите разрешение монитора или окна по горизонтали. Необходимо указать целое число.";
const char kResVertHelp[] = "Укажите разрешение монитора или окна по вертикали. Необходимо указать целое число.";
const char kLaunchOptionsHelp[] = "Эта строка предназначена лишь для опытных пользователей. Если Вы не знаете для чего она нужна - не вводите здесь ничего. Информацию о том, что можно вводить в эту строку смотрите в онлайновой справочной системе.";

// SetUp writes only ScreenWidth 1280 and ScreenHeight 1024 into the settings key, then opens the
// main window and chooses account 0. So before any save the key holds exactly two values, and any
// other value found there was written by the program.
class GraphicsChecksTest : public KestrelTest {
 protected:
  void SetUp() override {
    KestrelTest::SetUp();
    registerScratchSteam();
    addAccounts({L"alice"});
    Registry::createKey(HKEY_CURRENT_USER, kSettingsKey);
    Registry::writeDword(HKEY_CURRENT_USER, kSettingsKey, L"ScreenWidth", 1280);
    Registry::writeDword(HKEY_CURRENT_USER, kSettingsKey, L"ScreenHeight", 1024);
    ASSERT_TRUE(launchToMainWindow());
    chooseAccount(0);
  }

  // An absent value gives nullopt. A value present with a type other than REG_DWORD fails the
  // test, but its asDword() result is still returned so the caller's own check also runs.
  std::optional<std::uint32_t> stored(const std::wstring& name) {
    auto value = Registry::read(HKEY_CURRENT_USER, kSettingsKey, name);
    if (!value) return std::nullopt;
    EXPECT_EQ(value->type, static_cast<DWORD>(REG_DWORD)) << show(name);
    return value->asDword();
  }

  // The next dialog: its title and text checked, then answered.
  void expectDialog(const char* title, const std::string& text, const wchar_t* button) {
    MessageDialog dialog = app_->waitForDialog();
    ASSERT_TRUE(dialog) << "no dialog: " << text;
    EXPECT_EQ(show(dialog.title), title);
    EXPECT_EQ(show(dialog.text), text);
    // An ASSERT failing inside this helper returns only from the helper, so the test goes on to
    // its next steps.
    ASSERT_TRUE(answer(dialog, button));
  }
  // The handler has ended without a further dialog: none shows within a grace time, and
  // the main window takes input again.
  void expectNoDialog() {
    // The short wait passed to waitForDialog is the grace time. A dialog that shows within it
    // fails the test and prints its text.
    MessageDialog late = app_->waitForDialog(500);
    EXPECT_FALSE(late) << show(late.text);
    EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(app_->mainWindowNow()) != FALSE; }));
  }

  // Fills both resolution fields and the launch options with "-novid", clicks save and answers
  // Yes. The dialog that follows is left for the caller.
  void startSave(const std::wstring& width, const std::wstring& height) {
    typeText(control(L"Res_Hor"), width);
    typeText(control(L"Res_Vert"), height);
    typeText(control(L"LaunchOptions"), L"-novid");
    click(control(L"SaveApply"));
    expectDialog("Confirm", kSaveQuestion, L"Yes");
  }
};

// "1920" and "-novid" are typed but No is answered. The key must still hold only the two values
// from SetUp, and no launch options value may exist.
TEST_F(GraphicsChecksTest, SaveAnsweredNoWritesNothingNotEvenTheLaunchOptions) {
  typeText(control(L"Res_Hor"), L"1920");
  typeText(control(L"LaunchOptions"), L"-novid");
  click(control(L"SaveApply"));
  expectDialog("Confirm", kSaveQuestion, L"No");
  expectNoDialog();
  EXPECT_EQ(Registry::valueNames(HKEY_CURRENT_USER, kSettingsKey).size(), 2u);
  EXPECT_EQ(stored(L"ScreenWidth"), 1280u);
  EXPECT_FALSE(Registry::read(HKEY_CURRENT_USER, kLaunchOptionsKey, L"LaunchOptions"));
}

// "1024 " fails to convert and its error box ends the save. ScreenWindowed was never written by
// SetUp, so its absence shows that no write happened after the width either.
TEST_F(GraphicsChecksTest, WidthWithATrailingBlankEndsTheSaveBeforeAnyWrite) {
  startSave(L"1024 ", L"768");
  expectDialog("Kestrel", "'1024 ' is not a valid integer value", L"OK");
  expectNoDialog();  // no closing message
  EXPECT_EQ(stored(L"ScreenWidth"), 1280u);
  EXPECT_FALSE(stored(L"ScreenWindowed"));
  EXPECT_FALSE(Registry::read(HKEY_CURRENT_USER, kLaunchOptionsKey, L"LaunchOptions"));
}

// Width 800 is stored and height keeps 1024, so the width is written before the height is
// converted. The missing ScreenWindowed shows the save stopped at the height.
TEST_F(GraphicsChecksTest, HeightThatDoesNotConvertLeavesOnlyTheWidthWritten) {
  startSave(L"800", L"abc");
  expectDialog("Kestrel", "'abc' is not a valid integer value", L"OK");
  expectNoDialog();
  EXPECT_EQ(stored(L"ScreenWidth"), 800u);
  EXPECT_EQ(stored(L"ScreenHeight"), 1024u);
  EXPECT_FALSE(stored(L"ScreenWindowed"));
}

// "$500" is 5*256 = 1280 and "  0x2D0" is 2*256 + 13*16 = 720. The width equals its old value, so
// only the height check proves that a write happened.
TEST_F(GraphicsChecksTest, HexadecimalAndLeadingBlanksConvert) {
  startSave(L"$500", L"  0x2D0");
  expectDialog("Information", kSaved, L"OK");
  EXPECT_EQ(stored(L"ScreenWidth"), 1280u);
  EXPECT_EQ(stored(L"ScreenHeight"), 720u);
}

// 1681 is refused while 1680 is accepted in the save test of graphics_test.cpp. mat_hdr_level 2
// comes from the HDR list's start-up item, because SetUp wrote no value for it.
TEST_F(GraphicsChecksTest, HeightAboveTheRangeIsRefusedAndTheRestIsSaved) {
  startSave(L"640", L"1681");
  expectDialog("Error", kHeightRefused, L"OK");
  expectDialog("Information", kSaved, L"OK");
  EXPECT_EQ(stored(L"ScreenWidth"), 640u);
  EXPECT_EQ(stored(L"ScreenHeight"), 1024u) << "the refused height stays as it was";
  EXPECT_EQ(stored(L"mat_hdr_level"), 2u);
  auto launch = Registry::read(HKEY_CURRENT_USER, kLaunchOptionsKey, L"LaunchOptions");
  ASSERT_TRUE(launch);
  EXPECT_EQ(launch->asString(), L"-novid");
}

// Each click's box is answered before the next button is clicked, so a box showing twice or out of
// order fails the test.
TEST_F(GraphicsChecksTest, HelpButtonsShowTheHintWithTheirSuffix) {
  const std::pair<const wchar_t*, const char*> cases[] = {
      {L"Res_HorBtn", kResHorHelp}, {L"Res_VertBtn", kResVertHelp},
      {L"LaunchOptionsBtn", kLaunchOptionsHelp}};
  for (auto [button, text] : cases) {
    click(control(button));
    expectDialog("Information", text, L"OK");
  }
  expectNoDialog();
}

// DxMode is moved to item 1 first, so the final item 3 shows that the preset set it. The other
// items match the performance preset in graphics_test.cpp: only the DirectX 8 answer differs.
TEST_F(GraphicsChecksTest, PerformancePresetAnsweredNoKeepsFullDirectX9) {
  HWND dxMode = control(L"DxMode");
  choose(dxMode, 1);
  // choose() may return before the list shows its new item, so the test waits for it.
  ASSERT_TRUE(waitUntil([&] { return comboSelection(dxMode) == 1; }));
  click(control(L"Maximum_Performance"));
  expectDialog("Warning", kPerformanceQuestion, L"Yes");
  expectDialog("Warning", kDirectX8Question, L"No");
  expectNoDialog();  // no closing message after this preset
  // Answering No keeps item 3, DirectX 9.0c Full, rather than the preset's item 0.
  EXPECT_EQ(comboSelection(dxMode), 3);
  EXPECT_EQ(comboSelection(control(L"HDR")), 0);
  EXPECT_EQ(comboSelection(control(L"Filtering")), 1);
  EXPECT_FALSE(stored(L"DXLevel_V1")) << "a preset alone writes nothing";
}

}  // namespace
}  // namespace kestrel::e2e
