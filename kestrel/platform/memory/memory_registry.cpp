/*
 * Holds two trees of shared key nodes, one per root, whose names are matched by folding.
 * Local-machine paths under Software are redirected to Wow6432Node before lookup, and failKey and
 * failValueWrite store their entries under the same redirected, folded path, so a failure set on
 * the program's path meets the node it reaches. Open keys share their node, so a key deleted
 * meanwhile is marked rather than freed and reads as empty through them. The fault schedule is
 * asked before any lookup, and setValue detaches it while seeding.
 */
#include "kestrel/platform/memory/memory_registry.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "kestrel/platform/memory/name_folding.h"

namespace kestrel::platform {

struct MemoryRegistry::Node {
  struct Value {
    std::string name;
    RegistryValueType type = RegistryValueType::Missing;
    std::string data;  // string text, raw bytes, or the 4 bytes of a DWORD
  };
  std::string name;
  std::vector<std::shared_ptr<Node>> children;  // in creation order
  std::vector<Value> values;                    // in creation order
  // Built as the parent's foldedPath, a backslash and the folded name, the same shape failureKey
  // builds, so keyFails and valueWriteFails compare plain strings.
  std::string foldedPath;                      // folded "root\path" as the program names it
  // Set on a removed key and every key under it, so handles still holding them list nothing and
  // refuse writes.
  bool deleted = false;

  std::shared_ptr<Node> child(std::string_view childName) const {
    for (const auto& c : children)
      if (sameName(c->name, childName)) return c;
    return nullptr;
  }
  const Value* value(std::string_view valueName) const {
    for (const auto& v : values)
      if (sameName(v.name, valueName)) return &v;
    return nullptr;
  }
  // An existing value of the same folded name keeps its first spelling and position and only takes
  // the new type and data; otherwise the value is appended.
  void put(std::string_view valueName, RegistryValueType type, std::string data) {
    for (auto& v : values)
      if (sameName(v.name, valueName)) {
        v.type = type;
        v.data = std::move(data);
        return;
      }
    values.push_back({std::string(valueName), type, std::move(data)});
  }
};

namespace {

using Node = MemoryRegistry::Node;

// Copied in native byte order; readInteger copies the same 4 bytes back.
std::string dwordBytes(std::int32_t value) {
  std::string bytes(4, '\0');
  std::memcpy(bytes.data(), &value, 4);
  return bytes;
}

// Empty parts are dropped: "\A\\B\" gives {"A", "B"} and "" gives none. The loop runs while start
// <= size so the part after the last backslash is kept.
std::vector<std::string> splitPath(std::string_view path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) parts.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string failureKey(RegistryRoot root, std::string_view path) {
  std::string key = root == RegistryRoot::LocalMachine ? "hklm" : "hkcu";
  for (const auto& part : splitPath(path)) key += "\\" + foldName(part);
  return key;
}

// Recursive, so the whole subtree is marked, not just the key itself.
void markDeleted(Node& node) {
  node.deleted = true;
  for (auto& c : node.children) markDeleted(*c);
}

}  // namespace

// An open key. It holds the node, so a key deleted meanwhile reads as empty and refuses writes,
// as a handle to a deleted key does on Windows.
class MemoryRegistryKey : public RegistryKey {
 public:
  MemoryRegistryKey(MemoryRegistry& registry, std::shared_ptr<Node> node, bool writable)
      : registry_(registry), node_(std::move(node)), writable_(writable) {}

  bool valueExists(std::string_view name) const override { return found(name) != nullptr; }

  RegistryValueType valueType(std::string_view name) const override {
    const auto* v = found(name);
    return v ? v->type : RegistryValueType::Missing;
  }

  // A missing value throws here, while readString returns empty for one.
  std::int32_t readInteger(std::string_view name) const override {
    if (scheduledFailure("readInteger", name)) throw RegistryError::getFailed(name);
    const auto* v = found(name);
    if (!v) throw RegistryError::getFailed(name);
    if (v->type != RegistryValueType::Dword) throw RegistryError::invalidType(name);
    std::int32_t value = 0;
    std::memcpy(&value, v->data.data(), 4);
    return value;
  }

