#include "plugin/sourcetv.h"

#include "engine/convar.h"
#include "engine/icvar.h"
#include "engine/ihltvdirector.h"
#include "engine/tier0.h"
#include "engine/tier1.h"
#include "plugin/engine_binding.h"

namespace {

// The engine's switch; a change takes effect with the next level.
bool SwitchedOff()
{
    if (!g_pCVar)
        return false;
    const ConVar *enable = g_pCVar->FindVar("tv_enable");
    return enable && enable->GetInt() == 0;
}

}  // namespace

SourceTvState CurrentSourceTvState()
{
    if (SwitchedOff())
        return SourceTvState::Off;
    if (g_pHLTVDirector && !g_pHLTVDirector->IsActive())
        return SourceTvState::NotActive;
    return SourceTvState::On;
}

void ReportSourceTvAtLoad()
{
    // Not running is no news at load (a server loads its plugins before its
    // first level); switched off is.
    if (SwitchedOff())
        Log("SourceTV is off (tv_enable 0): no match is recorded until it is on (tv_enable 1, then a level "
            "change)\n");
}
