/*
 * Publishes a control's text and background colours as window properties, or removes them.
 */
#include "kestrel/ui/win32/window_colors.h"

#include "kestrel/ui/win32/gdi_cache.h"

namespace kestrel::ui::win32 {
namespace {

constexpr UINT_PTR kColorSet = 0x01000000;

void publish(HWND hwnd, const wchar_t* property, const std::optional<Rgb>& color) {
  if (color)
    SetPropW(hwnd, property, reinterpret_cast<HANDLE>(kColorSet | colorRef(*color)));
  else
    RemovePropW(hwnd, property);
}

}  // namespace

// Calling again after a colour changes replaces the value, and a colour that has become unset
// loses its property.
void publishColors(HWND hwnd, const Control& control) {
  publish(hwnd, L"TextColor", control.textColor());
  publish(hwnd, L"Background", control.background());
}

// Removes both properties whatever the control holds, for a window about to go.
void clearColors(HWND hwnd) {
  RemovePropW(hwnd, L"TextColor");
  RemovePropW(hwnd, L"Background");
}

}  // namespace kestrel::ui::win32
