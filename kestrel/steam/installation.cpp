/*
 * Reads what today's Steam layout keeps: loginusers.vdf becomes LoginUser records, and both copies
 * of libraryfolders.vdf become one ordered library list. readIfThere gives nothing for a missing
 * file but parses a present one, so a damaged or unreadable file still throws. SteamLibraries
 * gathers candidates through addLibrary, which normalises, filters and merges them; LibraryFolders
 * keeps only their paths.
 */
#include "kestrel/steam/installation.h"

#include <algorithm>
#include <charconv>

#include "kestrel/keyvalues/key_values.h"
#include "kestrel/steam/ascii.h"
#include "kestrel/steam/install_path.h"

namespace kestrel::steam {
namespace {

// SteamID64 of the first individual account; ids above it count accounts.
constexpr std::uint64_t kFirstSteamId64 = 76561197960265728ULL;

std::optional<keyvalues::Document> readIfThere(platform::FileSystem& files, const std::string& path) {
  if (!files.fileExists(path)) return std::nullopt;
  return keyvalues::Document::parse(files.readAll(path), path);
}

// Only a whole decimal string counts: trailing bytes, overflow, an id at or below the base, or a
// difference above 32 bits give nothing. For example 76561197960265729 gives 1, while
// 76561197960265728 itself gives nothing.
std::optional<std::uint32_t> accountIdOf(const std::string& steamId64) {
  std::uint64_t id = 0;
  const char* end = steamId64.data() + steamId64.size();
  auto [stop, error] = std::from_chars(steamId64.data(), end, id);
  if (error != std::errc() || stop != end || id <= kFirstSteamId64 ||
      id - kFirstSteamId64 > 0xFFFFFFFFULL)
    return std::nullopt;
  return static_cast<std::uint32_t>(id - kFirstSteamId64);
}

bool allDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An empty path stays empty, so addLibrary can drop it; "D:/Games" becomes "D:\Games\".
std::string asFolder(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  if (!path.empty() && path.back() != '\\') path += '\\';
  return path;
}

// Where the game is named in a library's block: "apps" { "440" "<bytes>" }.
bool listsTheGame(const keyvalues::Node& entry) {
  if (!entry.isBlock) return false;
  for (const keyvalues::Node& child : entry.children) {
    // Only a block child keyed "apps" in any letter case is searched, and the game is matched by
    // its key alone, whatever its value.
    if (!child.isBlock || AsciiUpper(child.key) != "APPS") continue;
    for (const keyvalues::Node& app : child.children)
      if (app.key == "440") return true;
  }
  return false;
}

// A library of libraryfolders.vdf, or the Steam folder (named by no file yet).
struct Found {
  Library library;
  // Set for paths that came from libraryfolders.vdf; the Steam folder, added first unnamed, can
  // still take countsTheGame from the first file entry naming it.
  bool named = false;
};

void addLibrary(std::vector<Found>& libraries, std::string path, bool named,
                bool countsTheGame) {
  path = asFolder(std::move(path));
  if (path.empty() || !IsUsableSteamFolder(path)) return;
  const std::string upper = AsciiUpper(path);
  // Paths are compared upper-cased after asFolder, so "d:/games" and "D:\Games\" merge. Once an
  // entry is named, a later duplicate changes nothing, so the first file to name it decides
  // countsTheGame.
  for (Found& known : libraries) {
    if (AsciiUpper(known.library.path) != upper) continue;
    if (named && !known.named) {
      known.named = true;
      known.library.countsTheGame = countsTheGame;
    }
    return;
  }
  libraries.push_back({{std::move(path), countsTheGame}, named});
}

}  // namespace

bool IsTodaysLayout(platform::FileSystem& files, const std::string& steamFolder) {
  return files.fileExists(steamFolder + "config\\loginusers.vdf");
}

std::vector<LoginUser> ReadLoginUsers(platform::FileSystem& files, const std::string& steamFolder) {
  std::vector<LoginUser> users;
  const auto doc = readIfThere(files, steamFolder + "config\\loginusers.vdf");
  if (!doc) return users;
  const keyvalues::Node* root = doc->find({"users"});
  if (!root || !root->isBlock) return users;
  for (const keyvalues::Node& block : root->children) {
    if (!block.isBlock) continue;
    LoginUser user{block.string("AccountName"), block.string("PersonaName"), block.key,
                   accountIdOf(block.key)};
    if (!user.login.empty()) users.push_back(std::move(user));
  }
  return users;
}

std::vector<Library> SteamLibraries(platform::FileSystem& files, const std::string& steamFolder) {
  std::vector<Found> found;
  addLibrary(found, steamFolder, false, false);
  // The config copy is read first, so its entries come before, and win the merge over, those only
  // the steamapps copy names.
  for (const char* copy : {"config\\libraryfolders.vdf", "steamapps\\libraryfolders.vdf"}) {
    const auto doc = readIfThere(files, steamFolder + copy);
    if (!doc) continue;
    for (const keyvalues::Node& top : doc->root().children) {
      if (!top.isBlock) continue;
      for (const keyvalues::Node& entry : top.children) {
        if (!allDigits(entry.key)) continue;  // TimeNextStatsReport, ContentStatsID, ...
        // The older format stores the path as a string entry's value; such an entry is no block,
        // so listsTheGame gives false for it.
        addLibrary(found, entry.isBlock ? entry.string("path") : entry.value, true,
                   listsTheGame(entry));
      }
    }
  }
  std::vector<Library> libraries;
  for (Found& f : found) libraries.push_back(std::move(f.library));
  return libraries;
}

std::vector<std::string> LibraryFolders(platform::FileSystem& files, const std::string& steamFolder) {
  std::vector<std::string> folders;
  for (Library& library : SteamLibraries(files, steamFolder)) folders.push_back(std::move(library.path));
  return folders;
}

}  // namespace kestrel::steam
