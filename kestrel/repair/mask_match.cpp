#include "kestrel/repair/mask_match.h"

#include <cstddef>

namespace kestrel::repair {
namespace {

char foldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool MatchesMask(std::string_view name, std::string_view mask) {
  // Greedy with one point of return: the last star takes one more character whenever the
  // rest fails, which is enough because a later star can only widen what an earlier one took.
  std::size_t n = 0, m = 0;
  std::size_t starAt = std::string_view::npos, resumeAt = 0;
  while (n < name.size()) {
    if (m < mask.size() && mask[m] == '*') {
      starAt = m++;
      resumeAt = n;
    } else if (m < mask.size() && foldAscii(mask[m]) == foldAscii(name[n])) {
      ++m;
      ++n;
    } else if (starAt != std::string_view::npos) {
      m = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

}  // namespace kestrel::repair