  std::string readString(std::string_view name) const override {
    if (scheduledFailure("readString", name)) throw RegistryError::getFailed(name);
    const auto* v = found(name);
    if (!v) return {};
    if (v->type != RegistryValueType::String && v->type != RegistryValueType::ExpandString)
      throw RegistryError::invalidType(name);
    // ExpandString text comes back as stored, not expanded.
    return v->data;
  }

  void writeInteger(std::string_view name, std::int32_t value) override {
    if (scheduledFailure("writeInteger", name)) throw RegistryError::setFailed(name);
    checkWritable(name);
    // checkWritable throws first, so a refused write leaves the value as it was.
    node_->put(name, RegistryValueType::Dword, dwordBytes(value));
  }

  void writeString(std::string_view name, std::string_view value) override {
    if (scheduledFailure("writeString", name)) throw RegistryError::setFailed(name);
    checkWritable(name);
    node_->put(name, RegistryValueType::String, std::string(value));
  }

  std::vector<std::string> valueNames() const override {
    std::vector<std::string> names;
    if (!node_->deleted)
      for (const auto& v : node_->values) names.push_back(v.name);
    return names;
  }

  std::vector<std::string> subKeyNames() const override {
    std::vector<std::string> names;
    if (!node_->deleted)
      for (const auto& c : node_->children) names.push_back(c->name);
    return names;
  }

  // Refusals return false instead of throwing: read-only handles, deleted keys, missing values and
  // failed value writes.
  bool deleteValue(std::string_view name) override {
    if (scheduledFailure("deleteValue", name)) return false;
    if (!writable_ || node_->deleted || !found(name) ||
        registry_.valueWriteFails(node_.get(), name))
      return false;
    auto& values = node_->values;
    // found already saw a matching name, so find_if does not return end here.
    values.erase(std::find_if(values.begin(), values.end(),
                              [&](const auto& v) { return sameName(v.name, name); }));
    return true;
  }

 private:
  // The schedule sees the operation, the key's folded path and the value name as passed.
  bool scheduledFailure(const char* operation, std::string_view name) const {
    return registry_.armed() && ScheduledFailure(registry_.faults_,
                            std::string(operation) + " " + node_->foldedPath + "\\" +
                                std::string(name));
  }
  const Node::Value* found(std::string_view name) const {
    return node_->deleted ? nullptr : node_->value(name);
  }
  void checkWritable(std::string_view name) const {
    if (!writable_ || node_->deleted || registry_.valueWriteFails(node_.get(), name))
      throw RegistryError::setFailed(name);
  }

  MemoryRegistry& registry_;
  std::shared_ptr<Node> node_;
  bool writable_;
};

// The roots have no name; their foldedPath is the prefix every descendant's foldedPath starts
// with.
MemoryRegistry::MemoryRegistry()
    : currentUser_(std::make_shared<Node>()), localMachine_(std::make_shared<Node>()) {
  currentUser_->foldedPath = "hkcu";
  localMachine_->foldedPath = "hklm";
}

MemoryRegistry::~MemoryRegistry() = default;

// "Software\Acme" becomes "Software\Wow6432Node\Acme"; a path already naming Wow6432Node, or not
// starting with Software, is kept. Parts are rejoined with single backslashes.
std::string MemoryRegistry::nativeMachinePath(std::string_view path) {
  auto parts = splitPath(path);
  if (!parts.empty() && sameName(parts[0], "Software") &&
      !(parts.size() > 1 && sameName(parts[1], "Wow6432Node")))
    parts.insert(parts.begin() + 1, "Wow6432Node");
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : "\\") + p;
  return out;
}

std::vector<std::string> MemoryRegistry::resolve(RegistryRoot root, std::string_view path,
                                                 bool redirect) const {
  // Only local-machine paths asked for with redirect are rewritten; openNative passes false to
  // reach the tree as stored.
  if (redirect && root == RegistryRoot::LocalMachine) return splitPath(nativeMachinePath(path));
  return splitPath(path);
}

std::shared_ptr<Node> MemoryRegistry::find(RegistryRoot root,
                                           const std::vector<std::string>& parts) const {
  auto node = root == RegistryRoot::LocalMachine ? localMachine_ : currentUser_;
  for (const auto& part : parts) {
    node = node->child(part);
    if (!node) return nullptr;
  }
  return node;
}

