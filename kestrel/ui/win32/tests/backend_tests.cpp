// The Win32 backend as a user or a driver program meets it: names, texts, sizes and styles
// read through the Win32 API, and input posted to the native controls reaching the model.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "kestrel/ui/controls.h"
#include "kestrel/ui/dispatch.h"
#include "kestrel/ui/form.h"
#include "kestrel/ui/headless/scripted_dialogs.h"
#include "kestrel/ui/win32/tests/test_images.h"
#include "kestrel/ui/win32/tests/test_support.h"
#include "kestrel/ui/win32/menu_bar.h"
#include "kestrel/ui/win32/win32_backend.h"

namespace kestrel::ui::win32 {
namespace {
using test::clientOf;
using test::findNamed;
using test::pump;
using test::screenRect;
using test::textOf;

// Each test starts from a form named MWindow whose dispatcher reports handler errors through the
// scripted dialogs. TearDown unrealizes the form so no window outlives a test.
class Win32BackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.setDispatcher(&dispatcher);
    form.setText("Kestrel (версия 1.1)");
    form.setClientSize({498, 463});
    form.setBorderIcons({true, true, false});
  }
  void TearDown() override {
    if (backend.realized(form)) backend.unrealize(form);
  }
  // Null while a control has no window, as for a page not yet shown.
  static HWND hwnd(const Control& control) { return Win32Backend::windowOf(control); }

  // Records each dialog the program would show, for dialogs.shown() to compare against.
  ScriptedDialogs dialogs;
  GuardedDispatcher dispatcher{dialogs};
  Form form{"MWindow"};
  Win32Backend backend;
};

// One control of each kind, the way the main window is put together.
struct Showcase {
  // Builds each kind once. The group box and its label sit on the second page, so their windows
  // come later.
  explicit Showcase(Form& form) {
    auto& menu = form.createMenu("MainMenu");
    auto& tools = menu.addMenu("ToolsMnu", "&Инструменты");
    hint = &tools.addItem("MNUShowEdHint", "&Показать подсказку", "F1");
    exit = &tools.addItem("MNUExit", "&Выход", "F10");
    label = &form.add<Label>("LLoginSel");
    label->setText("Выберите Ваш логин в Steam:");
    label->setBounds({8, 12, 150, 13});
    combo = &form.add<ComboBox>("LoginSel");
    combo->setBounds({160, 8, 177, 21});
    combo->setItems({"alice", "борис", "carol"});
    combo->setBackground(colors::Cream);
    combo->setHint("Выберите из этого списка Ваш логин Steam");
    pages = &form.add<PageControl>("FormControl");
    pages->setBounds({8, 35, 481, 409});
    pages->setAnchors({true, true, true, true});
    auto& first = pages->addSheet("GraphicTweaker", "Графические настройки");
    auto& second = pages->addSheet("ProblemSolver", "Устранение проблем");
    edit = &first.add<Edit>("Res_Hor");
    edit->setText("1024");
    edit->setBounds({8, 32, 118, 21});
    button = &first.add<Button>("SaveApply");
    button->setText("Сохранить");
    button->setBounds({8, 70, 100, 25});
    check = &first.add<CheckBox>("FP_CreateBackUp");
    check->setText("Резервная копия");
    check->setBounds({8, 100, 150, 17});
    list = &first.add<ListBox>("BU_BkList");
    list->setItems({"a.cfg", "b.cfg"});
    list->setBounds({200, 32, 150, 80});
    picture = &first.add<Picture>("A_Icon");
    // An 8 by 8 JPEG in 8 by 8 bounds, so the picture test can read the middle pixel at 4,4.
    picture->setImage(testdata::kRedJpeg);
    picture->setBounds({200, 150, 8, 8});
    group = &second.add<GroupBox>("SteamInstallInfo");
    group->setText("Информация о текущей установке Steam");
    group->setBounds({8, 8, 300, 100});
    path = &group->add<Label>("PS_RSteamPath");
    path->setText("C:\\Steam\\");
    path->setBounds({16, 24, 200, 13});
    path->setTextColor(colors::Red);
    status = &form.add<StatusBar>("KestrelStatus");
    // The first panel's right edge is at 50. The second panel's width of 0 makes it the last part,
    // running to the bar's right end.
    status->setPanels({{"Статус:", 50}, {"Пожалуйста, выберите Ваш логин Steam из списка!", 0}});
  }
  MenuItem* hint;
  MenuItem* exit;
  Label* label;
  ComboBox* combo;
  PageControl* pages;
  Edit* edit;
  Button* button;
  CheckBox* check;
  ListBox* list;
  Picture* picture;
  GroupBox* group;
  Label* path;
  StatusBar* status;
};

// Collected into a multiset, so a control whose window was made twice would count twice. Unnamed
// windows are skipped, and the enumeration always goes on.
BOOL CALLBACK collectName(HWND hwnd, LPARAM names) {
  std::string name = windowName(hwnd);
  if (!name.empty()) reinterpret_cast<std::multiset<std::string>*>(names)->insert(name);
  return TRUE;
}

