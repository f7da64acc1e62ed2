#pragma once
// Which names from outside (a login, a manifest's "installdir", a library's "path") may be put
// into a path: a path composed on them must name the folder meant and no other.
#include <string_view>

namespace kestrel::steam {

// One folder name and nothing more: not empty, none of \ / : * ? " < > | or a control
// character, no "..", and no blank or dot at its end (Windows drops those, so "common." names
// "common").
bool IsPlainFolderName(std::string_view name);

// A folder under steamapps\ that today's Steam keeps for itself ("common", "sourcemods",
// "downloading"...), in any letter case, as Windows compares names.
bool IsSteamsOwnFolder(std::string_view name);

// A login whose old-layout folder steamapps\<login>\ may be the account's own: a plain folder
// name that is none of Steam's own folders.
bool CanNameAccountFolder(std::string_view login);

}  // namespace kestrel::steam
