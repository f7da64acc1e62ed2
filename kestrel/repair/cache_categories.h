#pragma once
// The categories of the group "Удалить:", one button each, from top to bottom: the order they
// stand in, are created in and are tabbed through.
#include <string_view>
#include <vector>

namespace kestrel::repair {

struct CacheCategory {
  std::string_view button;
  std::string_view caption;
  std::string_view hint;
  int top;  // within the group box
  // Appended to "<registry Steam folder>steamapps\<account>": a folder and a file mask.
  std::string_view pathLiteral;
  std::string_view confirmation;
  std::string_view success;
};

const std::vector<CacheCategory>& cacheCategories();

}  // namespace kestrel::repair
