#pragma once
#include <string>
#include <vector>

#include "kestrel/platform/files.h"

namespace kestrel::steam {

// The account folder names under "<steamFolder>steamapps\", in listing order (not sorted):
// plain folders only (attributes exactly "directory") and none of Steam's own folders.
// Empty when the listing cannot be started.
std::vector<std::string> ListAccountFolders(platform::FileSystem& files,
                                            const std::string& steamFolder);

}  // namespace kestrel::steam