TEST_F(Win32BackendTest, EveryWindowCarriesItsControlsNameAndText) {
  Showcase ui(form);
  backend.realize(form, nullptr);
  HWND main = hwnd(form);

  // EnumChildWindows visits descendants at every depth, so the pages' controls are included along
  // with the form's own name.
  auto names = [&] {
    std::multiset<std::string> found{windowName(main)};
    EnumChildWindows(main, collectName, reinterpret_cast<LPARAM>(&found));
    return found;
  };
  // The second page's controls get their windows when it is first shown.
  EXPECT_EQ(names(), (std::multiset<std::string>{
                         "MWindow", "LLoginSel", "LoginSel", "FormControl", "GraphicTweaker",
                         "ProblemSolver", "Res_Hor", "SaveApply", "FP_CreateBackUp", "BU_BkList",
                         "A_Icon", "KestrelStatus"}));
  // Leaving the second page and coming back must not build it again: a second build would put the
  // group box and its label into the multiset twice.
  ui.pages->setActiveIndex(1);
  ui.pages->setActiveIndex(0);
  ui.pages->setActiveIndex(1);
  EXPECT_EQ(names(), (std::multiset<std::string>{
                         "MWindow", "LLoginSel", "LoginSel", "FormControl", "GraphicTweaker",
                         "ProblemSolver", "Res_Hor", "SaveApply", "FP_CreateBackUp", "BU_BkList",
                         "A_Icon", "SteamInstallInfo", "PS_RSteamPath", "KestrelStatus"}));

  struct Case {
    const char* name;
    const char* text;
  };
  for (const Case& c : {Case{"MWindow", "Kestrel (версия 1.1)"},
                        Case{"LLoginSel", "Выберите Ваш логин в Steam:"},
                        Case{"Res_Hor", "1024"}, Case{"SaveApply", "Сохранить"},
                        Case{"SteamInstallInfo", "Информация о текущей установке Steam"}}) {
    // Each control is found by the window name it carries, and its window text is compared with
    // the model's text.
    EXPECT_EQ(textOf(findNamed(main, c.name)), c.text) << c.name;
  }
  // Model changes reach the window.
  ui.label->setText("Другой текст");
  EXPECT_EQ(textOf(findNamed(main, "LLoginSel")), "Другой текст");
  ui.button->setEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(findNamed(main, "SaveApply")));

  // The names go with the windows: no atom is left behind. (Atoms are shared by every
  // program on the desktop, so the probe's name is this process's own.)
  std::string probe = "Probe" + std::to_string(GetCurrentProcessId());
  // The name embeds the process id, so a same-named atom from another program cannot pass or fail
  // the atom checks below.
  auto& extra = form.add<Label>(probe);
  backend.unrealize(form);
  EXPECT_FALSE(IsWindow(main));
  backend.realize(form, nullptr);
  std::wstring atomName = kestrel::win32::widen(probe);
  // While the label's window exists, its name is held as a global atom.
  EXPECT_NE(GlobalFindAtomW(atomName.c_str()), 0);
  EXPECT_EQ(windowName(hwnd(extra)), probe);
  backend.unrealize(form);
  // Unrealizing removes the atom along with the windows, and the model controls lose their peers.
  EXPECT_EQ(GlobalFindAtomW(atomName.c_str()), 0);
  EXPECT_EQ(ui.label->peer(), nullptr);
}

TEST_F(Win32BackendTest, ClientSizeIsExactAndTheBorderFollowsTheStyle) {
  struct Case {
    BorderStyle border;
    bool menu;
    bool thickFrame, sysMenu, minimize, modalFrame;
  };
  // Single with a menu checks that the menu bar is not taken out of the 342-pixel client height.
  // Dialog drops the system menu and the minimize box and adds the modal frame.
  for (const Case& c : {Case{BorderStyle::Single, true, false, true, true, false},
                        Case{BorderStyle::Sizeable, false, true, true, true, false},
                        Case{BorderStyle::Dialog, false, false, false, false, true}}) {
    Form f("F");
    f.setClientSize({260, 342});
    f.setBorderStyle(c.border);
    f.setBorderIcons({true, true, false});
    if (c.menu) f.createMenu("M").addMenu("Menu", "&Меню").addItem("Item", "Пункт");
    backend.realize(f, nullptr);
    HWND h = hwnd(f);
    auto style = static_cast<DWORD>(GetWindowLongPtrW(h, GWL_STYLE));
    auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(h, GWL_EXSTYLE));
    SIZE client = clientOf(h);
    EXPECT_EQ(client.cx, 260);
    EXPECT_EQ(client.cy, 342);
    EXPECT_EQ((style & WS_THICKFRAME) != 0, c.thickFrame);
    EXPECT_EQ((style & WS_SYSMENU) != 0, c.sysMenu);
    EXPECT_EQ((style & WS_MINIMIZEBOX) != 0, c.minimize);
    // None of the cases has a maximize box.
    EXPECT_EQ(style & WS_MAXIMIZEBOX, 0u);
    EXPECT_EQ((exStyle & WS_EX_DLGMODALFRAME) != 0, c.modalFrame);
    // The model hears the real sizes.
    RECT outer = screenRect(h);
    // The model's size is the outer size the system reports, not the designed client size.
    EXPECT_EQ(f.size(), (Size{outer.right - outer.left, outer.bottom - outer.top}));
    EXPECT_EQ(f.clientSize(), (Size{260, 342}));
    backend.unrealize(f);
  }
}

TEST_F(Win32BackendTest, SizeableAndBackKeepsTheDesignedSizeAndAnchoredControlsFollow) {
  Showcase ui(form);
  backend.realize(form, nullptr);
  HWND main = hwnd(form);
  Size designed = form.size();
  HWND sheet = hwnd(*ui.pages->sheets()[0]);
  SIZE sheetBefore = clientOf(sheet);
  // The status bar takes the height its font gives it below the page control (19 designed,
  // 20 with Tahoma): the form is that much taller than the 463 designed.
  RECT barRect = screenRect(hwnd(*ui.status));
  // 444 is the page control's bottom, 35 plus 409, and the bar goes below it; a 21-pixel bar gives
  // a client 465 high.
  const int height = 444 + static_cast<int>(barRect.bottom - barRect.top);
  EXPECT_GE(height, 463);
  EXPECT_EQ(form.clientSize().height, height);

  form.setBorderStyle(BorderStyle::Sizeable);
  EXPECT_NE(GetWindowLongPtrW(main, GWL_STYLE) & WS_THICKFRAME, 0);
  EXPECT_EQ(GetWindowLongPtrW(main, GWL_STYLE) & WS_MAXIMIZEBOX, 0);
  RECT outer = screenRect(main);
  EXPECT_EQ(form.size(), (Size{outer.right - outer.left, outer.bottom - outer.top}));
  // Turning on the sizing frame keeps the outer size as it was.
  EXPECT_EQ(form.size(), designed);  // the frame changes, the size does not

  form.setClientSize({600, 500});  // as if the user had enlarged it
  EXPECT_EQ(clientOf(main).cx, 600);
  EXPECT_EQ(clientOf(main).cy, 500);
  Rect grown = ui.pages->bounds();
  // Anchored on all sides, the page control grows with the client. The width becomes 481 + 102 =
  // 583; with a 463-high client, the height becomes 409 + 37 = 446.
  EXPECT_EQ(grown, (Rect{8, 35, 481 + 600 - 498, 409 + 500 - height}));
  // The sheet grows by exactly what the page control gained in width.
  EXPECT_EQ(clientOf(sheet).cx - sheetBefore.cx, grown.width - 481);

  form.setClientSize({300, 20});  // lower than the page control: it gets no room
  // The model keeps the negative height that anchoring gives, while the window's client height
  // stops at zero.
  EXPECT_LT(ui.pages->bounds().height, 0);
  EXPECT_EQ(clientOf(hwnd(*ui.pages)).cy, 0);

  form.setBorderStyle(BorderStyle::Single);
  // Setting the designed outer size under the single frame must give back the exact client size
  // and the page control's designed bounds.
  form.setSize(designed);
  EXPECT_EQ(GetWindowLongPtrW(main, GWL_STYLE) & WS_THICKFRAME, 0);
  outer = screenRect(main);
  EXPECT_EQ(outer.right - outer.left, designed.width);
  EXPECT_EQ(outer.bottom - outer.top, designed.height);
  EXPECT_EQ(clientOf(main).cx, 498);
  EXPECT_EQ(clientOf(main).cy, height);
  EXPECT_EQ(ui.pages->bounds(), (Rect{8, 35, 481, 409}));
  EXPECT_EQ(clientOf(sheet).cx, sheetBefore.cx);
  // The status bar keeps to the bottom edge.
  RECT bar = screenRect(hwnd(*ui.status));
  // The client's bottom edge in screen coordinates, where the bar's bottom must lie.
  POINT bottom{0, height};
  ClientToScreen(main, &bottom);
  EXPECT_EQ(bar.bottom, bottom.y);
}

