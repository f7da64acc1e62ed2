#pragma once
// The Windows registry as a 32-bit program sees it: HKEY_LOCAL_MACHINE is always addressed
// through the 32-bit view. Every access opens a key, does its work and closes it again.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kestrel/platform/errors.h"

namespace kestrel::platform {

enum class RegistryRoot { CurrentUser, LocalMachine };

enum class RegistryValueType { Missing, String, ExpandString, Dword, Other };

// An open key; closing happens when the object goes.
class RegistryKey {
 public:
  virtual ~RegistryKey() = default;

  virtual bool valueExists(std::string_view name) const = 0;
  virtual RegistryValueType valueType(std::string_view name) const = 0;

  // A DWORD value. Another type throws RegistryError::invalidType, a missing value
  // RegistryError::getFailed.
  virtual std::int32_t readInteger(std::string_view name) const = 0;
  // A plain or expandable string, taken as stored (nothing expanded). A missing value reads
  // as the empty string; another type throws RegistryError::invalidType.
  virtual std::string readString(std::string_view name) const = 0;

  // Create or replace; a refused write throws RegistryError::setFailed. A key opened read-only
  // refuses every write.
  virtual void writeInteger(std::string_view name, std::int32_t value) = 0;
  virtual void writeString(std::string_view name, std::string_view value) = 0;

  // What the key holds, in the registry's order: so that a caller can empty a key but for
  // what it keeps. Nothing when the key cannot be read.
  virtual std::vector<std::string> valueNames() const = 0;
  virtual std::vector<std::string> subKeyNames() const = 0;
  // False when the value is not there or could not be deleted (a read-only key refuses).
  virtual bool deleteValue(std::string_view name) = 0;
};

class Registry {
 public:
  virtual ~Registry() = default;

  // True when the key can be opened for reading.
  virtual bool keyExists(RegistryRoot root, std::string_view path) = 0;
  // Null when the key does not exist or cannot be opened.
  virtual std::unique_ptr<RegistryKey> openReadOnly(RegistryRoot root, std::string_view path) = 0;
  // Opens with full access, creating the key and its missing parents; null when refused.
  virtual std::unique_ptr<RegistryKey> openOrCreate(RegistryRoot root, std::string_view path) = 0;
  // Depth first: every sub-key, from the last index down to the first, then the key itself.
  // A sub-key that cannot be deleted is passed over and its parent then stays. True when the
  // key itself is gone; a key that does not exist gives false and raises nothing.
  virtual bool deleteKeyTree(RegistryRoot root, std::string_view path) = 0;
};

}  // namespace kestrel::platform