// An existing key is looked up by its node's foldedPath; a missing one by a path built as
// failureKey builds it, so a Create failure can be set on a key not yet made.
bool MemoryRegistry::keyFails(RegistryRoot root, const std::vector<std::string>& parts,
                              unsigned op) const {
  auto node = find(root, parts);
  std::string key;
  if (node) {
    key = node->foldedPath;
  } else {
    key = root == RegistryRoot::LocalMachine ? "hklm" : "hkcu";
    for (const auto& p : parts) key += "\\" + foldName(p);
  }
  auto it = keyFailures_.find(key);
  // Only bits set for exactly this key count; a failure on a parent does not reach its sub-keys.
  return it != keyFailures_.end() && (it->second & op);
}

// The NUL separates the key path from the value name in the stored entry.
bool MemoryRegistry::valueWriteFails(const Node* node, std::string_view name) const {
  return valueWriteFailures_.count(node->foldedPath + '\0' + foldName(name)) > 0;
}

bool MemoryRegistry::keyExists(RegistryRoot root, std::string_view path) {
  // Only looks, so it is not one of the operations a fault schedule counts.
  auto parts = resolve(root, path, true);
  return find(root, parts) && !keyFails(root, parts, key_operation::Open);
}

namespace {
std::string rootName(RegistryRoot root) {
  return root == RegistryRoot::LocalMachine ? "HKLM\\" : "HKCU\\";
}
}  // namespace

std::unique_ptr<RegistryKey> MemoryRegistry::openReadOnly(RegistryRoot root,
                                                          std::string_view path) {
  if (armed() && ScheduledFailure(faults_, "openReadOnly", rootName(root) + std::string(path)))
    return nullptr;
  auto parts = resolve(root, path, true);
  auto node = find(root, parts);
  if (!node || keyFails(root, parts, key_operation::Open)) return nullptr;
  return std::make_unique<MemoryRegistryKey>(*this, node, false);
}

std::unique_ptr<RegistryKey> MemoryRegistry::openOrCreate(RegistryRoot root,
                                                          std::string_view path) {
  if (armed() && ScheduledFailure(faults_, "openOrCreate", rootName(root) + std::string(path)))
    return nullptr;
  auto parts = resolve(root, path, true);
  // Missing keys are made one part at a time; sofar is the path so far, so a Create failure on a
  // middle key stops there, keeping the keys made before it.
  auto node = root == RegistryRoot::LocalMachine ? localMachine_ : currentUser_;
  std::vector<std::string> sofar;
  for (const auto& part : parts) {
    sofar.push_back(part);
    auto next = node->child(part);
    if (!next) {
      if (keyFails(root, sofar, key_operation::Create)) return nullptr;
      next = std::make_shared<Node>();
      next->name = part;
      next->foldedPath = node->foldedPath + "\\" + foldName(part);
      node->children.push_back(next);
    }
    node = next;
  }
  // Checked after creating, so a key with an Open failure is still created though no handle is
  // returned.
  if (keyFails(root, parts, key_operation::Open)) return nullptr;
  return std::make_unique<MemoryRegistryKey>(*this, node, true);
}

// parts is a working path, extended and restored around each recursive call; the results of those
// calls are not used, only whether sub-keys remain.
bool MemoryRegistry::deleteTree(RegistryRoot root, std::vector<std::string>& parts) {
  auto node = find(root, parts);
  if (!node || keyFails(root, parts, key_operation::Open)) return false;
  // From the last sub-key down to the first; one that stays makes this key stay too.
  for (std::size_t i = node->children.size(); i-- > 0;) {
    // Skips an index past the end should the list have shrunk.
    if (i >= node->children.size()) continue;
    parts.push_back(node->children[i]->name);
    deleteTree(root, parts);
    parts.pop_back();
  }
  // The root itself (empty parts) is never removed. A key whose sub-key survived, or with a Delete
  // failure, stays and reports false, even when some sub-keys were deleted.
  if (parts.empty() || !node->children.empty() || keyFails(root, parts, key_operation::Delete))
    return false;
  // The parent exists, since node was reached through it.
  auto parent = find(root, {parts.begin(), parts.end() - 1});
  auto& siblings = parent->children;
  siblings.erase(std::find(siblings.begin(), siblings.end(), node));
  // The node stays alive through open handles' shared pointers; the mark makes them read it as
  // empty.
  markDeleted(*node);
  return true;
}

