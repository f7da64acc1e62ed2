#pragma once
// Where today's Steam keeps the game's launch options: per account, in
// <Steam folder>userdata\<account id>\config\localconfig.vdf, under UserLocalConfigStore >
// Software > Valve > Steam > apps > 440 > LaunchOptions (keys in any letter case). Steam reads
// the file when it starts and writes it back when it exits, so it is written only while Steam
// is closed.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kestrel/platform/files.h"

namespace kestrel::steam {

// An account of loginusers.vdf whose block is keyed by no SteamID64 of an individual account
// (another universe or type, or no number): where its userdata folder is cannot be known.
class AccountIdError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The account's localconfig.vdf: on today's layout, for an account of loginusers.vdf (its
// login matched in any letter case). Nothing otherwise: the launch options then live in the
// registry alone. The file itself need not exist. Throws AccountIdError, naming the account,
// for an account of loginusers.vdf without an individual SteamID64.
std::optional<std::string> LocalConfigPath(platform::FileSystem& files,
                                           const std::string& steamFolder,
                                           const std::string& account);

// The launch options stored in the file; empty when the file or the value is missing. A
// damaged file throws keyvalues::ParseError naming it and the line.
std::string ReadAccountLaunchOptions(platform::FileSystem& files, const std::string& localConfig);

// The file's bytes (`current`, empty for a missing file) with the launch options set to
// `options`: every other byte stays as it was, missing blocks are added. Throws
// keyvalues::ParseError for a damaged file.
std::string WithAccountLaunchOptions(std::string current, const std::string& localConfig,
                                     std::string_view options);

}  // namespace kestrel::steam
