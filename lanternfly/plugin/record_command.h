// The text of the start command. The recording path comes from outside the
// plugin (tv_recorder_dir, the map name) and goes to the server console and
// into the game folder, so it is checked here before any text is built.
#pragma once

#include <cstddef>

// One buffer size for the demo name, the path and the command, terminating
// zero included.
constexpr std::size_t kCommandBufferSize = 200;

enum class RecordCommandResult
{
    Built,
    UnsafeDirectory,   // tv_recorder_dir holds '"', ';' or a control character
    UnsafeMapName,     // the map name holds one of them
    DirectoryOutside,  // tv_recorder_dir does not name a folder inside the game folder
    MapNameOutside,    // the map name leads the path out of the game folder
    TooLong,           // the demo name or the command would not fit the buffer
};

// True when text can stand between double quotes in a console command without
// ending the quotes, the command or the line: no '"', no ';', no byte below
// 0x20 and no 0x7F. Bytes from 0x80 up (UTF-8 names) are allowed.
bool IsSafeForCommand(const char *text);

// True when a path relative to the game folder stays inside it, read the way
// either system could read it: not absolute, no drive letter, no backslash
// (the engine's file system may take it for a separator) and no ".." part.
// "." parts, empty parts and names that merely contain dots are allowed.
bool StaysInside(const char *relativePath);

// Builds the demo name "<stamp>-<map>", or "<stamp>-<map>-<number>" for a
// number from 2; the recording path "<dir>/<demo name>" (the demo name alone
// when dir is empty); and the command "tv_stoprecord;tv_record \"<path>\"\n".
// Unless the result is Built, no buffer holds a usable text and nothing may be
// sent.
RecordCommandResult BuildRecordCommand(const char *stamp, const char *mapName, const char *dir, int number,
                                       char (&demoName)[kCommandBufferSize], char (&path)[kCommandBufferSize],
                                       char (&command)[kCommandBufferSize]);
