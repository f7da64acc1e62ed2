#pragma once
// The group "Удалить:": one button per cache category, each deleting that category's files
// under the chosen account's game folder of the installation the registry names.
#include "kestrel/platform/platform.h"
#include "kestrel/repair/cache_categories.h"
#include "kestrel/steam/session.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/dialogs.h"

namespace kestrel::repair {

class CacheRemoval {
 public:
  // Builds the group box and its buttons on `page`, each button wired to its category.
  CacheRemoval(ui::Control& page, platform::Platform platform, ui::Dialogs& dialogs,
               const steam::Session& session);

  // The click of a category's button: asks, deletes, reports.
  void PS_RemCategoryClick(const CacheCategory& category);

 private:
  platform::Registry& registry_;
  platform::FileSystem& files_;
  platform::Environment& environment_;
  ui::Dialogs& dialogs_;
  const steam::Session& session_;
};

}  // namespace kestrel::repair
