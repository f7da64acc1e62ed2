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
  // Appended to the account's own game folder of the layout of before 2013
  // ("<registry Steam folder>steamapps\<account>\team fortress 2\tf\"): a folder and a file
  // mask.
  std::string_view gameSubPath;
  // Appended to today's shared game folder: where today's game keeps the same kind of files.
  // A folder "*" stands for every sub-folder of that level.
  std::vector<std::string_view> todaySubPaths;
  std::string_view confirmation;
  std::string_view success;
};

const std::vector<CacheCategory>& cacheCategories();

}  // namespace kestrel::repair
