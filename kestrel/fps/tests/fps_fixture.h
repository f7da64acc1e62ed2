#pragma once
// The FPS configs tab in the rig the tabs' tests share.
#include "kestrel/fps/fps_tab.h"
#include "kestrel/testing/tab_rig.h"

namespace kestrel::fps::testing {
using namespace kestrel::testing;
using TabRig = kestrel::testing::TabRig<FpsConfigTab>;
}  // namespace kestrel::fps::testing
