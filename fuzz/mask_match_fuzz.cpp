// The mask matcher against a plain reference: a table of which start of the name matches which
// start of the mask, filled in mask order. The first byte of the input is the mask's length.
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "kestrel/repair/mask_match.h"

using kestrel::repair::MatchesMask;

namespace {

char fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool reference(const std::string& name, const std::string& mask) {
  // matches[j]: the first j characters of the name match the mask read so far.
  std::vector<bool> matches(name.size() + 1, false);
  matches[0] = true;
  for (char m : mask) {
    std::vector<bool> next(name.size() + 1, false);
    for (std::size_t j = 0; j <= name.size(); ++j) {
      if (m == '*') {
        next[j] = matches[j] || (j > 0 && next[j - 1]);
      } else {
        next[j] = j > 0 && matches[j - 1] && fold(name[j - 1]) == fold(m);
      }
    }
    matches.swap(next);
  }
  return matches[name.size()];
}

std::string swapCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const std::string mask = input.text();
  const std::string name = input.remainder();
  const bool matched = MatchesMask(name, mask);
  FUZZ_REQUIRE(matched == reference(name, mask));
  FUZZ_REQUIRE(MatchesMask(swapCase(name), mask) == matched);
  FUZZ_REQUIRE(MatchesMask(name, "*"));
  FUZZ_REQUIRE(MatchesMask(name, "*" + mask) || !matched);
  return 0;
}
