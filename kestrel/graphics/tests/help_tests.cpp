// The three "?" buttons: the control's current hint and a fixed suffix.
#include <gtest/gtest.h>

#include "kestrel/graphics/tests/tab_fixture.h"

namespace kestrel::graphics::testing {
namespace {

using ui::MessageButtons;
using ui::MessageKind;

// Each button is clicked twice, with the field's hint changed in between. The second dialog shows
// that the text is read from the field at click time.
TEST_F(GraphicsTabTest, HelpButtonsJoinTheCurrentHintAndTheirSuffix) {
  // Starts with ". " because the resolution hints have no final period.
  const char* const kResolutionSuffix = ". Необходимо указать целое число.";
  // Starts with only a space because the launch-options hint already ends with a period.
  const char* const kLaunchOptionsSuffix =
      " Информацию о том, что можно вводить в эту строку смотрите в онлайновой справочной "
      "системе.";
  const struct {
    const char* button;
    const char* field;
    std::string atStart;  // with the hint the field has at start
    const char* suffix;
  } cases[] = {
      {"Res_HorBtn", "Res_Hor",
       "Укажите разрешение монитора или окна по горизонтали. Необходимо указать целое число.",
       kResolutionSuffix},
      {"Res_VertBtn", "Res_Vert",
       "Укажите разрешение монитора или окна по вертикали. Необходимо указать целое число.",
       kResolutionSuffix},
      {"LaunchOptionsBtn", "LaunchOptions",
       "Эта строка предназначена лишь для опытных пользователей. Если Вы не знаете для чего она "
       "нужна - не вводите здесь ничего. Информацию о том, что можно вводить в эту строку "
       "смотрите в онлайновой справочной системе.",
       kLaunchOptionsSuffix}};
  for (const auto& c : cases) {
    // Cleared for each button, so the comparison holds just that button's two dialogs.
    dialogs.clear();
    button(c.button).click();
    field(c.field).setHint("changed hint");
    button(c.button).click();
    EXPECT_EQ(dialogs.shown(),
              (std::vector<ui::DialogRecord>{
                  ui::message(MessageKind::Information, MessageButtons::Ok, c.atStart),
                  ui::message(MessageKind::Information, MessageButtons::Ok,
                              std::string("changed hint") + c.suffix)}))
        << c.button;
  }
}

}  // namespace
}  // namespace kestrel::graphics::testing
