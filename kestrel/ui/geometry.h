/*
 * Plain value types for layout and painting: a rectangle by left, top, width and height, an 8-bit
 * RGB colour with a few named constants, and a font given by pixel height and boldness, each
 * compared member by member.
 */
#pragma once
#include <cstdint>

namespace kestrel::ui {

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

namespace colors {
constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Green{0, 128, 0};
constexpr Rgb Lime{0, 255, 0};
constexpr Rgb Cream{255, 251, 240};
}  // namespace colors

struct Font {
  int heightPx = 11;  // Tahoma 8 pt
  bool bold = false;
  bool operator==(const Font&) const = default;
};

}  // namespace kestrel::ui
