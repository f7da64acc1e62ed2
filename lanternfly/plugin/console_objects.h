// The plugin's console variables and its about command.
#pragma once

class ConVar;

// The one version constant: the default of tv_recorder_version and what the
// about command prints, whatever the variable has been set to since.
#define LANTERNFLY_VERSION "0.1"

extern ConVar tv_recorder_version;
extern ConVar tv_recorder_dir;      // folder for demos, read when a recording starts
extern ConVar tv_autorecord_match;  // 0 disables starting recordings
