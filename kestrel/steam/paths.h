#pragma once
// How the game's folders are composed from a Steam folder and an account: plain concatenation,
// nothing normalised.
#include <string>

namespace kestrel::steam {

// "<steamFolder>steamapps\<account>\team fortress 2\tf\"
inline std::string GameFolder(const std::string& steamFolder, const std::string& account) {
  return steamFolder + "steamapps\\" + account + "\\team fortress 2\\tf\\";
}

// The game folder followed by "cfg\".
inline std::string GameConfigFolder(const std::string& steamFolder, const std::string& account) {
  return GameFolder(steamFolder, account) + "cfg\\";
}

}  // namespace kestrel::steam
