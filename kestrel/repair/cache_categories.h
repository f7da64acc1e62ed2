#pragma once
// The categories of the group "Удалить:", one button each, in the order of their buttons.
#include <string_view>
#include <vector>

namespace kestrel::repair {

struct CacheCategory {
  std::string_view button;  // its button in the group's control table
  // Appended to the account's own game folder of the layout of before 2013
  // ("<registry Steam folder>steamapps\<account>\team fortress 2\tf\"): a folder and a file
  // mask.
  std::string_view gameSubPath;
  // Appended to today's shared game folder: where today's game keeps the same kind of files.
  // A folder "*" stands for every sub-folder of that level.
  std::vector<std::string_view> todaySubPaths;
  // On today's layout: a file beside the program naming files of the game's own that stay,
  // for a category whose folder holds them too; empty for none.
  std::string_view todayKeepList;
  std::string_view confirmation;
  std::string_view success;
};

const std::vector<CacheCategory>& cacheCategories();

}  // namespace kestrel::repair