bool MemoryRegistry::deleteKeyTree(RegistryRoot root, std::string_view path) {
  if (armed() && ScheduledFailure(faults_, "deleteKeyTree", rootName(root) + std::string(path)))
    return false;
  auto parts = resolve(root, path, true);
  return deleteTree(root, parts);
}

// A Create failure on a missing key stops seeding silently, but an Open failure does not:
// openOrCreate returns null yet the key exists and the value is still put.
void MemoryRegistry::setValue(RegistryRoot root, std::string_view path, std::string_view name,
                              RegistryValueType type, std::string_view data) {
  // Seeding is not one of the program's operations.
  FaultSchedule* schedule = std::exchange(faults_, nullptr);
  auto key = openOrCreate(root, path);
  // Restored right after, so lookups in this call are also not counted.
  faults_ = schedule;
  auto node = find(root, resolve(root, path, true));
  if (node) node->put(name, type, std::string(data));
}

void MemoryRegistry::setDword(RegistryRoot root, std::string_view path, std::string_view name,
                              std::int32_t value) {
  setValue(root, path, name, RegistryValueType::Dword, dwordBytes(value));
}

// Test views ignore key failures and the fault schedule.
std::vector<std::string> MemoryRegistry::valueNames(RegistryRoot root,
                                                    std::string_view path) const {
  std::vector<std::string> names;
  if (auto node = find(root, resolve(root, path, true)))
    for (const auto& v : node->values) names.push_back(v.name);
  return names;
}

std::vector<std::string> MemoryRegistry::subKeyNames(RegistryRoot root,
                                                     std::string_view path) const {
  std::vector<std::string> names;
  if (auto node = find(root, resolve(root, path, true)))
    for (const auto& c : node->children) names.push_back(c->name);
  return names;
}

// Read-only, with no redirection, fault schedule or key failures consulted.
std::unique_ptr<RegistryKey> MemoryRegistry::openNative(RegistryRoot root,
                                                        std::string_view nativePath) {
  auto node = find(root, resolve(root, nativePath, false));
  if (!node) return nullptr;
  return std::make_unique<MemoryRegistryKey>(*this, node, false);
}

// Stored under the redirected path so it matches the nodes resolve reaches; operations accumulate
// with earlier ones on the same key.
void MemoryRegistry::failKey(RegistryRoot root, std::string_view path, unsigned operations) {
  auto native = root == RegistryRoot::LocalMachine ? nativeMachinePath(path) : std::string(path);
  keyFailures_[failureKey(root, native)] |= operations;
}

void MemoryRegistry::failValueWrite(RegistryRoot root, std::string_view path,
                                    std::string_view name) {
  auto native = root == RegistryRoot::LocalMachine ? nativeMachinePath(path) : std::string(path);
  valueWriteFailures_[failureKey(root, native) + '\0' + foldName(name)] = true;
}

std::map<std::string, std::string> MemoryRegistry::snapshot() const {
  // Indexed by the enum's integer value, so the order follows RegistryValueType.
  static const char* const typeNames[] = {"missing", "string", "expand", "dword", "other"};
  std::map<std::string, std::string> state;
  auto walk = [&state](auto& self, const Node& key, const std::string& path) -> void {
    for (const auto& v : key.values)
      state[path + v.name] = std::string(typeNames[static_cast<int>(v.type)]) + ":" + v.data;
    for (const auto& c : key.children) {
      // Keys end in a backslash and map to "<key>"; the roots themselves are not listed.
      state[path + c->name + "\\"] = "<key>";
      self(self, *c, path + c->name + "\\");
    }
  };
  walk(walk, *currentUser_, "HKCU\\");
  walk(walk, *localMachine_, "HKLM\\");
  return state;
}

// The fault schedule and failAtomicWrite-style state are not touched; only key and value-write
// failures go.
void MemoryRegistry::clearFailures() {
  keyFailures_.clear();
  valueWriteFailures_.clear();
}

}  // namespace kestrel::platform
