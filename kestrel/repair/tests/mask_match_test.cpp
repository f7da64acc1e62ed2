#include "kestrel/repair/mask_match.h"

#include <gtest/gtest.h>

namespace kestrel::repair {
namespace {

struct MaskCase {
  const char* name;
  const char* mask;
  bool matches;
};

// Names are UTF-8 here; "\xD0\x9A" is Cyrillic capital KA, "\xD0\xBA" its small letter.
constexpr MaskCase kCases[] = {
    // "." is an ordinary character: "*.*" wants a dot somewhere.
    {"config.cfg", "*.*", true},
    {"notes", "*.*", false},
    {".hidden", "*.*", true},
    {"trailing.", "*.*", true},
    {"a.b.c", "*.*", true},
    // ASCII letters fold; the whole name must match the whole mask.
    {"cp_a.bsp", "*.bsp", true},
    {"koth_x.BSP", "*.bsp", true},
    {"KOTH_X.bsp", "*.BSP", true},
    {"a.b.bsp", "*.bsp", true},
    {"x.bsp.bak", "*.bsp", false},
    {"bsp", "*.bsp", false},
    {".bsp", "*.bsp", true},
    {"koth_x.nav", "*.bsp", false},
    {"xbsp", "*.bsp", false},
    // Several stars, and stars that must give back what they took.
    {"cp_badlands.bsp", "cp_*lands*.bsp", true},
    {"cp_badlands.bsp", "cp*_*s.*", true},
    {"cp_badlands.nav", "cp_*lands*.bsp", false},
    {"aaab", "*a*b", true},
    {"abab", "*ab*ab", true},
    {"abab", "*ab*ab*ab", false},
    {"anything", "**", true},
    {"", "*", true},
    {"", "*.*", false},
    {"", "", true},
    {"a", "", false},
    // No other wildcards: "?" stands for itself.
    {"a", "?", false},
    {"?", "?", true},
    // Bytes beyond ASCII match only themselves: no folding of Cyrillic, no matching of a
    // single byte of a two-byte letter.
    {"\xD0\x9A.cfg", "\xD0\x9A.cfg", true},
    {"\xD0\x9A.cfg", "\xD0\xBA.cfg", false},
    {"\xD0\x9A\xD0\xBA.cfg", "*\xD0\xBA.CFG", true},
    {"\xC0.cfg", "\xE0.cfg", false},
};

class MaskMatch : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskMatch, FollowsTheRule) {
  const MaskCase& c = GetParam();
  EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << "name '" << c.name << "' mask '" << c.mask << "'";
}

INSTANTIATE_TEST_SUITE_P(Cases, MaskMatch, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace kestrel::repair
