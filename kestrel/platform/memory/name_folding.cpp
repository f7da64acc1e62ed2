#include "kestrel/platform/memory/name_folding.h"

namespace kestrel::platform {

std::string foldName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    auto c = static_cast<unsigned char>(name[i]);
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c + 32);
      continue;
    }
    // Capital Cyrillic letters are U+0400..U+042F, two bytes beginning with 0xD0.
    if (c == 0xD0 && i + 1 < name.size()) {
      auto d = static_cast<unsigned char>(name[i + 1]);
      if (d >= 0x90 && d <= 0x9F) {  // А..П -> а..п
        out += static_cast<char>(0xD0);
        out += static_cast<char>(d + 0x20);
        ++i;
        continue;
      }
      if (d >= 0xA0 && d <= 0xAF) {  // Р..Я -> р..я
        out += static_cast<char>(0xD1);
        out += static_cast<char>(d - 0x20);
        ++i;
        continue;
      }
      if (d >= 0x80 && d <= 0x8F) {  // Ѐ..Џ (Ё among them) -> ѐ..џ
        out += static_cast<char>(0xD1);
        out += static_cast<char>(d + 0x10);
        ++i;
        continue;
      }
    }
    out += static_cast<char>(c);
  }
  return out;
}

bool sameName(std::string_view a, std::string_view b) { return foldName(a) == foldName(b); }

namespace {

bool globMatch(std::string_view name, std::string_view mask) {
  // Iterative matching with back-tracking to the last star.
  std::size_t n = 0, m = 0, starMask = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || mask[m] == name[n])) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (starMask != std::string_view::npos) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

}  // namespace

bool matchesMask(std::string_view name, std::string_view mask) {
  std::string folded = foldName(name);
  std::string foldedMask = foldName(mask);
  if (globMatch(folded, foldedMask)) return true;
  // A mask's closing ".*" may also match nothing: "*.*" takes every name, "src.*" takes "src".
  return foldedMask.size() >= 2 && foldedMask.compare(foldedMask.size() - 2, 2, ".*") == 0 &&
         globMatch(folded, std::string_view(foldedMask).substr(0, foldedMask.size() - 2));
}

}  // namespace kestrel::platform
