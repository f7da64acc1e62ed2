#include "plugin/match_recorder.h"

#include "engine/convar.h"
#include "engine/eiface.h"
#include "engine/iplayerinfo.h"
#include "engine/keyvalues.h"
#include "engine/tier0.h"
#include "plugin/console_objects.h"
#include "plugin/demo_files.h"
#include "plugin/engine_binding.h"
#include "plugin/record_command.h"
#include "plugin/sourcetv.h"

#include <cstdio>
#include <cstring>
#include <ctime>

int g_iReadyState = 0;
bool g_bRecording = false;
std::string g_sDemoName;

namespace {

constexpr std::size_t kStampBufferSize = 100;

// How far "-2", "-3"... go before the start is refused: within one minute on
// one map more demos than this are not a match being restarted.
constexpr int kLastDemoNumber = 99;

// Local date and time as "%y%m%d%H%M"; false when the clock cannot be read.
bool FormatLocalStamp(char (&stamp)[kStampBufferSize])
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &local))
        return false;
    return std::strftime(stamp, sizeof stamp, "%y%m%d%H%M", &local) != 0;
}

void LogRefusal(RecordCommandResult result)
{
    switch (result)
    {
    case RecordCommandResult::UnsafeDirectory:
        Log("Not recording: tv_recorder_dir contains a double quote, a semicolon or a control character\n");
        break;
    case RecordCommandResult::UnsafeMapName:
        Log("Not recording: the map name contains a double quote, a semicolon or a control character\n");
        break;
    case RecordCommandResult::DirectoryOutside:
        Log("Not recording: tv_recorder_dir must be a folder inside the game folder: no leading /, drive letter, "
            "backslash or ..\n");
        break;
    case RecordCommandResult::MapNameOutside:
        Log("Not recording: the map name contains a backslash or a .. folder\n");
        break;
    case RecordCommandResult::TooLong:
        Log("Not recording: the record command would be longer than %d characters; shorten tv_recorder_dir\n",
            static_cast<int>(kCommandBufferSize - 1));
        break;
    case RecordCommandResult::Built:
        break;
    }
}

// Readies the demo's place in the game folder: makes its folder, and moves
// the name on to "-2", "-3"... while a demo of that name is there, rebuilding
// the texts. False, with the reason in the log, when there is no place.
bool PlaceDemo(const char *gameFolder, const char *stamp, const char *mapName, const char *dir,
               char (&demoName)[kCommandBufferSize], char (&path)[kCommandBufferSize],
               char (&command)[kCommandBufferSize])
{
    char reason[256];
    int error = 0;
    char failedFolder[kCommandBufferSize];
    if (!MakeDemoFolder(gameFolder, path, failedFolder, error))
    {
        Log("Not recording: cannot make the folder %s: %s\n", failedFolder,
            SystemErrorText(error, reason, sizeof reason));
        return false;
    }

    char firstPath[kCommandBufferSize];
    std::snprintf(firstPath, sizeof firstPath, "%s", path);
    for (int number = 1;; ++number)
    {
        if (number > 1)
        {
            const RecordCommandResult result =
                BuildRecordCommand(stamp, mapName, dir, number, demoName, path, command);
            if (result != RecordCommandResult::Built)
            {
                LogRefusal(result);
                return false;
            }
        }
        switch (LookForEarlierDemo(gameFolder, path, error))
        {
        case EarlierDemo::None:
            if (number > 1)
                Log("Recording %s: %s.dem already exists\n", path, firstPath);
            return true;
        case EarlierDemo::Exists:
            break;
        case EarlierDemo::Unknown:
            Log("Not recording: cannot look for an earlier demo %s.dem: %s\n", path,
                SystemErrorText(error, reason, sizeof reason));
            return false;
        }
        if (number == kLastDemoNumber)
        {
            Log("Not recording: %s.dem and the numbered names up to -%d are all taken\n", firstPath,
                kLastDemoNumber);
            return false;
        }
    }
}

}  // namespace

