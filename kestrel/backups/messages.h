#pragma once
// The texts of the dialogs of the tab "Резервные копии".
#include <optional>
#include <string>
#include <string_view>

#include "kestrel/platform/errors.h"

namespace kestrel::backups::messages {

// Config backups.
inline constexpr char kNothingToRestore[] = "Список резервных копий пуст. Восстанавливать нечего!";
inline constexpr char kNoRestoreChoice[] = "Вы не выбрали файл резервной копии для восстановления. Выберите и повторите попытку!";
inline constexpr char kRestored[] = "Файл резервной копии был успешно восстановлен!";
inline constexpr char kNothingToRemove[] = "Список резервных копий пуст. Удалять нечего!";
inline constexpr char kNoRemoveChoice[] = "Вы не выбрали ничего для удаления. Выберите бэкап и повторите попытку!";

inline std::string RestoreQuestion(std::string_view name) {
  return "Вы уверены, что хотите восстановить файл резервной копии " + std::string(name) + "?";
}
inline std::string RemoveQuestion(std::string_view name) {
  return "Вы уверены, что хотите удалить файл резервной копии " + std::string(name) + "?";
}
// What to do when the system refused to write or delete a file, for `why`.
inline std::string NextStepAfterRefusal(platform::FileFailure why) {
  using platform::FileFailure;
  switch (why) {
    case FileFailure::ReadOnly:
      return "Снимите с файла атрибут «Только чтение» и повторите попытку.";
    case FileFailure::AccessDenied:
      return "Закройте игру, затем запустите Kestrel от имени администратора и повторите попытку.";
    case FileFailure::InUse:
      return "Закройте программу, в которой открыт файл, и повторите попытку.";
    default:
      return "Повторите попытку.";
  }
}
// The backup `name` could not be copied to `target` (a full path), for `why`.
inline std::string NotRestored(std::string_view name, std::string_view target,
                               platform::FileFailure why) {
  return "Резервная копия «" + std::string(name) + "» не восстановлена: не удалось записать файл " +
         std::string(target) + ". " + NextStepAfterRefusal(why);
}
// The backup's file went from the folder since the list was refreshed.
inline std::string BackupGone(std::string_view name) {
  return "Резервная копия «" + std::string(name) +
         "» не восстановлена: её файла уже нет в папке с бэкапами. Обновите список резервных копий.";
}
inline std::string NotRemoved(std::string_view name, platform::FileFailure why) {
  return "Резервная копия «" + std::string(name) + "» не удалена. " + NextStepAfterRefusal(why);
}

// A backup taken from another folder than the game config folder (such as cfg\overrides\)
// says where it goes back to.
inline std::string RestoreIntoQuestion(std::string_view name, std::string_view folder) {
  return "Вы уверены, что хотите восстановить файл резервной копии " + std::string(name) +
         " в папку " + std::string(folder) + "?";
}
inline std::string RestoredInto(std::string_view folder) {
  return "Файл резервной копии был успешно восстановлен в папку " + std::string(folder) + "!";
}
// A backup goes back only where it came from, `origin`: not into another login's game folder.
// `login` is the login whose game folder holds `origin`, when the folder tells.
inline std::string TakenOutsideTheGameFolder(std::string_view name, std::string_view origin,
                                             const std::optional<std::string>& login) {
  if (login) {
    return "Резервная копия «" + std::string(name) + "» сделана для логина «" + *login +
           "» и восстанавливается только в его папку игры. Выберите в списке логин «" + *login +
           "» и повторите попытку.";
  }
  return "Резервная копия «" + std::string(name) + "» не восстановлена: она сделана в папке " +
         std::string(origin) +
         ", которая не относится к папке игры выбранного логина. Если нужно, скопируйте её "
         "вручную из папки с бэкапами.";
}
// Where the backup was taken from cannot be read.
inline std::string OriginUnknown(std::string_view name) {
  return "Резервная копия «" + std::string(name) +
         "» не восстановлена: не удалось узнать, из какой папки она сделана. Если нужно, скопируйте "
         "её вручную из папки с бэкапами.";
}
// The backup went; the note of where it was taken from, `record` (a full path), stayed.
inline std::string RecordLeft(std::string_view name, std::string_view record) {
  return "Резервная копия «" + std::string(name) + "» удалена, но рядом с ней остался служебный файл " +
         std::string(record) + ". Он ни на что не влияет; его можно удалить вручную.";
}

// A backup asked for before a file is overwritten or deleted failed, so the file was left as
// it was; `backupFolder` is the folder the backup goes into.
inline std::string BackupFailed(std::string_view name, std::string_view backupFolder) {
  return "Резервная копия файла «" + std::string(name) +
         "» не создана, поэтому файл не изменён. Проверьте, что в папку с бэкапами " +
         std::string(backupFolder) + " можно записывать, и повторите попытку.";
}

// Registry backups.
inline constexpr char kExportQuestion[] = "Создать резервную копию?";
inline constexpr char kImportQuestion[] = "Восстановить резервную копию реестра?";
inline constexpr char kImportFileMissing[] = "Нечего восстанавливать! Файл резервной копии не существует!";

inline std::string Exported(std::string_view file) {
  return "Файл резервной копии с именем " + std::string(file) + " был успешно создан!";
}
inline std::string Imported(std::string_view file) {
  return "Файл резервной копии с именем " + std::string(file) + " был успешно восстановлен!";
}
// Shown in place of the success texts when the registry editor could not be started, did not
// end in time, ended with an error or (for an export) left no freshly written file.
inline std::string ExportUnconfirmed(std::string_view file) {
  return "Не удалось убедиться, что резервная копия «" + std::string(file) +
         "» создана. Откройте папку с бэкапами и проверьте, что у файла Registry\\" +
         std::string(file) + " сегодняшняя дата изменения; если нет, повторите попытку.";
}
inline std::string ImportUnconfirmed(std::string_view file) {
  return "Не удалось убедиться, что резервная копия «" + std::string(file) +
         "» восстановлена: редактор реестра не сообщил об успехе. Закройте Steam и игру, затем "
         "повторите попытку.";
}

}  // namespace kestrel::backups::messages
