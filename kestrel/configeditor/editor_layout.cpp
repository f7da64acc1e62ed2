#include "kestrel/configeditor/editor_layout.h"

namespace kestrel::configeditor {

namespace {
// The grid keeps its distance to every edge of the page; everything below it moves with the
// bottom edge.
constexpr ui::Anchors kAllEdges{.left = true, .top = true, .right = true, .bottom = true};
constexpr ui::Anchors kBottom{.left = true, .top = false, .right = false, .bottom = true};
constexpr ui::Anchors kBottomAcross{.left = true, .top = false, .right = true, .bottom = true};
}  // namespace

const std::vector<ui::ControlRow>& editorControls() {
  using enum ui::ControlType;
  // name, type, parent, left/top/width/height, caption, hint, enabled, anchors
  static const std::vector<ui::ControlRow> controls = {
      {"CE_CFGEditor", ValueGrid, "", {3, 3, 467, 286}, "", "", true, kAllEdges},
      {"CE_AddRow", Button, "", {3, 295, 153, 25},
       "Добавить строку",
       "Добавляет новую строку в конец окна редактора", true, kBottom},
      {"CE_RemoveRow", Button, "", {162, 295, 153, 25},
       "Удалить строку",
       "Удаляет активную строку, на которой стоит курсор", true, kBottom},
      {"CE_Clear", Button, "", {321, 295, 149, 25},
       "Очистить редактор",
       "Очищает окно редактора", true, kBottom},
      {"LCE_CFSelector", Label, "", {3, 338, 0, 0},
       "Файл:",
       "", true, kBottom},
      {"CE_CFSelector", ComboBox, "", {39, 335, 145, 21},
       "",
       "Выберите один из возможных для редактирования конфигов", true, kBottom},
      {"CE_Load", Button, "", {190, 333, 137, 25},
       "Считать из файла",
       "Считывает содержимое выбранного конфига и открывает его для редактирования", true, kBottom},
      {"CE_Save", Button, "", {333, 333, 137, 25},
       "Сохранить изменения",
       "Сохраняет изменения в выбранном конфиге (если его не существует - создаёт)", true, kBottom},
      // The notes (kNoteNames): shown, in place of the grid's lowest rows, only while they
      // have something to say.
      {"CE_FileSource", Label, "", {3, 261, 467, kNoteHeight}, "", "", true, kBottomAcross},
      {"CE_EncodingNote", Label, "", {3, 261, 467, kNoteHeight}, "", "", true, kBottomAcross},
      {"CE_NamesNote", Label, "", {3, 261, 467, kNoteHeight}, "", "", true, kBottomAcross},
  };
  return controls;
}

const std::vector<std::string_view>& configFileNames() {
  static const std::vector<std::string_view> names = {
      "autoexec.cfg", "config.cfg", "listenserver.cfg", "scout.cfg",
      "soldier.cfg",  "pyro.cfg",   "demoman.cfg",      "heavyweapons.cfg",
      "engineer.cfg", "medic.cfg",  "sniper.cfg",       "spy.cfg",
  };
  return names;
}

}  // namespace kestrel::configeditor
