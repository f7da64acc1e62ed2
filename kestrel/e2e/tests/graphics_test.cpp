// Tab "Графические настройки" on a prepared registry: what the controls show at start-up,
// what a save writes back, the two presets and the failures of a value of the wrong type.
#include <map>

#include "kestrel/e2e/win32/driver/actions.h"
#include "kestrel/e2e/tests/kestrel_fixture.h"

namespace kestrel::e2e {
namespace {

using Texts = std::vector<std::string>;
using Values = std::map<std::wstring, std::uint32_t>;

// control and label name the list and its caption control. caption is the label's expected text
// without the "*" marker. startupItem is the index the list shows when no value was loaded into
// it.
struct ListOnScreen {
  const wchar_t* control;
  const wchar_t* label;
  const char* caption;
  Texts items;
  int startupItem;
};

// The thirteen lists of the tab, in the order of loading and saving.
const std::vector<ListOnScreen>& lists() {
  // Built once on first call. The order matters because selections() and markedLabels() walk it.
  static const std::vector<ListOnScreen> all = {
      {L"ScreenType", L"LScreenType", "Режим запуска", {"Полноэкранный", "Оконный"}, 0},
      {L"ModelQuality", L"LModelQuality", "Детализация моделей", {"Низкая", "Средняя", "Высокая"}, 1},
      {L"TextureQuality", L"LTextureQuality", "Детализация текстур", {"Низкая", "Средняя", "Высокая"}, 1},
      {L"ShaderQuality", L"LShaderQuality", "Шейдеры", {"Низк.", "Высок."}, 1},
      {L"WaterQuality", L"LWaterQuality", "Отражения в воде", {"Простые", "Отражать мир", "Отражать всё"}, 1},
      {L"ShadowQuality", L"LShadowQuality", "Прорисовка теней", {"Низкая", "Высокая"}, 1},
      {L"ColorCorrectionT", L"LColorCorrectionT", "Коррекция цвета", {"Выключена", "Включена"}, 1},
      {L"AntiAliasing", L"LAntiAliasing", "Сглаживание",
       {"Нет", "2X MSAA", "4X MSAA", "8X CSAA", "16X CSAA", "8X MSAA", "16XQ CSAA"}, 0},
      {L"Filtering", L"LFiltering", "Фильтрация",
       {"Билинейная", "Трилинейная", "Анизотропная 2X", "Анизотропная 4X", "Анизотропная 8X",
        "Анизотропная 16X"}, 1},
      {L"VSync", L"LVSync", "Вертик. синхронизация", {"Выключена", "Включена"}, 0},
      {L"MotionBlur", L"LMotionBlur", "Размытие движения", {"Выключено", "Включено"}, 0},
      {L"DxMode", L"LDxMode", "Режим DirectX",
       {"DirectX 8.0", "DirectX 8.1", "DirectX 9.0 Plain", "DirectX 9.0c Full"}, 3},
      {L"HDR", L"LHDR", "HDR", {"Нет", "Bloom", "Полные"}, 2},
  };
  // The order of this table is the order that markedLabels() returns and that the start-up failure
  // test relies on.
  return all;
}

// Every value a save writes, in its order, and the names of the values a start-up reads.
const std::vector<std::wstring> kSavedNames = {
    L"ScreenWidth", L"ScreenHeight", L"ScreenWindowed", L"r_rootlod", L"mat_picmip",
    L"mat_reducefillrate", L"r_waterforceexpensive", L"r_waterforcereflectentities",
    L"r_shadowrendertotexture", L"mat_colorcorrection", L"mat_antialias", L"mat_aaquality",
    L"ScreenMSAA", L"ScreenMSAAQuality", L"mat_forceaniso", L"mat_trilinear", L"mat_vsync",
    L"MotionBlur", L"DXLevel_V1", L"mat_hdr_level"};

// SetUp does not launch the program. Each test first fills the registry with prepare() or Registry
// writes and then launches, because the values are read at start-up.
class GraphicsTest : public KestrelTest {
 protected:
  void SetUp() override {
    KestrelTest::SetUp();
    registerScratchSteam();
    addAccounts({L"alice"});
  }

  // Creates the key even for an empty map, then writes each entry as a DWORD in the map's key
  // order.
  void prepare(const Values& values) {
    Registry::createKey(HKEY_CURRENT_USER, kSettingsKey);
    for (const auto& [name, value] : values)
      Registry::writeDword(HKEY_CURRENT_USER, kSettingsKey, name, value);
  }

