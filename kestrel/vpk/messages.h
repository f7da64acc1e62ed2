#pragma once
// What the VPK reader says of a file that is no pack it can read: the file and, in a few
// plain words, what is wrong with it.
#include <string>
#include <string_view>

namespace kestrel::vpk::messages {

// `file` is the pack's path; `reason` one of those below.
inline std::string Damaged(std::string_view file, std::string_view reason) {
  return "Файл " + std::string(file) + " повреждён: " + std::string(reason) + ".";
}

inline constexpr char kNotAPack[] = "это не пакет VPK";
inline constexpr char kUnknownVersion[] = "пакет VPK неизвестной версии";
inline constexpr char kTreeTooLarge[] = "список файлов пакета слишком велик";
inline constexpr char kCutShort[] = "пакет обрезан";
inline constexpr char kTreeDamaged[] = "список файлов пакета повреждён";
// The bytes of `name`, a file in the pack, run past its end.
inline std::string DataMissing(std::string_view name) {
  return "пакет обрезан, в нём не хватает данных файла «" + std::string(name) + "»";
}

}  // namespace kestrel::vpk::messages
