// The server's global variables record.
#pragma once

// A handle to an engine-owned string; a null handle reads as the empty string.
struct string_t
{
    const char *pszValue = nullptr;

    const char *ToCStr() const { return pszValue ? pszValue : ""; }
};

#define STRING(handle) ((handle).ToCStr())

class CGlobalVars
{
public:
    float realtime = 0.0f;
    int framecount = 0;
    float curtime = 0.0f;
    int maxClients = 0;  // number of player slots; slots are edict indices 1..maxClients
    string_t mapname;    // current map
};
