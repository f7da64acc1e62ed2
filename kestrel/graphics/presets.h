#pragma once
// The two presets: one item per list, applied in table order. Neither touches the resolution
// fields or the launch options, and neither writes anything.
#include <optional>
#include <string_view>
#include <vector>

namespace kestrel::graphics {

struct PresetRow {
  std::string_view control;
  int maxGraphics;
  // Unset where the DirectX 8 question decides.
  std::optional<int> maxPerformance;
};

// The DirectX mode the performance preset's question chooses between.
inline constexpr int kDirectX8Item = 0;      // "DirectX 8.0", on Yes
inline constexpr int kDirectX9FullItem = 3;  // "DirectX 9.0c Full", on any other answer

const std::vector<PresetRow>& presetTable();

}  // namespace kestrel::graphics
