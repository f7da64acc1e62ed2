#pragma once
// What the contract tests need beside the seam itself: a clean place to work in, and ways to
// set up and look at things the seam deliberately cannot (value types it never writes, raw file
// bytes, attributes, the machine's own registry view, a running process). Each implementation
// of the seam brings its own world; the tests are the same for both.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/platform/files.h"
#include "kestrel/platform/processes.h"
#include "kestrel/platform/registry.h"
#include "kestrel/platform/shell.h"

namespace kestrel::platform::contract {

// Registry branch the tests own, under both roots; emptied when a world is made and gone.
inline constexpr std::string_view kBranch = "Software\\KestrelContract";

class ContractWorld {
 public:
  virtual ~ContractWorld() = default;

  virtual Registry& registry() = 0;
  virtual FileSystem& files() = 0;
  virtual Processes& processes() = 0;

  // An existing, empty folder of this test, ending in a backslash.
  virtual std::string scratchFolder() = 0;

  // Stores a value of any type: text for String and ExpandString, raw bytes for Other.
  virtual void putValue(RegistryRoot root, std::string_view path, std::string_view name,
                        RegistryValueType type, std::string_view data) = 0;
  // Value names of a key, in any order.
  virtual std::vector<std::string> valueNames(RegistryRoot root, std::string_view path) = 0;
  // Whether a key exists in HKEY_LOCAL_MACHINE as the machine itself (64-bit) sees it.
  virtual bool machineKeyExistsNatively(std::string_view path) = 0;

  virtual void writeBytes(std::string_view path, std::string_view bytes) = 0;
  virtual void setAttributes(std::string_view path, std::uint32_t attributes) = 0;

  // Windows refuses to replace a read-only file (CopyFile, CreateFile), and a hidden or system
  // one (CopyFile, and CreateFile asked for a normal file). Wine replaces hidden and system
  // files, and read-only ones too when it runs as root, where the Unix permissions it keeps
  // read-only in do not hold. True where the platform replaces them.
  virtual bool replacesProtectedFiles() = 0;
  // Keeps the file open for the rest of the test, the way a program that has it open does:
  // others may read it, but not write, delete or rename it.
  virtual void holdOpen(std::string_view path) = 0;
  // Makes the folder (ending in a backslash) impossible to list for the rest of the test, and
  // gives the text the platform then reports (Windows and Wine word it differently). Windows and Wine refuse a listing while another
  // program holds the folder open without sharing it; Wine run as root ignores the folder's
  // rights, so that is the one refusal both show.
  virtual std::string refuseListing(std::string_view folder) = 0;

  // Starts a process whose executable is named "Steam.exe" and returns its id.
  virtual std::uint32_t startSteam() = 0;
  // Waits until a terminated process has really ended (termination does not wait).
  virtual void awaitExit(std::uint32_t id) = 0;

  // --- Programs started through the shell and waited for; when files were written.
  virtual Shell& shell() = 0;
  // The full path of a program that, given the parameters "<seconds> <exit code>", waits
  // that many seconds and then ends with that code.
  virtual std::string waitingProgram() = 0;
  // Sets the time of the last write of a file (Windows' file time).
  virtual void setLastWriteTime(std::string_view path, std::uint64_t time) = 0;
};

std::unique_ptr<ContractWorld> makeContractWorld();

}  // namespace kestrel::platform::contract
