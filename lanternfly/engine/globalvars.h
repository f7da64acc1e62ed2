// The server's global variables record (112 bytes, no table of virtual
// operations): the base part shared with the client, then the server's own
// fields from offset 72.
#pragma once

class CSaveRestoreData;

// A handle to an engine-owned string (one pointer); a null handle reads as
// the empty string.
struct string_t
{
    const char *pszValue = nullptr;

    const char *ToCStr() const { return pszValue ? pszValue : ""; }
};

#define STRING(handle) ((handle).ToCStr())

class CGlobalVars
{
public:
    float realtime = 0.0f;                   // offset 0
    int framecount = 0;                      // offset 4
    float absoluteframetime = 0.0f;          // offset 8
    float curtime = 0.0f;                    // offset 12, server time
    float frametime = 0.0f;                  // offset 16
    int maxClients = 0;                      // offset 20: player slots, edict indices 1..maxClients
    int tickcount = 0;                       // offset 24
    float interval_per_tick = 0.0f;          // offset 28
    float interpolation_amount = 0.0f;       // offset 32
    int simTicksThisFrame = 0;               // offset 36
    int network_protocol = 0;                // offset 40
    CSaveRestoreData *pSaveData = nullptr;   // offset 48
    bool m_bClient = false;                  // offset 56, the engine's own
    int nTimestampNetworkingBase = 0;        // offset 60, the engine's own
    int nTimestampRandomizeWindow = 0;       // offset 64, the engine's own

    string_t mapname;                        // offset 72, current map
    int mapversion = 0;                      // offset 80
    string_t startspot;                      // offset 88
    int eLoadType = 0;                       // offset 96, how the map was loaded (an enum)
    bool bMapLoadFailed = false;             // offset 100
    bool deathmatch = false;                 // offset 101
    bool coop = false;                       // offset 102
    bool teamplay = false;                   // offset 103
    int maxEntities = 0;                     // offset 104
    int serverCount = 0;                     // offset 108
};