void ResetMatchState()
{
    g_iReadyState = 1;
    g_bRecording = false;
    g_sDemoName.clear();
}

void HandleGameEvent(KeyValues *event)
{
    const char *name = event->GetName();
    if (std::strcmp(name, "tournament_stateupdate") == 0)
    {
        // A team renaming itself says nothing about readiness.
        if (event->GetInt("namechange", 0) == 0)
            g_iReadyState = event->GetInt("readystate", 0);
    }
    else if (std::strcmp(name, "teamplay_game_over") == 0 || std::strcmp(name, "tf_game_over") == 0)
    {
        StopRecording();
    }
    else if (std::strcmp(name, "teamplay_restart_round") == 0)
    {
        if (g_iReadyState != 0)
            StartRecording();
    }
}

void StopRecording()
{
    g_iReadyState = 0;
    if (g_bRecording)
        g_pEngine->ServerCommand("tv_stoprecord\n");
    g_bRecording = false;
}

void StartRecording()
{
    if (tv_autorecord_match.GetInt() == 0)
        return;

    // The engine would record nothing; nothing is sent and the state is kept,
    // so an armed match records at its next restart once SourceTV runs.
    switch (CurrentSourceTvState())
    {
    case SourceTvState::Off:
        Log("Not recording: SourceTV is off (tv_enable 0)\n");
        return;
    case SourceTvState::NotActive:
        Log("Not recording: SourceTV is not active; after tv_enable 1 it starts with the next level\n");
        return;
    case SourceTvState::On:
        break;
    }

    char stamp[kStampBufferSize];
    if (!FormatLocalStamp(stamp))
    {
        Log("Unknown error while generating file name\n");
        return;
    }

    const char *mapName = STRING(g_pGlobals->mapname);
    const char *dir = tv_recorder_dir.GetString();
    char demoName[kCommandBufferSize];
    char path[kCommandBufferSize];
    char command[kCommandBufferSize];
    const RecordCommandResult result = BuildRecordCommand(stamp, mapName, dir, 1, demoName, path, command);
    if (result != RecordCommandResult::Built)
    {
        // Nothing sent and the state kept, so the next armed restart tries again.
        LogRefusal(result);
        return;
    }

    char gameFolder[kGameFolderSize];
    if (!GetGameFolder(gameFolder))
        Log("Recording without making its folder or checking for an earlier demo: the server does not tell its "
            "game folder\n");
    else if (!PlaceDemo(gameFolder, stamp, mapName, dir, demoName, path, command))
        return;  // nothing sent, the state kept

    g_sDemoName = demoName;
    // The command begins with the stop whatever g_bRecording says, so a
    // restart during a recording replaces the demo.
    g_pEngine->ServerCommand(command);
    g_bRecording = true;
}

int CountHumanPlayers(int enough)
{
    // Player slots are edict indices 1..maxClients; the last one is a slot
    // like the others, so it is counted too.
    int count = 0;
    for (int slot = 1; slot <= g_pGlobals->maxClients && count < enough; ++slot)
    {
        edict_t *edict = g_pEngine->PEntityOfEntIndex(slot);
        if (!edict || (edict->m_fStateFlags & FL_EDICT_FREE))
            continue;
        IPlayerInfo *info = g_pPlayerInfoManager->GetPlayerInfo(edict);
        // All three must hold; the bot test comes first because on a server
        // filled with bots it settles most slots with one call.
        if (info && !info->IsFakeClient() && info->IsConnected() && info->IsPlayer())
            ++count;
    }
    return count;
}

void ApplyPlayerCountRule()
{
    // Only "more than one" matters, so counting stops at two: on a full
    // server the rule looks at a few slots instead of all of them.
    if (g_pGlobals->maxClients <= 1 || CountHumanPlayers(2) <= 1)
        StopRecording();
}
