#include "kestrel/keyvalues/key_values.h"

#include <utility>

#include "kestrel/keyvalues/messages.h"

namespace kestrel::keyvalues {
namespace {

// Deeper than any file Steam writes; a bound, so a damaged file cannot exhaust the stack.
constexpr int kMaxDepth = 256;

bool sameKey(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

Node* mutableChild(Node& block, std::string_view name) {
  return const_cast<Node*>(block.child(name));
}

}  // namespace

ParseError::ParseError(std::string_view source, std::size_t line, std::string_view reason)
    : std::runtime_error(messages::Damaged(source, line, reason)),
      line_(line) {}

const Node* Node::child(std::string_view name) const {
  for (const Node& c : children) {
    if (sameKey(c.key, name)) return &c;
  }
  return nullptr;
}

std::string Node::string(std::string_view name, std::string_view otherwise) const {
  const Node* c = child(name);
  if (!c || c->isBlock) return std::string(otherwise);
  return c->value;
}

std::string Quote(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  out += '"';
  return out;
}

struct Location {
  bool found = false;
  std::size_t valueBegin = 0, valueEnd = 0;  // the string's token, quotes included
  std::string value;                          // its text
  std::size_t matched = 0;                    // how many blocks of the path exist
  std::size_t blockEnd = std::string::npos;   // the "}" of the deepest of them; npos: none
};

class Parser {
 public:
  Parser(std::string_view text, std::string_view source) : text_(text), source_(source) {
    // A byte-order mark, as an editor may leave it, is read past (and kept, like every byte).
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  }

  void parseTop(Node& root) {
    parseBlock(root, 0);
    root.valueEnd = text_.size();
  }

  // Where the string at the end of `path` is, or where it would go: the whole text is read for
  // its faults, but nothing is kept beyond the path.
  Location locate(std::span<const std::string_view> path) {
    Location loc;
    Token none;
    scan(0, path, true, loc, none);
    return loc;
  }

 private:
  enum class Kind { End, String, Open, Close };
  struct Token {
    Kind kind = Kind::End;
    std::size_t begin = 0, end = 0, line = 0;
    bool quoted = false;
    bool escaped = false;
    std::string_view content;  // between the quotes, escapes not yet read
  };

  // The token's text, escapes read. Made only where it is kept or compared, since most tokens
  // of a large file are read past.
  static std::string value(const Token& t) {
    return t.escaped ? unescape(t.content) : std::string(t.content);
  }

  [[noreturn]] void fail(std::size_t line, std::string_view reason) const {
    throw ParseError(source_, line, reason);
  }

  void skipBlanksAndComments() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (isBlank(c)) {
        ++pos_;
      } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else {
        return;
      }
    }
  }

  Token next() {
    skipBlanksAndComments();
    Token t;
    t.begin = pos_;
    t.line = line_;
    if (pos_ >= text_.size()) return t;
    const char c = text_[pos_];
    if (c == '{' || c == '}') {
      t.kind = c == '{' ? Kind::Open : Kind::Close;
      t.end = ++pos_;
      return t;
    }
    t.kind = Kind::String;
    if (c == '"') {
      t.quoted = true;
      ++pos_;
      const std::size_t start = pos_;
      bool escaped = false;
      while (pos_ < text_.size() && text_[pos_] != '"') {
        if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) {
          escaped = true;
          if (text_[pos_ + 1] == '\n') ++line_;
          pos_ += 2;
          continue;
        }
        if (text_[pos_] == '\n') ++line_;
        ++pos_;
      }
      if (pos_ >= text_.size()) fail(t.line, messages::kNoClosingQuote);
      t.escaped = escaped;
      t.content = text_.substr(start, pos_ - start);
      t.end = ++pos_;
      return t;
    }
    while (pos_ < text_.size() && !isBlank(text_[pos_]) && text_[pos_] != '{' &&
           text_[pos_] != '}' && text_[pos_] != '"')
      ++pos_;
    t.end = pos_;
    t.content = text_.substr(t.begin, t.end - t.begin);
    return t;
  }

  static std::string unescape(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != '\\' || i + 1 == raw.size()) {
        out += raw[i];
        continue;
      }
      switch (raw[i + 1]) {
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        default:  // not an escape: both characters stand for themselves
          out += raw[i];
          out += raw[i + 1];
      }
      ++i;
    }
    return out;
  }

  // A platform condition such as [$WIN32] after a pair is read past and not kept.
  void skipCondition() {
    const std::size_t pos = pos_, line = line_;
    Token t = next();
    if (t.kind == Kind::String && !t.quoted && !t.content.empty() && t.content.front() == '[') return;
    pos_ = pos;
    line_ = line;
  }

  static bool keyIs(const Token& t, std::string_view name) {
    return t.escaped ? sameKey(unescape(t.content), name) : sameKey(t.content, name);
  }

  // `onPath`: this block is the path's, as far as it goes (the first of its key at each level).
  void scan(std::size_t depth, std::span<const std::string_view> path, bool onPath, Location& loc,
            const Token& opening) {
    if (depth > kMaxDepth) fail(line_, messages::kTooDeep);
    bool taken = false;  // the first pair of the path's key in this block was met
    for (;;) {
      Token t = next();
      switch (t.kind) {
        case Kind::End:
          if (depth == 0) return;
          fail(opening.line, messages::NoClosingBrace(value(opening)));
        case Kind::Close:
          if (depth == 0) fail(t.line, messages::kExtraClosingBrace);
          if (onPath && depth == loc.matched) loc.blockEnd = t.begin;
          return;
        case Kind::Open:
          fail(t.line, messages::kBraceForKey);
        case Kind::String:
          break;
      }
      Token v = next();
      if (v.kind == Kind::End || v.kind == Kind::Close)
        fail(t.line, messages::NoValue(value(t)));
      const bool here = onPath && !taken && depth < path.size() && depth == loc.matched &&
                        keyIs(t, path[depth]);
      if (here) taken = true;
      const bool last = here && depth + 1 == path.size();
      if (v.kind == Kind::Open) {
        if (last) fail(t.line, messages::MustBeString(value(t)));
        if (here) loc.matched = depth + 1;
        scan(depth + 1, path, here, loc, t);
      } else {
        if (here && !last) fail(t.line, messages::MustBeBlock(value(t)));
        if (last) {
          loc.found = true;
          loc.valueBegin = v.begin;
          loc.valueEnd = v.end;
          loc.value = value(v);
        }
      }
      skipCondition();
    }
  }

  void parseBlock(Node& block, int depth) {
    if (depth > kMaxDepth) fail(line_, messages::kTooDeep);
    for (;;) {
      Token t = next();
      switch (t.kind) {
        case Kind::End:
          if (depth == 0) return;
          fail(block.line, messages::NoClosingBrace(block.key));
        case Kind::Close:
          if (depth == 0) fail(t.line, messages::kExtraClosingBrace);
          block.valueEnd = t.begin;
          return;
        case Kind::Open:
          fail(t.line, messages::kBraceForKey);
        case Kind::String:
          break;
      }
      Node node;
      node.key = value(t);
      node.line = t.line;
      Token v = next();
      if (v.kind == Kind::End || v.kind == Kind::Close)
        fail(node.line, messages::NoValue(node.key));
      node.valueBegin = v.begin;
      if (v.kind == Kind::Open) {
        node.isBlock = true;
        parseBlock(node, depth + 1);
      } else {
        node.value = value(v);
        node.valueEnd = v.end;
        node.quoted = v.quoted;
      }
      skipCondition();
      block.children.push_back(std::move(node));
    }
  }

  std::string_view text_;
  std::string_view source_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;
};

