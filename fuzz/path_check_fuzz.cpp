// The path check: a path passes exactly when every byte is ASCII, wherever the other bytes sit.
#include "fuzz/fuzz_support.h"
#include "kestrel/steam/path_check.h"

using kestrel::steam::CheckSteamPathChars;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path(reinterpret_cast<const char*>(data), size);
  bool ascii = true;
  for (unsigned char c : path) ascii = ascii && c < 0x80;
  FUZZ_REQUIRE(CheckSteamPathChars(path) == ascii);
  // A Steam folder below it inherits the verdict: "\steamapps" adds only ASCII.
  FUZZ_REQUIRE(CheckSteamPathChars(path + "\\steamapps\\common") == ascii);
  return 0;
}
