/*
 * Shows a modal message box with its own window class. runMessageBox picks the buttons and their
 * answers, then lays out the icon, text and buttons at the owner's DPI. It creates the window and
 * its parts, then runs its own message loop until dialogProc records an answer in the DialogState
 * on its stack. The owner stays disabled while the loop runs.
 */
#include "kestrel/ui/win32/message_dialog.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "kestrel/platform/win32/wide.h"
#include "kestrel/ui/win32/dpi.h"
#include "kestrel/ui/win32/gdi_cache.h"
#include "kestrel/ui/win32/win32_backend.h"
#include "kestrel/ui/win32/window_name.h"

namespace kestrel::ui::win32 {
namespace {
constexpr wchar_t kDialogClass[] = L"KestrelMessageDialog";
// Sizes in pixels at 96 DPI, scaled by toDevice to the box's DPI before any use.
constexpr int kMarginAt96 = 12;
constexpr int kIconSizeAt96 = 32;
constexpr int kButtonWidthAt96 = 75;
constexpr int kButtonHeightAt96 = 23;
constexpr int kButtonGapAt96 = 6;
constexpr int kTextId = 0xFFFF;
constexpr UINT kSilent = 0xFFFFFFFF;
constexpr UINT kTextFormat = DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX;

struct DialogButton {
  int id;
  const char* caption;
  Answer answer;
};

// Shared between runMessageBox, which owns it on its stack, and dialogProc, which reaches it
// through GWLP_USERDATA; the message loop runs until answered is set.
struct DialogState {
  std::vector<DialogButton> buttons;
  int defaultId = IDOK;
  Answer closeAnswer = Answer::Ok;
  bool answered = false;
  Answer answer = Answer::Ok;

  // Only the first answer counts: a later click, Esc or close leaves the recorded one as it is.
  void give(Answer a) {
    if (answered) return;
    answered = true;
    answer = a;
  }
};

LRESULT CALLBACK dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The pointer is null before runMessageBox stores it and after it clears it, so messages then
  // get only the default handling.
  auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (state) {
    switch (message) {
      case WM_COMMAND: {
        int id = LOWORD(wParam);
        if (id == IDCANCEL) {  // Esc
          state->give(state->closeAnswer);
          return 0;
        }
        for (const auto& b : state->buttons) {
          if (b.id == id) state->give(b.answer);
        }
        return 0;
      }
      // Returning here keeps DefWindowProc from destroying the window; the loop ends on the answer
      // and runMessageBox destroys the window itself.
      case WM_CLOSE:
        state->give(state->closeAnswer);
        return 0;
      // IsDialogMessage asks for the default id when Enter is pressed and sends a WM_COMMAND with
      // it, so Enter answers as the default button does.
      case DM_GETDEFID:
        return MAKELRESULT(state->defaultId, DC_HASDEFID);
      default:
        break;
    }
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

void registerDialogClass() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  initCommonControls();
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = dialogProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.lpszClassName = kDialogClass;
  RegisterClassExW(&wc);
}

BOOL CALLBACK findShownWindow(HWND hwnd, LPARAM found) {
  wchar_t className[64];
  GetClassNameW(hwnd, className, 64);
  // The first shown, enabled window that is not a tooltip ends the enumeration by returning FALSE;
  // found stays null when none matches.
  if (IsWindowVisible(hwnd) && IsWindowEnabled(hwnd) && lstrcmpW(className, TOOLTIPS_CLASSW) != 0) {
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
  }
  return TRUE;
}

// The window the box belongs to: the active one, else any shown window of this thread.
HWND chooseOwner() {
  HWND active = GetActiveWindow();
  if (active && IsWindowVisible(active)) return active;
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), findShownWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The text's size: as wide as its longest line, wrapped where that would pass `maxWidth`.
SIZE measureText(const std::wstring& text, HFONT font, int maxWidth) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  RECT rc{0, 0, maxWidth, 0};
  DrawTextW(dc, text.c_str(), -1, &rc, DT_CALCRECT | DT_EXPANDTABS | DT_NOPREFIX);
  // The first measure, without word breaks, gives the longest line. Only when that passes maxWidth
  // is the text measured again, wrapped at maxWidth: a 900-pixel line with maxWidth 600 is broken
  // into lines of up to 600 where its words allow.
  if (rc.right > maxWidth) {
    rc = RECT{0, 0, maxWidth, 0};
    DrawTextW(dc, text.c_str(), -1, &rc, DT_CALCRECT | kTextFormat);
  }
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // A little slack so the static's own wrapping never breaks a line the measure did not.
  return SIZE{rc.right + 2, rc.bottom};
}

// Creates one child of the dialog with the font, a window name and the FontHeight and FontWeight
// properties; clearName removes the name and properties again.
HWND createPart(HWND dialog, const wchar_t* windowClass, const std::wstring& text, DWORD style,
                int id, RECT place, const char* name, HFONT font, int dpi) {
  HWND part = CreateWindowExW(0, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                              place.left, place.top, place.right - place.left,
                              place.bottom - place.top, dialog,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleW(nullptr), nullptr);
  SendMessageW(part, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  setWindowName(part, name);
  // Published as the form's controls publish theirs: the face is Tahoma.
  SetPropW(part, L"FontHeight",
           reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(fontHeightAt(Font{}.heightPx, dpi))));
  SetPropW(part, L"FontWeight", reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(FW_NORMAL)));
  return part;
}

