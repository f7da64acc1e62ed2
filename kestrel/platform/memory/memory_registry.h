#pragma once
// The registry as a tree in memory. HKEY_LOCAL_MACHINE behaves as a 32-bit program on 64-bit
// Windows sees it: "Software\X" lands in "Software\Wow6432Node\X" of the machine's own tree,
// which tests can look at through the native-view accessors.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/platform/memory/fault_schedule.h"
#include "kestrel/platform/registry.h"

namespace kestrel::platform {

// Bits for MemoryRegistry::failKey.
namespace key_operation {
constexpr unsigned Open = 1;    // opening, read-only or with creation, of an existing key
constexpr unsigned Create = 2;  // creating the key when it is missing
constexpr unsigned Delete = 4;  // deleting the key
constexpr unsigned All = Open | Create | Delete;
}  // namespace key_operation

class MemoryRegistry : public Registry {
 public:
  struct Node;

  MemoryRegistry();
  ~MemoryRegistry() override;

  bool keyExists(RegistryRoot root, std::string_view path) override;
  std::unique_ptr<RegistryKey> openReadOnly(RegistryRoot root, std::string_view path) override;
  std::unique_ptr<RegistryKey> openOrCreate(RegistryRoot root, std::string_view path) override;
  bool deleteKeyTree(RegistryRoot root, std::string_view path) override;

  // --- For tests: seeding, looking, failing. Paths here are seen as the program sees them
  // (the 32-bit view for LocalMachine) unless the name says native.

  // Stores a value of any type, creating the key; data is the string (String, ExpandString),
  // the raw bytes (Other) or ignored (Dword, see setDword).
  void setValue(RegistryRoot root, std::string_view path, std::string_view name,
                RegistryValueType type, std::string_view data);
  void setDword(RegistryRoot root, std::string_view path, std::string_view name,
                std::int32_t value);
  std::vector<std::string> valueNames(RegistryRoot root, std::string_view path) const;
  std::vector<std::string> subKeyNames(RegistryRoot root, std::string_view path) const;

  // Where a LocalMachine path of the program lands in the machine's own (64-bit) tree.
  static std::string nativeMachinePath(std::string_view path);
  // Opens a key of the machine's own tree without the 32-bit redirection; null when missing.
  std::unique_ptr<RegistryKey> openNative(RegistryRoot root, std::string_view nativePath);

  // Failure switches. A key path is matched as the program names it.
  void failKey(RegistryRoot root, std::string_view path, unsigned operations = key_operation::All);
  // Fails writing the value and deleting it.
  void failValueWrite(RegistryRoot root, std::string_view path, std::string_view name);
  void clearFailures();
  // Counts this registry's failable operations and fails the one it is told to.
  void setFaultSchedule(FaultSchedule* schedule) { faults_ = schedule; }

  // Every value of both roots as the machine holds it (native paths), "HKCU\path\name" or
  // "HKLM\path\name" mapped to its type and data, and every key ("HKCU\path\" -> "<key>"):
  // the whole state a test compares.
  std::map<std::string, std::string> snapshot() const;

 private:
  friend class MemoryRegistryKey;
  std::vector<std::string> resolve(RegistryRoot root, std::string_view path, bool redirect) const;
  std::shared_ptr<Node> find(RegistryRoot root, const std::vector<std::string>& parts) const;
  bool keyFails(RegistryRoot root, const std::vector<std::string>& parts, unsigned op) const;
  bool valueWriteFails(const Node* node, std::string_view name) const;
  bool deleteTree(RegistryRoot root, std::vector<std::string>& parts);
  // Whether operations are being counted; the descriptions are only made then.
  bool armed() const { return faults_ && faults_->armed(); }

  std::shared_ptr<Node> currentUser_;
  std::shared_ptr<Node> localMachine_;
  std::map<std::string, unsigned> keyFailures_;        // folded "root\path" -> operations
  std::map<std::string, bool> valueWriteFailures_;     // folded "root\path" + '\0' + name
  FaultSchedule* faults_ = nullptr;
};

}  // namespace kestrel::platform
