// The text of the start command. The recording path comes from outside the
// plugin (tv_recorder_dir, the map name) and goes to the server console, so it
// is checked here before any text is built.
#pragma once

#include <cstddef>

// One buffer size for the demo name and for the command, terminating zero included.
constexpr std::size_t kCommandBufferSize = 200;

enum class RecordCommandResult
{
    Built,
    UnsafeDirectory,  // tv_recorder_dir holds '"', ';' or a control character
    UnsafeMapName,    // the map name holds one of them
    TooLong,          // the demo name or the command would not fit the buffer
};

// True when text can stand between double quotes in a console command without
// ending the quotes, the command or the line: no '"', no ';', no byte below
// 0x20 and no 0x7F. Bytes from 0x80 up (UTF-8 names) are allowed.
bool IsSafeForCommand(const char *text);

// Builds "<stamp>-<map>" into demoName and
// "tv_stoprecord;tv_record \"<dir>/<demo name>\"\n" (no "<dir>/" when dir is
// empty) into command. Unless the result is Built, neither buffer holds a
// usable text and nothing may be sent.
RecordCommandResult BuildRecordCommand(const char *stamp, const char *mapName, const char *dir,
                                       char (&demoName)[kCommandBufferSize],
                                       char (&command)[kCommandBufferSize]);
