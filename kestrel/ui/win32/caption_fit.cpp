#include "kestrel/ui/win32/caption_fit.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <string>

#include "kestrel/platform/win32/wide.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/form.h"
#include "kestrel/ui/win32/dpi.h"
#include "kestrel/ui/win32/gdi_cache.h"

namespace kestrel::ui::win32 {
namespace {

// The least room a label sized to its caption leaves before the next control on its row.
constexpr int kLabelGap = 3;

HDC measuringDc() {
  static HDC dc = CreateCompatibleDC(nullptr);
  return dc;
}

// The caption's size in the control's font at `dpi`: one line, or wrapped at `wrapWidth`.
SIZE captionSize(const Control& control, int dpi, int wrapWidth = 0) {
  HGDIOBJ old = SelectObject(measuringDc(), fontFor(control.font(), dpi));
  std::wstring text = kestrel::win32::widen(control.text());
  RECT rc{0, 0, wrapWidth, 0};
  DrawTextW(measuringDc(), text.empty() ? L" " : text.c_str(), -1, &rc,
            DT_CALCRECT | DT_NOPREFIX | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
  SelectObject(measuringDc(), old);
  return SIZE{rc.right, rc.bottom};
}

// Where a check box's caption starts: after the box and half a digit's width, as the button
// control draws it.
int checkBoxTextLeft(const Control& control, int dpi) {
  HGDIOBJ old = SelectObject(measuringDc(), fontFor(control.font(), dpi));
  SIZE zero{};
  GetTextExtentPoint32W(measuringDc(), L"0", 1, &zero);
  SelectObject(measuringDc(), old);
  return MulDiv(12, dpi, kDesignDpi) + 1 + zero.cx / 2;
}

bool sizedToCaption(const Control& c) { return c.bounds().width <= 0 || c.bounds().height <= 0; }

// The size in pixels the control needs for its caption, or {0, 0} when its designed size
// decides (no caption, or a kind without one).
SIZE neededSize(const Control& control, int dpi, const Rect& device) {
  if (control.text().empty()) return {};
  switch (control.kind()) {
    case ControlKind::Label: {
      if (sizedToCaption(control)) return {};
      bool wraps = static_cast<const Label&>(control).wordWrap();
      SIZE text = captionSize(control, dpi, wraps ? device.width : 0);
      return wraps ? SIZE{0, text.cy} : text;
    }
    case ControlKind::CheckBox: {
      SIZE text = captionSize(control, dpi);
      // One pixel more on the right for the focus rectangle around the caption.
      return SIZE{checkBoxTextLeft(control, dpi) + text.cx + 1, text.cy};
    }
    case ControlKind::Button: {
      SIZE text = captionSize(control, dpi);
      // The raised edge and the focus rectangle on each side.
      return SIZE{text.cx + 2 * toDevice(4, dpi), text.cy + 2 * toDevice(2, dpi)};
    }
    case ControlKind::GroupBox: {
      SIZE text = captionSize(control, dpi);
      return SIZE{text.cx + 2 * toDevice(8, dpi), 0};  // the caption sits in the top edge
    }
    default:
      return {};
  }
}

bool overlapsRows(const Rect& a, const Rect& b) {
  return a.top < b.top + b.height && b.top < a.top + a.height;
}
bool overlapsColumns(const Rect& a, const Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width;
}

// Moves every sibling of `control` that starts at or right of `from` on its row by `dx`.
void shiftBeside(Control& control, const Rect& row, int from, int dx) {
  if (dx <= 0 || !control.parent()) return;
  for (auto& sibling : control.parent()->children()) {
    if (sibling.get() == &control) continue;
    Rect b = sibling->bounds();
    Rect band = b;
    if (band.height <= 0) band.height = 1;
    if (b.left >= from && overlapsRows(band, row)) {
      b.left += dx;
      sibling->setBounds(b);
    }
  }
}

// Moves every sibling of `control` that starts at or below `from` under it by `dy`.
void shiftBelow(Control& control, const Rect& column, int from, int dy) {
  if (dy <= 0 || !control.parent()) return;
  for (auto& sibling : control.parent()->children()) {
    if (sibling.get() == &control) continue;
    Rect b = sibling->bounds();
    Rect band = b;
    if (band.width <= 0) band.width = 1;
    if (b.top >= from && overlapsColumns(band, column)) {
      b.top += dy;
      sibling->setBounds(b);
    }
  }
}

// The nearest sibling's left edge on the label's row, right of the label's start.
int nearestBeside(const Control& label) {
  int nearest = INT_MAX;
  if (!label.parent()) return nearest;
  Rect row = label.bounds();
  row.height = std::max(row.height, 1);
  for (auto& sibling : label.parent()->children()) {
    if (sibling.get() == &label || !sibling->visible()) continue;
    Rect b = sibling->bounds();
    Rect band = b;
    band.height = std::max(band.height, 1);
    if (b.left > label.bounds().left && overlapsRows(band, row)) nearest = std::min(nearest, b.left);
  }
  return nearest;
}

}  // namespace

void makeRoomBeside(Control& label, int right) {
  int nearest = nearestBeside(label);
  if (nearest == INT_MAX || right + kLabelGap <= nearest) return;
  Rect row = label.bounds();
  row.height = std::max(row.height, 1);
  shiftBeside(label, row, nearest, right + kLabelGap - nearest);
}

namespace {
int lowestBottom(const Control& container) {
  int lowest = 0;
  for (auto& child : container.children())
    if (child->kind() != ControlKind::MainMenu && child->kind() != ControlKind::StatusBar)
      lowest = std::max(lowest, child->bounds().top + child->bounds().height);
  return lowest;
}
}  // namespace

void fitCaptions(Control& container, int dpi) {
  // A form or group box keeps its margin below its lowest control: what moved down takes the
  // container along (and, for a group box, what stands below it).
  const int lowestBefore = lowestBottom(container);
  struct GrowContainer {
    Control& container;
    int before;
    ~GrowContainer() {
      int grown = lowestBottom(container) - before;
      if (grown <= 0) return;
      if (container.kind() == ControlKind::Form) {
        auto& form = static_cast<Form&>(container);
        form.setClientSize({form.clientSize().width, form.clientSize().height + grown});
      } else if (container.kind() == ControlKind::GroupBox) {
        Rect b = container.bounds();
        container.setBounds({b.left, b.top, b.width, b.height + grown});
        shiftBelow(container, container.bounds(), b.top + b.height, grown);
      }
    }
  } growContainer{container, lowestBefore};
  for (auto& child : container.children()) {
    Control& c = *child;
    if (c.kind() == ControlKind::Label && sizedToCaption(c) && !c.text().empty()) {
      // The label takes its caption's size by itself; its neighbours must leave it the room.
      Rect b = c.bounds();
      Rect device = toDevice(b, dpi);
      int width = b.width > 0 ? b.width
                              : toDesignedCeil(device.left + captionSize(c, dpi).cx, dpi) - b.left;
      int height = b.height > 0 ? b.height
                                : toDesignedCeil(device.top + captionSize(c, dpi).cy, dpi) - b.top;
      Rect row{b.left, b.top, width, height};
      int nearest = nearestBeside(c);
      if (nearest != INT_MAX && b.left + width + kLabelGap > nearest)
        shiftBeside(c, row, nearest, b.left + width + kLabelGap - nearest);
      continue;
    }
    Rect designed = c.bounds();
    Rect device = toDevice(designed, dpi);
    SIZE need = neededSize(c, dpi, device);
    Rect fitted = designed;
    if (need.cx > device.width)
      fitted.width = toDesignedCeil(device.left + need.cx, dpi) - designed.left;
    if (need.cy > device.height)
      fitted.height = toDesignedCeil(device.top + need.cy, dpi) - designed.top;
    if (fitted == designed) continue;
    c.setBounds(fitted);
    // What stands beside or below keeps its distance.
    shiftBeside(c, designed, designed.left + designed.width, fitted.width - designed.width);
    shiftBelow(c, fitted, designed.top + designed.height, fitted.height - designed.height);
  }
}

}  // namespace kestrel::ui::win32
