#include "kestrel/graphics/game_settings.h"

namespace kestrel::graphics {

using platform::RegistryRoot;

std::int32_t ReadGameSetting(platform::Registry& registry, std::string_view name) {
  auto key = registry.openOrCreate(RegistryRoot::CurrentUser, kSettingsKey);
  if (!key || !key->valueExists(name)) return kMissingSetting;
  return key->readInteger(name);
}

void WriteGameSetting(platform::Registry& registry, std::string_view name, std::int32_t value) {
  auto key = registry.openOrCreate(RegistryRoot::CurrentUser, kSettingsKey);
  // A key we may not open is a write that did not happen; say so rather than go on silently.
  if (!key) throw platform::RegistryError::setFailed(name);
  key->writeInteger(name, value);
}

}  // namespace kestrel::graphics
