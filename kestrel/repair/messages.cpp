#include "kestrel/repair/messages.h"

namespace kestrel::repair::messages {
namespace {

// "1 файл", "2 файла", "5 файлов", "21 файл", "11 файлов".
const char* filesWord(std::size_t count) {
  const std::size_t lastTwo = count % 100, last = count % 10;
  if (last == 1 && lastTwo != 11) return "файл";
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return "файла";
  return "файлов";
}

}  // namespace

std::string filesLeft(std::size_t count, const std::string& folder) {
  return "Внимание! Не удалось удалить " + std::to_string(count) + " " + filesWord(count) +
         " из папки «" + folder +
         "». Файлы, открытые в игре или другой программе, и файлы только для чтения не удаляются.";
}

}  // namespace kestrel::repair::messages