  // Keyed by control name, so comparing with a literal map is independent of the order of lists().
  std::map<std::wstring, int> selections() {
    std::map<std::wstring, int> selected;
    for (const auto& list : lists()) selected[list.control] = comboSelection(control(list.control));
    return selected;
  }

  // The two resolution labels come first, then list labels in lists() order. Tests compare the
  // result with an ordered vector, so the order matters.
  std::vector<std::wstring> markedLabels() {
    std::vector<std::wstring> marked;
    for (const wchar_t* label : {L"LRes_Hor", L"LRes_Vert"})
      if (textOf(control(label)).ends_with(L"*")) marked.push_back(label);
    for (const auto& list : lists())
      if (textOf(control(list.label)).ends_with(L"*")) marked.push_back(list.label);
    return marked;
  }

  // Every saved value must be a DWORD; returns them by name.
  Values savedValues() {
    // A missing value is reported and left out, and a wrong-typed one is reported. Either way the
    // result also differs from a full expected map, so one missing value shows twice.
    Values saved;
    for (const auto& name : kSavedNames) {
      auto value = Registry::read(HKEY_CURRENT_USER, kSettingsKey, name);
      EXPECT_TRUE(value) << show(name) << " was not written";
      if (!value) continue;
      EXPECT_EQ(value->type, static_cast<DWORD>(REG_DWORD)) << show(name) << " is not a DWORD";
      if (auto number = value->asDword()) saved[name] = *number;
    }
    return saved;
  }

  // Read from kLaunchOptionsKey, not kSettingsKey. A present value must be REG_SZ, and an empty
  // string is returned as L"", not nullopt.
  std::optional<std::wstring> savedLaunchOptions() {
    auto value = Registry::read(HKEY_CURRENT_USER, kLaunchOptionsKey, L"LaunchOptions");
    if (!value) return std::nullopt;
    EXPECT_EQ(value->type, static_cast<DWORD>(REG_SZ));
    return value->asString();
  }

  // Runs a confirmed save and its closing report.
  void save() {
    // The save asks first and reports success afterwards. Both dialogs are answered here, so
    // callers read the registry only after the report is closed.
    click(control(L"SaveApply"));
    MessageDialog question = app_->waitForDialog();
    ASSERT_TRUE(question) << "no save question";
    EXPECT_EQ(show(question.title), "Confirm");
    EXPECT_EQ(show(question.text), "Сохранить сделанные Вами изменения?");
    ASSERT_TRUE(answer(question, L"Yes"));
    MessageDialog done = app_->waitForDialog();
    ASSERT_TRUE(done) << "no report after the save";
    EXPECT_EQ(show(done.title), "Information");
    EXPECT_EQ(show(done.text), "Изменения были успешно сохранены!");
    ASSERT_TRUE(answer(done, L"OK"));
  }

  // Chooses an item and waits until the list shows it.
  void pick(const wchar_t* list, int index) {
    // The wait is needed because choose() may return before the list shows the item.
    HWND combo = control(list);
    choose(combo, index);
    ASSERT_TRUE(waitUntil([&] { return comboSelection(combo) == index; })) << show(list);
  }

