#pragma once
// What the key-value reader says of a text that is not in the format: the file, the line and,
// in a few plain words, what is wrong there, for whoever mends the file.
#include <cstddef>
#include <string>
#include <string_view>

namespace kestrel::keyvalues::messages {

// `source` is a file's path; `reason` one of those below.
inline std::string Damaged(std::string_view source, std::size_t line, std::string_view reason) {
  return "Файл " + std::string(source) + " повреждён: в строке " + std::to_string(line) + " " +
         std::string(reason) + ".";
}

inline constexpr char kNoClosingQuote[] = "нет закрывающей кавычки";
inline constexpr char kTooDeep[] = "слишком много вложенных блоков";
inline constexpr char kExtraClosingBrace[] = "лишняя закрывающая скобка }";
inline constexpr char kBraceForKey[] = "вместо ключа стоит открывающая скобка {";
inline std::string NoClosingBrace(std::string_view block) {
  return "у блока «" + std::string(block) + "» нет закрывающей скобки }";
}
inline std::string NoValue(std::string_view key) {
  return "у ключа «" + std::string(key) + "» нет значения";
}
// A change needs `key` to hold a string, or a block, and it holds the other.
inline std::string MustBeString(std::string_view key) {
  return "«" + std::string(key) + "» должно быть строкой, а не блоком";
}
inline std::string MustBeBlock(std::string_view key) {
  return "«" + std::string(key) + "» должно быть блоком, а не строкой";
}

}  // namespace kestrel::keyvalues::messages
