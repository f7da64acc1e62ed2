/*
 * Holds the tab's layout tables and the arithmetic that places a grid cell on screen. The fifteen
 * grid cells carry each control's caption, hint and start-up value. The extra controls sit beside
 * and below the grid with fixed rectangles. Both tables are function-local statics built on the
 * first call and returned by reference, so every caller sees the same vectors, and their
 * string_views point at literals that last for the whole program. A cell's 1-based row and column
 * index the position arrays: its label stands 19 pixels above its control in the same column.
 */
#include "kestrel/graphics/tab_layout.h"

namespace kestrel::graphics {

namespace {

// The grid: three columns, five rows, each cell a label above its control.
constexpr int kColumnLeft[] = {8, 159, 310};
// Each label top is 19 above the control top of its row (32-13, 88-69, … 250-231). Rows are 56
// apart, except the last, which is 50 below the fourth.
constexpr int kLabelTop[] = {13, 69, 125, 181, 231};
constexpr int kControlTop[] = {32, 88, 144, 200, 250};
// Labels have no set size: they take the size of their caption, the "*" marker included.
constexpr int kLabelAutoSize = 0;
constexpr int kListWidth = 145;
// 8 + 118 = 126, and Res_HorBtn starts at 132, leaving a 6-pixel gap. In the second column, 159 +
// 118 = 277 and Res_VertBtn starts at 283, so each button ends before the next column begins.
constexpr int kFieldWidth = 118;  // a resolution field leaves room for its "?" button
constexpr int kControlHeight = 21;
// The width field's label is longer than the others and starts further left.
constexpr int kResHorLabelLeft = 3;

}  // namespace

// The vector is built once, on the first call, and later calls return the same object. Text-field
// cells carry a start-up text and item -1; list cells carry an empty text and the index of their
// start-up item.
const std::vector<GridCell>& gridCells() {
  // control, text field, row, column, label caption, hint, start-up text, start-up item
  static const std::vector<GridCell> cells = {
      {"Res_Hor", true, 1, 1,
       "Разрешение по горизонтали",
       "Укажите разрешение монитора или окна по горизонтали",
       "1024", -1},
      {"Res_Vert", true, 1, 2,
       "Разрешение по вертикали",
       "Укажите разрешение монитора или окна по вертикали",
       "768", -1},
      {"ScreenType", false, 1, 3,
       "Режим запуска",
       "Выберите режим запуска игры: полноэкранный (рекомендуется) или оконный",
       "", 0},
      {"ModelQuality", false, 2, 1,
       "Детализация моделей",
       "Выберите качество детализации моделей",
       "", 1},
      {"TextureQuality", false, 2, 2,
       "Детализация текстур",
       "Выберите качество детализации текстур",
       "", 1},
      {"ShaderQuality", false, 2, 3,
       "Шейдеры",
       "Выберите качество эффектов, реализуемых с использованием шейдеров",
       "", 1},
      {"WaterQuality", false, 3, 1,
       "Отражения в воде",
       "Выберите качество отражений в воде",
       "", 1},
      {"ShadowQuality", false, 3, 2,
       "Прорисовка теней",
       "Выберите качество теней",
       "", 1},
      {"ColorCorrectionT", false, 3, 3,
       "Коррекция цвета",
       "Выберите включать или нет коррекцию цвета",
       "", 1},
      {"AntiAliasing", false, 4, 1,
       "Сглаживание",
       "Выберите режим и качество сглаживания текстур (чем выше, тем мощнее нужна видеокарта)",
       "", 0},
      {"Filtering", false, 4, 2,
       "Фильтрация",
       "Выберите качество и тип фильтрации текстур",
       "", 1},
      {"VSync", false, 4, 3,
       "Вертик. синхронизация",
       "Выберите включать или нет вертикальную сихронизацию (ограничитель кадров)",
       "", 0},
      {"MotionBlur", false, 5, 1,
       "Размытие движения",
       "Выберите включать или нет эффект Motion Blur",
       "", 0},
      {"DxMode", false, 5, 2,
       "Режим DirectX",
       "Выберите режим DirectX (чем выше значение, тем более производительная видеокарта Вам потребуется)",
       "", 3},
      {"HDR", false, 5, 3,
       "HDR",
       "Выберите качество эффектов High Dynamic Range, либо отключите их",
       "", 2},
  };
  return cells;
}

// The row and column are 1-based and index the arrays unchecked, so they must lie in 1..5 and
// 1..3. For example, ScreenType (row 1, column 3) gets {310, 13, 0, 0}, while Res_Hor (row 1,
// column 1) is moved left to {3, 13, 0, 0}.
ui::Rect labelBounds(const GridCell& cell) {
  int left = cell.control == "Res_Hor" ? kResHorLabelLeft : kColumnLeft[cell.column - 1];
  return {left, kLabelTop[cell.row - 1], kLabelAutoSize, kLabelAutoSize};
}

// The width depends only on textField. Res_Hor gives {8, 32, 118, 21}; ModelQuality (row 2, column
// 1) gives {8, 88, 145, 21}.
ui::Rect controlBounds(const GridCell& cell) {
  return {kColumnLeft[cell.column - 1], kControlTop[cell.row - 1],
          cell.textField ? kFieldWidth : kListWidth, kControlHeight};
}

// Only the entries marked true are tab stops: the "?" buttons and the launch-options label are
// skipped. LaunchOptionsBtn has neither a hint nor a tooltip. LaunchOptions spans 139 + 289 = 428,
// and its button starts 6 pixels later, at 434.
const std::vector<ExtraControl>& extraControls() {
  // name, kind, left/top/width/height, caption, hint, in the tab order, tooltip
  static const std::vector<ExtraControl> extras = {
      {"Res_HorBtn", ExtraKind::Button, {132, 32, 21, 21},
       "?",
       "Нажмите для получения справки", false, true},
      {"Res_VertBtn", ExtraKind::Button, {283, 32, 21, 21},
       "?",
       "Нажмите для получения справки", false, true},
      {"LLaunchOptions", ExtraKind::Label, {8, 286, 0, 0},  // sized to its caption
       "Параметры запуска TF2:",
       "", false, false},
      {"LaunchOptions", ExtraKind::TextField, {139, 283, 289, 21},
       "",
       "Эта строка предназначена лишь для опытных пользователей. Если Вы не знаете для чего она нужна - не вводите здесь ничего.", true, true},
      {"LaunchOptionsBtn", ExtraKind::Button, {434, 283, 21, 21},
       "?",
       "", false, false},
      {"Maximum_Graphics", ExtraKind::Button, {20, 312, 208, 25},
       "Максимум графики",
       "Уставить все графические настройки на рекомендуемый максимум (требуется мощный компьютер)", true, true},
      {"Maximum_Performance", ExtraKind::Button, {242, 312, 201, 25},
       "Максимальная производительность",
       "Установить все настройки графики на рекомендуемый минимум (для слабых компьютеров)", true, true},
      {"SaveApply", ExtraKind::Button, {174, 345, 118, 25},
       "Сохранить",
       "Сохранить все графические настройки", true, true},
  };
  return extras;
}

}  // namespace kestrel::graphics
