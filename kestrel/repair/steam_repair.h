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
  // What the repair had to leave: one line each, and what the closing step must say.
  struct Leftovers {
    std::vector<std::string> lines;
    bool closeSteam = false;  // something Steam, the game or the user's rights kept
    bool readOnly = false;    // a read-only file
    bool asAdmin = false;     // something only an administrator may change
  };
  void DeleteBlobFiles(Leftovers& left);
  void CleanRegistry(Leftovers& left);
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
