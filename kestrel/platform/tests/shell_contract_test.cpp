// What the shell seam promises for a program it starts and waits for, on every
// implementation.
#include "kestrel/platform/tests/contract_fixture.h"

namespace kestrel::platform::contract {
namespace {

constexpr std::uint32_t kPatience = 20000;

TEST_F(Contract, AProgramWaitedForTellsItsExitCode) {
  EXPECT_EQ(shell.openAndWait(world->waitingProgram(), "0 0", kPatience),
            (ProgramRun{RunOutcome::Ended, 0}));
  EXPECT_EQ(shell.openAndWait(world->waitingProgram(), "0 3", kPatience),
            (ProgramRun{RunOutcome::Ended, 3}));
}

TEST_F(Contract, AProgramThatCannotBeFoundIsNotStarted) {
  EXPECT_EQ(shell.openAndWait(world->scratchFolder() + "missing.exe", "", kPatience).outcome,
            RunOutcome::NotStarted);
}

TEST_F(Contract, AProgramStillRunningWhenTheWaitIsOverHasNotEnded) {
  // It ends by itself a little later.
  EXPECT_EQ(shell.openAndWait(world->waitingProgram(), "2 0", 200).outcome, RunOutcome::NotEnded);
}

}  // namespace
}  // namespace kestrel::platform::contract
