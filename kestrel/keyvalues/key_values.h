#pragma once
// Valve's text key-value format, as Steam writes its .vdf and .acf files:
//
//   "key"  "value"            a string
//   "key"  { ...pairs... }    a block
//
// Tokens are quoted (with the escapes \\ \" \n \t) or bare; "//" starts a comment; keys may
// repeat. A document keeps the bytes it was read from: looking up changes nothing, and a
// change of one value rewrites only that value's bytes (or inserts the blocks it needs), so an
// unchanged document is written back byte for byte. Keys are looked up without regard to the
// case of ASCII letters and keep the file's spelling.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel::keyvalues {

// A text that is not in the format, or a change that its structure does not allow. The text
// names the source (a file's path) and the line, for the user.
class ParseError : public std::runtime_error {
 public:
  ParseError(std::string_view source, std::size_t line, std::string_view reason);
  std::size_t line() const { return line_; }

 private:
  std::size_t line_;
};

struct Node {
  std::string key;            // unescaped, as spelled in the file
  bool isBlock = false;
  std::string value;          // unescaped; empty for a block
  std::vector<Node> children; // a block's pairs in file order

  // The first child whose key equals `name` in any ASCII letter case; null when none.
  const Node* child(std::string_view name) const;
  // The first string child of that name, or `otherwise`.
  std::string string(std::string_view name, std::string_view otherwise = {}) const;

 private:
  friend class Document;
  friend class Parser;
  std::size_t line = 0;        // where the key stands
  std::size_t valueBegin = 0;  // a string: its token, quotes included; a block: its "{"
  std::size_t valueEnd = 0;    // one past the token; a block: its "}"
  bool quoted = false;
};

class Document {
 public:
  // Throws ParseError naming `source` and the line of the fault.
  static Document parse(std::string text, std::string_view source);

  // The top-level pairs.
  const Node& root() const { return root_; }
  // The node at the end of a path of keys, each looked up as Node::child does; null when one
  // is missing or a key on the way is not a block.
  const Node* find(std::span<const std::string_view> path) const;
  const Node* find(std::initializer_list<std::string_view> path) const {
    return find(std::span(path.begin(), path.size()));
  }

  // Sets the string at the end of `path`: its bytes are replaced when it exists (nothing at all
  // changes when it already holds `value`); missing blocks and the string are inserted at the
  // end of the deepest existing block, indented with tabs as Steam writes them. A key on the
  // way that holds a string, or a last key that holds a block, throws ParseError.
  void setString(std::span<const std::string_view> path, std::string_view value);
  void setString(std::initializer_list<std::string_view> path, std::string_view value) {
    setString(std::span(path.begin(), path.size()), value);
  }

  // The document's bytes: as read, with the changes made since.
  const std::string& text() const { return text_; }

 private:

  std::string text_;
  std::string source_;
  Node root_;  // a block without braces: its valueEnd is the end of the text
};

// For large files, without building a document: the whole text is read for its faults (a
// ParseError as Document::parse throws it), and only the path is kept.
// The string at the end of `path` (looked up as Document::find does); nothing when missing.
std::optional<std::string> FindString(std::string_view text, std::string_view source,
                                      std::span<const std::string_view> path);
// `text` with the string at the end of `path` set as Document::setString sets it.
std::string WithString(std::string text, std::string_view source,
                       std::span<const std::string_view> path, std::string_view value);

// The quoted form of a text: \ " and the line breaks and tabs escaped.
std::string Quote(std::string_view text);

}  // namespace kestrel::keyvalues
