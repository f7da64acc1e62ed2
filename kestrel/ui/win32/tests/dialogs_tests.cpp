// The message boxes as a driver program meets them: found by name from another thread, read,
// and answered by posting clicks, keys or a close.
#include <windows.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "kestrel/ui/form.h"
#include "kestrel/ui/win32/tests/test_support.h"
#include "kestrel/ui/win32/win32_backend.h"
#include "kestrel/ui/win32/win32_dialogs.h"

namespace kestrel::ui::win32 {
namespace {
using test::findNamed;
using test::findThreadWindow;
using test::textOf;

// What the worker thread read from the box before acting on it. If no visible box appeared before
// the deadline, found stays false and every other field keeps its default.
struct SeenBox {
  bool found = false;
  std::string title, text;
  std::vector<std::string> buttons;  // captions, in the order Yes, No, OK
  bool icon = false;
  HWND owner = nullptr;
  bool ownerEnabled = false;
  // Client rectangle of the "Message" control. Its origin is 0,0, so right is the width and bottom
  // is the height.
  RECT message{};
};

// Plays the user on another thread: waits for the box of the UI thread, reads it, then acts.
class BoxPlayer {
 public:
  // The worker starts in the initializer list, and members initialize in declaration order, so
  // uiThread_ and seen_ exist before play runs. Construct the player on the thread that will show
  // the box, because the id of the constructing thread is the one the worker searches.
  explicit BoxPlayer(std::function<void(HWND box)> act)
      : uiThread_(GetCurrentThreadId()), worker_([this, act] { play(act); }) {}
  ~BoxPlayer() {
    if (worker_.joinable()) worker_.join();
  }
  // Joining first makes sure seen_ is read only after the worker has finished writing it. After
  // that, later calls return the same data.
  const SeenBox& seen() {
    if (worker_.joinable()) worker_.join();
    return seen_;
  }

 private:
  // Polls every 10 ms for up to 10 s. A box that exists but is not yet visible is dropped and
  // looked for again.
  void play(const std::function<void(HWND)>& act) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    HWND box = nullptr;
    while (std::chrono::steady_clock::now() < deadline) {
      box = findThreadWindow(uiThread_, "MessageDialog");
      if (box && IsWindowVisible(box)) break;
      box = nullptr;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // With no box, act is never called and found stays false.
    if (!box) return;
    seen_.found = true;
    seen_.title = textOf(box);
    HWND message = findNamed(box, "Message");
    seen_.text = textOf(message);
    GetClientRect(message, &seen_.message);
    // Captions of missing buttons are skipped, so an Ok box yields just {"OK"}.
    for (const char* name : {"Yes", "No", "OK"}) {
      if (HWND button = findNamed(box, name)) seen_.buttons.push_back(textOf(button));
    }
    seen_.icon = findNamed(box, "Icon") != nullptr;
    seen_.owner = GetWindow(box, GW_OWNER);
    // Read while the box is still open, so this shows whether the owner was disabled during the
    // modal wait. With no owner it is false.
    seen_.ownerEnabled = seen_.owner && IsWindowEnabled(seen_.owner);
    // Acting comes last, so everything above is read from a box that is still open.
    act(box);
  }

