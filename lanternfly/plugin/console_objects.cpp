#include "plugin/console_objects.h"

#include "engine/convar.h"
#include "engine/tier0.h"

// Both are settings of the build (CMake cache variables LANTERNFLY_SITE and
// LANTERNFLY_AUTHOR).
#ifndef LANTERNFLY_SITE
#error "LANTERNFLY_SITE must be set by the build"
#endif
#ifndef LANTERNFLY_AUTHOR
#error "LANTERNFLY_AUTHOR must be set by the build"
#endif

// "verison" is the text operators already know from the console; kept as is.
ConVar tv_recorder_version("tv_recorder_version", LANTERNFLY_VERSION, FCVAR_NOTIFY | FCVAR_DONTRECORD,
                           "Plugin verison\n");
ConVar tv_recorder_dir("tv_recorder_dir", "", FCVAR_DONTRECORD, "Directory to save demos\n");
ConVar tv_autorecord_match("tv_autorecord_match", "1", FCVAR_DONTRECORD, "Enable autorecord\n");

namespace {

void PrintAbout(const CCommand &)
{
    Msg("TV recorder: addon for TF2.\n");
    Msg("Version: %s\n", LANTERNFLY_VERSION);
    Msg("Addon Site: %s\n", LANTERNFLY_SITE);
    Msg("Author: %s\n", LANTERNFLY_AUTHOR);
}

ConCommand tv_recorder_about("tv_recorder_about", PrintAbout, "About plugin", FCVAR_DONTRECORD);

}  // namespace
