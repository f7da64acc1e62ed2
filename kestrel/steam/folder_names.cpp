/*
 * Checks names taken from outside before they go into a path. IsPlainFolderName refuses anything
 * that could reach another folder or be renamed by Windows. IsSteamsOwnFolder compares an
 * upper-cased copy with a fixed list, and CanNameAccountFolder needs the first to pass and the
 * second to fail.
 */
#include "kestrel/steam/folder_names.h"

#include <array>

#include "kestrel/steam/ascii.h"

namespace kestrel::steam {
namespace {
// Kept in upper case because IsSteamsOwnFolder upper-cases the name before comparing, so "Common"
// and "common" both match "COMMON".
constexpr std::array<std::string_view, 9> kSteamsOwnFolders = {
    "COMMON", "SOURCEMODS", "MEDIA", "DOWNLOADING", "SHADERCACHE",
    "TEMP",   "WORKSHOP",   "COMPATDATA", "MUSIC"};
}  // namespace

bool IsPlainFolderName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  if (name.back() == ' ' || name.back() == '.') return false;
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < 0x20) return false;
    if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) return false;
  }
  return true;
}

bool IsSteamsOwnFolder(std::string_view name) {
  const std::string upper = AsciiUpper(name);
  for (std::string_view own : kSteamsOwnFolders) {
    if (upper == own) return true;
  }
  return false;
}

bool CanNameAccountFolder(std::string_view login) {
  return IsPlainFolderName(login) && !IsSteamsOwnFolder(login);
}

}  // namespace kestrel::steam
