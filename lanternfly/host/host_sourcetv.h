// The host's SourceTV, as far as the plugin's commands reach it, and the game
// folder its demos go to: a fresh temporary folder per host, removed when the
// host goes.
//
// It does what the engine does in the cases that lose a demo:
//  - with tv_enable 0, or SourceTV not running, tv_record records nothing;
//  - tv_enable 1 starts SourceTV only with the next level;
//  - tv_record "<name>" writes <game folder>/<name>.dem and fails when its
//    folder is missing;
//  - a file already there under that name is replaced.
// It is also the SourceTV director the game server serves: its IsActive says
// whether SourceTV runs.
#pragma once

#include "engine/ihltvdirector.h"

#include <optional>
#include <string>
#include <vector>

class CCommand;
class ConVar;

// What came of one tv_record.
struct DemoAttempt
{
    enum Outcome
    {
        Recording,         // the file is open and being written
        NotActive,         // SourceTV is not running: nothing recorded
        AlreadyRecording,  // a demo is being recorded already: refused
        CannotOpen,        // the file cannot be opened, e.g. its folder is missing
    };
    std::string demo;  // <name>.dem, relative to the game folder
    Outcome outcome;
    bool replaced;  // a file of that name was there and is gone now

    bool operator==(const DemoAttempt &other) const
    {
        return demo == other.demo && outcome == other.outcome && replaced == other.replaced;
    }
};

class HostSourceTv final : public IHLTVDirector
{
public:
    // SourceTV runs in the level under way as long as tvEnable stays 1, as on
    // a server whose configuration enables it. Throws std::runtime_error when
    // no game folder can be made.
    explicit HostSourceTv(const ConVar &tvEnable);
    ~HostSourceTv() override;
    HostSourceTv(const HostSourceTv &) = delete;
    HostSourceTv &operator=(const HostSourceTv &) = delete;

    // Running: tv_enable was 1 when the level started and still is.
    bool IsActive() override;

    // The absolute path of the game folder, without a trailing slash.
    const std::string &GameFolder() const { return m_gameFolder; }

    // A new level: a recording ends, and SourceTV runs in it if tv_enable is 1.
    void LevelStart();
    // Runs one console command: tv_record and tv_stoprecord; others are not SourceTV's.
    void Execute(const CCommand &command);

    const std::vector<DemoAttempt> &Attempts() const { return m_attempts; }
    void ClearAttempts() { m_attempts.clear(); }
    // The demo being recorded now, relative to the game folder.
    const std::optional<std::string> &RecordingDemo() const { return m_recording; }

    // Removes everything in the game folder; a demo being recorded ends.
    void EmptyGameFolder();
    // Puts an empty file at a path relative to the game folder, with its
    // folders. False for a path that would leave the game folder, or when the
    // file cannot be made.
    bool PlaceFile(const std::string &relativePath);

private:
    // The absolute path of a relative one, or nothing when it is absolute or
    // has a ".." part: the host writes nowhere outside its game folder.
    std::optional<std::string> Inside(const std::string &relativePath) const;
    DemoAttempt::Outcome Record(const std::string &demo, bool &replaced);

    const ConVar &m_tvEnable;
    std::string m_gameFolder;
    bool m_onThisLevel = true;  // tv_enable was 1 when the level started
    std::optional<std::string> m_recording;
    std::vector<DemoAttempt> m_attempts;
};
