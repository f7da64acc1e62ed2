#include "plugin/demo_files.h"

#include "engine/eiface.h"
#include "plugin/engine_binding.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The game folder, a slash, a path within the command's limit and ".dem".
constexpr std::size_t kFullPathSize = kGameFolderSize + kCommandBufferSize + 8;

// "<game folder>/<the first length bytes of path><extension>"; false when it
// does not fit, which the sizes above rule out.
bool JoinToGameFolder(char (&full)[kFullPathSize], const char *gameFolder, const char *path, std::size_t length,
                      const char *extension)
{
    const int written = std::snprintf(full, sizeof full, "%s/%.*s%s", gameFolder, static_cast<int>(length), path,
                                      extension);
    return written >= 0 && static_cast<std::size_t>(written) < sizeof full;
}

// Either form of strerror_r: the text is returned, or written into the buffer.
[[maybe_unused]] const char *ErrorTextOf(const char *returned, const char *) { return returned; }
[[maybe_unused]] const char *ErrorTextOf(int returned, const char *buffer)
{
    return returned == 0 ? buffer : "unknown error";
}

}  // namespace

bool GetGameFolder(char (&gameFolder)[kGameFolderSize])
{
    // Only the current table is asked: an engine served as 021 alone may
    // have another operation in that slot.
    if (!g_pEngineCurrent)
        return false;
    std::memset(gameFolder, 0, sizeof gameFolder);
    g_pEngineCurrent->GetGameDir(gameFolder, static_cast<int>(sizeof gameFolder));
    gameFolder[sizeof gameFolder - 1] = '\0';  // whatever the engine wrote
    return gameFolder[0] != '\0';
}

bool MakeDemoFolder(const char *gameFolder, const char *path, char (&failedFolder)[kCommandBufferSize], int &error)
{
    const char *last = std::strrchr(path, '/');
    if (!last)
        return true;  // the demo goes into the game folder itself
    const std::size_t folderLength = static_cast<std::size_t>(last - path);

    // Each folder from the outermost in: a part that is empty or "." names
    // the folder before it, which is there by then.
    for (std::size_t end = 0; end <= folderLength; ++end)
    {
        if (end < folderLength && path[end] != '/')
            continue;
        const char *partEnd = path + end;
        const char *part = partEnd;
        while (part > path && part[-1] != '/')
            --part;
        const std::size_t partLength = static_cast<std::size_t>(partEnd - part);
        if (partLength == 0 || (partLength == 1 && part[0] == '.'))
            continue;

        char full[kFullPathSize];
        error = 0;
        if (!JoinToGameFolder(full, gameFolder, path, end, ""))
            error = ENAMETOOLONG;
        else if (mkdir(full, 0777) != 0)
        {
            error = errno;
            if (error == EEXIST)
            {
                // Something of that name: a folder (or a link to one) will do.
                struct stat existing;
                if (stat(full, &existing) != 0)
                    error = errno;
                else
                    error = S_ISDIR(existing.st_mode) ? 0 : ENOTDIR;
            }
        }
        if (error != 0)
        {
            std::snprintf(failedFolder, sizeof failedFolder, "%.*s", static_cast<int>(end), path);
            return false;
        }
    }
    return true;
}

EarlierDemo LookForEarlierDemo(const char *gameFolder, const char *path, int &error)
{
    char full[kFullPathSize];
    if (!JoinToGameFolder(full, gameFolder, path, std::strlen(path), ".dem"))
    {
        error = ENAMETOOLONG;
        return EarlierDemo::Unknown;
    }
    // Not followed: a link of that name, even a broken one, counts as taken.
    struct stat existing;
    if (lstat(full, &existing) == 0)
        return EarlierDemo::Exists;
    error = errno;
    return error == ENOENT ? EarlierDemo::None : EarlierDemo::Unknown;
}

const char *SystemErrorText(int error, char *buffer, std::size_t size)
{
    buffer[0] = '\0';
    return ErrorTextOf(strerror_r(error, buffer, size), buffer);
}
