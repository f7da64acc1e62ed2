#pragma once
// The texts of the dialogs of the tab "Резервные копии".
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
