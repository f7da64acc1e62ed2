#pragma once
// The group "Информация о текущей установке Steam" on the tab "Устранение проблем": where
// Steam was found, the chosen account and the outcome of the path check.
#include <string>

#include "kestrel/ui/controls.h"
#include "kestrel/ui/dialogs.h"

namespace kestrel::shell {

class SteamInstallInfo {
 public:
  // Builds the group box and its labels on `page`.
  explicit SteamInstallInfo(ui::Control& page);

  // Checks the Steam folder's characters: shows the folder when it passes; otherwise marks
  // the labels red and warns.
  void ShowPathCheck(const std::string& steamFolder, ui::Dialogs& dialogs);
  void ShowAccount(const std::string& account);

 private:
  ui::Label* steamPath_;
  ui::Label* steamLogin_;
  ui::Label* pathDetector_;
  ui::Label* warningMsg_;
};

}  // namespace kestrel::shell
