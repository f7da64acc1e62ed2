/*
 * Plays SourceTV for the plugin's console commands: a temporary game folder made at construction
 * and removed with the object, a running flag fixed at each level start from tv_enable, and the
 * name of the demo being recorded. Execute turns tv_stoprecord into ending the recording and each
 * named tv_record into one Record call and one DemoAttempt. Record checks, in order, that SourceTV
 * runs, that nothing is being recorded and that the path stays inside the game folder, then
 * creates or empties the file and closes it at once; only m_recording marks it as recording.
 */
#include "host/host_sourcetv.h"

#include "engine/command.h"
#include "engine/convar.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

// A server's game folder is named after the game.
const char kGameFolderName[] = "tf";

std::string MakeTemporaryRoot()
{
    const char *tmp = std::getenv("TMPDIR");
    // mkdtemp replaces the trailing XXXXXX in the string itself, so the returned pattern is the
    // folder actually made.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/lanternfly-host-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a game folder: " + pattern + ": " + std::strerror(errno));
    return pattern;
}

}  // namespace

HostSourceTv::HostSourceTv(const ConVar &tvEnable) : m_tvEnable(tvEnable)
{
    const std::string root = MakeTemporaryRoot();
    m_gameFolder = root + "/" + kGameFolderName;
    if (mkdir(m_gameFolder.c_str(), 0777) != 0)
    {
        // errno is saved before rmdir can change it, and the root is removed so a failed
        // construction leaves nothing behind.
        const int error = errno;
        rmdir(root.c_str());
        throw std::runtime_error("cannot make a game folder: " + m_gameFolder + ": " + std::strerror(error));
    }
}

HostSourceTv::~HostSourceTv()
{
    std::error_code ignored;
    // Removes the temporary root above the game folder; errors are ignored so the destructor does
    // not throw.
    std::filesystem::remove_all(std::filesystem::path(m_gameFolder).parent_path(), ignored);
}

// A level started with tv_enable 1, then set to 0 and back to 1, runs again; one started with 0
// stays off until the next LevelStart even once tv_enable is 1.
bool HostSourceTv::IsActive() { return m_onThisLevel && m_tvEnable.GetInt() != 0; }

void HostSourceTv::LevelStart()
{
    m_recording.reset();
    m_onThisLevel = m_tvEnable.GetInt() != 0;
}

void HostSourceTv::Execute(const CCommand &command)
{
    if (command.ArgC() == 0)
        return;
    if (std::strcmp(command[0], "tv_stoprecord") == 0)
    {
        m_recording.reset();
        return;
    }
    // A tv_record without a name is dropped and leaves no attempt.
    if (std::strcmp(command[0], "tv_record") != 0 || command.ArgC() < 2)
        return;
    // The engine adds the extension.
    DemoAttempt attempt{std::string(command[1]) + ".dem", DemoAttempt::NotActive, false};
    attempt.outcome = Record(attempt.demo, attempt.replaced);
    m_attempts.push_back(attempt);
}

DemoAttempt::Outcome HostSourceTv::Record(const std::string &demo, bool &replaced)
{
    if (!IsActive())
        return DemoAttempt::NotActive;
    if (m_recording)
        return DemoAttempt::AlreadyRecording;
    const std::optional<std::string> path = Inside(demo);
    if (!path)
        return DemoAttempt::CannotOpen;
    struct stat before;
    // Checked before open, since O_CREAT makes the file exist either way; O_TRUNC empties one
    // already there.
    const bool existed = lstat(path->c_str(), &before) == 0;
    const int fd = open(path->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return DemoAttempt::CannotOpen;
    close(fd);
    replaced = existed;
    m_recording = demo;
    return DemoAttempt::Recording;
}

std::optional<std::string> HostSourceTv::Inside(const std::string &relativePath) const
{
    if (relativePath.empty() || relativePath[0] == '/')
        return std::nullopt;
    for (size_t start = 0; start <= relativePath.size();)
    {
        size_t end = relativePath.find('/', start);
        if (end == std::string::npos)
            end = relativePath.size();
        // Only a whole part equal to ".." is refused: "demos/../x" fails, "demos/..x" passes;
        // running start up to the size also checks the empty part after a trailing slash.
        if (relativePath.compare(start, end - start, "..") == 0)
            return std::nullopt;
        start = end + 1;
    }
    return m_gameFolder + "/" + relativePath;
}

void HostSourceTv::EmptyGameFolder()
{
    m_recording.reset();
    std::error_code ignored;
    // If the folder cannot be read the iterator is empty and nothing is removed.
    for (const auto &entry : std::filesystem::directory_iterator(m_gameFolder, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

bool HostSourceTv::PlaceFile(const std::string &relativePath)
{
    const std::optional<std::string> path = Inside(relativePath);
    if (!path)
        return false;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(*path).parent_path(), error);
    if (error)
        return false;
    // Without O_TRUNC, a file already there keeps its content.
    const int fd = open(path->c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}
