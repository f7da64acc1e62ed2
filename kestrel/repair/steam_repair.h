#pragma once
// The group "Устранение проблем Steam": stops Steam, deletes its two blob files and its
// registry branches, sets its language, reports and ends the program.
#include <functional>
#include <string>
#include <vector>

#include "kestrel/platform/platform.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/dialogs.h"

namespace kestrel::repair {

class SteamRepair {
 public:
  // Builds the group box and its controls on `page`. `endProgram` ends Kestrel without the
  // close question; the repair calls it once it has reported.
  SteamRepair(ui::Control& page, platform::Platform platform, ui::Dialogs& dialogs,
              std::function<void()> endProgram);

  // The language list is usable exactly while the registry option is ticked.
  void CleanRegistryClick();
  void StmExecuteNowClick();

 private:
  // Each returns what it had to leave, one line each for the closing report.
  std::vector<std::string> DeleteBlobFiles();
  std::vector<std::string> CleanRegistry();
  bool ClearUserBranch();
  // The value for Steam's "language" from the list, warning when nothing sensible is picked.
  std::string ChosenLanguage();

  platform::Platform platform_;
  ui::Dialogs& dialogs_;
  std::function<void()> endProgram_;
  ui::CheckBox* cleanBlobs_ = nullptr;
  ui::CheckBox* cleanRegistry_ = nullptr;
  ui::ComboBox* steamLanguage_ = nullptr;
};

}  // namespace kestrel::repair
