// The form's ways out and the one dispatch point every handler runs through.
#include <gtest/gtest.h>

#include <stdexcept>

#include "kestrel/ui/controls.h"
#include "kestrel/ui/dispatch.h"
#include "kestrel/ui/error_box.h"
#include "kestrel/ui/form.h"
#include "kestrel/ui/headless/scripted_dialogs.h"

namespace kestrel::ui {
namespace {

// Each form's handlers run through a GuardedDispatcher writing to ScriptedDialogs, so a thrown
// exception becomes a recorded error box instead of a test failure.
struct FormFixture : ::testing::Test {
  ScriptedDialogs dialogs;
  GuardedDispatcher dispatcher{dialogs};
  Form form{"MWindow"};
  void SetUp() override { form.setDispatcher(&dispatcher); }
};

// close() asks onCloseQuery on every attempt, and false keeps the form open without running
// onClosed. Once it is closed, later calls return early, so onClosed runs once.
TEST_F(FormFixture, CloseQueryDecidesWhetherTheFormCloses) {
  int closedCalls = 0;
  form.onClosed = [&] { ++closedCalls; };
  bool allow = false;
  form.onCloseQuery = [&] { return allow; };

  form.close();
  EXPECT_FALSE(form.closed());
  EXPECT_EQ(closedCalls, 0);

  allow = true;
  form.close();
  EXPECT_TRUE(form.closed());
  form.close();  // a closed form stays closed and is not closed twice
  EXPECT_EQ(closedCalls, 1);
}

TEST_F(FormFixture, CloseNowSkipsTheQuestion) {
  form.onCloseQuery = [] {
    ADD_FAILURE() << "no question expected";
    return false;
  };
  form.closeNow();
  EXPECT_TRUE(form.closed());
}

// The question runs through the dispatcher, and its exception leaves canClose false, so the form
// stays open and one error box holds the text.
TEST_F(FormFixture, ACloseQueryThatThrowsKeepsTheFormOpenAndShowsTheError) {
  form.onCloseQuery = []() -> bool { throw std::runtime_error("broken"); };
  form.close();
  EXPECT_FALSE(form.closed());
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0], errorBox("broken"));
}

// Each click reaches the handler and ends at its throw, so the increment never runs and the same
// text is shown twice.
TEST_F(FormFixture, AHandlerExceptionEndsTheHandlerAndTheProgramGoesOn) {
  auto& button = form.add<Button>("B");
  int after = 0;
  button.onClick = [&] {
    throw std::runtime_error("'1024 ' is not a valid integer value");
    ++after;
  };
  button.click();
  button.click();
  EXPECT_EQ(after, 0);
  EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"'1024 ' is not a valid integer value",
                                                       "'1024 ' is not a valid integer value"}));
}

// RunShowingErrors returns true only for work that finishes. A std::exception shows its what()
// text, and any other thrown value, here an int, shows messages::kUnknownError.
TEST(ErrorBox, ShowsWhatEndedTheWorkAndTellsWhetherItRanToItsEnd) {
  struct Case {
    const char* what;
    std::function<void()> work;
    bool ran;
    std::vector<DialogRecord> shown;
  };
  const Case cases[] = {
      {"ran", [] {}, true, {}},
      {"standard", [] { throw std::runtime_error("Failed to set data for 'mat_vsync'"); }, false,
       {errorBox("Failed to set data for 'mat_vsync'")}},
      {"other", [] { throw 42; }, false,
       {errorBox("Действие прервано из-за неизвестной ошибки. Повторите попытку.")}},
  };
  for (const Case& c : cases) {
    ScriptedDialogs dialogs;
    EXPECT_EQ(RunShowingErrors(dialogs, c.work), c.ran) << c.what;
    EXPECT_EQ(dialogs.shown(), c.shown) << c.what;
  }
}

// showError itself throws here; ShowCaughtError swallows that, so RunShowingErrors still returns
// false instead of letting it escape.
TEST(ErrorBox, ABoxThatCannotBeShownEndsNothingElse) {
  struct BrokenDialogs : ScriptedDialogs {
    void showError(const std::string&) override { throw std::runtime_error("no window"); }
  } dialogs;
  EXPECT_FALSE(RunShowingErrors(dialogs, [] { throw std::runtime_error("first"); }));
}

// Headless, with no menu, the frame is 6 by 26. Client 498×463 gives outer 504×489, adding 100×50
// to that gives client 598×513, and restoring the outer size restores the client.
TEST_F(FormFixture, OuterSizeFollowsClientSizeAndBack) {
  form.setClientSize({498, 463});
  Size outer = form.size();
  EXPECT_GT(outer.width, 498);
  EXPECT_GT(outer.height, 463);
  form.setSize({outer.width + 100, outer.height + 50});
  EXPECT_EQ(form.clientSize(), (Size{598, 513}));
  form.setSize(outer);
  EXPECT_EQ(form.clientSize(), (Size{498, 463}));
}

// The F1 item is disabled at first, so pressShortcut returns false and its handler doesn't run;
// Shift+F1 matches no item. find on the form reaches items nested in the menu.
TEST_F(FormFixture, ShortcutsRunOnlyEnabledItems) {
  auto& menu = form.createMenu("MainMenu");
  auto& tools = menu.addMenu("ToolsMnu", "&Инструменты");
  int hint = 0, exit = 0;
  auto& hintItem = tools.addItem("MNUShowEdHint", "&Показать подсказку", "F1");
  hintItem.onClick = [&] { ++hint; };
  tools.addItem("MNUExit", "&Выход", "F10").onClick = [&] { ++exit; };
  hintItem.setEnabled(false);

  EXPECT_FALSE(menu.pressShortcut("F1"));
  EXPECT_TRUE(menu.pressShortcut("F10"));
  hintItem.setEnabled(true);
  EXPECT_TRUE(menu.pressShortcut("F1"));
  EXPECT_FALSE(menu.pressShortcut("Shift+F1"));
  EXPECT_EQ(hint, 1);
  EXPECT_EQ(exit, 1);
  EXPECT_EQ(form.find("MNUExit"), tools.find("MNUExit"));
}

}  // namespace
}  // namespace kestrel::ui
