/*
 * Builds the layout of the backups tab as one table. Each row gives a control's name, kind,
 * parent, bounds, caption, hint and, where stated, whether it is enabled. The rows form an intro
 * label and a group of config backups with a list and three buttons. Two more groups hold three
 * registry export buttons and three registry import buttons, and a lone button opens the backup
 * folder. Each group box comes before the rows that name it as their parent.
 */
#include "kestrel/backups/backups_tab_layout.h"

namespace kestrel::backups {

// The table is a function-local static, so it is built on the first call, with initialization the
// language makes thread-safe. Every later call gets the same vector.
const std::vector<ui::ControlRow>& backupsTabControls() {
  using enum ui::ControlType;
  // name, type, parent, left/top/width/height, caption, hint, enabled
  static const std::vector<ui::ControlRow> rows = {
      {"BU_WMessage", WrappedLabel, "", {3, 3, 467, 31},
       "На этой странице Вы можете сделать резервную копию настроек Team Fortress 2, а также восстановить изменённые значения из уже созданных резервных копий.",
       ""},

      {"BU_GB_CFGs", GroupBox, "", {16, 40, 241, 313},
       "Бэкапы файлов конфигурации",
       ""},
      {"LBU_BkList", Label, "BU_GB_CFGs", {16, 24, 0, 0},
       "Выберите сохранённый бэкап:",
       ""},
      {"BU_BkList", ListBox, "BU_GB_CFGs", {16, 43, 209, 174},
       "",
       "Выберите из этого списка один из бэкапов"},
      {"BU_UpdateBuList", Button, "BU_GB_CFGs", {16, 234, 209, 25},
       "Обновить список резервных копий",
       "Получить список резервных копий"},
      {"BU_RestoreBUp", Button, "BU_GB_CFGs", {16, 265, 95, 25},
       "Восстановить",
       "Восстановить выбранную резервную копию"},
      {"BU_RemoveBUp", Button, "BU_GB_CFGs", {128, 265, 97, 25},
       "Удалить",
       "Удалить выбранную резервную копию"},

      {"BU_GB_RegB", GroupBox, "", {263, 40, 186, 129},
       "Создать бэкап реестра:",
       ""},
      {"BU_BKUP_TF2", Button, "BU_GB_RegB", {16, 21, 153, 25},
       "Настроек графики TF2",
       "Создать резервную копию графических настроек TF2"},
      {"BU_BKUP_SRC", Button, "BU_GB_RegB", {16, 52, 153, 25},
       "Настроек всех Source-игр",
       "Создать резервную копию графических настроек всех Source-игр"},
      {"BU_BKUP_STM", Button, "BU_GB_RegB", {16, 83, 153, 25},
       "Всех настроек Steam",
       "Создать резервную копию всех настроек Steam"},

      {"BU_GB_RegR", GroupBox, "", {263, 175, 185, 130},
       "Восстановить бэкап реестра:",
       ""},
      {"BU_REST_TF2", Button, "BU_GB_RegR", {16, 24, 153, 25},
       "Настроек графики TF2",
       "Восстановить резервную копию графических настроек TF2"},
      {"BU_REST_SRC", Button, "BU_GB_RegR", {16, 55, 153, 25},
       "Настроек всех Source-игр",
       "Восстановить резервную копию графических настроек всех Source-игр"},
      {"BU_REST_STM", Button, "BU_GB_RegR", {16, 86, 153, 25},
       "Всех настроек Steam",
       "", false},

      {"BU_OpenBUDir", Button, "", {279, 320, 153, 25},
       "Открыть папку с бэкапами",
       "Открыть в Проводнике папку с резервными копиями"},
  };
  // The returned reference stays valid for the rest of the program. BU_REST_STM is the only row
  // that sets the enabled field, to false, and the only button with an empty hint.
  return rows;
}

}  // namespace kestrel::backups
