#include "kestrel/steam/path_check.h"

#include "kestrel/steam/ascii.h"

namespace kestrel::steam {

bool CheckSteamPathChars(std::string_view path) {
  for (char c : AsciiUpper(path)) {
    const bool allowed = c == ' ' || c == ':' || c == '\\' || (c >= 'A' && c <= 'Z');
    if (!allowed) return false;
  }
  return true;
}

}  // namespace kestrel::steam