TEST_F(Win32BackendTest, ComboMirrorsTheModelAndAKeyPressChoosesThroughTheModel) {
  Showcase ui(form);
  int changes = 0;
  ui.combo->onChange = [&] { ++changes; };
  backend.realize(form, nullptr);
  HWND combo = hwnd(*ui.combo);

  EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 3);
  wchar_t item[64] = {};
  SendMessageW(combo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(item));
  EXPECT_EQ(kestrel::win32::narrow(item), "борис");
  // No item is selected until the program or the user picks one.
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  ui.combo->setSelectedIndex(2);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
  ui.combo->setItems({"dave"});
  EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 1);
  // Replacing the items clears the selection in the control.
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  ui.combo->setSelectedIndex(0);
  ui.combo->addItem("erin");
  EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 0) << "an added item keeps the selection";
  EXPECT_EQ(changes, 0);  // what the program sets runs no handler

  ui.combo->setItems({"alice", "борис"});
  // A posted key goes through the message loop as a user's key would. Down with no selection picks
  // the first item.
  PostMessageW(combo, WM_KEYDOWN, VK_DOWN, 1);
  pump();
  EXPECT_EQ(ui.combo->selectedIndex(), 0);
  EXPECT_EQ(changes, 1);
  PostMessageW(combo, WM_KEYDOWN, VK_DOWN, 1);
  pump();
  EXPECT_EQ(ui.combo->selectedText(), "борис");
  EXPECT_EQ(changes, 2);

  // A disabled list takes no choice, and the control goes back to the model's item.
  ui.combo->setEnabled(false);
  PostMessageW(combo, WM_KEYDOWN, VK_UP, 1);
  pump();
  // Up on the disabled control leaves the model at index 1, and the control shows that index
  // again.
  EXPECT_EQ(ui.combo->selectedIndex(), 1);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(changes, 2);
}

TEST_F(Win32BackendTest, ColorsReachTheControlsThroughTheirParents) {
  Showcase ui(form);
  // Activated before realize, so the second page is built at once and its label has a window to
  // ask for colours.
  ui.pages->setActiveIndex(1);  // the group box and its label are on the second page
  backend.realize(form, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  auto brushColor = [](LRESULT brush) {
    LOGBRUSH lb{};
    GetObjectW(reinterpret_cast<HBRUSH>(brush), sizeof lb, &lb);
    return lb.lbColor;
  };

  // The closed drop-down and its opened list both show the background colour.
  HWND combo = hwnd(*ui.combo);
  // The form answers its children's colour messages, so sending one on the combo's behalf gives
  // the brush the combo is painted with.
  LRESULT brush = SendMessageW(hwnd(form), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                               reinterpret_cast<LPARAM>(combo));
  EXPECT_EQ(brushColor(brush), RGB(255, 251, 240));
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(combo, &info));
  brush = SendMessageW(hwnd(form), WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc),
                       reinterpret_cast<LPARAM>(info.hwndList));
  EXPECT_EQ(brushColor(brush), RGB(255, 251, 240));
  ui.combo->setBackground(colors::Lime);
  brush = SendMessageW(hwnd(form), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                       reinterpret_cast<LPARAM>(combo));
  EXPECT_EQ(brushColor(brush), RGB(0, 255, 0));

  // Other programs read the colours from window properties, bit 24 marking one as set.
  auto published = [](HWND h, const wchar_t* property) {
    return reinterpret_cast<UINT_PTR>(GetPropW(h, property));
  };
  // The low 24 bits hold the colour and bit 24 marks it as set, so even black is told apart from
  // no colour.
  EXPECT_EQ(published(combo, L"Background"), RGB(0, 255, 0) | 0x01000000u);
  EXPECT_EQ(published(hwnd(*ui.path), L"TextColor"), RGB(255, 0, 0) | 0x01000000u);
  ui.combo->setBackground(std::nullopt);
  EXPECT_EQ(published(combo, L"Background"), 0u);

  // A label inside a group box draws its text in its own colour.
  SendMessageW(hwnd(*ui.group), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(hwnd(*ui.path)));
  // The group box, not the form, is the label's parent here, so the group box must answer with the
  // label's own red.
  EXPECT_EQ(GetTextColor(dc), RGB(255, 0, 0));
  DeleteDC(dc);
}

