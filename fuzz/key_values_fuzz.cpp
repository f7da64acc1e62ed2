// The key-value reader and writer: a text either reads or is refused the same way by the
// document and by the one-pass reader; a text that reads is written back byte for byte; setting
// one string changes that string alone (every other string of the file stays, in order), and
// the one-pass writer agrees with the document's.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "kestrel/keyvalues/key_values.h"

using kestrel::keyvalues::Document;
using kestrel::keyvalues::FindString;
using kestrel::keyvalues::Node;
using kestrel::keyvalues::ParseError;
using kestrel::keyvalues::WithString;

namespace {

constexpr std::string_view kSource = "fuzz.vdf";

struct Leaf {
  std::vector<std::string> keys;
  std::string value;
  bool operator==(const Leaf&) const = default;
};

// Every string of the document in file order, with the keys that lead to it, except `skip`.
void collect(const Node& block, const Node* skip, std::vector<std::string>& keys,
             std::vector<Leaf>& leaves) {
  for (const Node& child : block.children) {
    if (&child == skip) continue;
    keys.push_back(child.key);
    if (child.isBlock) {
      collect(child, skip, keys, leaves);
    } else {
      leaves.push_back({keys, child.value});
    }
    keys.pop_back();
  }
}

std::vector<Leaf> leavesOf(const Document& doc, const Node* skip) {
  std::vector<std::string> keys;
  std::vector<Leaf> leaves;
  collect(doc.root(), skip, keys, leaves);
  return leaves;
}

std::optional<Document> parsed(const std::string& text) {
  try {
    return Document::parse(text, kSource);
  } catch (const ParseError&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const std::size_t depth = 1 + input.byte() % 4;
  std::vector<std::string> keyTexts;
  for (std::size_t i = 0; i < depth; ++i) keyTexts.push_back(input.text());
  const std::string value = input.text();
  const std::string text = input.remainder();
  const std::vector<std::string_view> path(keyTexts.begin(), keyTexts.end());

  std::optional<Document> doc = parsed(text);
  // A path that runs through a string, or ends on a block, does not fit the file: both readers
  // refuse it as they refuse a malformed text, and nothing is written.
  bool blocked = false;
  const Node* target = nullptr;
  if (doc) {
    const Node* at = &doc->root();
    for (std::size_t i = 0; i < path.size() && at; ++i) {
      at = at->child(path[i]);
      if (at && at->isBlock == (i + 1 == path.size())) blocked = true;
      if (at && !at->isBlock) break;
    }
    target = doc->find(path);
  }

  std::optional<std::string> found;
  bool refused = false;
  try {
    found = FindString(text, kSource, path);
  } catch (const ParseError&) {
    refused = true;
  }
  FUZZ_REQUIRE(refused == (!doc || blocked));
  if (!doc) return 0;
  FUZZ_REQUIRE(doc->text() == text);
  if (blocked) {
    bool alsoRefused = false;
    try {
      WithString(text, kSource, path, value);
    } catch (const ParseError&) {
      alsoRefused = true;
    }
    FUZZ_REQUIRE(alsoRefused);
    return 0;
  }
  if (target && !target->isBlock) {
    FUZZ_REQUIRE(found == target->value);
  } else {
    FUZZ_REQUIRE(!found.has_value());
  }

  Document changed = *doc;
  changed.setString(path, value);
  FUZZ_REQUIRE(WithString(text, kSource, path, value) == changed.text());
  if (target && !target->isBlock && target->value == value) FUZZ_REQUIRE(changed.text() == text);

  // What was written reads again, holds the value, and every other string as it was.
  std::optional<Document> again = parsed(changed.text());
  FUZZ_REQUIRE(again.has_value());
  const Node* written = again->find(path);
  FUZZ_REQUIRE(written && !written->isBlock && written->value == value);
  FUZZ_REQUIRE(leavesOf(*again, written) == leavesOf(*doc, target));
  return 0;
}
