/*
 * Wraps another Registry, forwarding each call to it; every key opened through the wrapper comes
 * back wrapped in Key, which appends to this object's two logs. Integer reads are logged before
 * forwarding, so a read that throws is still listed. Only keys opened through this object are
 * logged. Both this object and the wrapped registry must outlive those keys.
 */
#pragma once
// Passes every call to the in-memory registry and notes, in order, the integers read and the
// values written, so tests can state the order of a load's reads and a save's writes.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kestrel/platform/registry.h"

namespace kestrel::graphics::testing {

class RecordingRegistry : public platform::Registry {
 public:
  using Write = std::pair<std::string, std::string>;  // value name, value as text

  // Holds only a reference; the caller owns the inner registry.
  explicit RecordingRegistry(platform::Registry& inner) : inner_(inner) {}

  std::vector<std::string> integerReads;  // names, in the order read
  std::vector<Write> writes;              // written values, in order; a refused write is absent

  bool keyExists(platform::RegistryRoot root, std::string_view path) override {
    return inner_.keyExists(root, path);
  }
  std::unique_ptr<platform::RegistryKey> openReadOnly(platform::RegistryRoot root,
                                                      std::string_view path) override {
    return wrap(inner_.openReadOnly(root, path));
  }
  std::unique_ptr<platform::RegistryKey> openOrCreate(platform::RegistryRoot root,
                                                      std::string_view path) override {
    return wrap(inner_.openOrCreate(root, path));
  }
  bool deleteKeyTree(platform::RegistryRoot root, std::string_view path) override {
    return inner_.deleteKeyTree(root, path);
  }

 private:
  class Key : public platform::RegistryKey {
   public:
    Key(RecordingRegistry& log, std::unique_ptr<platform::RegistryKey> inner)
        : log_(log), inner_(std::move(inner)) {}
    bool valueExists(std::string_view name) const override { return inner_->valueExists(name); }
    platform::RegistryValueType valueType(std::string_view name) const override {
      return inner_->valueType(name);
    }
    std::int32_t readInteger(std::string_view name) const override {
      log_.integerReads.emplace_back(name);
      return inner_->readInteger(name);
    }
    // String reads are not logged; only integer reads go into integerReads.
    std::string readString(std::string_view name) const override {
      return inner_->readString(name);
    }
    void writeInteger(std::string_view name, std::int32_t value) override {
      inner_->writeInteger(name, value);
      log_.writes.emplace_back(std::string(name), std::to_string(value));
    }
    void writeString(std::string_view name, std::string_view value) override {
      inner_->writeString(name, value);
      // String values are logged in quotes, so a string "1" and the integer 1 look different in
      // writes.
      log_.writes.emplace_back(std::string(name), "\"" + std::string(value) + "\"");
    }
    std::vector<std::string> valueNames() const override { return inner_->valueNames(); }
    std::vector<std::string> subKeyNames() const override { return inner_->subKeyNames(); }
    bool deleteValue(std::string_view name) override { return inner_->deleteValue(name); }

   private:
    // Refers back to the registry whose logs this key appends to.
    RecordingRegistry& log_;
    std::unique_ptr<platform::RegistryKey> inner_;
  };

  // A key that could not be opened stays null, so callers see the same failure the inner registry
  // gave.
  std::unique_ptr<platform::RegistryKey> wrap(std::unique_ptr<platform::RegistryKey> key) {
    if (!key) return nullptr;
    return std::make_unique<Key>(*this, std::move(key));
  }

  platform::Registry& inner_;
};

}  // namespace kestrel::graphics::testing
