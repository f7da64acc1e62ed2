/*
 * Tests of the key-value reader and writer: Steam-shaped files are parsed and must come back byte
 * for byte, keys are found in any letter case, quoted tokens are unescaped, and damaged texts
 * raise ParseError with the file, line and reason. Changes go through Document::setString and
 * WithString, which must rewrite only a value's bytes or insert missing blocks laid out with tabs,
 * and must refuse a path that crosses the wrong kind of node. FindString is checked to read one
 * value while still reporting faults anywhere in the text.
 */
#include "kestrel/keyvalues/key_values.h"

#include <gtest/gtest.h>

#include <functional>

#include "kestrel/keyvalues/tests/steam_shaped_files.h"

namespace kestrel::keyvalues {
namespace {

using namespace testing;

// Every ParseError message carries this path, so the expected prefix in the malformed-text test
// must change with it.
constexpr const char* kSource = "C:\\Steam\\config\\test.vdf";

Document Parse(const std::string& text) { return Document::parse(text, kSource); }

// The text with its one occurrence of `from` put as `to`; fails the test when `from` is not
// there exactly once.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // A `from` that is missing or repeated fails the test, so each expected text names exactly one
  // place in the file.
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

struct SteamFile {
  const char* name;
  // A function rather than a string, so each file's text is built only when its test runs.
  std::function<std::string()> text;
};

class SteamShapedFile : public ::testing::TestWithParam<SteamFile> {};

// After the round trip, each string pair of the first top-level block is set to its own value.
// WithString leaves equal values alone and setString returns early, so the text must stay
// identical.
TEST_P(SteamShapedFile, ReadsAndComesBackByteForByte) {
  const std::string text = GetParam().text();
  Document doc = Parse(text);
  EXPECT_FALSE(doc.root().children.empty());
  EXPECT_EQ(doc.text(), text);
  // Setting a value to what it holds changes nothing either.
  const Node& first = doc.root().children.front();
  // Fatal, because the loop below reads the first pair's children.
  ASSERT_TRUE(first.isBlock);
  for (const Node& pair : first.children) {
    if (pair.isBlock) continue;
    doc.setString({first.key, pair.key}, pair.value);
  }
  EXPECT_EQ(doc.text(), text);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SteamShapedFile,
    ::testing::Values(SteamFile{"loginusers", [] { return kLoginUsers; }},
                      SteamFile{"libraryfoldersNew", [] { return kLibraryFoldersNew; }},
                      SteamFile{"libraryfoldersOld", [] { return kLibraryFoldersOld; }},
                      SteamFile{"appmanifest", [] { return kAppManifest440; }},
                      SteamFile{"localconfig", [] { return LocalConfig(20); }},
                      SteamFile{"byteOrderMark", [] { return "\xEF\xBB\xBF" + kAppManifest440; }},
                      SteamFile{"crlfAndComments",
                                [] {
                                  // Covers a leading comment, CRLF line ends, a bare key and
                                  // value, a trailing comment, an empty quoted value and a
                                  // [$WIN32] condition that skipCondition reads past.
                                  return std::string(
                                      "// written by hand\r\n\"Root\"\r\n{\r\n  key  value // "
                                      "note\r\n\t\"q\" \"\" [$WIN32]\r\n}\r\n");
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyValues, LooksUpKeysInAnyLetterCaseAndKeepsTheFilesSpelling) {
  Document doc = Parse(kLoginUsers);
  // Neither "USERS" nor any letter of the later keys needs to match the file's case.
  const Node* carol = doc.find({"USERS", "76561197960287930"});
  ASSERT_NE(carol, nullptr);
  EXPECT_EQ(carol->string("AccountName"), "carol");
  EXPECT_EQ(carol->child("MostRecent")->key, "mostrecent");
  EXPECT_EQ(doc.root().children.front().key, "users");
  EXPECT_EQ(doc.find({"users", "76561198012345678", "PersonaName"})->value, "Борис");
  EXPECT_EQ(doc.find({"users", "nobody"}), nullptr);
  // "AccountName" holds a string, so find stops there and gives null rather than looking deeper.
  EXPECT_EQ(doc.find({"users", "76561198000000001", "AccountName", "deeper"}), nullptr);
  EXPECT_EQ(carol->string("missing", "fallback"), "fallback");
}

TEST(KeyValues, UnescapesQuotedTokensAndReadsBareOnes) {
  Document doc = Parse(
      "// a comment before everything\n"
      "Root\n"
      "{\n"
      "\tpath \"D:\\\\SteamLibrary\\\\\" // a comment after a pair\n"
      "\tquote \"say \\\"hi\\\"\"\n"
      "\tbreaks \"a\\nb\\tc\"\n"
      "\tunknown \"C:\\dir\"\n"
      "\tbare_key bare-value\n"
      "\t\"empty\" \"\"\n"
      "\tdup \"first\"\n"
      "\tDUP \"second\"\n"
      "\tinline { k v }\n"
      "}\n");
  // The file spells it "Root"; lowercase still finds it.
  const Node& root = *doc.find({"root"});
  EXPECT_EQ(root.string("path"), "D:\\SteamLibrary\\");
  EXPECT_EQ(root.string("quote"), "say \"hi\"");
  EXPECT_EQ(root.string("breaks"), "a\nb\tc");
  // "\d" is no escape, so unescape keeps both characters, giving C:\dir.
  EXPECT_EQ(root.string("unknown"), "C:\\dir");
  EXPECT_EQ(root.string("bare_key"), "bare-value");
  EXPECT_EQ(root.string("empty", "x"), "");
  EXPECT_EQ(root.string("dup"), "first");  // the first of repeated keys
  // Nine pairs, because "dup" and "DUP" are both kept; child() and string() return only the first,
  // and the second sits at index 7.
  ASSERT_EQ(root.children.size(), 9u);
  EXPECT_EQ(root.children[7].key, "DUP");
  EXPECT_EQ(root.children[7].value, "second");
  EXPECT_EQ(doc.find({"root", "inline", "k"})->value, "v");
}

// `line` is where ParseError puts the fault: for an unclosed quote, the line the quote opens on;
// for an unclosed block, the line of its key.
struct Malformed {
  const char* name;
  const char* text;
  std::size_t line;
  const char* reason;
};

class MalformedText : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedText, IsAnErrorNamingTheFileAndTheLine) {
  const Malformed& m = GetParam();
  try {
    Parse(m.text);
    FAIL() << "no error";
  } catch (const ParseError& e) {
    EXPECT_EQ(e.line(), m.line);
    EXPECT_EQ(std::string(e.what()), std::string("Файл C:\\Steam\\config\\test.vdf повреждён: в строке ") +
                                         std::to_string(m.line) + " " + m.reason + ".");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MalformedText,
    ::testing::Values(
        Malformed{"unclosedQuote", "\"a\"\n{\n\t\"b\"\t\t\"value\n}\n", 3, "нет закрывающей кавычки"},
        Malformed{"unclosedBlock", "\"a\"\n{\n\t\"b\"\n\t{\n\t\t\"c\" \"1\"\n}\n", 1,
                  "у блока «a» нет закрывающей скобки }"},
        Malformed{"strayClose", "\"a\" \"1\"\n}\n", 2, "лишняя закрывающая скобка }"},
        Malformed{"keyWithoutValue", "\"a\"\n{\n\t\"b\"\n}\n", 3, "у ключа «b» нет значения"},
        Malformed{"keyAtTheEnd", "\"a\" \"1\"\n\"b\"", 2, "у ключа «b» нет значения"},
        Malformed{"openInPlaceOfAKey", "\"a\"\n{\n\t{\n\t}\n}\n", 3,
                  "вместо ключа стоит открывающая скобка {"}),
    [](const auto& info) { return std::string(info.param.name); });

// parseBlock at depth 0 meets End at once and returns, so there is no error and no pairs.
TEST(KeyValues, AnEmptyOrBlankTextIsAnEmptyDocument) {
  EXPECT_TRUE(Parse("").root().children.empty());
  EXPECT_TRUE(Parse("\n\t// only a comment\n").root().children.empty());
}

TEST(KeyValuesChange, RewritesOnlyTheValuesBytes) {
  const std::string text = LocalConfig(30);
  Document doc = Parse(text);
  // The path is lowercase where the file is not. The new value is passed through Quote, so its
  // quotes and backslashes are escaped in the bytes.
  doc.setString({"UserLocalConfigStore", "software", "VALVE", "Steam", "Apps", "440", "launchoptions"},
                "-high \"a b\" C:\\x\\");
  EXPECT_EQ(doc.text(),
            Replaced(text, "\"LaunchOptions\"\t\t\"-novid -console +exec \\\"my cfg\\\" -path C:\\\\tf2\\\\\"",
                     "\"LaunchOptions\"\t\t\"-high \\\"a b\\\" C:\\\\x\\\\\""));
  // The document goes on working after the change: later values are still found and changed.
  EXPECT_EQ(doc.find({"UserLocalConfigStore", "system", "JumplistSettings"})->value, "15");
  const std::string once = doc.text();
  doc.setString({"UserLocalConfigStore", "system", "JumplistSettings"}, "7");
  EXPECT_EQ(doc.text(), Replaced(once, "\"JumplistSettings\"\t\t\"15\"", "\"JumplistSettings\"\t\t\"7\""));
  // An empty value still replaces the token, with "".
  doc.setString({"UserLocalConfigStore", "software", "valve", "steam", "apps", "440", "LaunchOptions"}, "");
  EXPECT_EQ(doc.find({"UserLocalConfigStore", "Software", "Valve", "Steam", "apps", "440", "LaunchOptions"})->value,
            "");
  // Parsing the changed text again must keep it unchanged.
  EXPECT_EQ(Parse(doc.text()).text(), doc.text());
}

TEST(KeyValuesChange, ABareValueBecomesQuoted) {
  Document doc = Parse("a\n{\n\tb c\n\td e\n}\n");
  // The bare token c is replaced by the quoted form, while the bare key b stays as written.
  doc.setString({"a", "b"}, "x y");
  EXPECT_EQ(doc.text(), "a\n{\n\tb \"x y\"\n\td e\n}\n");
}

TEST(KeyValuesChange, CreatesTheMissingBlocksAtTheEndOfTheDeepestOneAsSteamLaysThemOut) {
  Document doc = Parse(
      "\"UserLocalConfigStore\"\n"
      "{\n"
      "\t\"Software\"\n"
      "\t{\n"
      "\t\t\"Valve\"\n"
      "\t\t{\n"
      "\t\t\t\"Steam\"\n"
      "\t\t\t{\n"
      "\t\t\t\t\"apps\"\n"
      "\t\t\t\t{\n"
      "\t\t\t\t\t\"10\"\n"
      "\t\t\t\t\t{\n"
      "\t\t\t\t\t\t\"LastPlayed\"\t\t\"1\"\n"
      "\t\t\t\t\t}\n"
      "\t\t\t\t}\n"
      "\t\t\t}\n"
      "\t\t}\n"
      "\t}\n"
      "}\n");
  // locate matches five levels down to "apps", whose "}" becomes blockEnd. insertMissing starts at
  // depth 5, so "440" gets five tabs and "LaunchOptions" six. It goes before the tabs that lead
  // the line holding apps' "}".
  doc.setString({"UserLocalConfigStore", "Software", "Valve", "Steam", "apps", "440", "LaunchOptions"},
                "-novid");
  EXPECT_EQ(doc.text(),
            "\"UserLocalConfigStore\"\n"
            "{\n"
            "\t\"Software\"\n"
            "\t{\n"
            "\t\t\"Valve\"\n"
            "\t\t{\n"
            "\t\t\t\"Steam\"\n"
            "\t\t\t{\n"
            "\t\t\t\t\"apps\"\n"
            "\t\t\t\t{\n"
            "\t\t\t\t\t\"10\"\n"
            "\t\t\t\t\t{\n"
            "\t\t\t\t\t\t\"LastPlayed\"\t\t\"1\"\n"
            "\t\t\t\t\t}\n"
            "\t\t\t\t\t\"440\"\n"
            "\t\t\t\t\t{\n"
            "\t\t\t\t\t\t\"LaunchOptions\"\t\t\"-novid\"\n"
            "\t\t\t\t\t}\n"
            "\t\t\t\t}\n"
            "\t\t\t}\n"
            "\t\t}\n"
            "\t}\n"
            "}\n");
  EXPECT_EQ(doc.find({"UserLocalConfigStore", "Software", "Valve", "Steam", "apps", "440", "LaunchOptions"})->value,
            "-novid");
}

TEST(KeyValuesChange, NewPairsFollowTheFilesLineEndsAndAnEmptyDocumentGetsTheWholePath) {
  Document crlf = Parse("\"a\"\r\n{\r\n\t\"b\"\t\t\"1\"\r\n}\r\n");
  // The text contains "\r\n", so lineEndOf makes every inserted line end with it.
  crlf.setString({"a", "c", "d"}, "2");
  EXPECT_EQ(crlf.text(), "\"a\"\r\n{\r\n\t\"b\"\t\t\"1\"\r\n\t\"c\"\r\n\t{\r\n\t\t\"d\"\t\t\"2\"\r\n\t}\r\n}\r\n");

  Document empty = Parse("");
  // With no block to close, the whole path is appended at the end of the text, with depth 0
  // indentation.
  empty.setString({"a", "b"}, "x\"y");
  EXPECT_EQ(empty.text(), "\"a\"\n{\n\t\"b\"\t\t\"x\\\"y\"\n}\n");

  // The "}" shares its line with "{", so a line break goes before the new pair and the "}" moves
  // to its own line. The space after "{" is kept.
  Document oneLine = Parse("\"a\" { }");
  oneLine.setString({"a", "b"}, "1");
  EXPECT_EQ(oneLine.text(), "\"a\" { \n\t\"b\"\t\t\"1\"\n}");
}

// "b" holds a string but the path goes through it, and "c" holds a block but ends the path. locate
// throws before any byte changes, so the text is as read.
TEST(KeyValuesChange, AStringInPlaceOfABlockOrABlockInPlaceOfTheValueIsRefused) {
  const std::string text = "\"a\"\n{\n\t\"b\"\t\t\"1\"\n\t\"c\"\n\t{\n\t}\n}\n";
  Document doc = Parse(text);
  EXPECT_THROW(doc.setString({"a", "b", "x"}, "2"), ParseError);
  EXPECT_THROW(doc.setString({"a", "c"}, "2"), ParseError);
  EXPECT_EQ(doc.text(), text);
}

TEST(KeyValues, FindStringReadsOneValueAndStillTheWholeFileForFaults) {
  constexpr std::string_view path[] = {"userlocalconfigstore", "SOFTWARE", "valve", "steam", "APPS", "440",
                                       "launchoptions"};
  const std::string text = LocalConfig(10);
  EXPECT_EQ(FindString(text, kSource, path), "-novid -console +exec \"my cfg\" -path C:\\tf2\\");
  constexpr std::string_view missing[] = {"UserLocalConfigStore", "Software", "Valve", "Steam", "apps", "10",
                                          "LaunchOptions"};
  EXPECT_EQ(FindString(text, kSource, missing), std::nullopt);
  // A fault after the value is still a fault.
  EXPECT_THROW(FindString(text + "}\n", kSource, path), ParseError);
  // Setting the value it already holds returns the text unchanged.
  EXPECT_EQ(WithString(text, kSource, path, "-novid -console +exec \"my cfg\" -path C:\\tf2\\"), text);
}

TEST(KeyValues, QuoteEscapesWhatTheReaderUnescapes) {
  EXPECT_EQ(Quote("a\\b\"c\nd\te"), "\"a\\\\b\\\"c\\nd\\te\"");
  // The quoted token follows the bare key "k", and the reader must restore each escaped character.
  EXPECT_EQ(Parse("k " + Quote("a\\b\"c\nd\te")).root().string("k"), "a\\b\"c\nd\te");
}

}  // namespace
}  // namespace kestrel::keyvalues
