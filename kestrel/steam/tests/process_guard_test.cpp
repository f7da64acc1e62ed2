/*
 * Tests FindAndTerminateProcess and IsProcessRunning over an in-memory process table and scripted
 * dialogs. Each snapshot entry whose name matches gets one Yes/No confirmation, in snapshot order,
 * that names the process as the caller spelled it. Only a Yes leads to termination, and the result
 * follows the last confirmed termination. A failed snapshot asks nothing: the guard returns false,
 * while IsProcessRunning returns nullopt. Names are compared ASCII case-insensitively against the
 * part after the last backslash or colon.
 */
#include "kestrel/steam/process_guard.h"

#include <gtest/gtest.h>

#include "kestrel/platform/memory/memory_processes.h"
#include "kestrel/ui/headless/scripted_dialogs.h"

namespace kestrel::steam {
namespace {

using ui::Answer;
using Ids = std::vector<std::uint32_t>;

// The exact confirmation text the guard must show, with the caller's spelling of the name
// inserted.
std::string questionFor(const std::string& exeName) {
  return "Внимание! В памяти обнаружен активный процесс " + exeName + "! Настоятельно рекомендуется завершить его работу во избежании серьёзных ошибок. Завершить работу этого процесса сейчас?";
}

class ProcessGuard : public testing::Test {
 protected:
  bool guard(const std::string& exeName = "Steam.exe") {
    return FindAndTerminateProcess(processes, dialogs, exeName);
  }
  // Every dialog shown so far is the question about `exeName`.
  void expectQuestions(size_t count, const std::string& exeName = "Steam.exe") {
    // Comparing against the whole list of shown dialogs checks both the count and that no dialog
    // of another kind, button set or text appeared.
    std::vector<ui::DialogRecord> expected(
        count, ui::message(ui::MessageKind::Confirmation, ui::MessageButtons::YesNo,
                           questionFor(exeName)));
    EXPECT_EQ(dialogs.shown(), expected);
  }
  platform::MemoryProcesses processes;
  ui::ScriptedDialogs dialogs;
};

TEST_F(ProcessGuard, NoMatchAsksNothing) {
  processes.start("SteamService.exe");
  processes.start("explorer.exe");
  EXPECT_FALSE(guard());
  expectQuestions(0);
}

TEST_F(ProcessGuard, NoSnapshotAsksNothing) {
  processes.start("Steam.exe");
  processes.failSnapshot();
  EXPECT_FALSE(guard());
  expectQuestions(0);
}

// Telling whether Steam runs without ending it: a snapshot that cannot be taken tells nothing,
// which is not "not running".
TEST_F(ProcessGuard, WhetherAProcessRunsIsUnknownWithoutASnapshot) {
  EXPECT_EQ(IsProcessRunning(processes, "Steam.exe"), false);
  processes.start("C:\\Program Files\\Steam\\STEAM.EXE");
  EXPECT_EQ(IsProcessRunning(processes, "Steam.exe"), true);
  processes.failSnapshot();
  EXPECT_EQ(IsProcessRunning(processes, "Steam.exe"), std::nullopt);
  expectQuestions(0);
}

TEST_F(ProcessGuard, DeclinedLeavesTheProcessRunning) {
  processes.start("Steam.exe");
  dialogs.answer({Answer::No});
  EXPECT_FALSE(guard());
  expectQuestions(1);
  EXPECT_EQ(processes.terminated(), Ids{});
}

// notepad.exe gets no question, so the answers Yes, No, Yes go to the 1st, 3rd and 4th started
// processes, and only the Yes ones end up terminated.
TEST_F(ProcessGuard, AsksOncePerMatchInSnapshotOrderAndNamesTheCallersSpelling) {
  const auto first = processes.start("STEAM.EXE");
  processes.start("notepad.exe");
  processes.start("steam.exe");
  const auto third = processes.start("C:\\Program Files\\Steam\\Steam.exe");
  dialogs.answer({Answer::Yes, Answer::No, Answer::Yes});
  EXPECT_TRUE(guard("sTeAm.ExE"));
  expectQuestions(3, "sTeAm.ExE");
  EXPECT_EQ(processes.terminated(), (Ids{first, third}));
}

TEST_F(ProcessGuard, ResultIsTheLastConfirmedTermination) {
  struct Case {
    std::vector<Answer> answers;
    bool secondFails;
    bool result;
  };
  // With two matches, a No never clears an earlier success, but a failed termination after a Yes
  // makes the result false.
  const Case cases[] = {
      {{Answer::Yes, Answer::No}, false, true},   // a later No keeps the earlier success
      {{Answer::Yes, Answer::Yes}, true, false},  // the last confirmed one failed
      {{Answer::No, Answer::Yes}, false, true},
      {{Answer::No, Answer::No}, false, false},
  };
  for (const auto& c : cases) {
    platform::MemoryProcesses table;
    table.start("Steam.exe");
    const auto second = table.start("Steam.exe");
    if (c.secondFails) table.failTermination(second);
    ui::ScriptedDialogs answers;
    for (Answer a : c.answers) answers.answer({a});
    EXPECT_EQ(FindAndTerminateProcess(table, answers, "Steam.exe"), c.result);
    // Two questions are shown in every case, whatever the answers and even when a termination
    // fails.
    EXPECT_EQ(answers.shown().size(), 2u);
  }
}

TEST_F(ProcessGuard, MatchesTheFileNamePartAfterABackslashOrColon) {
  struct Case {
    const char* snapshotName;
    bool matches;
  };
  // "C:\Steam.exe\other.exe" fails because the part after the last backslash is other.exe. A
  // suffix or prefix on the file name also breaks the match.
  const Case cases[] = {
      {"C:\\Program Files\\Steam\\Steam.exe", true},
      {"C:Steam.exe", true},
      {"\\\\server\\share\\steam.EXE", true},
      {"C:\\Steam.exe\\other.exe", false},
      {"Steam.exe.bak", false},
      {"XSteam.exe", false},
  };
  for (const auto& c : cases) {
    platform::MemoryProcesses table;
    table.start(c.snapshotName);
    ui::ScriptedDialogs answers;
    answers.answer({Answer::Yes});
    EXPECT_EQ(FindAndTerminateProcess(table, answers, "Steam.exe"), c.matches) << c.snapshotName;
  }
}

TEST_F(ProcessGuard, UpperCasesOnlyAsciiLetters) {
  // Cyrillic "а" (0xD0 0xB0) and "А" (0xD0 0x90) stay different.
  processes.start("\xD0\xB0.exe");
  EXPECT_FALSE(guard("\xD0\x90.exe"));
  // With a count of 0 the expected name plays no part.
  expectQuestions(0, "");
}

TEST_F(ProcessGuard, WholeNameMatchesWhenTheCallerPassesAPath) {
  processes.start("C:\\Steam\\Steam.exe");
  dialogs.answer({Answer::Yes});
  // A caller name that carries a path still matches an entry that differs from it only in ASCII
  // case.
  EXPECT_TRUE(guard("c:\\steam\\STEAM.exe"));
  expectQuestions(1, "c:\\steam\\STEAM.exe");
}

}  // namespace
}  // namespace kestrel::steam
