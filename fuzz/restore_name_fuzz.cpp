// The restore name of a config backup: the text from the last dot on is taken out where it first
// occurs, and a config name with its stamp added gives the config name back.
#include <string>

#include "fuzz/fuzz_support.h"
#include "kestrel/backups/config_backup.h"

using kestrel::backups::RestoredConfigName;

namespace {

std::string reference(const std::string& name) {
  std::size_t dot = std::string::npos;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '.') dot = i;
  }
  if (dot == std::string::npos) return name;
  const std::string extension = name.substr(dot);
  for (std::size_t at = 0;; ++at) {
    if (name.compare(at, extension.size(), extension) == 0)
      return name.substr(0, at) + name.substr(at + extension.size());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const std::string config = input.text();
  const std::string backup = input.remainder();
  FUZZ_REQUIRE(RestoredConfigName(backup) == reference(backup));

  // A stamp is digits only; the config name comes back whenever it does not itself hold the
  // dot and stamp.
  std::string stamp;
  for (char c : backup) stamp += static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
  if (stamp.empty()) stamp = "532010973";
  if (config.find("." + stamp) == std::string::npos)
    FUZZ_REQUIRE(RestoredConfigName(config + "." + stamp) == config);
  return 0;
}
