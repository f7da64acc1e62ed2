#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/platform/files.h"

namespace kestrel::repair {

// What stayed of the files a deletion was asked for, and why, for what the user is told to do.
struct Leftovers {
  std::size_t count = 0;      // matching files still there
  std::size_t readOnly = 0;   // of them, those their read-only attribute kept
  bool accessDenied = false;  // the user's rights kept one of them
  explicit operator bool() const { return count != 0; }
};

// Deletes every file directly in a folder whose name matches a mask: `path` is the folder
// (ending in a backslash or a drive's colon) followed by the mask, e.g. "C:\tf\maps\*.bsp";
// an empty mask is "*.*". Hidden and system files go too; read-only files, files in use and
// sub-folders stay. The folder is listed whole before the first file is deleted. Returns the
// matching files still there afterwards: none when everything asked for is gone, also when the
// folder is missing or holds no matching file. A folder that is there but cannot
// be listed is no empty one: the listing's FileError (with the system's text) goes to the
// caller, and nothing is deleted.
// Names in `keep` (compared as Windows compares names) stay and do not count as left.
Leftovers DeleteFilesByMask(platform::FileSystem& files, std::string_view path,
                            const std::vector<std::string>& keep = {});

}  // namespace kestrel::repair
