// A config file's bytes as the editor's text and back: any file comes back byte for byte from
// the encoding it was read in, its text is always UTF-8, and "valid UTF-8" agrees with a plain
// reading of the standard's table of well-formed byte sequences.
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "kestrel/configeditor/config_text.h"
#include "kestrel/platform/text_lines.h"
#include "kestrel/ui/utf8.h"

using namespace kestrel::configeditor;

namespace {

// The Unicode standard's table 3-7: for each first byte, the ranges of the bytes that follow.
bool wellFormedReference(const std::string& s) {
  auto in = [](unsigned char b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; };
  for (std::size_t i = 0; i < s.size();) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const std::size_t left = s.size() - i;
    if (b(0) <= 0x7F) {
      i += 1;
    } else if (in(b(0), 0xC2, 0xDF)) {
      if (left < 2 || !in(b(1), 0x80, 0xBF)) return false;
      i += 2;
    } else if (in(b(0), 0xE0, 0xEF)) {
      const unsigned lo = b(0) == 0xE0 ? 0xA0 : 0x80, hi = b(0) == 0xED ? 0x9F : 0xBF;
      if (left < 3 || !in(b(1), lo, hi) || !in(b(2), 0x80, 0xBF)) return false;
      i += 3;
    } else if (in(b(0), 0xF0, 0xF4)) {
      const unsigned lo = b(0) == 0xF0 ? 0x90 : 0x80, hi = b(0) == 0xF4 ? 0x8F : 0xBF;
      if (left < 4 || !in(b(1), lo, hi) || !in(b(2), 0x80, 0xBF) || !in(b(3), 0x80, 0xBF))
        return false;
      i += 4;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  FUZZ_REQUIRE(kestrel::ui::utf8::isValid(file) == wellFormedReference(file));

  const std::vector<std::string> lines = kestrel::platform::splitLines(file);
  const ConfigText text = DecodeConfigLines(lines);
  bool valid = true;
  for (std::size_t i = 0; i < text.lines.size(); ++i) {
    FUZZ_REQUIRE(kestrel::ui::utf8::isValid(text.lines[i]));
    valid = valid && wellFormedReference(
                         i == 0 && text.encoding.byteOrderMark ? lines[0].substr(3) : lines[i]);
  }
  FUZZ_REQUIRE((text.encoding.text == TextEncoding::Utf8) == valid);
  FUZZ_REQUIRE(text.encoding.byteOrderMark ==
               (!lines.empty() && lines[0].starts_with("\xEF\xBB\xBF")));
  const auto back = EncodeConfigLines(text.lines, text.encoding);
  FUZZ_REQUIRE(back.has_value());
  FUZZ_REQUIRE(*back == lines);
  return 0;
}
