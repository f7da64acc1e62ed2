/*
 * Describes every control of the FPS tab as a static table of rows giving name, type, parent,
 * bounds, caption and hint. The tab builds its controls from this table and then finds them by
 * name, so a renamed row must also be renamed where it is looked up. A row with a parent gives
 * bounds that fit inside that parent: the description label's 11, 24, 385 by 121 sits within its
 * group box's 414 by 169.
 */
#include "kestrel/fps/fps_tab_layout.h"

namespace kestrel::fps {

// The table is built on the first call, and the returned reference stays valid for the rest of the
// program.
const std::vector<ui::ControlRow>& fpsTabControls() {
  using enum ui::ControlType;
  // name, type, parent, left/top/width/height, caption, hint
  static const std::vector<ui::ControlRow> rows = {
      {"FP_TopLabel", WrappedLabel, "", {3, 3, 467, 84},
       "На этой странице Вы можете установить один из доступных и протестированных нами FPS-конфигов в игру TF2. Конфиг представляет собой файл autoexec.cfg, который способен значительно увеличить производительность игры с потерей качества выдаваемой картинки. Установленный конфиг Вы можете редактировать в Редакторе. Внимание! Если Вы используете конфиг, то редактор графических настроек не сможет редактировать их (настройки, полученные из конфига имеют более высокий приоритет).",
       ""},
      {"LFP_ConfigSel", Label, "", {27, 96, 0, 0},
       "Выберите один из готовых конфигов:",
       ""},
      {"FP_ConfigSel", ComboBox, "", {227, 93, 214, 21},
       "",
       "Выберите один из предустановленных конфигов"},
      {"FP_CreateBackUp", CheckBox, "", {63, 116, 326, 17},
       "Создать резервную копию заменяемому файлу autoexec.cfg",
       // Where the copy really goes: the time-stamped backups of the backups tab.
       "Перед заменой или удалением файла autoexec.cfg его резервная копия будет сохранена в "
       "папке с бэкапами; восстановить её можно на вкладке «Резервные копии»."},
      {"FP_GB_Desc", GroupBox, "", {27, 139, 414, 169},
       "Подробное описание выбранного конфига",
       ""},
      {"FP_Description", WrappedLabel, "FP_GB_Desc", {11, 24, 385, 121},
       "",
       ""},
      {"FP_Install", Button, "", {38, 327, 192, 25},
       "Установить выбранный конфиг",
       "Корректно установить выбранный конфигурационный файл"},
      {"FP_Uninstall", Button, "", {236, 327, 192, 25},
       "Удалить имеющийся конфиг",
       "Удалить имеющийся файл autoexec.cfg"},
  };
  return rows;
}

}  // namespace kestrel::fps