BOOL CALLBACK clearName(HWND hwnd, LPARAM) {
  clearWindowName(hwnd);
  RemovePropW(hwnd, L"FontHeight");
  RemovePropW(hwnd, L"FontWeight");
  return TRUE;
}
}  // namespace

Answer runMessageBox(const MessageBoxContent& content) {
  registerDialogClass();
  DialogState state;
  if (content.buttons == MessageButtons::YesNo) {
    state.buttons = {{IDYES, "Yes", Answer::Yes}, {IDNO, "No", Answer::No}};
    state.defaultId = IDYES;
    // Closing the window or pressing Esc counts as No for Yes/No and as OK otherwise.
    state.closeAnswer = Answer::No;
  } else {
    state.buttons = {{IDOK, "OK", Answer::Ok}};
    state.defaultId = IDOK;
    state.closeAnswer = Answer::Ok;
  }

  // With no owner found, the box is laid out at the system DPI, centred on the work area and given
  // its own taskbar button through WS_EX_APPWINDOW.
  HWND owner = chooseOwner();
  // Laid out at the scale of the window it belongs to.
  const int dpi = owner ? windowDpi(owner) : systemDpi();
  const int kMargin = toDevice(kMarginAt96, dpi);
  const int kIconSize = toDevice(kIconSizeAt96, dpi);
  const int kButtonWidth = toDevice(kButtonWidthAt96, dpi);
  const int kButtonHeight = toDevice(kButtonHeightAt96, dpi);
  const int kButtonGap = toDevice(kButtonGapAt96, dpi);
  HFONT font = fontFor(Font{}, dpi);
  std::wstring text = kestrel::win32::widen(content.text);
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  // Text wraps at five eighths of the work-area width, but never narrower than 200 designed
  // pixels: on a 1920-wide work area that is 1200.
  int maxTextWidth = std::max(toDevice(200, dpi), static_cast<int>((work.right - work.left) * 5 / 8));
  SIZE textSize = measureText(text, font, maxTextWidth);

  // Taking the scaled sizes as the constants' values, with an icon and a 16-high one-line text:
  // textLeft = 12+32+12 = 56, contentHeight = max(16, 32) = 32, textTop = 12+(32-16)/2 = 20. For
  // Yes/No, buttonsWidth = 2*75+6 = 156, so clientWidth is at least 156+24 = 180. Then buttonsTop
  // = 12+32+12+4 = 60 and clientHeight = 60+23+12 = 95.
  int textLeft = kMargin + (content.icon ? kIconSize + kMargin : 0);
  int contentHeight = std::max(static_cast<int>(textSize.cy), content.icon ? kIconSize : 0);
  int textTop = kMargin + (contentHeight - textSize.cy) / 2;  // centred beside the icon
  int buttonsWidth = static_cast<int>(state.buttons.size()) * kButtonWidth +
                     static_cast<int>(state.buttons.size() - 1) * kButtonGap;
  int clientWidth = std::max(textLeft + static_cast<int>(textSize.cx) + kMargin,
                             buttonsWidth + 2 * kMargin);
  int buttonsTop = kMargin + contentHeight + kMargin + toDevice(4, dpi);
  int clientHeight = buttonsTop + kButtonHeight + kMargin;

  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT | (owner ? 0 : WS_EX_APPWINDOW);
  RECT frame{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  int width = frame.right - frame.left, height = frame.bottom - frame.top;
  RECT area = work;
  if (owner) GetWindowRect(owner, &area);
  // Centred on the owner's window or on the work area, but never left of or above the work area,
  // so the title bar stays on it.
  int left = std::max<int>(work.left, area.left + (area.right - area.left - width) / 2);
  int top = std::max<int>(work.top, area.top + (area.bottom - area.top - height) / 2);

  HWND dialog = CreateWindowExW(exStyle, kDialogClass,
                                kestrel::win32::widen(content.title).c_str(), style, left, top,
                                width, height, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
  setWindowName(dialog, "MessageDialog");
  if (content.icon) {
    HWND icon = createPart(dialog, WC_STATICW, L"", SS_ICON, -1,
                           RECT{kMargin, kMargin, kMargin + kIconSize, kMargin + kIconSize},
                           "Icon", font, dpi);
    // The system's icon in the size of the box, not its 32-pixel default scaled up.
    auto image = static_cast<HICON>(
        LoadImageW(nullptr, content.icon, IMAGE_ICON, kIconSize, kIconSize, LR_SHARED));
    if (!image) image = LoadIconW(nullptr, content.icon);
    SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(image), 0);
  }
  createPart(dialog, WC_STATICW, text, SS_LEFT | SS_NOPREFIX, kTextId,
             RECT{textLeft, textTop, textLeft + textSize.cx, textTop + textSize.cy}, "Message",
             font, dpi);
  int buttonLeft = (clientWidth - buttonsWidth) / 2;
  HWND defaultButton = nullptr;
  for (const auto& b : state.buttons) {
    bool isDefault = b.id == state.defaultId;
    HWND button = createPart(dialog, WC_BUTTONW, kestrel::win32::widen(b.caption),
                             WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), b.id,
                             RECT{buttonLeft, buttonsTop, buttonLeft + kButtonWidth,
                                  buttonsTop + kButtonHeight},
                             b.caption, font, dpi);
    if (isDefault) defaultButton = button;
    buttonLeft += kButtonWidth + kButtonGap;
  }
  // Stored only after every part exists, so dialogProc acts on no message sent while the parts
  // were being created.
  SetWindowLongPtrW(dialog, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));

  // Disabling the owner makes the box modal; the owner is enabled again before the box is
  // destroyed, so the system can activate it again when the box goes.
  bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  ShowWindow(dialog, SW_SHOWNORMAL);
  SetForegroundWindow(dialog);
  SetFocus(defaultButton);
  if (content.sound != kSilent) MessageBeep(content.sound);

  MSG msg;
  while (!state.answered) {
    BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
      // The program is ending: the box counts as closed, and the loops around it end too.
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
      state.give(state.closeAnswer);
      break;
    }
    // IsDialogMessageW moves the focus between buttons on Tab and turns Enter and Esc into the
    // WM_COMMANDs that dialogProc answers; other messages, for any window of the thread, are
    // dispatched as usual.
    if (IsDialogMessageW(dialog, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }

  if (ownerWasEnabled) EnableWindow(owner, TRUE);
  // Cleared before the window is destroyed, because state ends with this function; the names and
  // properties of the parts are removed first as well.
  SetWindowLongPtrW(dialog, GWLP_USERDATA, 0);
  EnumChildWindows(dialog, clearName, 0);
  clearWindowName(dialog);
  DestroyWindow(dialog);
  return state.answer;
}

}  // namespace kestrel::ui::win32