TEST_F(Win32BackendTest, PictureShowsTheDecodedJpeg) {
  Showcase ui(form);
  backend.realize(form, nullptr);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  // WM_PRINTCLIENT draws the picture into the memory bitmap without the window being on screen.
  SendMessageW(hwnd(*ui.picture), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  COLORREF pixel = GetPixel(dc, 4, 4);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  // Loose bounds rather than pure red, as JPEG decoding need not give exact colour values.
  EXPECT_GT(GetRValue(pixel), 200);
  EXPECT_LT(GetGValue(pixel), 60);
  EXPECT_LT(GetBValue(pixel), 60);
}

TEST_F(Win32BackendTest, ChangingTheTabShowsItsSheetAndRunsTheHandler) {
  Showcase ui(form);
  int changes = 0;
  ui.pages->onChange = [&] { ++changes; };
  backend.realize(form, nullptr);
  HWND tabs = hwnd(*ui.pages);
  HWND first = hwnd(*ui.pages->sheets()[0]);
  HWND second = hwnd(*ui.pages->sheets()[1]);
  // The tab control is visible unless the form itself has not been shown yet.
  EXPECT_TRUE(IsWindowVisible(tabs) || !IsWindowVisible(hwnd(form)));
  EXPECT_EQ(GetWindowLongPtrW(first, GWL_STYLE) & WS_VISIBLE, WS_VISIBLE);
  EXPECT_EQ(GetWindowLongPtrW(second, GWL_STYLE) & WS_VISIBLE, 0);
  wchar_t caption[64] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = caption;
  item.cchTextMax = 64;
  SendMessageW(tabs, TCM_GETITEMW, 1, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(kestrel::win32::narrow(caption), "Устранение проблем");

  // Posted to the tab control as if the user had moved to tab 1; this must reach the model and run
  // its handler once.
  PostMessageW(tabs, TCM_SETCURFOCUS, 1, 0);
  pump();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(ui.pages->activeIndex(), 1);
  EXPECT_EQ(GetWindowLongPtrW(second, GWL_STYLE) & WS_VISIBLE, WS_VISIBLE);
  EXPECT_EQ(GetWindowLongPtrW(first, GWL_STYLE) & WS_VISIBLE, 0);

  // Controls of a page live in the page's window, placed relative to it.
  HWND groupBox = hwnd(*ui.group);
  EXPECT_EQ(GetParent(groupBox), second);
  RECT page = screenRect(second), box = screenRect(groupBox);
  // The offsets 8, 8 are the group box's designed position, measured from the page rather than the
  // form.
  EXPECT_EQ(box.left - page.left, 8);
  EXPECT_EQ(box.top - page.top, 8);
  EXPECT_EQ(GetParent(hwnd(*ui.path)), groupBox);

  ui.pages->setActiveIndex(0);  // the program's own change runs no handler
  EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(GetWindowLongPtrW(first, GWL_STYLE) & WS_VISIBLE, WS_VISIBLE);
  EXPECT_EQ(changes, 1);
}

// What the program did to a page's controls before the page was first shown is there when
// its windows are built, whatever the kind of control and however deep it sits.
TEST_F(Win32BackendTest, APageShownLateShowsTheStateItsControlsHaveThen) {
  Showcase ui(form);
  auto& second = *ui.pages->sheets()[1];
  auto& drop = ui.group->add<ComboBox>("SteamLanguage");
  drop.setBounds({16, 44, 120, 21});
  drop.setItems({"russian", "english"});
  auto& box = second.add<CheckBox>("CleanBlobs");
  box.setText("Удалить блобы");
  box.setBounds({8, 120, 150, 17});
  auto& list = second.add<ListBox>("BU_BkList2");
  list.setBounds({8, 150, 200, 60});
  // Stretches with the group box, which stretches with the page.
  auto& wide = ui.group->add<Label>("PS_WarningMsg");
  wide.setBounds({16, 70, 200, 13});
  wide.setAnchors({true, true, true, false});
  ui.group->setAnchors({true, true, true, false});
  backend.realize(form, nullptr);
  HWND main = hwnd(form);
  // The second page is inactive, so its controls must still have no windows for the changes below
  // to test anything.
  ASSERT_EQ(hwnd(*ui.group), nullptr) << "the second page was built before it was shown";

  // Changes while the page has no windows, and the page control growing by 40 pixels.
  ui.path->setText("D:\\Games\\Steam\\");
  ui.path->setTextColor(colors::Green);
  drop.setSelectedIndex(1);
  box.setChecked(true);
  box.setEnabled(false);
  list.setItems({"config.cfg.2009", "autoexec.cfg.2010"});
  list.setSelectedIndex(1);
  Rect pages = ui.pages->bounds();
  // The page control grows 40 wide, and the right-anchored group box and label must grow with it
  // once the page is built.
  ui.pages->setBounds({pages.left, pages.top, pages.width + 40, pages.height});

  ui.pages->setActiveIndex(1);
  HWND path = findNamed(main, "PS_RSteamPath");
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(textOf(path), "D:\\Games\\Steam\\");
  EXPECT_EQ(reinterpret_cast<UINT_PTR>(GetPropW(path, L"TextColor")), RGB(0, 128, 0) | 0x01000000u);
  EXPECT_EQ(SendMessageW(findNamed(main, "SteamLanguage"), CB_GETCURSEL, 0, 0), 1);
  HWND check = findNamed(main, "CleanBlobs");
  EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_FALSE(IsWindowEnabled(check));
  HWND listWindow = findNamed(main, "BU_BkList2");
  EXPECT_EQ(SendMessageW(listWindow, LB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(SendMessageW(listWindow, LB_GETCURSEL, 0, 0), 1);
  // The group box is 300 wide by design plus the 40 the page gained, giving 340; the label inside
  // is 200 plus 40, giving 240.
  EXPECT_EQ(clientOf(hwnd(*ui.group)).cx, 340);
  EXPECT_EQ(clientOf(findNamed(main, "PS_WarningMsg")).cx, 240);
}

// A driver can have a page built without showing it or changing the model.
TEST_F(Win32BackendTest, TheBuildPageMessageBuildsAPageUnseen) {
  Showcase ui(form);
  backend.realize(form, nullptr);
  HWND tabs = hwnd(*ui.pages);
  // Registered under the same name as kBuildPageMessage, so the system gives both sides the same
  // message number.
  UINT buildPage = RegisterWindowMessageW(L"Kestrel.BuildPage");
  ASSERT_EQ(findNamed(hwnd(form), "PS_RSteamPath"), nullptr);

  // wParam 1 asks for the second page, and the reply 1 says it is built.
  EXPECT_EQ(SendMessageW(tabs, buildPage, 1, 0), 1);
  HWND path = findNamed(hwnd(form), "PS_RSteamPath");
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(textOf(path), "C:\\Steam\\");
  // Built but not shown: the page stays hidden, and both the model's and the control's selection
  // stay at 0.
  EXPECT_FALSE(IsWindowVisible(hwnd(*ui.pages->sheets()[1])));
  EXPECT_EQ(ui.pages->activeIndex(), 0);
  EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(SendMessageW(tabs, buildPage, 1, 0), 1);  // once is enough; again builds nothing
  // There is no page 7, so the reply is 0.
  EXPECT_EQ(SendMessageW(tabs, buildPage, 7, 0), 0);
  std::multiset<std::string> names;
  EnumChildWindows(hwnd(form), collectName, reinterpret_cast<LPARAM>(&names));
  // The repeated request built nothing, so the label has exactly one window.
  EXPECT_EQ(names.count("PS_RSteamPath"), 1u);
}

// Five captions wider than the page control take a second row of tabs: the rows stay put
// whichever tab is picked, the first row lies against the pages, and the form and the page
// control grow by the second row so that the pages keep the room of a single row.
TEST_F(Win32BackendTest, ASecondRowOfTabsStaysPutAndCostsThePagesNoRoom) {
  // Two such windows are realized side by side, so the long captions can be compared against a
  // one-row control of the same size.
  struct Window {
    Form form{"MWindow"};
    PageControl* pages = nullptr;
    explicit Window(const std::vector<const char*>& captions) {
      form.setClientSize({498, 463});
      pages = &form.add<PageControl>("FormControl");
      pages->setBounds({8, 35, 481, 409});
      pages->setAnchors({true, true, true, true});
      int n = 0;
      for (const char* caption : captions) pages->addSheet("Page" + std::to_string(n++), caption);
    }
  };
  // Short captions fit one row and give the reference height for a page.
  Window oneRow({"A", "B", "C", "D", "E"});
  Window five({"Графические настройки", "Редактор конфигов", "Устранение проблем", "FPS-конфиги",
               "Резервные копии"});
  int changes = 0;
  five.pages->onChange = [&] { ++changes; };
  backend.realize(oneRow.form, nullptr);
  backend.realize(five.form, nullptr);
  HWND tabs = hwnd(*five.pages);
  auto rect = [&](int i) {
    RECT r{};
    SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
    return r;
  };
  ASSERT_EQ(SendMessageW(hwnd(*oneRow.pages), TCM_GETROWCOUNT, 0, 0), 1);
  int rows = static_cast<int>(SendMessageW(tabs, TCM_GETROWCOUNT, 0, 0));
  int secondRow = 0;
  // How far the first tab lies below the highest other tab: the height the second row adds, or 0
  // when all five share a row.
  for (int i = 1; i < 5; ++i) secondRow = std::max<int>(secondRow, rect(0).top - rect(i).top);
  if (rows > 1) {
    EXPECT_GT(secondRow, 15) << "the first row lies against the pages, below the second";
  }
  // The form, the tab control and its model bounds all grow by that amount, and the first page
  // ends up as tall as it is with a single row.
  EXPECT_EQ(clientOf(hwnd(five.form)).cy, 463 + secondRow);
  EXPECT_EQ(clientOf(tabs).cy, 409 + secondRow);
  EXPECT_EQ(five.pages->bounds().height, 409 + secondRow);
  EXPECT_EQ(clientOf(hwnd(*five.pages->sheets()[0])).cy,
            clientOf(hwnd(*oneRow.pages->sheets()[0])).cy);

  std::vector<RECT> before;
  for (int i = 0; i < 5; ++i) before.push_back(rect(i));
  RECT last = rect(4);
  // Sent directly, so the click at the last tab's centre is handled before the next line runs.
  SendMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON,
               MAKELPARAM((last.left + last.right) / 2, (last.top + last.bottom) / 2));
  SendMessageW(tabs, WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(five.pages->activeIndex(), 4);
  EXPECT_EQ(changes, 1);
  EXPECT_NE(GetWindowLongPtrW(hwnd(*five.pages->sheets()[4]), GWL_STYLE) & WS_VISIBLE, 0);
  // In tab mode the picked row would move to the front; here every rectangle must stay where it
  // was.
  for (int i = 0; i < 5; ++i) {
    RECT now = rect(i);
    EXPECT_TRUE(EqualRect(&now, &before[static_cast<size_t>(i)])) << "tab " << i << " moved";
  }
  TCHITTESTINFO hit{};
  RECT first = rect(0);
  hit.pt = {(first.left + first.right) / 2, (first.top + first.bottom) / 2};
  // The centre of tab 0 still hits tab 0, so the rows did not swap.
  EXPECT_EQ(SendMessageW(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 0);
  // Left from the last tab picks tab 3 and counts as a user's change.
  SendMessageW(tabs, WM_KEYDOWN, VK_LEFT, 0);
  EXPECT_EQ(five.pages->activeIndex(), 3);
  EXPECT_EQ(changes, 2);
  backend.unrealize(oneRow.form);
  backend.unrealize(five.form);
}

// Every page covers the tab control's display area exactly, as pages are added, as captions
// change the number of tab rows, and as the control is resized.
TEST_F(Win32BackendTest, EveryPageCoversTheDisplayAreaAsTheTabRowsChange) {
  // Five long captions on a 481-wide control, which the test asserts take more than one row.
  auto& pages = form.add<PageControl>("FormControl");
  pages.setBounds({8, 35, 481, 409});
  pages.setAnchors({true, true, true, true});
  const char* captions[] = {"Графические настройки", "Редактор конфигов", "Устранение проблем",
                            "FPS-конфиги", "Резервные копии"};
  int n = 0;
  for (const char* caption : captions) pages.addSheet("Page" + std::to_string(n++), caption);
  form.setBorderStyle(BorderStyle::Sizeable);
  backend.realize(form, nullptr);
  HWND tabs = hwnd(pages);
  auto rows = [&] { return SendMessageW(tabs, TCM_GETROWCOUNT, 0, 0); };
  auto expectPagesOverDisplay = [&](const char* when) {
    RECT display;
    GetClientRect(tabs, &display);
    // With FALSE, TCM_ADJUSTRECT turns the tab control's client rectangle into its display area.
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    for (TabSheet* sheet : pages.sheets()) {
      RECT placed;
      GetWindowRect(hwnd(*sheet), &placed);
      // Page rectangles come in screen coordinates and are mapped into the tab control's client
      // coordinates for the comparison.
      MapWindowPoints(nullptr, tabs, reinterpret_cast<POINT*>(&placed), 2);
      EXPECT_TRUE(EqualRect(&placed, &display)) << sheet->name() << " " << when;
    }
  };
  expectPagesOverDisplay("once built");

  ASSERT_GT(rows(), 1) << "these captions take two rows";
  struct Step {
    const char* when;
    std::vector<std::string> captions;
    LRESULT rows;
  };
  // The third step expects the row count read here, while the long captions are still set, so
  // going back to them must give back the same number of rows.
  const Step steps[] = {
      {"with short captions", {"A", "B", "C", "D", "E"}, 1},
      {"with the same captions again", {"A", "B", "C", "D", "E"}, 1},
      {"with long captions again",
       {"Графические настройки", "Редактор конфигов", "Устранение проблем", "FPS-конфиги",
        "Резервные копии"},
       rows()},
  };
  for (const Step& step : steps) {
    // Each caption change can change the row count, and with it the display area that every page
    // must then cover.
    for (size_t i = 0; i < step.captions.size(); ++i) pages.sheets()[i]->setText(step.captions[i]);
    EXPECT_EQ(rows(), step.rows) << step.when;
    expectPagesOverDisplay(step.when);
  }

  // Growing the sizeable form stretches the anchored page control, so the display area changes and
  // every page must follow it.
  form.setClientSize({598, 563});
  expectPagesOverDisplay("after growing the window");
}

TEST_F(Win32BackendTest, ClicksAndTypingReachTheModel) {
  Showcase ui(form);
  int clicks = 0, toggles = 0, edits = 0;
  ui.button->onClick = [&] { ++clicks; };
  ui.check->onClick = [&] { ++toggles; };
  ui.edit->onChange = [&] { ++edits; };
  backend.realize(form, nullptr);

  // Posted, so both clicks run from the pump's dispatch as user input would.
  PostMessageW(hwnd(*ui.button), BM_CLICK, 0, 0);
  PostMessageW(hwnd(*ui.check), BM_CLICK, 0, 0);
  pump();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(toggles, 1);
  EXPECT_TRUE(ui.check->checked());
  EXPECT_EQ(SendMessageW(hwnd(*ui.check), BM_GETCHECK, 0, 0), BST_CHECKED);

  // Sent to the edit itself, so the change comes from the control's side and runs the handler.
  SendMessageW(hwnd(*ui.edit), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Привет"));
  EXPECT_EQ(ui.edit->text(), "Привет");
  EXPECT_EQ(edits, 1);
  ui.edit->setText("800");  // the program's own text: shown, no handler
  EXPECT_EQ(textOf(hwnd(*ui.edit)), "800");
  EXPECT_EQ(edits, 1);

  ui.list->setSelectedIndex(1);
  EXPECT_EQ(SendMessageW(hwnd(*ui.list), LB_GETCURSEL, 0, 0), 1);
}

TEST_F(Win32BackendTest, TabMovesTheFocusThroughTheActivePageAndAround) {
  Showcase ui(form);
  backend.realize(form, nullptr);
  // Shown, as focus and Tab moves need a visible window.
  backend.show(form);
  SetFocus(hwnd(*ui.combo));
  std::vector<std::string> visited;
  for (int i = 0; i < 5; ++i) {
    // Each Tab is posted to whichever window has the focus, then the loop runs so the focus can
    // move.
    PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
    pump();
    std::string name = windowName(GetFocus());
    if (name != "FormControl") visited.push_back(name);  // the tab row may take a stop
  }
  // Labels take no stop, and the hidden page's controls are not reached.
  EXPECT_EQ(visited, (std::vector<std::string>{"Res_Hor", "SaveApply", "FP_CreateBackUp",
                                               "BU_BkList", "LoginSel"}));
}

TEST_F(Win32BackendTest, AHandlerThatThrowsShowsTheErrorBoxAndTheProgramGoesOn) {
  Showcase ui(form);
  int clicks = 0;
  ui.button->onClick = [&] {
    // Only the first click throws; the second must still run, showing that the error did not stop
    // the loop.
    if (++clicks == 1) throw std::runtime_error("Не удалось открыть файл");
  };
  backend.realize(form, nullptr);
  PostMessageW(hwnd(*ui.button), BM_CLICK, 0, 0);
  pump();
  PostMessageW(hwnd(*ui.button), BM_CLICK, 0, 0);
  pump();
  EXPECT_EQ(clicks, 2);
  // Exactly one error box is recorded, carrying the exception's message.
  EXPECT_EQ(dialogs.shown(), (std::vector<DialogRecord>{errorBox("Не удалось открыть файл")}));
}

TEST_F(Win32BackendTest, MenuShowsShortcutsAndADisabledItemIgnoresItsKey) {
  Showcase ui(form);
  int hints = 0, exits = 0;
  ui.hint->onClick = [&] { ++hints; };
  ui.exit->onClick = [&] { ++exits; };
  // Disabled before the menu exists, so the item must be created greyed.
  ui.hint->setEnabled(false);
  backend.realize(form, nullptr);
  HWND main = hwnd(form);
  HMENU tools = GetSubMenu(GetMenu(main), 0);
  ASSERT_NE(tools, nullptr);
  wchar_t caption[64] = {};
  GetMenuStringW(tools, 0, caption, 64, MF_BYPOSITION);
  // The shortcut is appended after a tab character, the usual way a menu shows a key beside its
  // caption.
  EXPECT_EQ(kestrel::win32::narrow(caption), "&Показать подсказку\tF1");
  EXPECT_NE(GetMenuState(tools, 0, MF_BYPOSITION) & MF_GRAYED, 0u);

  // F1 reaches the form but runs nothing while the item is disabled.
  PostMessageW(main, WM_KEYDOWN, VK_F1, 1);
  pump();
  EXPECT_EQ(hints, 0);

  ui.hint->setEnabled(true);
  EXPECT_EQ(GetMenuState(tools, 0, MF_BYPOSITION) & MF_GRAYED, 0u);
  PostMessageW(main, WM_KEYDOWN, VK_F1, 1);
  // F10 comes as a system key message, as the keyboard sends it.
  PostMessageW(main, WM_SYSKEYDOWN, VK_F10, 1);
  pump();
  EXPECT_EQ(hints, 1);
  EXPECT_EQ(exits, 1);

  // Choosing the item from the menu.
  PostMessageW(main, WM_COMMAND, MAKEWPARAM(GetMenuItemID(tools, 1), 0), 0);
  pump();
  EXPECT_EQ(exits, 2);

  ui.exit->setText("В&ыход");
  GetMenuStringW(tools, 1, caption, 64, MF_BYPOSITION);
  // Changing the text keeps the shortcut suffix.
  EXPECT_EQ(kestrel::win32::narrow(caption), "В&ыход\tF10");
}

TEST(MenuShortcuts, TextsBecomeAcceleratorKeys) {
  struct Case {
    const char* text;
    bool known;
    BYTE flags;
    WORD key;
  };
  // F25 lies past the function keys the parser knows, and Hyper is no modifier it knows, so both
  // are rejected and leave nothing to check.
  for (const Case& c : {Case{"F1", true, FVIRTKEY, VK_F1}, Case{"F10", true, FVIRTKEY, VK_F10},
                        Case{"Shift+F1", true, FVIRTKEY | FSHIFT, VK_F1},
                        Case{"Ctrl+Shift+S", true, FVIRTKEY | FCONTROL | FSHIFT, 'S'},
                        Case{"F25", false, 0, 0}, Case{"Hyper+F1", false, 0, 0}}) {
    ACCEL accel{};
    EXPECT_EQ(parseShortcut(c.text, accel), c.known) << c.text;
    if (!c.known) continue;
    EXPECT_EQ(accel.fVirt, c.flags) << c.text;
    EXPECT_EQ(accel.key, c.key) << c.text;
  }
}

// The form's tooltip window, or null if none has been made yet.
HWND tooltipOf(HWND form) {
  struct Search {
    HWND owner, found;
  } search{form, nullptr};
  // EnumThreadWindows visits the thread's top-level windows; the first tooltip owned by the form
  // ends the search.
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        wchar_t name[64];
        GetClassNameW(hwnd, name, 64);
        if (lstrcmpW(name, TOOLTIPS_CLASSW) == 0 && GetWindow(hwnd, GW_OWNER) == s->owner) {
          s->found = hwnd;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The pointer moves over `tool`: the form's tooltip, made on the first such move.
HWND hover(HWND form, HWND tool) {
  // Sent directly, so the form has reacted to the move before the search runs.
  SendMessageW(tool, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
  return tooltipOf(form);
}

std::string tipText(HWND tooltip, HWND owner, HWND tool) {
  wchar_t text[256] = {};
  TOOLINFOW info{};
  info.cbSize = sizeof info;
  info.hwnd = owner;
  info.uId = reinterpret_cast<UINT_PTR>(tool);
  info.lpszText = text;
  if (!SendMessageW(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info))) return "<none>";
  SendMessageW(tooltip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&info));
  return kestrel::win32::narrow(text);
}

TEST_F(Win32BackendTest, HintsAreTooltipsThatFollowTheModel) {
  Showcase ui(form);
  backend.realize(form, nullptr);
  HWND main = hwnd(form), combo = hwnd(*ui.combo);
  // No tooltip window until the pointer comes over a control with a hint.
  EXPECT_EQ(tooltipOf(main), nullptr);
  // The button has no hint yet, so hovering over it must not create the tooltip.
  SendMessageW(hwnd(*ui.button), WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));  // no hint
  EXPECT_EQ(tooltipOf(main), nullptr);
  HWND tooltip = hover(main, combo);
  ASSERT_NE(tooltip, nullptr);
  // TTS_ALWAYSTIP lets the tip show even when the form is not the active window.
  EXPECT_NE(GetWindowLongPtrW(tooltip, GWL_STYLE) & TTS_ALWAYSTIP, 0);
  EXPECT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 1);
  EXPECT_EQ(tipText(tooltip, main, combo), "Выберите из этого списка Ваш логин Steam");

  ui.combo->setHint("Другая подсказка");
  EXPECT_EQ(tipText(tooltip, main, combo), "Другая подсказка");
  ui.button->setHint("Сохранить настройки");
  // A hint given after the tooltip exists adds a second tool at once.
  EXPECT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 2);
  ui.combo->setShowHint(false);
  // Turning the combo's hints off removes its tool rather than leaving an empty text.
  EXPECT_EQ(tipText(tooltip, main, combo), "<none>");
}

// The tooltip learns of the pointer from the control's own window procedure: a pointer that
// rests on a control with a hint brings up its tooltip.
TEST_F(Win32BackendTest, PointerRestingOnAControlShowsItsTooltip) {
  Showcase ui(form);
  backend.show(form);
  pump();
  HWND main = hwnd(form), combo = hwnd(*ui.combo);

  RECT r = screenRect(combo);
  POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  // The real cursor is moved there too, so the system's idea of where the pointer is matches the
  // move sent below.
  SetCursorPos(centre.x, centre.y);
  POINT inside = centre;
  ScreenToClient(combo, &inside);
  SendMessageW(combo, WM_MOUSEMOVE, 0, MAKELPARAM(inside.x, inside.y));
  HWND tooltip = tooltipOf(main);
  ASSERT_NE(tooltip, nullptr);
  // Tooltips show after a delay, so the loop pumps messages for up to five seconds.
  const ULONGLONG deadline = GetTickCount64() + 5000;
  while (!IsWindowVisible(tooltip) && GetTickCount64() < deadline) {
    pump();
    Sleep(10);
  }
  ASSERT_TRUE(IsWindowVisible(tooltip)) << "no tooltip over the drop-down list";
  wchar_t text[256] = {};
  TOOLINFOW info{};
  info.cbSize = sizeof info;
  info.lpszText = text;
  ASSERT_TRUE(SendMessageW(tooltip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
  // The tool being shown is identified by the combo's own window handle.
  EXPECT_EQ(info.uId, reinterpret_cast<UINT_PTR>(combo));
  EXPECT_EQ(kestrel::win32::narrow(text), "Выберите из этого списка Ваш логин Steam");
}

// A check box shows its hint, and Space on the focused box toggles it through the model, as a
// click does, running its handler each time.
TEST_F(Win32BackendTest, CheckBoxShowsItsHintAndSpaceTogglesIt) {
  Showcase ui(form);
  ui.check->setHint("Очищает записи системного реестра, относящиеся к Steam");
  int clicks = 0;
  ui.check->onClick = [&] { ++clicks; };
  backend.realize(form, nullptr);
  backend.show(form);
  HWND main = hwnd(form), box = hwnd(*ui.check);
  EXPECT_EQ(tipText(hover(main, box), main, box),
            "Очищает записи системного реестра, относящиеся к Steam");

  SetFocus(box);
  ASSERT_EQ(GetFocus(), box);
  for (int press = 1; press <= 2; ++press) {
    // The key-down and key-up lParams carry the space bar's scan code 0x39 and a repeat count of
    // 1; the key-up's top two bits mark a released key.
    PostMessageW(box, WM_KEYDOWN, VK_SPACE, 0x00390001);
    PostMessageW(box, WM_KEYUP, VK_SPACE, 0xC0390001);
    pump();
    // The first press checks the box, and the second clears it.
    const bool checked = press == 1;
    EXPECT_EQ(clicks, press);
    EXPECT_EQ(ui.check->checked(), checked);
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), checked ? BST_CHECKED : BST_UNCHECKED);
  }

  ui.check->setChecked(true);  // the program's own change: shown, no handler
  EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(clicks, 2);
}

TEST_F(Win32BackendTest, StatusBarPanelsAndTexts) {
  Showcase ui(form);
  backend.realize(form, nullptr);
  HWND bar = hwnd(*ui.status);
  int edges[4] = {};
  // SB_GETPARTS returns the part count, 2, and fills in the right edges.
  EXPECT_EQ(SendMessageW(bar, SB_GETPARTS, 4, reinterpret_cast<LPARAM>(edges)), 2);
  EXPECT_EQ(edges[0], 50);
  // The last part's -1 edge runs it to the bar's right end.
  EXPECT_EQ(edges[1], -1);
  ui.status->setPanelText(1, "Все системы работают в штатном режиме.");
  wchar_t text[128] = {};
  SendMessageW(bar, SB_GETTEXTW, 1, reinterpret_cast<LPARAM>(text));
  EXPECT_EQ(kestrel::win32::narrow(text), "Все системы работают в штатном режиме.");
}

TEST_F(Win32BackendTest, ClosingAsksTheQuestionAndTheLoopEndsWithTheMainForm) {
  Showcase ui(form);
  bool answer = false;
  int asked = 0;
  form.onCloseQuery = [&] {
    ++asked;
    return answer;
  };
  backend.realize(form, nullptr);
  backend.show(form);
  HWND main = hwnd(form);

  // A posted close with the answer false: the question runs once, and the form stays open and
  // visible.
  PostMessageW(main, WM_CLOSE, 0, 0);
  pump();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(form.closed());
  EXPECT_TRUE(IsWindowVisible(main));

  // F10 runs the exit command, which closes through the same question; this time yes.
  ui.exit->onClick = [&] { form.close(); };
  answer = true;
  // Posted before run, so the loop's first messages run the exit item, whose close asks the
  // question again, now answered yes.
  PostMessageW(main, WM_SYSKEYDOWN, VK_F10, 1);
  backend.run(form);  // returns once the form has closed
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(form.closed());
  EXPECT_FALSE(IsWindow(main));
}

TEST_F(Win32BackendTest, QuitEndsTheLoopWithoutTheQuestion) {
  Showcase ui(form);
  int asked = 0;
  form.onCloseQuery = [&] { return ++asked, true; };
  // quit ends the loop at once, with no close question and without marking the form closed.
  ui.button->onClick = [&] { backend.quit(); };
  backend.realize(form, nullptr);
  PostMessageW(hwnd(*ui.button), BM_CLICK, 0, 0);
  backend.run(form);
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(form.closed());
  MSG left;
  // run must take the WM_QUIT it ended on, leaving none to end a later loop at once.
  EXPECT_FALSE(PeekMessageW(&left, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

TEST_F(Win32BackendTest, ModalFormDisablesItsOwnerUntilItCloses) {
  Showcase ui(form);
  backend.realize(form, nullptr);
  backend.show(form);
  HWND main = hwnd(form);

  Form about("frmAbout");
  about.setDispatcher(&dispatcher);
  about.setText("О Kestrel...");
  about.setClientSize({260, 342});
  about.setBorderStyle(BorderStyle::Dialog);
  // OwnerCenter places the box over the centre of the owner passed to realize.
  about.setPosition(FormPosition::OwnerCenter);
  auto& ok = about.add<Button>("A_OkayCls");
  ok.setText("OK");
  ok.setBounds({92, 305, 75, 25});
  bool ownerEnabledMeanwhile = true;
  HWND ownerMeanwhile = nullptr;
  ok.onClick = [&] {
    ownerEnabledMeanwhile = IsWindowEnabled(main);
    ownerMeanwhile = GetWindow(hwnd(about), GW_OWNER);
    about.closeNow();
  };
  backend.realize(about, &form);
  HWND box = hwnd(about);
  // Centred over the main window.
  RECT mainRect = screenRect(main), boxRect = screenRect(box);
  // Within one pixel, allowing for the halving of odd widths.
  EXPECT_NEAR((boxRect.left + boxRect.right) / 2, (mainRect.left + mainRect.right) / 2, 1);
  EXPECT_NEAR((boxRect.top + boxRect.bottom) / 2, (mainRect.top + mainRect.bottom) / 2, 1);

  // The focus is put on the edit before the modal run, so the test can check that it is restored
  // afterwards.
  SetFocus(hwnd(*ui.edit));
  // Posted before showModal, so the modal loop handles the click; the handler records the owner's
  // state from inside and closes the box.
  PostMessageW(findNamed(box, "A_OkayCls"), BM_CLICK, 0, 0);
  backend.showModal(about);
  EXPECT_EQ(GetFocus(), hwnd(*ui.edit));  // the focus is back where it was
  EXPECT_FALSE(ownerEnabledMeanwhile);
  EXPECT_EQ(ownerMeanwhile, main);
  EXPECT_TRUE(IsWindowEnabled(main));
  EXPECT_FALSE(IsWindow(box));
  EXPECT_EQ(ok.peer(), nullptr);
}

TEST_F(Win32BackendTest, LabelWithoutASizeTakesTheSizeOfItsText) {
  auto& label = form.add<Label>("A_ProjName");
  label.setText("Kestrel - о программе");
  label.setFont({21, false});
  // With a width and height of zero, the label takes the size its text needs.
  label.setBounds({8, 8, 0, 0});
  backend.realize(form, nullptr);
  SIZE size = clientOf(hwnd(label));
  EXPECT_GT(size.cx, 150);
  EXPECT_GE(size.cy, 21);
  // Bounds rather than exact numbers, since text extents depend on the font the system supplies.
  EXPECT_LT(size.cy, 40);

  // A marker appended later widens it; a smaller font shrinks it again.
  label.setText("Kestrel - о программе*");
  SIZE marked = clientOf(hwnd(label));
  EXPECT_GT(marked.cx, size.cx);
  EXPECT_EQ(marked.cy, size.cy);
  // Going down to 11 shrinks both dimensions, so the label resizes when its text gets smaller as
  // well as when it grows.
  label.setFont({11, false});
  SIZE small = clientOf(hwnd(label));
  EXPECT_LT(small.cx, marked.cx);
  EXPECT_LT(small.cy, marked.cy);
}

}  // namespace
}  // namespace kestrel::ui::win32
