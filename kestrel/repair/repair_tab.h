#pragma once
// Tab 2, "Устранение проблем": the Steam repair on the left, the cache removal on the right.
// (The Steam installation group below the repair belongs to the shell.)
#include <functional>

#include "kestrel/platform/platform.h"
#include "kestrel/repair/cache_removal.h"
#include "kestrel/repair/steam_repair.h"
#include "kestrel/steam/session.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/dialogs.h"

namespace kestrel::repair {

class RepairTab {
 public:
  // Builds both groups on `sheet`. `endProgram` ends Kestrel without the close question.
  RepairTab(ui::TabSheet& sheet, platform::Platform platform, ui::Dialogs& dialogs,
            const steam::Session& session, std::function<void()> endProgram)
      : steamRepair_(sheet, platform, dialogs, std::move(endProgram)),
        cacheRemoval_(sheet, platform, dialogs, session) {}

  SteamRepair& steamRepair() { return steamRepair_; }
  CacheRemoval& cacheRemoval() { return cacheRemoval_; }

 private:
  SteamRepair steamRepair_;
  CacheRemoval cacheRemoval_;
};

}  // namespace kestrel::repair
