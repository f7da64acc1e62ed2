// What the process seam promises, on every implementation.
#include <algorithm>

#include "kestrel/platform/tests/contract_fixture.h"

namespace kestrel::platform::contract {
namespace {

// The file-name part of a snapshot name: some systems report a full path.
std::string baseName(const std::string& exeName) {
  auto cut = exeName.find_last_of("\\:");
  return cut == std::string::npos ? exeName : exeName.substr(cut + 1);
}

bool listed(Processes& processes, std::uint32_t id) {
  auto all = processes.snapshot().value();
  return std::any_of(all.begin(), all.end(), [id](const auto& p) { return p.id == id; });
}

TEST_F(Contract, AStartedSteamIsFoundByItsNameAndGoneAfterTermination) {
  std::uint32_t id = world->startSteam();

  auto all = processes.snapshot().value();
  auto it = std::find_if(all.begin(), all.end(), [id](const auto& p) { return p.id == id; });
  ASSERT_NE(it, all.end());
  EXPECT_EQ(baseName(it->exeName), "Steam.exe");

  EXPECT_TRUE(processes.terminate(id));
  world->awaitExit(id);
  EXPECT_FALSE(listed(processes, id));
}

TEST_F(Contract, TerminatingAnIdThatDoesNotExistFails) {
  std::uint32_t id = 0x7FFFFFFC;
  while (listed(processes, id)) id -= 4;
  EXPECT_FALSE(processes.terminate(id));
}

}  // namespace
}  // namespace kestrel::platform::contract
