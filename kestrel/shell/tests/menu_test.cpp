/*
 * Checks the main menu's web link items and the menu shortcuts on the fixture's window before
 * FormCreate has run. kLinks pairs each item's form name with its link. The tests compare the
 * shell calls recorded by the platform with AddressOf for that link, and require https addresses
 * on a .example domain, each one different.
 */
#include <gtest/gtest.h>

#include <set>

#include "kestrel/shell/tests/shell_fixture.h"
#include "kestrel/shell/web_links.h"

namespace kestrel::shell {
namespace {

using platform::ShellCall;

struct LinkCase {
  const char* item;
  WebLink link;
};

constexpr LinkCase kLinks[] = {
    {"MNUHelp", WebLink::Help},
    {"MNUOpinion", WebLink::Opinion},
    {"MNUHomePage", WebLink::HomePage},
    {"MNUBlog", WebLink::Blog},
    {"MNUBrackenhallHome", WebLink::BrackenhallHome},
    {"MNUBrackenhallForum", WebLink::BrackenhallForum},
    {"MNUBrackenhallNews", WebLink::BrackenhallNews},
    {"MNUBrackenhallRSS", WebLink::BrackenhallRSS},
    {"MNUBrackenhallSupport", WebLink::BrackenhallSupport},
    {"MNUBrackenhallVK", WebLink::BrackenhallVK},
    {"MNUWindmereHome", WebLink::WindmereHome},
    {"MNUWindmereForum", WebLink::WindmereForum},
};

class WebLinks : public testing_support::ShellTest {};

// Counting the calls shows that each click adds exactly one shell call, holding the address and an
// empty second field.
TEST_F(WebLinks, EachItemOpensOnlyItsOwnAddressWithoutAsking) {
  // Before start-up and with the tabs locked: the menu works in every state.
  size_t opened = 0;
  for (const auto& c : kLinks) {
    control<ui::MenuItem>(c.item).click();
    ++opened;
    ASSERT_EQ(platform.shell.calls().size(), opened) << c.item;
    EXPECT_EQ(platform.shell.calls().back(), (ShellCall{AddressOf(c.link), ""})) << c.item;
  }
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(WebLinks, AddressesAreDistinctAndOnTheReservedDomain) {
  std::set<std::string> seen;
  for (const auto& c : kLinks) {
    const std::string address = AddressOf(c.link);
    EXPECT_EQ(address.rfind("https://", 0), 0u) << address;
    EXPECT_NE(address.find(".example/"), std::string::npos) << address;
    EXPECT_TRUE(seen.insert(address).second) << "twice: " << address;
  }
}

// Shift+F1 opens the about box as one modal run of the backend, even with the tabs locked. F1 is
// refused.
TEST_F(WebLinks, ShortcutsReachTheirItems) {
  auto& menu = *window.form().menu();
  EXPECT_EQ(control<ui::MenuItem>("MNUShowEdHint").shortcut(), "F1");
  EXPECT_EQ(control<ui::MenuItem>("MNUExit").shortcut(), "F10");
  EXPECT_EQ(control<ui::MenuItem>("MNUAbout").shortcut(), "Shift+F1");
  EXPECT_TRUE(menu.pressShortcut("Shift+F1"));  // also while the tabs are locked
  EXPECT_EQ(backend.modalCount, 1);
  EXPECT_FALSE(menu.pressShortcut("F1"));  // disabled until the config editor tab is active
}

}  // namespace
}  // namespace kestrel::shell
