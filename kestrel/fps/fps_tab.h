#pragma once
// Tab 3, "FPS-конфиги": choose one of the shipped FPS configs, read its description, install
// it as the game's autoexec.cfg (after an optional backup of the one it replaces), or remove
// autoexec.cfg.
#include <memory>

#include "kestrel/platform/platform.h"
#include "kestrel/steam/session.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/dialogs.h"

namespace kestrel::fps {

class FpsConfigTab {
 public:
  // Builds the tab's controls on `sheet` and wires them to the handlers below. The session
  // is read when a handler runs.
  FpsConfigTab(ui::TabSheet& sheet, platform::Platform platform, const steam::Session& session,
               ui::Dialogs& dialogs);
  ~FpsConfigTab();
  FpsConfigTab(const FpsConfigTab&) = delete;
  FpsConfigTab& operator=(const FpsConfigTab&) = delete;

  void FP_ConfigSelChange();
  void FP_InstallClick();
  void FP_UninstallClick();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kestrel::fps
