#include "plugin/record_command.h"

#include <cstdio>

bool IsSafeForCommand(const char *text)
{
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(text); *c; ++c)
    {
        if (*c == '"' || *c == ';' || *c < 0x20 || *c == 0x7F)
            return false;
    }
    return true;
}

RecordCommandResult BuildRecordCommand(const char *stamp, const char *mapName, const char *dir,
                                       char (&demoName)[kCommandBufferSize],
                                       char (&command)[kCommandBufferSize])
{
    // Refuse rather than strip: a quietly altered name would put the demo
    // somewhere the operator did not ask for.
    if (!IsSafeForCommand(dir))
        return RecordCommandResult::UnsafeDirectory;
    if (!IsSafeForCommand(mapName))
        return RecordCommandResult::UnsafeMapName;

    // snprintf never writes past the buffer; a result that does not fit is
    // refused whole, because a truncated path or a command without its closing
    // quote and newline must never reach the console.
    const int nameLength = std::snprintf(demoName, kCommandBufferSize, "%s-%s", stamp, mapName);
    if (nameLength < 0 || static_cast<std::size_t>(nameLength) >= kCommandBufferSize)
        return RecordCommandResult::TooLong;

    // The slash is added whatever dir ends with: "demos/" gives "demos//name".
    const int commandLength =
        dir[0] ? std::snprintf(command, kCommandBufferSize, "tv_stoprecord;tv_record \"%s/%s\"\n", dir, demoName)
               : std::snprintf(command, kCommandBufferSize, "tv_stoprecord;tv_record \"%s\"\n", demoName);
    if (commandLength < 0 || static_cast<std::size_t>(commandLength) >= kCommandBufferSize)
        return RecordCommandResult::TooLong;
    return RecordCommandResult::Built;
}
