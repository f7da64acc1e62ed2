#pragma once
// A tab of this room in the rig the tabs' tests share.
#include "kestrel/testing/tab_rig.h"

namespace kestrel::backups::testing {
using namespace kestrel::testing;
}  // namespace kestrel::backups::testing
