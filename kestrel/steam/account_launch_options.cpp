#include "kestrel/steam/account_launch_options.h"

#include "kestrel/keyvalues/key_values.h"
#include "kestrel/steam/ascii.h"
#include "kestrel/steam/installation.h"
#include "kestrel/steam/messages.h"

namespace kestrel::steam {
namespace {
// The key path of the value, as Steam spells it when it writes a new file.
constexpr std::string_view kLaunchOptionsPath[] = {
    "UserLocalConfigStore", "Software", "Valve", "Steam", "apps", "440", "LaunchOptions"};
}  // namespace

std::optional<std::string> LocalConfigPath(platform::FileSystem& files,
                                           const std::string& steamFolder,
                                           const std::string& account) {
  if (!IsTodaysLayout(files, steamFolder)) return std::nullopt;
  const std::string wanted = AsciiUpper(account);
  for (const LoginUser& user : ReadLoginUsers(files, steamFolder)) {
    if (AsciiUpper(user.login) != wanted) continue;
    if (!user.accountId) {
      throw AccountIdError(messages::AccountNumberUnknown(user.login));
    }
    return steamFolder + "userdata\\" + std::to_string(*user.accountId) +
           "\\config\\localconfig.vdf";
  }
  return std::nullopt;
}

std::string ReadAccountLaunchOptions(platform::FileSystem& files, const std::string& localConfig) {
  if (!files.fileExists(localConfig)) return {};
  // A large file (a few megabytes for a large library) is read for the one value only.
  return keyvalues::FindString(files.readAll(localConfig), localConfig, kLaunchOptionsPath)
      .value_or(std::string());
}

std::string WithAccountLaunchOptions(std::string current, const std::string& localConfig,
                                     std::string_view options) {
  return keyvalues::WithString(std::move(current), localConfig, kLaunchOptionsPath, options);
}

}  // namespace kestrel::steam
