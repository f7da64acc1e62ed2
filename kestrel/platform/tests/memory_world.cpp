// The contract world of the in-memory platform.
#include <cstdio>
#include <string>

#include "kestrel/platform/memory/memory_platform.h"
#include "kestrel/platform/tests/contract_world.h"

namespace kestrel::platform::contract {

namespace {

// Every world operation is passed on to the single MemoryPlatform it owns.
class MemoryWorld : public ContractWorld {
 public:
  MemoryWorld() {
    // The scratch folder exists from construction, so every contract case can write into it.
    platform_.files.addFolder(kScratch);
    // The program at waitingProgram() reads "seconds exitCode" from its parameters and decides,
    // against the timeout, whether it ended.
    platform_.shell.setProgram(waitingProgram(), [](std::string_view parameters,
                                                   std::uint32_t timeoutMs) -> ProgramRun {
      unsigned seconds = 0, exitCode = 0;
      // A number missing from the parameters stays 0, so empty parameters end at once with exit
      // code 0.
      std::sscanf(std::string(parameters).c_str(), "%u %u", &seconds, &exitCode);
      // With parameters "3 7", a 2000 ms timeout gives NotEnded because 3000 > 2000, while 5000 ms
      // gives Ended with exit code 7. The ull multiplication keeps large second counts from
      // wrapping.
      if (seconds * 1000ull > timeoutMs) return {RunOutcome::NotEnded, 0};
      return {RunOutcome::Ended, exitCode};
    });
  }

  Registry& registry() override { return platform_.registry; }
  FileSystem& files() override { return platform_.files; }
  Processes& processes() override { return platform_.processes; }
  std::string scratchFolder() override { return kScratch; }

  void putValue(RegistryRoot root, std::string_view path, std::string_view name,
                RegistryValueType type, std::string_view data) override {
    platform_.registry.setValue(root, path, name, type, data);
  }
  std::vector<std::string> valueNames(RegistryRoot root, std::string_view path) override {
    return platform_.registry.valueNames(root, path);
  }
  bool machineKeyExistsNatively(std::string_view path) override {
    // A null handle from openNative under LocalMachine means the key is absent.
    return platform_.registry.openNative(RegistryRoot::LocalMachine, path) != nullptr;
  }

  void writeBytes(std::string_view path, std::string_view bytes) override {
    platform_.files.addFile(path, bytes);
  }
  void setAttributes(std::string_view path, std::uint32_t attributes) override {
    platform_.files.setAttributes(path, attributes);
  }

  // The in-memory files refuse protected targets, so the tests guarded by this flag always run
  // here.
  bool replacesProtectedFiles() override { return false; }
  void holdOpen(std::string_view path) override { platform_.files.holdOpen(path); }
  // The refusal is made by holding the folder open. The returned text must equal what files.list
  // then throws, as the contract test compares the two.
  std::string refuseListing(std::string_view folder) override {
    platform_.files.holdOpen(folder);
    return "The process cannot access the file because it is being used by another process.";
  }

  std::uint32_t startSteam() override { return platform_.processes.start("Steam.exe"); }
  // Returns at once without waiting.
  void awaitExit(std::uint32_t) override {}

  Shell& shell() override { return platform_.shell; }
  std::string waitingProgram() override { return kWaitingProgram; }
  void setLastWriteTime(std::string_view path, std::uint64_t time) override {
    platform_.files.setLastWriteTime(path, time);
  }

 private:
  // The trailing backslash lets the fixture append names directly, and the Cyrillic part checks
  // that paths pass through intact.
  static constexpr const char* kScratch = "C:\\users\\tester\\Temp\\kestrel-контракт\\";
  static constexpr const char* kWaitingProgram = "C:\\tests\\Steam.exe";
  MemoryPlatform platform_;
};

}  // namespace

// Each call gives a new world with its own empty platform.
std::unique_ptr<ContractWorld> makeContractWorld() { return std::make_unique<MemoryWorld>(); }

}  // namespace kestrel::platform::contract