  DWORD uiThread_;
  SeenBox seen_;
  std::thread worker_;
};

std::function<void(HWND)> click(const char* button) {
  // PostMessageW queues the click and returns at once, so this thread never waits on the UI
  // thread, which is busy inside the box.
  return [button](HWND box) { PostMessageW(findNamed(box, button), BM_CLICK, 0, 0); };
}
std::function<void(HWND)> press(const char* focused, WPARAM key) {
  // Sends the key to the named control as if it had focus. lParam 1 is a repeat count of one.
  return [focused, key](HWND box) { PostMessageW(findNamed(box, focused), WM_KEYDOWN, key, 1); };
}
void closeBox(HWND box) { PostMessageW(box, WM_CLOSE, 0, 0); }

// The non-ASCII text checks that text set on the box reads back through textOf unchanged.
constexpr char kQuestion[] = "Закрыть Kestrel? Все несохранённые изменения будут потеряны!";

TEST(Win32Dialogs, TitleButtonsAndTheAnswerOfEachWayOut) {
  struct Case {
    const char* what;
    MessageKind kind;
    MessageButtons buttons;
    std::function<void(HWND)> act;
    Answer expected;
    const char* title;
    std::vector<std::string> captions;
  };
  const std::vector<std::string> yesNo{"Yes", "No"}, ok{"OK"};
  // Each way out has a fixed answer. Closing an Ok box gives Ok, while closing a YesNo box, or
  // pressing Esc on it, gives No.
  const Case cases[] = {
      {"OK clicked", MessageKind::Information, MessageButtons::Ok, click("OK"), Answer::Ok,
       "Information", ok},
      {"one button closed", MessageKind::Error, MessageButtons::Ok, closeBox, Answer::Ok, "Error",
       ok},
      {"Yes clicked", MessageKind::Confirmation, MessageButtons::YesNo, click("Yes"), Answer::Yes,
       "Confirm", yesNo},
      {"No clicked", MessageKind::Confirmation, MessageButtons::YesNo, click("No"), Answer::No,
       "Confirm", yesNo},
      {"closed", MessageKind::Confirmation, MessageButtons::YesNo, closeBox, Answer::No, "Confirm",
       yesNo},
      {"Esc", MessageKind::Warning, MessageButtons::YesNo, press("Yes", VK_ESCAPE), Answer::No,
       "Warning", yesNo},
      {"Enter on the default", MessageKind::Warning, MessageButtons::YesNo,
       press("Yes", VK_RETURN), Answer::Yes, "Warning", yesNo},
  };
  Win32Dialogs dialogs;
  for (const Case& c : cases) {
    // Created before show, so the worker is already polling when show blocks this thread.
    BoxPlayer player(c.act);
    Answer answer = dialogs.show(c.kind, kQuestion, c.buttons);
    // Called only after show returns, which means the box was dismissed by the player's action.
    const SeenBox& seen = player.seen();
    ASSERT_TRUE(seen.found) << c.what;
    EXPECT_EQ(answer, c.expected) << c.what;
    EXPECT_EQ(seen.title, c.title) << c.what;
    EXPECT_EQ(seen.text, kQuestion) << c.what;
    EXPECT_EQ(seen.buttons, c.captions) << c.what;
    EXPECT_TRUE(seen.icon) << c.what;
    EXPECT_EQ(seen.owner, nullptr) << c.what;  // no window of the program is shown
  }
  // Once every case is done, no box may remain on this thread.
  EXPECT_EQ(findThreadWindow(GetCurrentThreadId(), "MessageDialog"), nullptr);
}

TEST(Win32Dialogs, PlainBoxAndErrorBoxAreTitledWithTheApplication) {
  Win32Dialogs dialogs;
  {
    BoxPlayer player(click("OK"));
    dialogs.showPlain("sv_cheats = разрешает читы");
    const SeenBox& seen = player.seen();
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.title, "Kestrel");
    EXPECT_EQ(seen.text, "sv_cheats = разрешает читы");
    EXPECT_FALSE(seen.icon);
    EXPECT_EQ(seen.buttons, std::vector<std::string>{"OK"});
  }
  {
    BoxPlayer player(click("OK"));
    dialogs.showError("Invalid data type for 'ScreenWidth'");
    const SeenBox& seen = player.seen();
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.title, "Kestrel");
    EXPECT_EQ(seen.text, "Invalid data type for 'ScreenWidth'");
    EXPECT_TRUE(seen.icon);
  }
}

// The form is realized and shown so there is a window of the program for the box to attach to.
TEST(Win32Dialogs, BelongsToTheShownWindowAndBlocksItMeanwhile) {
  Win32Backend backend;
  Form form("MWindow");
  form.setClientSize({498, 463});
  backend.realize(form, nullptr);
  backend.show(form);
  HWND main = Win32Backend::windowOf(form);

  Win32Dialogs dialogs;
  BoxPlayer player(click("No"));
  EXPECT_EQ(dialogs.show(MessageKind::Confirmation, kQuestion, MessageButtons::YesNo), Answer::No);
  const SeenBox& seen = player.seen();
  ASSERT_TRUE(seen.found);
  EXPECT_EQ(seen.owner, main);
  EXPECT_FALSE(seen.ownerEnabled);
  // The owner is disabled only while the box is open and is enabled again once show returns.
  EXPECT_TRUE(IsWindowEnabled(main));
  backend.unrealize(form);
}

TEST(Win32Dialogs, LongTextWrapsWithinTheScreen) {
  std::string text;
  // 30 copies of an 18-character phrase make 540 characters, far wider than one line.
  for (int i = 0; i < 30; ++i) text += "Длинное сообщение ";
  Win32Dialogs dialogs;
  BoxPlayer player(click("OK"));
  dialogs.show(MessageKind::Warning, text, MessageButtons::Ok);
  const SeenBox& seen = player.seen();
  ASSERT_TRUE(seen.found);
  EXPECT_EQ(seen.text, text);
  int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  // The message width is capped at 5/8 of the screen plus 2. On a 1920-pixel screen that is 1200 +
  // 2 = 1202.
  EXPECT_LE(seen.message.right, screenWidth * 5 / 8 + 2);
  EXPECT_GT(seen.message.bottom, 2 * 13);  // more than one line
}

}  // namespace
}  // namespace kestrel::ui::win32
