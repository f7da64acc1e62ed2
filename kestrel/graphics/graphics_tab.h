#pragma once
// Tab 0, "Графические настройки": the video settings and the launch options.
#include <memory>

#include "kestrel/platform/registry.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/dialogs.h"

namespace kestrel::graphics {

class GraphicsTab {
 public:
  // Builds the tab's controls on `sheet`.
  GraphicsTab(ui::TabSheet& sheet, platform::Registry& registry, ui::Dialogs& dialogs);
  ~GraphicsTab();

  // Start-up: fills the controls from the settings key, marking labels of missing or unknown
  // values. May throw (a value of another registry type).
  void LoadVideoSettings();
  // Start-up, last step: the launch options field from the registry. May throw.
  void LoadLaunchOptions();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kestrel::graphics
