/*
 * Passes a path only when no byte of it lies above the ASCII range.
 */
#include "kestrel/steam/path_check.h"

namespace kestrel::steam {

bool CheckSteamPathChars(std::string_view path) {
  for (char c : path) {
    if (static_cast<unsigned char>(c) > 0x7F) return false;
  }
  return true;
}

}  // namespace kestrel::steam
