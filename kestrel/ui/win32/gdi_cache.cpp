/*
 * Keeps one GDI font per height, weight and DPI and one solid brush per colour in function-local
 * maps. Each handle is created on its first request and the same handle is handed back afterwards;
 * none is ever deleted, so callers must not delete them.
 */
#include "kestrel/ui/win32/gdi_cache.h"

#include <map>
#include <tuple>

#include "kestrel/ui/win32/dpi.h"

namespace kestrel::ui::win32 {

HFONT fontFor(const Font& font, int dpi) {
  // Only heightPx, bold and dpi form the key: two fonts alike in these share one handle.
  static std::map<std::tuple<int, bool, int>, HFONT> fonts;
  auto key = std::make_tuple(font.heightPx, font.bold, dpi);
  auto it = fonts.find(key);
  if (it != fonts.end()) return it->second;
  // A negative height asks for the character height, which is what a point size gives.
  HFONT created = CreateFontW(-fontHeightAt(font.heightPx, dpi), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE,
                              FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                              L"Tahoma");
  fonts.emplace(key, created);
  return created;
}

HBRUSH brushFor(Rgb color) {
  static std::map<COLORREF, HBRUSH> brushes;
  COLORREF ref = colorRef(color);
  auto it = brushes.find(ref);
  if (it != brushes.end()) return it->second;
  HBRUSH created = CreateSolidBrush(ref);
  brushes.emplace(ref, created);
  return created;
}

}  // namespace kestrel::ui::win32
