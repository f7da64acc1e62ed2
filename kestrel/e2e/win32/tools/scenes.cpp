// Brings a freshly started Kestrel into a state worth looking at and leaves it there, painted,
// for a screenshot (tools/screenshots.sh). The state is prepared as the end-to-end tests do.
//
//   kestrel_scene <graphics | troubleshooting | about | close-question | empty-settings |
//                  cyrillic-path | config-editor | config-editor-large | config-editor-save |
//                  config-editor-cp1251 | config-editor-cp1251-save |
//                  config-editor-pack | config-editor-pack-shadowed |
//                  fps-configs | fps-configs-shadowed | backups | backups-removal-refused |
//                  repair-registry | repair-incomplete | cache-unlisted |
//                  cache-steam-not-found | game-not-found | backup-other-login>
// Exit code 0 when the scene is on screen; Kestrel then keeps running.
#include <windows.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "kestrel/e2e/win32/driver/actions.h"
#include "kestrel/e2e/win32/driver/folder_fixture.h"
#include "kestrel/e2e/win32/driver/kestrel_app.h"
#include "kestrel/e2e/win32/driver/program_copy.h"
#include "kestrel/e2e/win32/driver/registry_fixture.h"
#include "kestrel/e2e/win32/driver/text.h"
#include "kestrel/e2e/win32/driver/window_query.h"
#include "kestrel/keyvalues/tests/steam_shaped_files.h"
#include "kestrel/vpk/tests/vpk_writer.h"

using namespace kestrel::e2e;

