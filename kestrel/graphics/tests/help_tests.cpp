// The three "?" buttons: the control's current hint and a fixed suffix.
#include <gtest/gtest.h>

#include "kestrel/graphics/messages.h"
#include "kestrel/graphics/tests/tab_fixture.h"

namespace kestrel::graphics::testing {
namespace {

using ui::MessageButtons;
using ui::MessageKind;

TEST_F(GraphicsTabTest, HelpButtonsJoinTheCurrentHintAndTheirSuffix) {
  const struct {
    const char* button;
    const char* field;
    const char* suffix;
  } cases[] = {{"Res_HorBtn", "Res_Hor", messages::kResolutionHelpSuffix},
               {"Res_VertBtn", "Res_Vert", messages::kResolutionHelpSuffix},
               {"LaunchOptionsBtn", "LaunchOptions", messages::kLaunchOptionsHelpSuffix}};
  for (const auto& c : cases) {
    dialogs.clear();
    const std::string startHint = field(c.field).hint();
    ASSERT_FALSE(startHint.empty()) << c.field;
    button(c.button).click();
    field(c.field).setHint("changed hint");
    button(c.button).click();
    EXPECT_EQ(dialogs.shown(),
              (std::vector<ui::DialogRecord>{
                  ui::message(MessageKind::Information, MessageButtons::Ok, startHint + c.suffix),
                  ui::message(MessageKind::Information, MessageButtons::Ok,
                              std::string("changed hint") + c.suffix)}))
        << c.button;
  }
}

}  // namespace
}  // namespace kestrel::graphics::testing
