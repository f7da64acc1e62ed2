/*
 * Tests the about box as opened from the fixture main window's MNUAbout item. The fixture backend
 * hands each modally shown form to onModal, so each test inspects and closes the box from inside
 * that callback. One test checks the frame, every named control, the logo's pixel size read from
 * its JPEG data, the layout of the build date and the links. Another checks that a second opening
 * builds a new box, and a third that an exception while showing reaches the error box and the next
 * opening still works.
 */
#include "kestrel/shell/about_box.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kestrel/shell/tests/shell_fixture.h"

namespace kestrel::shell {
namespace {

// Width and height from a JPEG's start-of-frame segment; {0, 0} when there is none.
ui::Size jpegSize(const std::vector<unsigned char>& jpeg) {
  // The data must begin with the start-of-image marker FF D8, and the segment walk starts just
  // after it.
  if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) return {};
  size_t i = 2;
  // Each segment is FF, a marker byte, then a big-endian length that counts itself but not the two
  // marker bytes, hence i += 2 + length; the i + 9 bound keeps the read of i + 8 in range.
  while (i + 9 < jpeg.size() && jpeg[i] == 0xFF) {
    const unsigned marker = jpeg[i + 1];
    const size_t length = (jpeg[i + 2] << 8) | jpeg[i + 3];
    // C0 to C3 are start-of-frame markers: after the length come the precision at i + 4, the
    // height at i + 5 and i + 6, then the width at i + 7 and i + 8, returned as {width, height}.
    if (marker >= 0xC0 && marker <= 0xC3) {
      return {(jpeg[i + 7] << 8) | jpeg[i + 8], (jpeg[i + 5] << 8) | jpeg[i + 6]};
    }
    i += 2 + length;
  }
  return {};
}

class AboutBox : public testing_support::ShellTest {
 protected:
  void showAbout() { control<ui::MenuItem>("MNUAbout").click(); }
};

TEST_F(AboutBox, ShowsModallyOverTheMainWindowWithEveryControl) {
  int shown = 0;
  backend.onModal = [&](ui::Form& box) {
    ++shown;
    EXPECT_EQ(box.name(), "frmAbout");
    EXPECT_EQ(box.clientSize(), (ui::Size{260, 342}));
    EXPECT_EQ(box.borderStyle(), ui::BorderStyle::Single);
    EXPECT_EQ(box.borderIcons(), (ui::BorderIcons{false, false, false}));
    EXPECT_EQ(box.position(), ui::FormPosition::OwnerCenter);
    for (const char* name : {"A_ProjName", "A_Icon", "A_ProjVersion", "A_Tarnwell",
                             "A_CompilerInfo", "A_CompilerArch", "A_Author", "A_Blagodarnosti",
                             "A_Blog", "A_Site", "A_Thanks", "A_OkayCls"}) {
      EXPECT_NE(box.find(name), nullptr) << name;
    }
    auto& logo = control<ui::Picture>("A_Icon", &box);
    EXPECT_EQ(jpegSize(logo.image()), (ui::Size{105, 105}));
    EXPECT_EQ(logo.bounds().width, 105);
    EXPECT_EQ(logo.bounds().height, 105);
    EXPECT_EQ(control<ui::Label>("A_CompilerInfo", &box).textColor(), ui::colors::Red);
    // In Russian, the date as a Russian reader writes it: "..., 18.12.2026 10:00:00."
    const std::string built = control<ui::Label>("A_CompilerInfo", &box).text();
    EXPECT_THAT(built, ::testing::StartsWith("Собрано на "));
    // The text after the last ", " is the date, a blank, the time and BuiltOn's final period: 10 +
    // 1 + 8 + 1 = 20 characters.
    const std::string when = built.substr(built.rfind(", ") + 2);
    ASSERT_EQ(when.size(), 20u) << built;
    for (std::size_t i : {2u, 5u}) EXPECT_EQ(when[i], '.') << built;
    EXPECT_EQ(when.substr(6, 2), "20") << built;
    // The day's first digit is 0 to 3 and the month's is 0 to 1, which also confirms the zero
    // padding from dayMonthYear.
    EXPECT_TRUE(when[0] >= '0' && when[0] <= '3' && when[3] >= '0' && when[3] <= '1') << built;
    EXPECT_EQ(when.back(), '.') << built;
    EXPECT_NE(control<ui::Label>("A_Blog", &box).text().find(AddressOf(WebLink::Blog)),
              std::string::npos);
    EXPECT_NE(control<ui::Label>("A_Site", &box).text().find(AddressOf(WebLink::HomePage)),
              std::string::npos);
    control<ui::Button>("A_OkayCls", &box).click();
    EXPECT_TRUE(box.closed());
  };
  showAbout();
  // One modal showing, with the main window still open and no dialog or error box raised.
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(window.form().closed());
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(AboutBox, EachCommandBuildsAFreshBox) {
  std::vector<std::string> thanksSeen;
  backend.onModal = [&](ui::Form& box) {
    EXPECT_FALSE(box.closed());
    auto& thanks = control<ui::Label>("A_Thanks", &box);
    thanksSeen.push_back(thanks.text());
    thanks.setText("changed");  // a reused box would show this next time
    control<ui::Button>("A_OkayCls", &box).click();
  };
  showAbout();
  showAbout();
  ASSERT_EQ(thanksSeen.size(), 2u);
  // Both openings saw the constructor's text, so the edit made during the first did not carry
  // over.
  EXPECT_EQ(thanksSeen[0], thanksSeen[1]);
  EXPECT_NE(thanksSeen[1], "changed");
}

TEST_F(AboutBox, FailureWhileShowingGoesToTheErrorBoxAndTheNextCommandWorks) {
  // The exception leaves MNUAboutClick through showModal; the test expects it as a single error
  // box with the same message.
  backend.onModal = [](ui::Form&) { throw std::runtime_error("cannot show"); };
  showAbout();
  EXPECT_EQ(dialogs.shown(), std::vector<ui::DialogRecord>{ui::errorBox("cannot show")});
  backend.onModal = [&](ui::Form& box) { control<ui::Button>("A_OkayCls", &box).click(); };
  showAbout();
  // The count includes the failed showing, so both commands reached the backend.
  EXPECT_EQ(backend.modalCount, 2);
}

}  // namespace
}  // namespace kestrel::shell
