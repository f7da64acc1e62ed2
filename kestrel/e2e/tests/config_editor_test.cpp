// The config editor tab on real files: a hand-written config read into the grid, a cell edited
// with the keyboard, the save with its backup compared byte for byte, Russian text in UTF-8 and
// in Windows-1251 (a published config among them, when given), the variable hint from the
// shipped varlist.cv, the warning for config.cfg and a save into a read-only config.
#include <algorithm>
#include <cstdlib>

#include "kestrel/e2e/tests/kestrel_fixture.h"
#include "kestrel/e2e/win32/driver/actions.h"
#include "kestrel/e2e/win32/driver/program_copy.h"

namespace kestrel::e2e {
namespace {

// Configs of older days are Windows-1251.
std::string cp1251(const std::wstring& text) {
  int n = WideCharToMultiByte(1251, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                              nullptr, nullptr);
  std::string bytes(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(1251, 0, text.data(), static_cast<int>(text.size()), bytes.data(), n, nullptr,
                      nullptr);
  return bytes;
}

// A hand-written autoexec.cfg of older days: comments, an echo line, tabs, Cyrillic values in
// Windows-1251.
const std::string kAutoexec = cp1251(
    L"// Мой автоэкзек\r\n"
    L"echo \"Загрузка...\"\r\n"
    L"\r\n"
    L"name \"Игрок\"\r\n"
    L"\tcl_interp 0 // плавно\r\n"
    L"bind w \t\"+forward\"\r\n"
    L"fps_max 120\r\n"
    L"say_team \"Медик здесь!\"\r\n");

struct Cell {
  const wchar_t* name;
  const wchar_t* value;
};
const Cell kAutoexecRows[] = {
    {L"name", L"\"Игрок\""},
    {L"cl_interp", L"0"},
    {L"bind", L"w \"+forward\""},
    {L"fps_max", L"120"},
    {L"say_team", L"\"Медик здесь!\""},
};

// The save question over kAutoexec, which holds a comment and an echo line.
const char kSaveAutoexecQuestionWithTwo[] =
    "Комментарии и команды echo из этого файла (строк: 2) будут потеряны. Сохранить изменения в "
    "файл конфигурации autoexec.cfg? Содержимое файла будет перезаписано!";

class ConfigEditorTest : public KestrelTest {
 protected:
  void SetUp() override {
    KestrelTest::SetUp();
    registerScratchSteam();
    addAccounts({L"alice"});
  }

  static std::wstring cfg(const std::wstring& name) { return gameConfigFolder(L"alice") + name; }

  // Chooses the account and the editor tab as a user does; the grid is shown then.
  void openEditorTab(HWND main) {
    ASSERT_TRUE(main);
    chooseAccount(0);
    openTab(1, L"CE_CFGEditor");
    grid_ = control(L"CE_CFGEditor");
  }
  void expectNoDialog() {
    MessageDialog dialog = app_->waitForDialog(500);
    EXPECT_FALSE(dialog) << "unexpected dialog: " << show(dialog.title) << ": " << show(dialog.text);
    if (dialog) answer(dialog, dialog.buttons.empty() ? L"OK" : L"No");
  }

  // Picks the file and loads it, replacing what the editor holds.
  void load(int fileIndex, int expectedRows) {
    choose(control(L"CE_CFSelector"), fileIndex);
    click(control(L"CE_Load"));
    expectDialog("Confirm", "Заменить текущее содержимое редактора загружаемым из файла конфигурации?",
                 L"Yes");
    ASSERT_TRUE(waitUntil([&] { return gridRowCount(grid_) == expectedRows; }))
        << "rows after the load: " << gridRowCount(grid_);
  }

  // The note under the grid on the file's encoding; empty while it is hidden.
  std::string encodingNote() {
    HWND note = control(L"CE_EncodingNote");
    return IsWindowVisible(note) ? show(textOf(note)) : std::string();
  }

  void expectRows(const Cell* rows, size_t count) {
    ASSERT_EQ(gridRowCount(grid_), static_cast<int>(count));
    for (size_t i = 0; i < count; ++i) {
      EXPECT_EQ(show(gridCell(grid_, static_cast<int>(i), 0)), show(rows[i].name)) << "row " << i;
      EXPECT_EQ(show(gridCell(grid_, static_cast<int>(i), 1)), show(rows[i].value)) << "row " << i;
    }
  }

  std::vector<std::wstring> namesIn(const ScratchFolder& folder, const std::wstring& relative) {
    std::vector<std::wstring> names;
    for (const auto& name : folder.listing(relative))
      if (name != L"." && name != L"..") names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
  }

  std::optional<std::string> config(const std::wstring& name) {
    return readBytes(steam_.path() + cfg(name));
  }

  HWND grid_ = nullptr;
  // Outlives the program started from it: the fixture ends the program first.
  std::unique_ptr<KestrelCopy> program_;
};

TEST_F(ConfigEditorTest, LoadEditWithTheKeyboardAndSaveWithABackup) {
  // The backup goes beside the program: this test runs a copy of it in a folder of its own.
  program_ = std::make_unique<KestrelCopy>();
  steam_.makeFile(cfg(L"autoexec.cfg"), kAutoexec);
  launch(program_->executable());
  HWND main = app_->waitForMainWindow();
  ASSERT_NO_FATAL_FAILURE(openEditorTab(main));

  EXPECT_EQ(show(gridColumnTitle(grid_, 0)), "Переменная");
  EXPECT_EQ(show(gridColumnTitle(grid_, 1)), "Значение переменной");
  ASSERT_NO_FATAL_FAILURE(load(0, 5));
  expectRows(kAutoexecRows, 5);
  EXPECT_EQ(encodingNote(),
            "Файл «autoexec.cfg» в кодировке Windows-1251: русский текст из него игра покажет "
            "неправильно. При сохранении Kestrel предложит записать файл в UTF-8.");

  // The name's value: click it, F2, type over it, Enter.
  clickGridCell(grid_, 0, 1);
  ASSERT_TRUE(waitUntil([&] { return gridCursorRow(grid_) == 0 && focusedWindowOf(main) == grid_; }));
  pressKey(main, VK_F2);
  ASSERT_TRUE(waitUntil([&] {
    HWND focus = focusedWindowOf(main);
    return focus && GetParent(focus) == grid_;
  })) << "F2 opened no edit box";
  EXPECT_EQ(show(textOf(focusedWindowOf(main))), "\"Игрок\"");
  typeKeys(main, L"\"Пироман\"");
  pressKey(main, VK_RETURN);
  ASSERT_TRUE(waitUntil([&] { return gridCell(grid_, 0, 1) == L"\"Пироман\""; }))
      << "the cell shows " << show(gridCell(grid_, 0, 1));

  click(control(L"CE_Save"));
  expectDialog("Confirm", kSaveAutoexecQuestionWithTwo, L"Yes");
  expectDialog("Confirm", "Сделать резервную копию файла autoexec.cfg?", L"Yes");
  // No keeps the file's encoding: every byte as the game once read it.
  expectDialog("Confirm",
               "Файл «autoexec.cfg» в кодировке Windows-1251: русский текст в нём игра покажет "
               "неправильно. Записать файл в UTF-8, чтобы игра показала текст правильно?",
               L"No");
  const std::string saved = cp1251(
      L"// Generated by Kestrel //\r\n"
      L"\r\n"
      L"name \"Пироман\"\r\n"
      L"cl_interp 0\r\n"
      L"bind w \"+forward\"\r\n"
      L"fps_max 120\r\n"
      L"say_team \"Медик здесь!\"\r\n");
  // Read once the save is done: a reader holding the file open would make the replace fail.
  ASSERT_TRUE(waitForIdle(main));
  expectNoDialog();
  EXPECT_EQ(config(L"autoexec.cfg"), saved);
  EXPECT_EQ(namesIn(steam_, gameConfigFolder(L"alice")), std::vector<std::wstring>{L"autoexec.cfg"});

  // The backup: the file as it was, under its name, a dot and a stamp of digits.
  std::vector<std::wstring> backups = namesIn(program_->scratch(), L"BackUps\\");
  ASSERT_EQ(backups.size(), 3u) << "a backup, the Origins and the Registry folder";
  EXPECT_EQ(backups[0], L"Origins");
  EXPECT_EQ(backups[1], L"Registry");
  const std::wstring& backup = backups[2];
  ASSERT_EQ(backup.rfind(L"autoexec.cfg.", 0), 0u) << show(backup);
  EXPECT_GE(backup.size(), std::wstring(L"autoexec.cfg.").size() + 8);
  EXPECT_EQ(backup.find_first_not_of(L"0123456789", 13), std::wstring::npos) << show(backup);
  EXPECT_EQ(readBytes(program_->backupFolder() + backup), kAutoexec);
  EXPECT_EQ(encodingNote(),
            "Файл «autoexec.cfg» оставлен в кодировке Windows-1251: русский текст из него игра "
            "покажет неправильно.");

  // Kept in Windows-1251, the file cannot hold "α": the cell refuses it and keeps its text.
  clickGridCell(grid_, 4, 1);
  ASSERT_TRUE(waitUntil([&] { return gridCursorRow(grid_) == 4 && focusedWindowOf(main) == grid_; }));
  pressKey(main, VK_F2);
  ASSERT_TRUE(waitUntil([&] {
    HWND focus = focusedWindowOf(main);
    return focus && GetParent(focus) == grid_;
  })) << "F2 opened no edit box";
  typeKeys(main, L"\"α\"");
  pressKey(main, VK_RETURN);
  expectDialog("Warning",
               "Символа «α» нет в кодировке Windows-1251, в которой Вы оставили файл "
               "«autoexec.cfg». Введите текст без него или сохраните файл ещё раз и согласитесь "
               "записать его в UTF-8.",
               L"OK");
  ASSERT_TRUE(waitUntil([&] {
    HWND focus = focusedWindowOf(main);
    return focus && GetParent(focus) == grid_;
  })) << "the edit box did not stay";
  pressKey(main, VK_ESCAPE);
  ASSERT_TRUE(waitUntil([&] { return focusedWindowOf(main) == grid_; }));
  EXPECT_EQ(show(gridCell(grid_, 4, 1)), "\"Медик здесь!\"");

  // Saved again with Yes: UTF-8, the text the same, and the note gone.
  click(control(L"CE_Save"));
  expectDialog("Confirm",
               "Сохранить изменения в файл конфигурации autoexec.cfg? Содержимое файла будет "
               "перезаписано!",
               L"Yes");
  expectDialog("Confirm", "Сделать резервную копию файла autoexec.cfg?", L"No");
  expectDialog("Confirm",
               "Файл «autoexec.cfg» в кодировке Windows-1251: русский текст в нём игра покажет "
               "неправильно. Записать файл в UTF-8, чтобы игра показала текст правильно?",
               L"Yes");
  ASSERT_TRUE(waitForIdle(main));
  expectNoDialog();
  EXPECT_EQ(config(L"autoexec.cfg"),
            "// Generated by Kestrel //\r\n"
            "\r\n"
            "name \"Пироман\"\r\n"
            "cl_interp 0\r\n"
            "bind w \"+forward\"\r\n"
            "fps_max 120\r\n"
            "say_team \"Медик здесь!\"\r\n");
  EXPECT_EQ(encodingNote(), "");
}

// A config as today's game and its players write it: UTF-8, with a Russian chat bind.
const std::string kUtf8Autoexec =
    "// Мой конфиг\r\n"
    "bind p \"say ВСЕ на точку!\"\r\n"
    "name \"Игрок\"\r\n";

TEST_F(ConfigEditorTest, AUtf8ConfigShowsItsRussianTextAndABindTypedInIsSavedInUtf8) {
  steam_.makeFile(cfg(L"autoexec.cfg"), kUtf8Autoexec);
  HWND main = launchToMainWindow();
  ASSERT_NO_FATAL_FAILURE(openEditorTab(main));
  ASSERT_NO_FATAL_FAILURE(load(0, 2));
  const Cell rows[] = {{L"bind", L"p \"say ВСЕ на точку!\""}, {L"name", L"\"Игрок\""}};
  expectRows(rows, 2);
  EXPECT_EQ(encodingNote(), "");

  // A row of its own: Insert, then its name and its value typed into their cells.
  clickGridCell(grid_, 1, 0);
  ASSERT_TRUE(waitUntil([&] { return gridCursorRow(grid_) == 1 && focusedWindowOf(main) == grid_; }));
  pressKey(main, VK_INSERT);
  ASSERT_TRUE(waitUntil([&] { return gridRowCount(grid_) == 3; }));
  clickGridCell(grid_, 2, 0);
  ASSERT_TRUE(waitUntil([&] { return gridCursorRow(grid_) == 2; }));
  typeKeys(main, L"say_team");
  pressKey(main, VK_RETURN);
  ASSERT_TRUE(waitUntil([&] { return gridCell(grid_, 2, 0) == L"say_team"; }))
      << "the cell shows " << show(gridCell(grid_, 2, 0));
  clickGridCell(grid_, 2, 1);
  ASSERT_TRUE(waitUntil([&] { return focusedWindowOf(main) == grid_; }));
  typeKeys(main, L"\"Медик, сюда!\"");
  pressKey(main, VK_RETURN);
  ASSERT_TRUE(waitUntil([&] { return gridCell(grid_, 2, 1) == L"\"Медик, сюда!\""; }))
      << "the cell shows " << show(gridCell(grid_, 2, 1));

  click(control(L"CE_Save"));
  expectDialog("Confirm",
               "Комментарии и команды echo из этого файла (строк: 1) будут потеряны. Сохранить "
               "изменения в файл конфигурации autoexec.cfg? Содержимое файла будет перезаписано!",
               L"Yes");
  expectDialog("Confirm", "Сделать резервную копию файла autoexec.cfg?", L"No");
  ASSERT_TRUE(waitForIdle(main));
  expectNoDialog();
  EXPECT_EQ(config(L"autoexec.cfg"),
            "// Generated by Kestrel //\r\n"
            "\r\n"
            "bind p \"say \xD0\x92\xD0\xA1\xD0\x95 \xD0\xBD\xD0\xB0 "
            "\xD1\x82\xD0\xBE\xD1\x87\xD0\xBA\xD1\x83!\"\r\n"  // ВСЕ на точку!
            "name \"\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA\"\r\n"   // Игрок
            "say_team \"\xD0\x9C\xD0\xB5\xD0\xB4\xD0\xB8\xD0\xBA, "
            "\xD1\x81\xD1\x8E\xD0\xB4\xD0\xB0!\"\r\n");  // Медик, сюда!
}

// A published config of a Russian-speaking player's chat binds, in UTF-8 as its owner keeps it
// (github:lyaguxafrog/my-tf2-config, myconf/cfg/chatbind.cfg). It comes with no licence, so the
// repository keeps no copy:
// given its path in KESTREL_REAL_CHAT_CONFIG (a Windows path, or the Unix path of a file the
// Wine prefix reaches through Z:), it is loaded as autoexec.cfg, shown as the text its lines
// hold, and saved back with every bind's bytes unchanged.
TEST_F(ConfigEditorTest, ARealPublishedConfigWithRussianBindsReadsAsPlayersHaveIt) {
  const char* given = std::getenv("KESTREL_REAL_CHAT_CONFIG");
  if (!given || !*given) GTEST_SKIP() << "KESTREL_REAL_CHAT_CONFIG names no config file";
  std::wstring path = wide(given);
  if (path.front() == L'/') {
    std::replace(path.begin(), path.end(), L'/', L'\\');
    path = L"Z:" + path;
  }
  const std::optional<std::string> bytes = readBytes(path);
  ASSERT_TRUE(bytes) << given;

  // Its binds, read here without the program: every line that is not empty is one bind of the
  // plainest shape, so the row is the word before the first blank and the rest.
  std::vector<std::string> lines;
  for (size_t start = 0; start < bytes->size();) {
    size_t end = bytes->find('\n', start);
    if (end == std::string::npos) end = bytes->size();
    std::string line = bytes->substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  ASSERT_FALSE(lines.empty());
  std::vector<std::wstring> names, values;
  bool russian = false;
  for (const std::string& line : lines) {
    ASSERT_EQ(line.rfind("bind \"", 0), 0u) << "not a plain bind: " << line;
    ASSERT_EQ(line.find_first_of("\t/"), std::string::npos) << "not a plain bind: " << line;
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, line.data(),
                                      static_cast<int>(line.size()), nullptr, 0);
    ASSERT_GT(n, 0) << "not UTF-8: " << line;
    const std::wstring text = wide(line);
    names.push_back(text.substr(0, 4));
    values.push_back(text.substr(5));
    russian = russian || std::any_of(text.begin(), text.end(),
                                     [](wchar_t c) { return c >= 0x0410 && c <= 0x044F; });
  }
  ASSERT_TRUE(russian) << "the config holds no Russian text";

  steam_.makeFile(cfg(L"autoexec.cfg"), *bytes);
  HWND main = launchToMainWindow();
  ASSERT_NO_FATAL_FAILURE(openEditorTab(main));
  ASSERT_NO_FATAL_FAILURE(load(0, static_cast<int>(lines.size())));
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(show(gridCell(grid_, static_cast<int>(i), 0)), show(names[i])) << "row " << i;
    EXPECT_EQ(show(gridCell(grid_, static_cast<int>(i), 1)), show(values[i])) << "row " << i;
  }
  EXPECT_EQ(encodingNote(), "");

  click(control(L"CE_Save"));
  expectDialog("Confirm",
               "Сохранить изменения в файл конфигурации autoexec.cfg? Содержимое файла будет "
               "перезаписано!",
               L"Yes");
  expectDialog("Confirm", "Сделать резервную копию файла autoexec.cfg?", L"No");
  ASSERT_TRUE(waitForIdle(main));
  expectNoDialog();
  std::string saved = "// Generated by Kestrel //\r\n\r\n";
  for (const std::string& line : lines) saved += line + "\r\n";
  EXPECT_EQ(config(L"autoexec.cfg"), saved);
}

// A class config as config packs write them: one-word aliases, an exec of a sub-folder, an
// indented line, a URL, a name holding "=", comments and echo lines.
const std::string kScoutConfig = cp1251(
    L"// Скаут\r\n"
    L"echo \"scout.cfg\"\r\n"
    L"unbindall\r\n"
    L"class_config_scout\r\n"
    L"exec app/scout.cfg\r\n"
    L"    viewmodel_fov 90 // шире\r\n"
    L"sv_downloadurl \"https://fastdl.example.net/tf/\"\r\n"
    L"alias  vsync=off   \"mat_vsync  0\"\r\n"
    L"vsync=off\r\n"
    L"\techo готово\r\n");

const Cell kScoutRows[] = {
    {L"unbindall", L""},
    {L"class_config_scout", L""},
    {L"exec", L"app/scout.cfg"},
    {L"viewmodel_fov", L"90"},
    {L"sv_downloadurl", L"\"https://fastdl.example.net/tf/\""},
    {L"alias", L"vsync=off \"mat_vsync  0\""},
    {L"vsync=off", L""},
};

TEST_F(ConfigEditorTest, APackStyleConfigKeepsEveryCommandThroughLoadAndSave) {
  steam_.makeFile(cfg(L"scout.cfg"), kScoutConfig);
  steam_.makeFile(cfg(L"soldier.cfg"), "// Generated by Kestrel //\r\n\r\nunbindall \r\n\r\n");
  HWND main = launchToMainWindow();
  ASSERT_NO_FATAL_FAILURE(openEditorTab(main));
  ASSERT_NO_FATAL_FAILURE(load(3, 7));
  expectRows(kScoutRows, 7);

  click(control(L"CE_Save"));
  expectDialog("Confirm",
               "Комментарии и команды echo из этого файла (строк: 3) будут потеряны. Сохранить "
               "изменения в файл конфигурации scout.cfg? Содержимое файла будет перезаписано!",
               L"Yes");
  expectDialog("Confirm", "Сделать резервную копию файла scout.cfg?", L"No");
  ASSERT_TRUE(waitForIdle(main));
  expectNoDialog();
  EXPECT_EQ(config(L"scout.cfg"),
            "// Generated by Kestrel //\r\n"
            "\r\n"
            "unbindall \r\n"
            "class_config_scout \r\n"
            "exec app/scout.cfg\r\n"
            "viewmodel_fov 90\r\n"
            "sv_downloadurl \"https://fastdl.example.net/tf/\"\r\n"
            "alias vsync=off \"mat_vsync  0\"\r\n"
            "vsync=off \r\n");

  // The same rows into a file of its own kind: nothing would be lost, nothing is added.
  choose(control(L"CE_CFSelector"), 4);
  click(control(L"CE_Save"));
  expectDialog("Confirm",
               "Сохранить изменения в файл конфигурации soldier.cfg? Содержимое файла будет "
               "перезаписано!",
               L"No");
  expectNoDialog();
  EXPECT_EQ(config(L"soldier.cfg"), "// Generated by Kestrel //\r\n\r\nunbindall \r\n\r\n");
}

TEST_F(ConfigEditorTest, F1ShowsTheHintOfTheCellFromTheShippedList) {
  steam_.makeFile(cfg(L"autoexec.cfg"), "fps_max 120\r\nsv_cheats 1\r\n");
  ASSERT_NO_FATAL_FAILURE(openEditorTab(launchToMainWindow()));
  ASSERT_NO_FATAL_FAILURE(load(0, 2));
  HWND main = app_->mainWindowNow();

  clickGridCell(grid_, 0, 0);
  ASSERT_TRUE(waitUntil([&] { return focusedWindowOf(main) == grid_; }));
  pressKey(main, VK_F1);
  expectDialog("Kestrel",
               "Ограничение частоты кадров в секунду; 0 — без ограничения. Пока Вы подключены "
               "к серверу, значение изменить нельзя.",
               L"OK");

  clickGridCell(grid_, 1, 0);  // sv_cheats is not in the list: nothing is shown
  ASSERT_TRUE(waitUntil([&] { return gridCursorRow(grid_) == 1; }));
  pressKey(main, VK_F1);
  expectNoDialog();
}

TEST_F(ConfigEditorTest, PickingConfigCfgWarnsEachTime) {
  ASSERT_NO_FATAL_FAILURE(openEditorTab(launchToMainWindow()));
  const std::string warning =
      "Внимание! Настоятельно не рекомендуется редактировать этот файл (config.cfg), т.к. это "
      "может привести к непредсказуемым последствиям!";
  HWND selector = control(L"CE_CFSelector");
  choose(selector, 1);
  expectDialog("Warning", warning, L"OK");
  choose(selector, 0);
  expectNoDialog();
  choose(selector, 1);
  expectDialog("Warning", warning, L"OK");
  EXPECT_EQ(show(comboSelectedText(selector)), "config.cfg");
}

TEST_F(ConfigEditorTest, ASaveIntoAReadOnlyConfigShowsTheErrorAndLeavesTheFile) {
  steam_.makeFile(cfg(L"autoexec.cfg"), kAutoexec);
  const std::wstring path = steam_.path() + cfg(L"autoexec.cfg");
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  ASSERT_NO_FATAL_FAILURE(openEditorTab(launchToMainWindow()));
  ASSERT_NO_FATAL_FAILURE(load(0, 5));

  click(control(L"CE_Save"));
  expectDialog("Confirm", kSaveAutoexecQuestionWithTwo, L"Yes");
  expectDialog("Confirm", "Сделать резервную копию файла autoexec.cfg?", L"No");
  expectDialog("Confirm",
               "Файл «autoexec.cfg» в кодировке Windows-1251: русский текст в нём игра покажет "
               "неправильно. Записать файл в UTF-8, чтобы игра показала текст правильно?",
               L"Yes");
  MessageDialog error = app_->waitForDialog();
  ASSERT_TRUE(error) << "no error box";
  EXPECT_EQ(show(error.title), "Kestrel");
  EXPECT_FALSE(error.text.empty());
  ASSERT_TRUE(answer(error, L"OK"));

  EXPECT_EQ(config(L"autoexec.cfg"), kAutoexec);
  EXPECT_EQ(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY, static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(namesIn(steam_, gameConfigFolder(L"alice")), std::vector<std::wstring>{L"autoexec.cfg"});
}

TEST_F(ConfigEditorTest, EnlargingTheWindowGrowsTheGridAndKeepsTheButtonsAtTheBottom) {
  HWND main = launchToMainWindow();
  ASSERT_NO_FATAL_FAILURE(openEditorTab(main));
  ASSERT_TRUE(waitUntil([&] { return (styleOf(main) & WS_THICKFRAME) != 0; }));
  auto rectOf = [](HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
  };
  HWND save = control(L"CE_Save");
  const RECT gridBefore = rectOf(grid_), saveBefore = rectOf(save);
  // The sizeable frame took a little of the client area already: the value column followed.
  const int valueBefore = gridColumnWidth(grid_, 1);
  EXPECT_EQ(valueBefore - 234, (gridBefore.right - gridBefore.left) - 467);
  const SIZE outer = outerSize(main);
  SetWindowPos(main, nullptr, 0, 0, outer.cx + 120, outer.cy + 90,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
  // On screen: the grid's right and bottom edges and the buttons follow the window's; the
  // grid's top may rise when the wider tab control needs fewer rows of tabs.
  ASSERT_TRUE(waitUntil([&] {
    return rectOf(grid_).bottom - gridBefore.bottom == 90 &&
           rectOf(save).top - saveBefore.top == 90 && outerSize(main).cx == outer.cx + 120;
  })) << "grid bottom moved " << rectOf(grid_).bottom - gridBefore.bottom << ", save moved "
      << rectOf(save).top - saveBefore.top;
  const RECT gridAfter = rectOf(grid_), saveAfter = rectOf(save);
  EXPECT_EQ(gridAfter.left, gridBefore.left);
  EXPECT_LE(gridAfter.top, gridBefore.top);
  EXPECT_EQ(gridAfter.right - gridBefore.right, 120);
  EXPECT_EQ(saveAfter.left, saveBefore.left);
  EXPECT_EQ(saveAfter.right - saveAfter.left, 137);
  EXPECT_EQ(saveAfter.bottom - saveAfter.top, 25);
  EXPECT_EQ(gridColumnWidth(grid_, 0), 227);
  EXPECT_TRUE(waitUntil([&] { return gridColumnWidth(grid_, 1) == valueBefore + 120; }))
      << "value column " << gridColumnWidth(grid_, 1);
}

}  // namespace
}  // namespace kestrel::e2e
