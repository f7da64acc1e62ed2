#include "kestrel/repair/messages.h"

namespace kestrel::repair::messages {
namespace {

using platform::FileFailure;

// "1 файл", "2 файла", "5 файлов", "21 файл", "11 файлов".
const char* filesWord(std::size_t count) {
  const std::size_t lastTwo = count % 100, last = count % 10;
  if (last == 1 && lastTwo != 11) return "файл";
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return "файла";
  return "файлов";
}

// What to do when Steam, the game or the user's rights kept something; `again` is the action
// to repeat ("повторите очистку").
std::string closeAndRetry(bool accessDenied, const char* again) {
  return accessDenied ? std::string("Закройте Steam и игру, затем запустите Kestrel от имени "
                                    "администратора и ") + again + "."
                      : std::string("Закройте Steam и игру, затем ") + again + ".";
}

}  // namespace

std::string BlobLeft(const std::string& path, FileFailure why, const std::string& reason) {
  if (why == FileFailure::ReadOnly) {
    return "Не удалён файл " + path +
           ": он только для чтения. Снимите с него атрибут «Только чтение» и повторите очистку.";
  }
  const std::string what = why == FileFailure::Other && !reason.empty()
                               ? "Не удалён файл " + path + ": " + reason
                               : "Не удалён файл " + path + ".";
  return what + " " + closeAndRetry(why == FileFailure::AccessDenied, "повторите очистку");
}

std::string FilesLeft(std::size_t count, std::size_t readOnly, bool accessDenied,
                      const std::string& folder) {
  const std::string what = "Не удалось удалить " + std::to_string(count) + " " + filesWord(count) +
                           " из папки " + folder;
  if (readOnly == count) {
    const bool one = count == 1;
    return what + (one ? ": он только для чтения. Снимите с него" : ": они только для чтения. Снимите с них") +
           " атрибут «Только чтение» и повторите попытку.";
  }
  std::string text = what + ". " + closeAndRetry(accessDenied, "повторите попытку");
  if (readOnly > 0) text += " Файлы только для чтения Kestrel не удаляет: снимите с них этот атрибут.";
  return text;
}

std::string FolderNotListed(const std::string& folder, FileFailure why, const std::string& reason) {
  const std::string what = "Не удалось открыть папку " + folder + ", поэтому файлы из неё не удалены";
  return what + (why == FileFailure::Other && !reason.empty() ? ": " + reason : ".") + " " +
         closeAndRetry(why == FileFailure::AccessDenied, "повторите попытку");
}

}  // namespace kestrel::repair::messages
