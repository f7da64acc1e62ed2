#include "kestrel/keyvalues/key_values.h"

#include <utility>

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
    : std::runtime_error("Ошибка в файле " + std::string(source) + ", строка " +
                         std::to_string(line) + ": " + std::string(reason) + "."),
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

 private:
  enum class Kind { End, String, Open, Close };
  struct Token {
    Kind kind = Kind::End;
    std::size_t begin = 0, end = 0, line = 0;
    bool quoted = false;
    std::string value;
  };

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
      if (pos_ >= text_.size()) fail(t.line, "нет закрывающей кавычки");
      t.value = escaped ? unescape(text_.substr(start, pos_ - start))
                        : std::string(text_.substr(start, pos_ - start));
      t.end = ++pos_;
      return t;
    }
    while (pos_ < text_.size() && !isBlank(text_[pos_]) && text_[pos_] != '{' &&
           text_[pos_] != '}' && text_[pos_] != '"')
      ++pos_;
    t.end = pos_;
    t.value = std::string(text_.substr(t.begin, t.end - t.begin));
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
    if (t.kind == Kind::String && !t.quoted && !t.value.empty() && t.value.front() == '[') return;
    pos_ = pos;
    line_ = line;
  }

  void parseBlock(Node& block, int depth) {
    if (depth > kMaxDepth) fail(line_, "слишком глубокая вложенность блоков");
    for (;;) {
      Token t = next();
      switch (t.kind) {
        case Kind::End:
          if (depth == 0) return;
          fail(block.line, "не хватает закрывающей скобки } у блока \"" + block.key + "\"");
        case Kind::Close:
          if (depth == 0) fail(t.line, "лишняя закрывающая скобка }");
          block.valueEnd = t.begin;
          return;
        case Kind::Open:
          fail(t.line, "вместо ключа стоит открывающая скобка {");
        case Kind::String:
          break;
      }
      Node node;
      node.key = std::move(t.value);
      node.line = t.line;
      Token v = next();
      if (v.kind == Kind::End || v.kind == Kind::Close)
        fail(node.line, "у ключа \"" + node.key + "\" нет значения");
      node.valueBegin = v.begin;
      if (v.kind == Kind::Open) {
        node.isBlock = true;
        parseBlock(node, depth + 1);
      } else {
        node.value = std::move(v.value);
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

std::string Document::lineEnd() const {
  return text_.find("\r\n") != std::string::npos ? "\r\n" : "\n";
}

void Document::shift(Node& node, std::size_t from, std::ptrdiff_t delta) {
  if (node.valueBegin >= from) node.valueBegin += delta;
  if (node.valueEnd >= from) node.valueEnd += delta;
  for (Node& c : node.children) shift(c, from, delta);
}

void Document::setString(std::span<const std::string_view> keys, std::string_view value) {
  if (keys.empty()) return;
  Node* block = &root_;
  std::size_t depth = 0;  // the indentation of the block's pairs
  std::size_t i = 0;
  for (; i + 1 < keys.size(); ++i, ++depth) {
    Node* c = mutableChild(*block, keys[i]);
    if (!c) break;
    if (!c->isBlock) throw ParseError(source_, c->line, "\"" + c->key + "\" должен быть блоком");
    block = c;
  }
  if (i + 1 == keys.size()) {
    if (Node* leaf = mutableChild(*block, keys[i])) {
      if (leaf->isBlock)
        throw ParseError(source_, leaf->line, "\"" + leaf->key + "\" должен быть строкой");
      if (leaf->value == value) return;
      const std::string quoted = Quote(value);
      const std::size_t oldEnd = leaf->valueEnd;
      const std::ptrdiff_t delta = static_cast<std::ptrdiff_t>(quoted.size()) -
                                   static_cast<std::ptrdiff_t>(oldEnd - leaf->valueBegin);
      text_.replace(leaf->valueBegin, oldEnd - leaf->valueBegin, quoted);
      shift(root_, oldEnd, delta);
      leaf->value = std::string(value);
      leaf->quoted = true;
      return;
    }
  }

  // Whatever is missing from keys[i] on goes in at the end of `block`, as Steam lays it out.
  const std::string eol = lineEnd();
  auto indent = [](std::size_t n) { return std::string(n, '\t'); };
  std::string added;
  std::size_t d = depth;
  for (std::size_t k = i; k + 1 < keys.size(); ++k, ++d) {
    added += indent(d) + Quote(keys[k]) + eol + indent(d) + "{" + eol;
  }
  added += indent(d) + Quote(keys.back()) + "\t\t" + Quote(value) + eol;
  while (d-- > depth) added += indent(d) + "}" + eol;

  std::size_t at;
  if (block == &root_) {
    at = text_.size();
    if (!text_.empty() && text_.back() != '\n') added = eol + added;
  } else {
    at = block->valueEnd;  // its "}"
    std::size_t lineStart = at;
    while (lineStart > 0 && (text_[lineStart - 1] == ' ' || text_[lineStart - 1] == '\t'))
      --lineStart;
    if (lineStart == 0 || text_[lineStart - 1] == '\n') {
      at = lineStart;  // before the line that closes the block
    } else {
      added = eol + added + indent(depth - 1);  // "{ }" on one line: the "}" gets a line
    }
  }
  text_.insert(at, added);
  // New pairs are rare (an account that never set any option): reading the text again is
  // simpler than placing them by hand, and as cheap as the read that came before.
  *this = parse(std::move(text_), source_);
}

}  // namespace kestrel::keyvalues
