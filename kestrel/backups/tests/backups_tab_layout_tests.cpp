// Tab "Резервные копии": where its controls stand, what they say, and the tab order.
#include "kestrel/backups/backups_tab.h"
#include "kestrel/backups/tests/backups_fixture.h"

namespace kestrel::backups::testing {
namespace {

using ui::ControlKind;

// The fixture is also the tab rig, so the tests reach sheet and control<>() directly.
class BackupsTabLayoutTest : public ::testing::Test, public TabRig<BackupsTab> {
 protected:
  // Collects only the direct children of parent that have a tab stop, in the order children()
  // gives them. Nested controls are left out, so each group box must be checked on its own.
  std::vector<std::string> tabOrder(const ui::Control& parent) {
    std::vector<std::string> order;
    for (const auto& child : parent.children())
      if (child->tabStop()) order.push_back(child->name());
    return order;
  }
};

TEST_F(BackupsTabLayoutTest, ControlsStandWhereDesignedWithTheirTexts) {
  const PlacedControl placed[] = {
      {"BU_WMessage", ControlKind::Label, "Sheet", {3, 3, 467, 31},
       "На этой странице Вы можете сделать резервную копию настроек Team Fortress 2, а также "
       "восстановить изменённые значения из уже созданных резервных копий.", ""},
      {"BU_GB_CFGs", ControlKind::GroupBox, "Sheet", {16, 40, 241, 313},
       "Бэкапы файлов конфигурации", ""},
      {"LBU_BkList", ControlKind::Label, "BU_GB_CFGs", {16, 24, 0, 0},
       "Выберите сохранённый бэкап:", ""},
      {"BU_BkList", ControlKind::ListBox, "BU_GB_CFGs", {16, 43, 209, 174}, "",
       "Выберите из этого списка один из бэкапов"},
      {"BU_UpdateBuList", ControlKind::Button, "BU_GB_CFGs", {16, 234, 209, 25},
       "Обновить список резервных копий", "Получить список резервных копий"},
      {"BU_RestoreBUp", ControlKind::Button, "BU_GB_CFGs", {16, 265, 95, 25}, "Восстановить",
       "Восстановить выбранную резервную копию"},
      {"BU_RemoveBUp", ControlKind::Button, "BU_GB_CFGs", {128, 265, 97, 25}, "Удалить",
       "Удалить выбранную резервную копию"},
      {"BU_GB_RegB", ControlKind::GroupBox, "Sheet", {263, 40, 186, 129},
       "Создать бэкап реестра:", ""},
      {"BU_BKUP_TF2", ControlKind::Button, "BU_GB_RegB", {16, 21, 153, 25},
       "Настроек графики TF2", "Создать резервную копию графических настроек TF2"},
      {"BU_BKUP_SRC", ControlKind::Button, "BU_GB_RegB", {16, 52, 153, 25},
       "Настроек всех Source-игр", "Создать резервную копию графических настроек всех Source-игр"},
      {"BU_BKUP_STM", ControlKind::Button, "BU_GB_RegB", {16, 83, 153, 25},
       "Всех настроек Steam", "Создать резервную копию всех настроек Steam"},
      {"BU_GB_RegR", ControlKind::GroupBox, "Sheet", {263, 175, 185, 130},
       "Восстановить бэкап реестра:", ""},
      {"BU_REST_TF2", ControlKind::Button, "BU_GB_RegR", {16, 24, 153, 25},
       "Настроек графики TF2", "Восстановить резервную копию графических настроек TF2"},
      {"BU_REST_SRC", ControlKind::Button, "BU_GB_RegR", {16, 55, 153, 25},
       "Настроек всех Source-игр",
       "Восстановить резервную копию графических настроек всех Source-игр"},
      {"BU_REST_STM", ControlKind::Button, "BU_GB_RegR", {16, 86, 153, 25},
       "Всех настроек Steam", ""},
      {"BU_OpenBUDir", ControlKind::Button, "Sheet", {279, 320, 153, 25},
       "Открыть папку с бэкапами", "Открыть в Проводнике папку с резервными копиями"},
  };
  // Every listed control is expected enabled except BU_REST_STM. That button belongs to the
  // registry set whose restore button is empty, and therefore not restorable.
  for (const PlacedControl& p : placed) {
    expectPlaced(p);
    EXPECT_EQ(control<ui::Control>(p.name).enabled(), std::string(p.name) != "BU_REST_STM")
        << p.name;
  }
  EXPECT_TRUE(control<ui::Label>("BU_WMessage").wordWrap());
  // The list starts empty; it fills only when the update button is clicked, as the fault sweep's
  // preparations do.
  EXPECT_TRUE(control<ui::ListBox>("BU_BkList").items().empty());
}

TEST_F(BackupsTabLayoutTest, TheTabKeyGoesThroughTheConfigBackupsThenTheRegistryBoxes) {
  // BU_WMessage is absent from the expected order because it has no tab stop. The group boxes come
  // first, then the single button placed on the sheet.
  EXPECT_EQ(tabOrder(sheet), (std::vector<std::string>{"BU_GB_CFGs", "BU_GB_RegB", "BU_GB_RegR",
                                                       "BU_OpenBUDir"}));
  EXPECT_EQ(tabOrder(control<ui::Control>("BU_GB_CFGs")),
            (std::vector<std::string>{"BU_BkList", "BU_UpdateBuList", "BU_RestoreBUp",
                                      "BU_RemoveBUp"}));
  // Only the creating box's buttons are checked here; the order inside BU_GB_RegR is not asserted.
  EXPECT_EQ(tabOrder(control<ui::Control>("BU_GB_RegB")),
            (std::vector<std::string>{"BU_BKUP_TF2", "BU_BKUP_SRC", "BU_BKUP_STM"}));
}

}  // namespace
}  // namespace kestrel::backups::testing
