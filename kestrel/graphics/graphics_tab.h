#pragma once
// Tab 0, "Графические настройки": the video settings and the launch options.
#include <memory>

#include "kestrel/platform/platform.h"
#include "kestrel/platform/registry.h"
#include "kestrel/steam/session.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/dialogs.h"

namespace kestrel::graphics {

class GraphicsTab {
 public:
  // Builds the tab's controls on `sheet` and wires the buttons to the handlers below, so a
  // click runs through the form's dispatcher. The tab must outlive the sheet's use.
  GraphicsTab(ui::TabSheet& sheet, platform::Registry& registry, ui::Dialogs& dialogs);
  // The same, and on today's Steam also the launch options of the chosen account, kept in its
  // localconfig.vdf.
  GraphicsTab(ui::TabSheet& sheet, platform::Platform platform, const steam::Session& session,
              ui::Dialogs& dialogs);
  ~GraphicsTab();
  GraphicsTab(const GraphicsTab&) = delete;
  GraphicsTab& operator=(const GraphicsTab&) = delete;

  // Start-up: fills the controls from the settings key, marking labels of missing or unknown
  // values. May throw (a value of another registry type).
  void LoadVideoSettings();
  // Start-up, last step: the launch options field from the registry. May throw.
  void LoadLaunchOptions();
  // An account was chosen: the field shows its launch options where it keeps its own (today's
  // Steam). For an account that keeps none, the field stays as it is, or shows the registry's
  // again when it showed another account's. When the account's own cannot be read (a damaged
  // or unreadable localconfig.vdf, no individual SteamID64), the field is emptied and locked
  // until another account is chosen, saves leave the launch options alone, and the error is
  // thrown on.
  void LoadAccountLaunchOptions();

  // Button handlers. An exception leaving one ends it; the dispatcher shows it.
  void SaveApplyClick();
  void Maximum_GraphicsClick();
  void Maximum_PerformanceClick();
  void Res_HorBtnClick();
  void Res_VertBtnClick();
  void LaunchOptionsBtnClick();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kestrel::graphics
