/*
 * Builds the Russian texts the repair tab shows when something stayed behind. The per-item helpers
 * (a blob file, a count of files left in a folder, a folder that could not be listed) each give
 * one line. RepairReport and CacheReport then join those lines and add one closing step from
 * nextStep. filesWord picks the noun's form by count. The closeSteam, readOnly and asAdmin flags
 * decide what that step asks the user to do.
 */
#include "kestrel/repair/messages.h"

namespace kestrel::repair::messages {
namespace {

using platform::FileFailure;

// "1 файл", "2 файла", "5 файлов", "21 файл", "11 файлов".
const char* filesWord(std::size_t count) {
  // Russian plurals follow the last digit, except for the teens, where 11–14 always take the
  // "many" form. For example, 21 has last 1 and lastTwo 21, so it gives "файл"; 112 has last 2 but
  // lastTwo 12, so it gives "файлов".
  const std::size_t lastTwo = count % 100, last = count % 10;
  if (last == 1 && lastTwo != 11) return "файл";
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return "файла";
  return "файлов";
}

// What to do about what stayed; `again` is the action to repeat ("повторите очистку").
std::string nextStep(bool closeSteam, bool readOnly, bool asAdmin, const char* again) {
  // Without closeSteam, only read-only files stayed, so the only step is to clear the attribute.
  // With neither closeSteam nor readOnly there is no step, and callers add nothing.
  if (!closeSteam) {
    return readOnly ? std::string("Снимите атрибут «Только чтение» и ") + again + "."
                    : std::string();
  }
  std::string step = "Закройте Steam и игру";
  if (readOnly) step += ", снимите атрибут «Только чтение»";
  // asAdmin puts the run-as-administrator clause before the repeated action. With all three flags
  // the result is "Закройте Steam и игру, снимите атрибут «Только чтение», затем запустите Kestrel
  // от имени администратора и повторите попытку.".
  step += asAdmin ? ", затем запустите Kestrel от имени администратора и " : ", затем ";
  return step + again + ".";
}

}  // namespace

std::string RepairReport(const std::vector<std::string>& lines, bool closeSteam, bool readOnly,
                         bool asAdmin) {
  std::string text = "Очистка выполнена не полностью.\n";
  for (const std::string& line : lines) text += "\n" + line;
  text += "\n\n";
  const std::string step = nextStep(closeSteam, readOnly, asAdmin, "повторите очистку");
  if (!step.empty()) text += step + "\n";
  return text + kRepairEnding;
}

std::string BlobLeft(const std::string& path, FileFailure why, const std::string& reason) {
  if (why == FileFailure::ReadOnly) return "Не удалён файл " + path + ": он только для чтения.";
  // The system's text is appended only for the Other kind. ReadOnly has its own wording, and the
  // other kinds end with a bare full stop.
  if (why == FileFailure::Other && !reason.empty()) return "Не удалён файл " + path + ": " + reason;
  return "Не удалён файл " + path + ".";
}

std::string CacheReport(const std::vector<std::string>& lines, bool closeSteam, bool readOnly,
                        bool asAdmin) {
  std::string text;
  // The lines are joined by single newlines, with nothing before the first.
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  const std::string step = nextStep(closeSteam, readOnly, asAdmin, "повторите попытку");
  if (step.empty()) return text;
  // One line reads as one paragraph; a list gets its step below it.
  return text + (lines.size() == 1 ? " " : "\n\n") + step;
}

std::string FilesLeft(std::size_t count, std::size_t readOnly, const std::string& folder) {
  const std::string what = "Не удалось удалить " + std::to_string(count) + " " + filesWord(count) +
                           " из папки " + folder;
  // When every leftover file is read-only, the pronoun follows the count: 1 gives "он", anything
  // else gives "они". When only some are read-only, their share is given as a number. When none
  // are, the text ends with a plain full stop.
  if (readOnly == count) return what + (count == 1 ? ": он только для чтения." : ": они только для чтения.");
  if (readOnly > 0) return what + ", из них только для чтения: " + std::to_string(readOnly) + ".";
  return what + ".";
}

std::string FolderNotListed(const std::string& folder, FileFailure why, const std::string& reason) {
  return "Не удалось открыть папку " + folder + ", поэтому файлы из неё не удалены" +
         (why == FileFailure::Other && !reason.empty() ? ": " + reason : ".");
}

}  // namespace kestrel::repair::messages