Document Document::parse(std::string text, std::string_view source) {
  Document doc;
  doc.text_ = std::move(text);
  doc.source_ = std::string(source);
  doc.root_.isBlock = true;
  Parser(doc.text_, doc.source_).parseTop(doc.root_);
  return doc;
}

const Node* Document::find(std::span<const std::string_view> path) const {
  const Node* node = &root_;
  for (std::string_view key : path) {
    if (!node->isBlock) return nullptr;
    node = node->child(key);
    if (!node) return nullptr;
  }
  return node;
}

namespace {

std::string lineEndOf(const std::string& text) {
  return text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
}

// Puts the pairs that `keys` still lack (from keys[depth] on) at the end of the block whose
// "}" stands at `close` (npos: the top level, at the end of the text), indented with tabs as
// Steam lays them out.
void insertMissing(std::string& text, std::size_t close, std::size_t depth,
                   std::span<const std::string_view> keys, std::string_view value) {
  const std::string eol = lineEndOf(text);
  auto indent = [](std::size_t n) { return std::string(n, '\t'); };
  std::string added;
  std::size_t d = depth;
  for (std::size_t k = depth; k + 1 < keys.size(); ++k, ++d) {
    added += indent(d) + Quote(keys[k]) + eol + indent(d) + "{" + eol;
  }
  added += indent(d) + Quote(keys.back()) + "\t\t" + Quote(value) + eol;
  while (d-- > depth) added += indent(d) + "}" + eol;

  std::size_t at;
  if (close == std::string::npos) {
    at = text.size();
    if (!text.empty() && text.back() != '\n') added = eol + added;
  } else {
    at = close;
    std::size_t lineStart = at;
    while (lineStart > 0 && (text[lineStart - 1] == ' ' || text[lineStart - 1] == '\t')) --lineStart;
    if (lineStart == 0 || text[lineStart - 1] == '\n') {
      at = lineStart;  // before the line that closes the block
    } else {
      added = eol + added + indent(depth - 1);  // "{ }" on one line: the "}" gets a line
    }
  }
  text.insert(at, added);
}

}  // namespace

std::optional<std::string> FindString(std::string_view text, std::string_view source,
                                      std::span<const std::string_view> path) {
  if (path.empty()) return std::nullopt;
  Location loc = Parser(text, source).locate(path);
  if (!loc.found) return std::nullopt;
  return std::move(loc.value);
}

std::string WithString(std::string text, std::string_view source,
                       std::span<const std::string_view> path, std::string_view value) {
  if (path.empty()) return text;
  const Location loc = Parser(text, source).locate(path);
  if (loc.found) {
    if (loc.value != value) text.replace(loc.valueBegin, loc.valueEnd - loc.valueBegin, Quote(value));
    return text;
  }
  insertMissing(text, loc.blockEnd, loc.matched, path, value);
  return text;
}

void Document::setString(std::span<const std::string_view> keys, std::string_view value) {
  std::string changed = WithString(text_, source_, keys, value);
  if (changed == text_) return;
  *this = parse(std::move(changed), source_);
}

}  // namespace kestrel::keyvalues