  // The error box of a failed start-up step, answered; it comes before the window shows.
  void expectStartupError(const std::string& text) {
    // The main window must still be hidden while the box is open. After OK it must open anyway, so
    // tests can then read the controls.
    MessageDialog error = app_->waitForDialog();
    ASSERT_TRUE(error) << "no error box";
    EXPECT_EQ(show(error.title), "Kestrel");
    EXPECT_EQ(show(error.text), text);
    EXPECT_FALSE(app_->mainWindowVisible());
    ASSERT_TRUE(answer(error, L"OK"));
    ASSERT_TRUE(app_->waitForMainWindow()) << "the window must open all the same";
  }
};

// A full set of known values that differ from every start-up item where they can.
const Values kKnownSettings = {
    {L"ScreenWidth", 1280}, {L"ScreenHeight", 1024}, {L"ScreenWindowed", 1}, {L"r_rootlod", 0},
    {L"mat_picmip", 2}, {L"mat_reducefillrate", 1}, {L"r_waterforceexpensive", 1},
    {L"r_waterforcereflectentities", 1}, {L"r_shadowrendertotexture", 0},
    {L"mat_colorcorrection", 0}, {L"mat_antialias", 8}, {L"mat_aaquality", 2},
    {L"mat_forceaniso", 16}, {L"mat_trilinear", 0}, {L"mat_vsync", 1}, {L"MotionBlur", 1},
    {L"DXLevel_V1", 81}, {L"mat_hdr_level", 0}};

// --- Start-up ------------------------------------------------------------------------------

struct EmptyStart {
  // name becomes the test's name suffix. keyExists decides whether the settings key is created
  // before launch.
  const char* name;
  bool keyExists;
};

// Runs the start-up test for both an empty settings key and a missing one.
class EmptySettingsTest : public GraphicsTest, public ::testing::WithParamInterface<EmptyStart> {};

// Both cases must end with an existing key that holds no values. Each label is then its caption
// plus "*". Each list shows its items with its start-up index, and the resolution fields show 1024
// and 768.
TEST_P(EmptySettingsTest, EveryLabelIsMarkedAndEveryControlKeepsItsStartupState) {
  if (GetParam().keyExists) Registry::createKey(HKEY_CURRENT_USER, kSettingsKey);
  ASSERT_TRUE(launchToMainWindow());

  EXPECT_TRUE(Registry::keyExists(HKEY_CURRENT_USER, kSettingsKey)) << "the key must be created";
  EXPECT_TRUE(Registry::valueNames(HKEY_CURRENT_USER, kSettingsKey).empty()) << "a load writes nothing";
  EXPECT_EQ(show(textOf(control(L"Res_Hor"))), "1024");
  EXPECT_EQ(show(textOf(control(L"Res_Vert"))), "768");
  EXPECT_EQ(show(textOf(control(L"LRes_Hor"))), "Разрешение по горизонтали*");
  EXPECT_EQ(show(textOf(control(L"LRes_Vert"))), "Разрешение по вертикали*");
  for (const auto& list : lists()) {
    HWND combo = control(list.control);
    EXPECT_EQ(show(textOf(control(list.label))), std::string(list.caption) + "*");
    std::vector<std::string> items;
    for (const auto& item : comboItems(combo)) items.push_back(utf8(item));
    EXPECT_EQ(items, list.items) << show(list.control);
    EXPECT_EQ(comboSelection(combo), list.startupItem) << show(list.control);
  }
  EXPECT_EQ(show(textOf(control(L"LaunchOptions"))), "");
}

// The lambda names the two instances EmptyKey and NoKey after EmptyStart::name.
INSTANTIATE_TEST_SUITE_P(Keys, EmptySettingsTest,
                         ::testing::Values(EmptyStart{"EmptyKey", true}, EmptyStart{"NoKey", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Traced values: with ScreenHeight missing, Res_Vert keeps 768 and is marked. mat_forceaniso 0
// leaves Filtering at its start-up item 1, marked. DXLevel_V1 98 leaves DxMode at 3, marked.
// mat_antialias 4 with quality 1 matches no item, yet AntiAliasing keeps item 0 unmarked.
TEST_F(GraphicsTest, StoredValuesSelectTheirItemsAndUnknownOnesAreMarked) {
  Values settings = kKnownSettings;
  settings[L"mat_antialias"] = 4;   // with mat_aaquality 1: no item, but no marker either
  settings[L"mat_aaquality"] = 1;
  settings[L"mat_forceaniso"] = 0;  // not in the table: marked
  settings[L"DXLevel_V1"] = 98;     // not in the table: marked
  settings.erase(L"ScreenHeight");  // missing: marked
  prepare(settings);
  // The launch options live under their own key and are stored as a string.
  Registry::writeString(HKEY_CURRENT_USER, kLaunchOptionsKey, L"LaunchOptions", L"-novid -console");
  ASSERT_TRUE(launchToMainWindow());

  EXPECT_EQ(show(textOf(control(L"Res_Hor"))), "1280");
  EXPECT_EQ(show(textOf(control(L"Res_Vert"))), "768");
  EXPECT_EQ(markedLabels(), (std::vector<std::wstring>{L"LRes_Vert", L"LFiltering", L"LDxMode"}));
  // From kKnownSettings: ScreenWindowed 1 gives item 1, r_rootlod 0 gives item 2, mat_picmip 2
  // gives item 0, mat_reducefillrate 1 gives item 0, both water values 1 give item 2, and
  // mat_hdr_level 0 gives item 0.
  EXPECT_EQ(selections(), (std::map<std::wstring, int>{
                              {L"ScreenType", 1}, {L"ModelQuality", 2}, {L"TextureQuality", 0},
                              {L"ShaderQuality", 0}, {L"WaterQuality", 2}, {L"ShadowQuality", 0},
                              {L"ColorCorrectionT", 0}, {L"AntiAliasing", 0}, {L"Filtering", 1},
                              {L"VSync", 1}, {L"MotionBlur", 1}, {L"DxMode", 3}, {L"HDR", 0}}));
  EXPECT_EQ(show(textOf(control(L"LaunchOptions"))), "-novid -console");
}

// The string "0" replaces the DWORD for r_shadowrendertotexture, the sixth list in load order.
TEST_F(GraphicsTest, ValueStoredAsStringStopsTheLoadThere) {
  Values settings = kKnownSettings;
  settings.erase(L"r_shadowrendertotexture");
  prepare(settings);
  Registry::writeString(HKEY_CURRENT_USER, kSettingsKey, L"r_shadowrendertotexture", L"0");
  Registry::writeString(HKEY_CURRENT_USER, kLaunchOptionsKey, L"LaunchOptions", L"-novid");
  // Plain launch() is used because the error box appears before the main window, which
  // expectStartupError waits for.
  launch();
  expectStartupError("Invalid data type for 'r_shadowrendertotexture'");

  // Loaded before the failing value; start-up state after it, launch options not read.
  EXPECT_EQ(comboSelection(control(L"WaterQuality")), 2);
  EXPECT_EQ(comboSelection(control(L"ShadowQuality")), 1);
  EXPECT_EQ(comboSelection(control(L"ColorCorrectionT")), 1);
  EXPECT_EQ(comboSelection(control(L"DxMode")), 3);
  EXPECT_EQ(show(textOf(control(L"LaunchOptions"))), "");
}

// LaunchOptions stored as the DWORD 7 is read after all video settings. Res_Hor 1280 and HDR item
// 0 (mat_hdr_level 0) show that those loaded first.
TEST_F(GraphicsTest, LaunchOptionsOfTheWrongTypeLeaveTheFieldEmpty) {
  prepare(kKnownSettings);
  Registry::writeDword(HKEY_CURRENT_USER, kLaunchOptionsKey, L"LaunchOptions", 7);
  launch();
  expectStartupError("Invalid data type for 'LaunchOptions'");

  EXPECT_EQ(show(textOf(control(L"LaunchOptions"))), "");
  EXPECT_EQ(show(textOf(control(L"Res_Hor"))), "1280") << "the video settings load before";
  EXPECT_EQ(comboSelection(control(L"HDR")), 0);
}

// --- Saving --------------------------------------------------------------------------------

TEST_F(GraphicsTest, SaveWritesEveryValueAsDwordThroughTheMappingTables) {
  // Traced mapping: ModelQuality 0 saves r_rootlod 2, WaterQuality 0 saves both water values 0,
  // and Filtering 2 (Anisotropic 2X) saves mat_forceaniso 2 with mat_trilinear 0. DxMode 2 saves
  // DXLevel_V1 90. The untouched lists write back what was loaded, such as mat_picmip 2.
  prepare(kKnownSettings);
  Registry::writeString(HKEY_CURRENT_USER, kLaunchOptionsKey, L"LaunchOptions", L"-novid");
  ASSERT_TRUE(launchToMainWindow());
  chooseAccount(0);

  pick(L"ModelQuality", 0);
  pick(L"WaterQuality", 0);
  pick(L"AntiAliasing", 0);  // "Нет" is saved with mat_antialias 1 but ScreenMSAA 0
  pick(L"Filtering", 2);
  pick(L"DxMode", 2);
  typeText(control(L"Res_Hor"), L"1920");  // the upper end is accepted
  typeText(control(L"Res_Vert"), L"1680");
  typeText(control(L"LaunchOptions"), L"-windowed -noborder");
  save();

  EXPECT_EQ(savedValues(), (Values{
                               {L"ScreenWidth", 1920}, {L"ScreenHeight", 1680},
                               {L"ScreenWindowed", 1}, {L"r_rootlod", 2}, {L"mat_picmip", 2},
                               {L"mat_reducefillrate", 1}, {L"r_waterforceexpensive", 0},
                               {L"r_waterforcereflectentities", 0}, {L"r_shadowrendertotexture", 0},
                               {L"mat_colorcorrection", 0}, {L"mat_antialias", 1},
                               {L"mat_aaquality", 0}, {L"ScreenMSAA", 0}, {L"ScreenMSAAQuality", 0},
                               {L"mat_forceaniso", 2}, {L"mat_trilinear", 0}, {L"mat_vsync", 1},
                               {L"MotionBlur", 1}, {L"DXLevel_V1", 90}, {L"mat_hdr_level", 0}}));
  EXPECT_EQ(savedLaunchOptions(), L"-windowed -noborder");
}

// 639 is refused, so the lower end must be 640, which the checks test accepts. Height 480 is
// accepted, and the empty launch options field is still written.
TEST_F(GraphicsTest, WidthOutOfRangeIsRefusedAndTheRestIsSaved) {
  prepare(kKnownSettings);
  ASSERT_TRUE(launchToMainWindow());
  chooseAccount(0);
  typeText(control(L"Res_Hor"), L"639");
  typeText(control(L"Res_Vert"), L"480");
  typeText(control(L"LaunchOptions"), L"");

  click(control(L"SaveApply"));
  MessageDialog question = app_->waitForDialog();
  // answer() runs only when a dialog appeared, so a missing question fails the assert without it.
  ASSERT_TRUE(question && answer(question, L"Yes"));
  MessageDialog refused = app_->waitForDialog();
  ASSERT_TRUE(refused);
  EXPECT_EQ(show(refused.title), "Error");
  EXPECT_EQ(show(refused.text),
            "Внимание! Указан неверный размер разрешения по горизонтали! Значение не будет изменено.");
  ASSERT_TRUE(answer(refused, L"OK"));
  MessageDialog done = app_->waitForDialog();
  ASSERT_TRUE(done);
  EXPECT_EQ(show(done.text), "Изменения были успешно сохранены!");
  ASSERT_TRUE(answer(done, L"OK"));

  // The other values are still saved. ScreenMSAA 8 follows from the loaded mat_antialias 8 and
  // mat_aaquality 2 through the AntiAliasing list.
  Values saved = savedValues();
  EXPECT_EQ(saved[L"ScreenWidth"], 1280u) << "the refused width must stay as it was";
  EXPECT_EQ(saved[L"ScreenHeight"], 480u);
  EXPECT_EQ(saved[L"ScreenMSAA"], 8u);
  EXPECT_EQ(savedLaunchOptions(), L"") << "an empty field is written as an empty value";
}

// --- Presets -------------------------------------------------------------------------------

struct PresetCase {
  // button is the preset's control and question is its first dialog. items holds the expected list
  // selections afterwards, and written holds the full map that a following save must produce.
  const char* name;
  const wchar_t* button;
  const char* question;
  std::map<std::wstring, int> items;
  Values written;  // the values a save writes afterwards, resolution and all
};

// No preset changes the resolution, so a save writes back the loaded 1280x1024.
const Values kResolutionKept = {{L"ScreenWidth", 1280}, {L"ScreenHeight", 1024}};

// std::map::insert skips keys already present, so on a duplicate name the base value wins.
Values with(Values base, const Values& more) {
  base.insert(more.begin(), more.end());
  return base;
}

class PresetTest : public GraphicsTest, public ::testing::WithParamInterface<PresetCase> {};

// Flow: preset question answered Yes, then a second dialog, then the selections are checked. A
// save follows, and its values are compared in full.
TEST_P(PresetTest, PresetSelectsItsItemsAndASaveWritesThem) {
  prepare(kKnownSettings);
  Registry::writeString(HKEY_CURRENT_USER, kLaunchOptionsKey, L"LaunchOptions", L"-novid");
  ASSERT_TRUE(launchToMainWindow());
  chooseAccount(0);

  click(control(GetParam().button));
  MessageDialog question = app_->waitForDialog();
  ASSERT_TRUE(question) << "no preset question";
  EXPECT_EQ(show(question.title), "Warning");
  EXPECT_EQ(show(question.text), GetParam().question);
  ASSERT_TRUE(answer(question, L"Yes"));
  MessageDialog next = app_->waitForDialog();
  ASSERT_TRUE(next);
  // Maximum_Graphics ends with an information box. Maximum_Performance asks the DirectX 8 question
  // instead, answered Yes here; the checks test covers No.
  const bool graphics = std::wstring(GetParam().button) == L"Maximum_Graphics";
  EXPECT_EQ(show(next.title), graphics ? "Information" : "Warning");
  if (graphics) {
    EXPECT_EQ(show(next.text),
              "Готово. Не забудьте подкорректировать и сохранить изменения в настройках!");
    ASSERT_TRUE(answer(next, L"OK"));
  } else {
    EXPECT_EQ(show(next.text),
              "Включить DirectX 8 режим рендера? Это значительно увеличит производительность игры.");
    ASSERT_TRUE(answer(next, L"Yes"));
  }
  // Selections are read only once no dialog is open and the window takes input again, so the
  // preset has finished changing them.
  ASSERT_TRUE(waitUntil([&] { return !app_->openDialog() && IsWindowEnabled(app_->mainWindowNow()); }));
  EXPECT_EQ(selections(), GetParam().items);
  // prepare() never writes ScreenMSAA, so finding it here would mean the preset itself wrote to
  // the registry.
  EXPECT_FALSE(Registry::read(HKEY_CURRENT_USER, kSettingsKey, L"ScreenMSAA"))
      << "a preset alone writes nothing";

  save();
  EXPECT_EQ(savedValues(), GetParam().written);
  EXPECT_EQ(savedLaunchOptions(), L"-novid");
}

// Traced numbers: Filtering 3 (Anisotropic 4X) saves mat_forceaniso 4 and DxMode 3 saves
// DXLevel_V1 95 for the graphics preset. For the performance preset, Filtering 1 (Trilinear) saves
// mat_forceaniso 1 with mat_trilinear 1, and DxMode 0 saves 80.
INSTANTIATE_TEST_SUITE_P(
    Presets, PresetTest,
    ::testing::Values(
        PresetCase{"MaximumGraphics", L"Maximum_Graphics",
                   "Вы действительно хотите установить настройки графики TF2 на рекомендуемый "
                   "максимум? Для этого потребуется мощный компютер!",
                   {{L"ScreenType", 0}, {L"ModelQuality", 2}, {L"TextureQuality", 2},
                    {L"ShaderQuality", 1}, {L"WaterQuality", 1}, {L"ShadowQuality", 1},
                    {L"ColorCorrectionT", 1}, {L"AntiAliasing", 0}, {L"Filtering", 3},
                    {L"VSync", 0}, {L"MotionBlur", 0}, {L"DxMode", 3}, {L"HDR", 2}},
                   with(kResolutionKept,
                        {{L"ScreenWindowed", 0}, {L"r_rootlod", 0}, {L"mat_picmip", 0},
                         {L"mat_reducefillrate", 0}, {L"r_waterforceexpensive", 1},
                         {L"r_waterforcereflectentities", 0}, {L"r_shadowrendertotexture", 1},
                         {L"mat_colorcorrection", 1}, {L"mat_antialias", 1}, {L"mat_aaquality", 0},
                         {L"ScreenMSAA", 0}, {L"ScreenMSAAQuality", 0}, {L"mat_forceaniso", 4},
                         {L"mat_trilinear", 0}, {L"mat_vsync", 0}, {L"MotionBlur", 0},
                         {L"DXLevel_V1", 95}, {L"mat_hdr_level", 2}})},
        PresetCase{"MaximumPerformanceWithDirectX8", L"Maximum_Performance",
                   "Вы действительно хотите установить все настройки видео на минимальные? Это "
                   "увеличит FPS, но ухудшит графику в игре.",
                   {{L"ScreenType", 0}, {L"ModelQuality", 0}, {L"TextureQuality", 0},
                    {L"ShaderQuality", 0}, {L"WaterQuality", 0}, {L"ShadowQuality", 0},
                    {L"ColorCorrectionT", 0}, {L"AntiAliasing", 0}, {L"Filtering", 1},
                    {L"VSync", 0}, {L"MotionBlur", 0}, {L"DxMode", 0}, {L"HDR", 0}},
                   with(kResolutionKept,
                        {{L"ScreenWindowed", 0}, {L"r_rootlod", 2}, {L"mat_picmip", 2},
                         {L"mat_reducefillrate", 1}, {L"r_waterforceexpensive", 0},
                         {L"r_waterforcereflectentities", 0}, {L"r_shadowrendertotexture", 0},
                         {L"mat_colorcorrection", 0}, {L"mat_antialias", 1}, {L"mat_aaquality", 0},
                         {L"ScreenMSAA", 0}, {L"ScreenMSAAQuality", 0}, {L"mat_forceaniso", 1},
                         {L"mat_trilinear", 1}, {L"mat_vsync", 0}, {L"MotionBlur", 0},
                         {L"DXLevel_V1", 80}, {L"mat_hdr_level", 0}})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrel::e2e
