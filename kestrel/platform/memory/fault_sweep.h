#pragma once
// Trying a handler with a failure at every step: run it once to count its failable
// operations, then once per operation with that one failing, and check after each run that
// every file and registry value holds its old or its intended new state.
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kestrel/platform/memory/memory_platform.h"

namespace kestrel::platform {

// Every folder and file (see MemoryFileSystem::snapshot) and every registry key and value
// (see MemoryRegistry::snapshot) of the platform.
struct PlatformState {
  std::map<std::string, std::string> files;
  std::map<std::string, std::string> registry;
  bool operator==(const PlatformState&) const = default;
};

inline PlatformState StateOf(const MemoryPlatform& platform) {
  return {platform.files.snapshot(), platform.registry.snapshot()};
}

namespace fault_sweep_detail {

inline std::string Shown(const std::map<std::string, std::string>& state, const std::string& key) {
  auto it = state.find(key);
  if (it == state.end()) return "(absent)";
  std::string text = it->second.size() > 60 ? it->second.substr(0, 60) + "..." : it->second;
  return "\"" + text + "\"";
}

inline void Compare(const char* what, const std::map<std::string, std::string>& before,
                    const std::map<std::string, std::string>& intended,
                    const std::map<std::string, std::string>& after,
                    std::vector<std::string>& violations) {
  std::set<std::string> keys;
  for (const auto* state : {&before, &intended, &after})
    for (const auto& [key, value] : *state) keys.insert(key);
  for (const auto& key : keys) {
    auto holds = [&](const std::map<std::string, std::string>& state) {
      auto a = after.find(key);
      auto s = state.find(key);
      if (a == after.end() || s == state.end()) return a == after.end() && s == state.end();
      return a->second == s->second;
    };
    if (!holds(before) && !holds(intended))
      violations.push_back(std::string(what) + " " + key + ": " + Shown(after, key) +
                           ", neither the old " + Shown(before, key) + " nor the new " +
                           Shown(intended, key));
  }
}

}  // namespace fault_sweep_detail

// One line per file, folder, key or value of `after` (or of the other two) that holds neither
// its `before` nor its `intended` state; absence counts as a state. Empty when sound.
inline std::vector<std::string> NeitherOldNorNew(const PlatformState& before,
                                                 const PlatformState& intended,
                                                 const PlatformState& after) {
  std::vector<std::string> violations;
  fault_sweep_detail::Compare("file", before.files, intended.files, after.files, violations);
  fault_sweep_detail::Compare("registry", before.registry, intended.registry, after.registry,
                              violations);
  return violations;
}

// One line per file, folder, key or value whose state differs between `before` and `after` and
// that lies in none of `places`. A place ending in a backslash is a folder or a key with all
// that lies below it (itself included); any other place is one file or value, named whole.
// Paths compare without regard to ASCII letter case, as Windows compares them. Registry entries
// are named as MemoryRegistry::snapshot names them ("HKCU\\Software\\...").
inline std::vector<std::string> ChangedOutside(const PlatformState& before,
                                               const PlatformState& after,
                                               const std::vector<std::string>& places) {
  auto upper = [](std::string text) {
    for (char& c : text)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
  };
  std::vector<std::string> folded;
  for (const std::string& place : places) folded.push_back(upper(place));
  auto inside = [&](const std::string& entry) {
    const std::string name = upper(entry);
    for (const std::string& place : folded) {
      if (place.empty()) continue;
      if (place.back() == '\\' ? name.rfind(place, 0) == 0 : name == place) return true;
    }
    return false;
  };
  std::vector<std::string> outside;
  auto check = [&](const char* what, const std::map<std::string, std::string>& was,
                   const std::map<std::string, std::string>& is) {
    std::set<std::string> keys;
    for (const auto* state : {&was, &is})
      for (const auto& [key, value] : *state) keys.insert(key);
    for (const std::string& key : keys) {
      auto a = was.find(key);
      auto b = is.find(key);
      const bool same = (a == was.end()) == (b == is.end()) && (a == was.end() || a->second == b->second);
      if (!same && !inside(key))
        outside.push_back(std::string(what) + " " + key + " changed outside the handler's places: " +
                          fault_sweep_detail::Shown(was, key) + " became " +
                          fault_sweep_detail::Shown(is, key));
    }
  };
  check("file", before.files, after.files);
  check("registry", before.registry, after.registry);
  return outside;
}

// attempt(0) runs with nothing failing and returns the number of failable operations it saw
// (faults.count()); then attempt(k) runs for every k from 1 to that number, each on a fresh
// world the attempt builds itself and checks itself. Returns the number of runs with a
// failure.
inline std::size_t SweepFailurePoints(const std::function<std::size_t(std::size_t failAt)>& attempt) {
  const std::size_t operations = attempt(0);
  for (std::size_t k = 1; k <= operations; ++k) attempt(k);
  return operations;
}

}  // namespace kestrel::platform
