#pragma once
// The texts of the dialogs of the tab "Резервные копии".
#include <optional>
#include <string>
#include <string_view>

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
// A restore or removal the system refused, with the system's own reason (when it gave one).
inline std::string WithReason(std::string text, std::string_view reason) {
  return reason.empty() ? text + "." : text + ": " + std::string(reason);
}
inline std::string NotRestored(std::string_view name, std::string_view target,
                               std::string_view reason) {
  return WithReason("Файл резервной копии " + std::string(name) + " не был восстановлен в " +
                        std::string(target),
                    reason);
}
inline std::string NotRemoved(std::string_view name, std::string_view reason) {
  return WithReason("Файл резервной копии " + std::string(name) + " не был удалён", reason);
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
// A backup goes back only where it came from: not into another account's game folder.
// `account` is the account whose game folder holds that folder, when the folder tells.
inline std::string TakenOutsideTheGameFolder(std::string_view name, std::string_view origin,
                                             std::string_view gameFolder,
                                             const std::optional<std::string>& account) {
  const std::string choose =
      account ? "Выберите аккаунт " + *account + " и повторите попытку."
              : "Выберите аккаунт, в папке игры которого лежит эта папка (или запустите "
                "программу с той папкой Steam, из которой сделана копия), и повторите попытку.";
  return "Файл резервной копии " + std::string(name) + " не был восстановлен: он сделан из папки " +
         std::string(origin) + ", а она не входит в папку игры выбранного аккаунта (" +
         std::string(gameFolder) + "). " + choose;
}
// The record of where a backup was taken from, beside it in the backup folder.
inline std::string RecordUnreadable(std::string_view name, std::string_view record,
                                    std::string_view reason) {
  return WithReason("Файл резервной копии " + std::string(name) +
                        " не был восстановлен: не удалось прочитать запись о папке, из которой он "
                        "сделан (" + std::string(record) + ")" +
                        (reason.empty() ? ": запись повреждена" : ""),
                    reason);
}
inline std::string RecordLeft(std::string_view name, std::string_view record,
                              std::string_view reason) {
  return WithReason("Файл резервной копии " + std::string(name) +
                        " удалён, но запись о папке, из которой он сделан, осталась (" +
                        std::string(record) + ")",
                    reason);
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
  return "Не удалось подтвердить создание файла резервной копии с именем " + std::string(file) +
         ": редактор реестра не сообщил об успешном завершении или не записал файл.";
}
inline std::string ImportUnconfirmed(std::string_view file) {
  return "Не удалось подтвердить восстановление файла резервной копии с именем " +
         std::string(file) + ": редактор реестра не сообщил об успешном завершении.";
}

}  // namespace kestrel::backups::messages
