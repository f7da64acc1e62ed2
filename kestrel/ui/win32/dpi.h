#pragma once
// The display's scale. Every position, size and font of the layout is designed at 96 dots per
// inch; on its way to a window it is multiplied by the window's DPI over 96, and what a window
// reports comes back divided, so the model keeps the designed numbers at every scale.
#include <windows.h>

#include "kestrel/ui/form.h"
#include "kestrel/ui/geometry.h"

namespace kestrel::ui::win32 {

constexpr int kDesignDpi = 96;

// The DPI of the screen as this process sees it (96 for a program the system scales itself).
int systemDpi();
// The DPI of the monitor a window is on, where the system tells it per window; else the
// screen's.
int windowDpi(HWND window);

inline int toDevice(int designed, int dpi) { return MulDiv(designed, dpi, kDesignDpi); }
inline int toDesigned(int device, int dpi) { return MulDiv(device, kDesignDpi, dpi); }
// The smallest designed length that covers `device` pixels.
inline int toDesignedCeil(int device, int dpi) {
  return (device * kDesignDpi + dpi - 1) / dpi;
}
// Edges are scaled, not the width: controls that touch at 96 DPI still touch.
inline Rect toDevice(const Rect& r, int dpi) {
  int left = toDevice(r.left, dpi), top = toDevice(r.top, dpi);
  return Rect{left, top, toDevice(r.left + r.width, dpi) - left,
              toDevice(r.top + r.height, dpi) - top};
}
// A font's character height at `dpi`, rounded down: text never outgrows the layout scaled
// around it. Rounding up gave Tahoma 14 pixels at 125 %, a size it has no drawn-in bitmaps for
// and is drawn wider there than the text measures it, so captions lost their last letters.
inline int fontHeightAt(int designedPx, int dpi) { return designedPx * dpi / kDesignDpi; }
inline Size toDevice(Size s, int dpi) { return Size{toDevice(s.width, dpi), toDevice(s.height, dpi)}; }
inline Size toDesigned(Size s, int dpi) {
  return Size{toDesigned(s.width, dpi), toDesigned(s.height, dpi)};
}

}  // namespace kestrel::ui::win32
