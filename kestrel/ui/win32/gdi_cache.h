#pragma once
// Fonts and brushes live as long as the program: a handful of them serve every window.
#include <windows.h>

#include "kestrel/ui/geometry.h"

namespace kestrel::ui::win32 {

// Tahoma at the pixel height and weight of the model's font, the height designed at 96 DPI
// and scaled to `dpi`.
HFONT fontFor(const Font& font, int dpi);
HBRUSH brushFor(Rgb color);
inline COLORREF colorRef(Rgb color) { return RGB(color.r, color.g, color.b); }

}  // namespace kestrel::ui::win32
