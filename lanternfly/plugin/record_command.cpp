#include "plugin/record_command.h"

#include <cstdio>
#include <cstring>

namespace {

// snprintf never writes past the buffer; a result that does not fit is
// refused whole, because a truncated path or a command without its closing
// quote and newline must never reach the console.
bool Fits(int length) { return length >= 0 && static_cast<std::size_t>(length) < kCommandBufferSize; }

}  // namespace

bool IsSafeForCommand(const char *text)
{
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(text); *c; ++c)
    {
        if (*c == '"' || *c == ';' || *c < 0x20 || *c == 0x7F)
            return false;
    }
    return true;
}

bool StaysInside(const char *relativePath)
{
    if (relativePath[0] == '/')
        return false;
    const char first = relativePath[0];
    if (((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z')) && relativePath[1] == ':')
        return false;
    if (std::strchr(relativePath, '\\'))
        return false;
    // Part by part: ".." alone between separators (or the ends) climbs.
    for (const char *part = relativePath;;)
    {
        const char *end = std::strchr(part, '/');
        const std::size_t length = end ? static_cast<std::size_t>(end - part) : std::strlen(part);
        if (length == 2 && part[0] == '.' && part[1] == '.')
            return false;
        if (!end)
            return true;
        part = end + 1;
    }
}

RecordCommandResult BuildRecordCommand(const char *stamp, const char *mapName, const char *dir, int number,
                                       char (&demoName)[kCommandBufferSize], char (&path)[kCommandBufferSize],
                                       char (&command)[kCommandBufferSize])
{
    // Refuse rather than strip: a quietly altered name would put the demo
    // somewhere the operator did not ask for.
    if (!IsSafeForCommand(dir))
        return RecordCommandResult::UnsafeDirectory;
    if (!IsSafeForCommand(mapName))
        return RecordCommandResult::UnsafeMapName;
    if (!StaysInside(dir))
        return RecordCommandResult::DirectoryOutside;

    const bool built =
        Fits(number > 1 ? std::snprintf(demoName, kCommandBufferSize, "%s-%s-%d", stamp, mapName, number)
                        : std::snprintf(demoName, kCommandBufferSize, "%s-%s", stamp, mapName)) &&
        // The slash is added whatever dir ends with: "demos/" gives "demos//name".
        Fits(dir[0] ? std::snprintf(path, kCommandBufferSize, "%s/%s", dir, demoName)
                    : std::snprintf(path, kCommandBufferSize, "%s", demoName)) &&
        Fits(std::snprintf(command, kCommandBufferSize, "tv_stoprecord;tv_record \"%s\"\n", path));
    if (!built)
        return RecordCommandResult::TooLong;

    // The directory stays inside on its own, so a path that leaves the game
    // folder does so through the map name (a workshop map's "workshop/" is a
    // folder like any other).
    if (!StaysInside(path))
        return RecordCommandResult::MapNameOutside;
    return RecordCommandResult::Built;
}
