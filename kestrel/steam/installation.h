#pragma once
// The two layouts a Steam folder can have, and what today's one keeps in its files:
// - before 2013: a game folder per account under steamapps\<login>\team fortress 2\;
// - today: the accounts in config\loginusers.vdf, the game in one library among those of
//   libraryfolders.vdf, found through its steamapps\appmanifest_440.acf.
// Steam's files are read through the key-value reader; a damaged one throws its ParseError
// (naming the file and the line), an unreadable one the platform's FileError.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kestrel/platform/files.h"

namespace kestrel::steam {

// Today's layout: the Steam folder holds config\loginusers.vdf. Everything else - also
// "NOTINSTALLED" and the empty folder of a bare "-path" - is the layout of before 2013, on which
// paths are composed as always and name nothing when there is no such installation.
bool IsTodaysLayout(platform::FileSystem& files, const std::string& steamFolder);

struct LoginUser {
  std::string login;    // "AccountName"
  std::string persona;  // "PersonaName", may be empty
  // The block's key as written: the account's SteamID64.
  std::string steamId64;
  // The SteamID64 less 76561197960265728: the name of the account's userdata folder. Nothing
  // when the key is no SteamID64 of an individual account of the public universe.
  std::optional<std::uint32_t> accountId;
};

// The accounts of config\loginusers.vdf in file order; blocks without an "AccountName" are
// left out. Empty when the file is missing.
std::vector<LoginUser> ReadLoginUsers(platform::FileSystem& files, const std::string& steamFolder);

struct Library {
  std::string path;  // ends in a backslash
  // The library's "apps" block in libraryfolders.vdf lists the game (440): the library Steam
  // counts the game in, which wins over a leftover manifest in another one.
  bool countsTheGame = false;
  bool operator==(const Library&) const = default;
};

// The libraries that may hold the game: the Steam folder itself, then those of
// config\libraryfolders.vdf (the master copy), then those that only steamapps\libraryfolders.vdf
// names. Both formats of the file: numbered blocks with a "path" (since mid-2021) and numbered
// strings (before). A library is named once, whatever its letter case or slashes; the first
// file to name it says whether it counts the game. Only folders on a drive or a share: a
// relative path would be taken from the working folder, so it is left out.
std::vector<Library> SteamLibraries(platform::FileSystem& files, const std::string& steamFolder);

// The folders of SteamLibraries, in the same order.
std::vector<std::string> LibraryFolders(platform::FileSystem& files, const std::string& steamFolder);

}  // namespace kestrel::steam
