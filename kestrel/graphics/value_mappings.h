#pragma once
// How the tab's controls stand for the stored settings, in both directions: which stored
// values select a list item at load, and which values the item is saved as.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kestrel::graphics {

// A resolution field shows one setting as decimal text and saves it after a range check.
struct ResolutionMapping {
  std::string_view control;
  std::string_view setting;
  std::int32_t min, max;  // both included
  std::string_view refused;  // the error shown when the text is out of range
};

// One value written for an item, by name.
struct SavedValue {
  std::string_view setting;
  std::int32_t value;
};

// One item of a list. Its index in the list is its position in ListMapping::rows.
struct MappingRow {
  std::string_view item;
  // Selected when the first setting holds one of these values and, if whenSecond is set,
  // the second setting holds that value. The second setting is read only for such rows.
  std::vector<std::int32_t> whenFirst;
  std::optional<std::int32_t> whenSecond;
  // Saved as: the settings written for the item, in the order of writing.
  std::vector<SavedValue> savedAs;
};

struct ListMapping {
  std::string_view control;
  std::string_view first;
  std::string_view second;  // empty when no row needs a second value
  std::vector<MappingRow> rows;
};

// The two resolution fields, width first: the order of load and save.
const std::vector<ResolutionMapping>& resolutionMappings();
// The thirteen lists in the order of load and save.
const std::vector<ListMapping>& listMappings();

// The rows a first value may select: none (the value is unknown), one that needs no second
// value, or several that are told apart by the second value.
std::vector<const MappingRow*> rowsForFirst(const ListMapping& mapping, std::int32_t first);

}  // namespace kestrel::graphics
