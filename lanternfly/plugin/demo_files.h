// Where a demo lands in the game folder: its folder made when missing, and a
// look for an earlier demo of the same name. The engine writes
// <game folder>/<path>.dem for tv_record "<path>", makes no folder, and
// replaces a file already there.
//
// Every path handed in here is relative to the game folder and has passed
// StaysInside (record_command.h): nothing here climbs out of the folder.
#pragma once

#include "plugin/record_command.h"

#include <cstddef>

// Room for the game folder's path as the engine gives it.
constexpr std::size_t kGameFolderSize = 4096;

// The game folder (the folder that holds cfg/ and maps/), or false when the
// server does not tell it.
bool GetGameFolder(char (&gameFolder)[kGameFolderSize]);

// Makes the folder the demo of path goes into, with its parents, where they
// are missing. On failure: false, the folder that could not be made (relative
// to the game folder) in failedFolder, and the system's error number.
bool MakeDemoFolder(const char *gameFolder, const char *path, char (&failedFolder)[kCommandBufferSize],
                    int &error);

enum class EarlierDemo
{
    None,     // <path>.dem is free
    Exists,   // something has that name
    Unknown,  // the look failed; error holds why
};

EarlierDemo LookForEarlierDemo(const char *gameFolder, const char *path, int &error);

// The system's text for an error number.
const char *SystemErrorText(int error, char *buffer, std::size_t size);
