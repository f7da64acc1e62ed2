/*
 * Reads and writes the LaunchOptions string under the game's Steam key, opening or creating that
 * key on each call.
 */
#include "kestrel/graphics/launch_options.h"

namespace kestrel::graphics {

using platform::RegistryRoot;

std::string ReadLaunchOptions(platform::Registry& registry) {
  auto key = registry.openOrCreate(RegistryRoot::CurrentUser, kLaunchOptionsKey);
  if (!key) return {};
  return key->readString(kLaunchOptionsValue);
}

void WriteLaunchOptions(platform::Registry& registry, std::string_view text) {
  auto key = registry.openOrCreate(RegistryRoot::CurrentUser, kLaunchOptionsKey);
  // A key that cannot be opened is reported as a failed write rather than ignored.
  if (!key) throw platform::RegistryError::setFailed(kLaunchOptionsValue);
  key->writeString(kLaunchOptionsValue, text);
}

}  // namespace kestrel::graphics