namespace {

// The Steam installation of a scene lives on after the tool ends, like Kestrel.
const std::wstring kSteam = L"C:\\SceneSteam";

void prepareSteam(const std::wstring& folder) {
  clearValveKeys();
  CreateDirectoryW((folder + L"\\steamapps").c_str(), nullptr);
  for (const wchar_t* account : {L"alice", L"bob"})
    CreateDirectoryW((folder + L"\\steamapps\\" + account).c_str(), nullptr);
  Registry::writeString(HKEY_LOCAL_MACHINE, kSteamKey, L"InstallPath", folder, View::Wow32);
}

bool painted(HWND window) { return window && waitUntil([&] { return fullyPainted(window); }); }

bool chooseAccountAndTab(KestrelApp& app, HWND main, int tab) {
  HWND accounts = app.control(L"LoginSel");
  HWND pages = app.control(L"FormControl");
  if (!accounts || !pages) return false;
  choose(accounts, 1);
  if (!waitUntil([&] { return IsWindowEnabled(pages) != FALSE; })) return false;
  chooseTab(pages, tab);
  return waitUntil([&] { return tabSelection(pages) == tab; }) && painted(main);
}

bool troubleshooting() {
  CreateDirectoryW(kSteam.c_str(), nullptr);
  prepareSteam(kSteam);
  KestrelApp app;
  HWND main = app.waitForMainWindow();
  bool shown = main && chooseAccountAndTab(app, main, 2);
  app.process().release();
  return shown;
}

bool about() {
  CreateDirectoryW(kSteam.c_str(), nullptr);
  prepareSteam(kSteam);
  KestrelApp app;
  HWND main = app.waitForMainWindow();
  if (main) pressKey(main, VK_F1, true);
  bool shown = main && painted(app.waitForWindow(L"frmAbout"));
  app.process().release();
  return shown;
}

// The graphics tab on the settings a player's game has written; a few it lacks show their
// labels' "*" marker.
bool graphics() {
  CreateDirectoryW(kSteam.c_str(), nullptr);
  prepareSteam(kSteam);
  struct Setting {
    const wchar_t* name;
    DWORD value;
  };
  for (Setting s : {Setting{L"ScreenWidth", 1920}, {L"ScreenHeight", 1080}, {L"ScreenWindowed", 0},
                    {L"r_rootlod", 0}, {L"mat_picmip", 0}, {L"mat_reducefillrate", 0},
                    {L"r_waterforceexpensive", 1}, {L"r_waterforcereflectentities", 0},
                    {L"r_shadowrendertotexture", 1}, {L"mat_colorcorrection", 1}})
    Registry::writeDword(HKEY_CURRENT_USER, kSettingsKey, s.name, s.value);
  KestrelApp app;
  HWND main = app.waitForMainWindow();
  bool shown = main && chooseAccountAndTab(app, main, 0);
  app.process().release();
  return shown;
}

// The close question over the main window: a message dialog as every dialog of the program.
bool closeQuestion() {
  CreateDirectoryW(kSteam.c_str(), nullptr);
  prepareSteam(kSteam);
  KestrelApp app;
  HWND main = app.waitForMainWindow();
  bool shown = main && chooseAccountAndTab(app, main, 0);
  if (shown) {
    clickTitleBarClose(main);
    shown = painted(app.waitForWindow(L"MessageDialog"));
  }
  app.process().release();
  return shown;
}

bool emptySettings() {
  CreateDirectoryW(kSteam.c_str(), nullptr);
  prepareSteam(kSteam);
  Registry::createKey(HKEY_CURRENT_USER, kSettingsKey);
  KestrelApp app;
  HWND main = app.waitForMainWindow();
  bool shown = main && chooseAccountAndTab(app, main, 0);
  app.process().release();
  return shown;
}

bool cyrillicPath() {
  const std::wstring folder = L"C:\\Стим";
  CreateDirectoryW(folder.c_str(), nullptr);
  prepareSteam(folder);
  KestrelApp app(L"-path \"" + folder + L"\\\"");
  MessageDialog warning = app.waitForDialog();
  if (warning) answer(warning, L"OK");
  HWND main = app.waitForMainWindow();
  bool shown = main && chooseAccountAndTab(app, main, 2);
  app.process().release();
  return shown;
}

// Ticks a check box and waits until it shows ticked.
bool tick(KestrelApp& app, const wchar_t* name) {
  HWND box = app.control(name);
  if (!box) return false;
  click(box);
  return waitUntil([&] { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; });
}

// The Steam repair with its registry option ticked: the language list is usable.
bool repairRegistry() {
  CreateDirectoryW(kSteam.c_str(), nullptr);
  prepareSteam(kSteam);
  KestrelApp app;
  HWND main = app.waitForMainWindow();
  bool shown = main && chooseAccountAndTab(app, main, 2) && tick(app, L"CleanRegistry") &&
               waitUntil([&] { return IsWindowEnabled(app.control(L"SteamLanguage")) != FALSE; }) &&
               painted(main);
  app.process().release();
  return shown;
}

// The report of a repair that could not delete a read-only blob file.
bool repairIncomplete() {
  CreateDirectoryW(kSteam.c_str(), nullptr);
  prepareSteam(kSteam);
  const std::wstring blob = kSteam + L"\\ClientRegistry.blob";
  SetFileAttributesW(blob.c_str(), FILE_ATTRIBUTE_NORMAL);
  HANDLE file = CreateFileW(blob.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_READONLY, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  KestrelApp app;
  HWND main = app.waitForMainWindow();
  bool shown = main && chooseAccountAndTab(app, main, 2) && tick(app, L"CleanBlobs");
  if (shown) {
    click(app.control(L"StmExecuteNow"));
    MessageDialog question = app.waitForDialog();
    shown = question && answer(question, L"Yes");
  }
  shown = shown && painted(app.waitForWindow(L"MessageDialog"));
  app.process().release();
  return shown;
}

// The cache removal's warnings: `unlisted`, a config folder another program holds open so
// it cannot be listed; otherwise Steam's key gone after start-up, so Steam is not found.
bool cacheRemovalWarning(bool unlisted) {
  CreateDirectoryW(kSteam.c_str(), nullptr);
  prepareSteam(kSteam);
  const std::wstring cfg = kSteam + L"\\steamapps\\bob\\team fortress 2\\tf\\cfg\\";
  for (const wchar_t* part :
       {L"\\steamapps\\bob\\team fortress 2", L"\\steamapps\\bob\\team fortress 2\\tf"})
    CreateDirectoryW((kSteam + part).c_str(), nullptr);
  CreateDirectoryW(cfg.c_str(), nullptr);
  // Kept open until the scene ends, without sharing.
  HANDLE holder = unlisted ? CreateFileW(cfg.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                         FILE_FLAG_BACKUP_SEMANTICS, nullptr)
                           : INVALID_HANDLE_VALUE;
  KestrelApp app;
  HWND main = app.waitForMainWindow();
  bool shown = main && chooseAccountAndTab(app, main, 2);
  if (shown) {
    if (!unlisted) clearValveKeys();
    click(app.control(L"PS_RemOldCfgs"));
    if (unlisted) {
      MessageDialog question = app.waitForDialog();
      shown = question && answer(question, L"Yes");
    }
  }
  shown = shown && painted(app.waitForWindow(L"MessageDialog"));
  app.process().release();
  if (holder != INVALID_HANDLE_VALUE) CloseHandle(holder);
  return shown;
}

// Tabs that write beside the program run a copy of it, which lives on like the Steam folder.
const std::wstring kProgramCopy = L"C:\\Scene Kestrel\\";

ExecutablePath programCopy() {
  CreateDirectoryW(kProgramCopy.c_str(), nullptr);
  copyProgramInto(kProgramCopy);
  return {kProgramCopy + L"kestrel.exe"};
}

void writeFile(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

// `shadowed`: a custom folder holds an autoexec.cfg; the config is installed and the warning
// naming that file stays open.
bool fpsConfigs(bool shadowed) {
  CreateDirectoryW(kSteam.c_str(), nullptr);
  prepareSteam(kSteam);
  if (shadowed) {
    std::wstring folder = kSteam + L"\\steamapps\\bob";
    for (const wchar_t* part : {L"\\team fortress 2", L"\\tf", L"\\cfg"})
      CreateDirectoryW((folder += part).c_str(), nullptr);
    std::wstring custom = kSteam + L"\\steamapps\\bob\\team fortress 2\\tf";
    for (const wchar_t* part : {L"\\custom", L"\\mastercfg", L"\\cfg"})
      CreateDirectoryW((custom += part).c_str(), nullptr);
    writeFile(custom + L"\\autoexec.cfg", "exec pack\r\n");
  }
  KestrelApp app(programCopy(), L"");
  HWND main = app.waitForMainWindow();
  bool shown = main && chooseAccountAndTab(app, main, 3);
  if (shown) {
    choose(app.control(L"FP_ConfigSel"), 2);
    HWND description = app.control(L"FP_Description");
    shown = waitUntil([&] { return !textOf(description).empty(); }) && painted(main);
  }
  if (shown && shadowed) {
    click(app.control(L"FP_Install"));
    MessageDialog question = app.waitForDialog();
    shown = question && answer(question, L"Yes");
    MessageDialog installed = shown ? app.waitForDialog() : MessageDialog{};
    shown = installed && answer(installed, L"OK");
    MessageDialog warning = shown ? app.waitForDialog() : MessageDialog{};
    shown = warning && painted(warning.window);
  }
  app.process().release();
  return shown;
}

// `refused`: the fourth backup is read-only and its removal is asked for, leaving the error
// with the system's reason open.
bool backups(bool refused = false) {
  CreateDirectoryW(kSteam.c_str(), nullptr);
  prepareSteam(kSteam);
  ExecutablePath exe = programCopy();
  const std::wstring folder = kProgramCopy + L"BackUps\\";
  CreateDirectoryW(folder.c_str(), nullptr);
  CreateDirectoryW((folder + L"Registry").c_str(), nullptr);
  for (const wchar_t* name : {L"config.cfg.532010973", L"autoexec.cfg.2322010231645",
                              L"autoexec.cfg.1122010183005", L"game.cfg.1432011201510"})
    writeFile(folder + name, "// backup\r\n");
  if (refused)
    SetFileAttributesW((folder + L"game.cfg.1432011201510").c_str(), FILE_ATTRIBUTE_READONLY);
  KestrelApp app(exe, L"");
  HWND main = app.waitForMainWindow();
  bool shown = main && chooseAccountAndTab(app, main, 4);
  if (shown) {
    HWND list = app.control(L"BU_BkList");
    click(app.control(L"BU_UpdateBuList"));
    shown = waitUntil([&] { return listBoxItems(list).size() == 4; });
    const int chosen = refused ? 3 : 1;
    chooseListItem(list, chosen);
    shown = shown && waitUntil([&] { return listBoxSelection(list) == chosen; }) && painted(main);
    if (shown && refused) {
      click(app.control(L"BU_RemoveBUp"));
      MessageDialog question = app.waitForDialog();
      shown = question && answer(question, L"Yes") && app.waitForDialog();
    }
  }
  app.process().release();
  return shown;
}

// An autoexec.cfg with a Russian chat bind and name loaded into the config editor, in UTF-8 as
// today's game writes it, or in Windows-1251 as older files are (the note under the grid says
// so); `grow` enlarges the window (tab 1 is the sizeable one) by that many pixels each way;
// `save` leaves the save question open, or, for Windows-1251, the question whether to write
// UTF-8 that follows it.
bool configEditor(int grow, bool save = false, bool windows1251 = false) {
  CreateDirectoryW(kSteam.c_str(), nullptr);
  prepareSteam(kSteam);
  const std::wstring cfg = kSteam + L"\\steamapps\\bob\\team fortress 2\\tf\\cfg";
  for (const wchar_t* part : {L"\\team fortress 2", L"\\team fortress 2\\tf",
                              L"\\team fortress 2\\tf\\cfg"})
    CreateDirectoryW((kSteam + L"\\steamapps\\bob" + part).c_str(), nullptr);
  const std::wstring text =
      L"// autoexec.cfg\r\n"
      L"echo \"Загрузка конфига...\"\r\n"
      L"name \"Пироман из Тулы\"\r\n"
      L"fps_max 120 // не больше\r\n"
      L"cl_interp 0\r\n"
      L"cl_interp_ratio 1\r\n"
      L"rate 196608\r\n"
      L"bind w \"+forward\"\r\n"
      L"bind F5 \"say Всем привет!\"\r\n"
      L"say_team \"Медик, сюда!\"\r\n"
      L"alias \"+прыжок\" \"+jump; +duck\"\r\n"
      L"voice_enable 1\r\n";
  const UINT codePage = windows1251 ? 1251 : CP_UTF8;
  std::string bytes(text.size() * 3, '\0');
  bytes.resize(static_cast<size_t>(WideCharToMultiByte(codePage, 0, text.data(),
                                                       static_cast<int>(text.size()), bytes.data(),
                                                       static_cast<int>(bytes.size()), nullptr,
                                                       nullptr)));
  writeFile(cfg + L"\\autoexec.cfg", bytes);

  KestrelApp app;
  HWND main = app.waitForMainWindow();
  bool shown = main && chooseAccountAndTab(app, main, 1);
  HWND grid = shown ? app.control(L"CE_CFGEditor") : nullptr;
  if (grid) {
    choose(app.control(L"CE_CFSelector"), 0);
    click(app.control(L"CE_Load"));
    MessageDialog question = app.waitForDialog();
    shown = question && answer(question, L"Yes") &&
            waitUntil([&] { return gridRowCount(grid) == 10; });
    clickGridCell(grid, 1, 1);
  }
  if (shown && grow) {
    SIZE outer = outerSize(main);
    SetWindowPos(main, nullptr, 0, 0, outer.cx + grow, outer.cy + grow,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
    waitUntil([&] { return outerSize(main).cx == outer.cx + grow; });
  }
  shown = shown && painted(main);
  if (shown && save) {
    click(app.control(L"CE_Save"));
    MessageDialog question = app.waitForDialog();
    // Yes to the save, No to the backup: the question on the encoding comes next.
    for (const wchar_t* button : {L"Yes", L"No"}) {
      if (!windows1251 || !question) break;
      shown = answer(question, button);
      question = app.waitForDialog();
    }
    shown = shown && question && painted(question.window);
  }
  app.process().release();
  return shown;
}

// The editor on a file a pack in custom\ decides: one that runs the player's overrides\ (the
// note says which file is edited), or a folder pack read in place of the file (the note warns).
bool configEditorPack(bool runsOverrides) {
  CreateDirectoryW(kSteam.c_str(), nullptr);
  prepareSteam(kSteam);
  const std::wstring tf = kSteam + L"\\steamapps\\bob\\team fortress 2\\tf";
  CreateDirectoryW((kSteam + L"\\steamapps\\bob\\team fortress 2").c_str(), nullptr);
  CreateDirectoryW(tf.c_str(), nullptr);
  for (const wchar_t* part : {L"\\cfg", L"\\cfg\\overrides", L"\\custom"})
    CreateDirectoryW((tf + part).c_str(), nullptr);
  // A scene's Steam folder outlives it: the other scene's pack goes.
  DeleteFileW((tf + L"\\custom\\fps-pack-base.vpk").c_str());
  DeleteFileW((tf + L"\\custom\\my hud\\cfg\\autoexec.cfg").c_str());
  if (runsOverrides) {
    writeFile(tf + L"\\custom\\fps-pack-base.vpk",
              kestrel::vpk::testing::VpkBytes(
                  {{"cfg/autoexec.cfg", "exec comfig/comfig.cfg\r\nexec overrides/autoexec.cfg\r\n"}}));
    writeFile(tf + L"\\cfg\\overrides\\autoexec.cfg",
              "fps_max 144\r\nviewmodel_fov 90\r\ncl_showfps 2\r\n");
  } else {
    CreateDirectoryW((tf + L"\\custom\\my hud").c_str(), nullptr);
    CreateDirectoryW((tf + L"\\custom\\my hud\\cfg").c_str(), nullptr);
    writeFile(tf + L"\\custom\\my hud\\cfg\\autoexec.cfg", "hud_reloadscheme\r\n");
  }
  writeFile(tf + L"\\cfg\\autoexec.cfg", "fps_max 60\r\n");

  KestrelApp app;
  HWND main = app.waitForMainWindow();
  bool shown = main && chooseAccountAndTab(app, main, 1);
  HWND grid = shown ? app.control(L"CE_CFGEditor") : nullptr;
  if (grid) {
    choose(app.control(L"CE_CFSelector"), 0);
    click(app.control(L"CE_Load"));
    // The warning that the pack's copy is read, when it is, then the question.
    for (int dialogs = runsOverrides ? 1 : 2; shown && dialogs > 0; --dialogs) {
      MessageDialog dialog = app.waitForDialog();
      shown = dialog && answer(dialog, dialog.buttons.size() > 1 ? L"Yes" : L"OK");
    }
    shown = shown && waitUntil([&] { return gridRowCount(grid) == (runsOverrides ? 3 : 1); });
  }
  shown = shown && painted(main);
  app.process().release();
  return shown;
}

// Today's Steam whose libraries hold no game: the warning of the config editor's load says
// so and where Kestrel looked.
bool gameNotFound() {
  const std::wstring steam = L"C:\\SceneTodaysSteam";
  CreateDirectoryW(steam.c_str(), nullptr);
  clearValveKeys();
  for (const wchar_t* part : {L"\\config", L"\\steamapps", L"\\steamapps\\common"})
    CreateDirectoryW((steam + part).c_str(), nullptr);
  Registry::writeString(HKEY_LOCAL_MACHINE, kSteamKey, L"InstallPath", steam, View::Wow32);
  writeFile(steam + L"\\config\\loginusers.vdf", kestrel::keyvalues::testing::kLoginUsers);
  writeFile(steam + L"\\config\\libraryfolders.vdf",
            "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"C:\\\\SceneTodaysSteam\"\n\t}\n"
            "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"D:\\\\SteamLibrary\"\n\t}\n}\n");
  KestrelApp app;
  HWND main = app.waitForMainWindow();
  bool shown = main && chooseAccountAndTab(app, main, 1);
  if (shown) {
    choose(app.control(L"CE_CFSelector"), 0);
    click(app.control(L"CE_Load"));
    shown = painted(app.waitForWindow(L"MessageDialog"));
  }
  app.process().release();
  return shown;
}

// A backup taken from alice's game folder, asked to be restored while bob is chosen: the
// warning names the login to choose.
bool backupOtherLogin() {
  CreateDirectoryW(kSteam.c_str(), nullptr);
  prepareSteam(kSteam);
  ExecutablePath exe = programCopy();
  const std::wstring folder = kProgramCopy + L"BackUps\\";
  for (const wchar_t* part : {L"", L"Registry", L"Origins"})
    CreateDirectoryW((folder + part).c_str(), nullptr);
  const wchar_t* name = L"autoexec.cfg.2322010231645";
  writeFile(folder + name, "fps_max 144\r\n");
  writeFile(folder + L"Origins\\" + name,
            "C:\\SceneSteam\\steamapps\\alice\\team fortress 2\\tf\\cfg\\\r\n");
  KestrelApp app(exe, L"");
  HWND main = app.waitForMainWindow();
  bool shown = main && chooseAccountAndTab(app, main, 4);
  if (shown) {
    HWND list = app.control(L"BU_BkList");
    click(app.control(L"BU_UpdateBuList"));
    // Other scenes' backups may share the folder: the one of this scene is looked for.
    int index = -1;
    shown = waitUntil([&] {
      const auto items = listBoxItems(list);
      for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == name) index = static_cast<int>(i);
      return index >= 0;
    });
    if (shown) chooseListItem(list, index);
    shown = shown && waitUntil([&] { return listBoxSelection(list) == index; });
    if (shown) {
      click(app.control(L"BU_RestoreBUp"));
      shown = painted(app.waitForWindow(L"MessageDialog"));
    }
  }
  app.process().release();
  return shown;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Places and sizes in the display's pixels, as Kestrel has them at any scale.
  SetProcessDPIAware();
  const std::map<std::wstring, std::function<bool()>> scenes = {
      {L"graphics", graphics},
      {L"troubleshooting", troubleshooting},
      {L"about", about},
      {L"close-question", closeQuestion},
      {L"empty-settings", emptySettings},
      {L"cyrillic-path", cyrillicPath},
      {L"config-editor", [] { return configEditor(0); }},
      {L"config-editor-large", [] { return configEditor(110); }},
      {L"config-editor-save", [] { return configEditor(0, true); }},
      {L"config-editor-cp1251", [] { return configEditor(0, false, true); }},
      {L"config-editor-cp1251-save", [] { return configEditor(0, true, true); }},
      {L"config-editor-pack", [] { return configEditorPack(true); }},
      {L"config-editor-pack-shadowed", [] { return configEditorPack(false); }},
      {L"fps-configs", [] { return fpsConfigs(false); }},
      {L"fps-configs-shadowed", [] { return fpsConfigs(true); }},
      {L"backups", [] { return backups(); }},
      {L"backups-removal-refused", [] { return backups(true); }},
      {L"repair-registry", repairRegistry},
      {L"repair-incomplete", repairIncomplete},
      {L"cache-unlisted", [] { return cacheRemovalWarning(true); }},
      {L"cache-steam-not-found", [] { return cacheRemovalWarning(false); }},
      {L"game-not-found", gameNotFound},
      {L"backup-other-login", backupOtherLogin}};
  auto scene = argc == 2 ? scenes.find(argv[1]) : scenes.end();
  if (scene == scenes.end()) {
    std::fprintf(stderr,
                 "usage: kestrel_scene <graphics|troubleshooting|about|close-question|"
                 "empty-settings|cyrillic-path|config-editor|config-editor-large|"
                 "config-editor-save|config-editor-cp1251|config-editor-cp1251-save|"
                 "config-editor-pack|config-editor-pack-shadowed|"
                 "fps-configs|fps-configs-shadowed|backups|"
                 "backups-removal-refused|repair-registry|repair-incomplete|cache-unlisted|"
                 "cache-steam-not-found|game-not-found|backup-other-login>\n");
    return 2;
  }
  try {
    return scene->second() ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kestrel_scene: %s\n", e.what());
    return 1;
  }
}
