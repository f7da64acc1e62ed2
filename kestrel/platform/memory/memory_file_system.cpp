/*
 * Keeps an in-memory tree of folder and file nodes under an invisible root whose children are
 * drives, starting with C:, and answers the FileSystem calls against it with Windows' failure
 * texts and kinds. Every path goes through resolve, which makes it absolute against the working
 * folder and drops "." and "..", and then find or makeFolders walks the tree one component at a
 * time. Tests inject failures through a FaultSchedule, per-path operation marks in failures_,
 * held-open paths in held_ and one chosen step of the atomic write. Each write advances one shared
 * counter by a second, and snapshot flattens the tree for comparisons.
 */
#include "kestrel/platform/memory/memory_file_system.h"

#include <algorithm>
#include <cctype>

#include "kestrel/platform/memory/name_folding.h"
#include "kestrel/platform/text_lines.h"

namespace kestrel::platform {

struct MemoryFileSystem::Node {
  std::string name;
  std::uint32_t attributes = 0;
  std::string content;
  std::uint64_t lastWrite = 0;
  // Non-owning back link, used to unlink a node on delete and to read the attributes shown for
  // ".." in listings.
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;  // in creation order

  bool isDirectory() const { return (attributes & attributes::Directory) != 0; }
  // Linear search through the children by sameName, so a lookup costs the size of the folder; null
  // when no child matches.
  Node* child(std::string_view childName) const {
    for (const auto& c : children)
      if (sameName(c->name, childName)) return c.get();
    return nullptr;
  }
  // Appends without checking for an existing name, so callers look up with child() first. The
  // returned reference stays valid when the vector grows, because unique_ptr keeps the node's
  // address.
  Node& add(std::string_view childName, std::uint32_t attrs) {
    auto node = std::make_unique<Node>();
    node->name = std::string(childName);
    node->attributes = attrs;
    node->parent = this;
    children.push_back(std::move(node));
    return *children.back();
  }
  // Destroys the child and its whole subtree; gone must be one of this node's children.
  void remove(const Node* gone) {
    children.erase(std::find_if(children.begin(), children.end(),
                                [gone](const auto& c) { return c.get() == gone; }));
  }
};

namespace {

// The texts Windows gives for the failures a text file meets.
const char* const kFileNotFound = "The system cannot find the file specified.";
const char* const kPathNotFound = "The system cannot find the path specified.";
const char* const kAccessDenied = "Access is denied.";
const char* const kDiskFull = "There is not enough space on the disk.";
const char* const kInUse =
    "The process cannot access the file because it is being used by another process.";

// 23 February 2010, 20:16:45 UTC in Windows' file time: where the writes of a fresh file
// system start counting.
constexpr std::uint64_t kFirstWrite = 129114298050000000ULL;
// Ten million 100-nanosecond steps, the amount each write moves the shared write clock.
constexpr std::uint64_t kOneSecond = 10000000ULL;

// The failures above as FileError, each with its kind.
FileError denied() { return FileError(kAccessDenied, FileFailure::AccessDenied); }
// Carries the same text as denied() and differs only in its kind, which tells the user the
// read-only attribute is in the way.
FileError readOnly() { return FileError(kAccessDenied, FileFailure::ReadOnly); }
FileError notFound(const char* text) { return FileError(text, FileFailure::NotFound); }
FileError inUse() { return FileError(kInUse, FileFailure::InUse); }
FileError diskFull() { return FileError(kDiskFull, FileFailure::Other); }

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// True for a letter followed by a colon, e.g. "d:x" but not "1:"; the rest of the path is not
// checked.
bool hasDrive(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// Key for failures_ and held_: each component is folded by foldName and followed by a backslash,
// so a file and a folder of the same path share one key.
std::string foldedPath(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += foldName(p) + "\\";
  return out;
}

}  // namespace

// lastWrite_ starts at kFirstWrite, so the first written() stamps one second after it; only drive
// C: exists at first.
MemoryFileSystem::MemoryFileSystem() : root_(std::make_unique<Node>()), lastWrite_(kFirstWrite) {
  root_->attributes = attributes::Directory;
  root_->add("C:", attributes::Directory);
}

// Defined here, where Node is complete, so that the unique_ptr<Node> members can be destroyed.
MemoryFileSystem::~MemoryFileSystem() = default;

// Full path components, drive first ("C:"); "." and ".." taken out as Windows does.
std::vector<std::string> MemoryFileSystem::resolve(std::string_view path) const {
  std::string full;
  // Three forms: "D:\x" is taken as given, "\x" takes the working folder's drive, and anything
  // else is appended to the working folder, which setWorkingFolder always ends with a backslash.
  if (hasDrive(path)) {
    full = path;
  } else if (!path.empty() && isSeparator(path[0])) {
    full = workingFolder_.substr(0, 2) + std::string(path);
  } else {
    full = workingFolder_ + std::string(path);
  }
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The <= lets the piece after the last separator be read too; the empty pieces left by doubled
  // or trailing separators are skipped.
  while (start <= full.size()) {
    std::size_t end = start;
    while (end < full.size() && !isSeparator(full[end])) ++end;
    std::string part = full.substr(start, end - start);
    if (part == "..") {
      // ".." never removes the drive, so "C:\..\x" resolves to {C:, x}.
      if (parts.size() > 1) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  // A two-character first part has its letter upper-cased, so "c:\a\..\b" gives {C:, b}.
  if (!parts.empty() && parts[0].size() == 2) parts[0][0] = static_cast<char>(std::toupper(
                                                       static_cast<unsigned char>(parts[0][0])));
  return parts;
}

// An empty parts vector returns the root itself, which callers treat as no real folder; a file met
// before the last part ends the walk with null.
MemoryFileSystem::Node* MemoryFileSystem::find(const std::vector<std::string>& parts) const {
  Node* node = root_.get();
  for (const auto& part : parts) {
    if (!node->isDirectory()) return nullptr;
    node = node->child(part);
    if (!node) return nullptr;
  }
  return node;
}

// Like find, but creates each missing folder on the way; null when a file stands in the path, and
// the folders made before that point stay.
MemoryFileSystem::Node* MemoryFileSystem::makeFolders(const std::vector<std::string>& parts) {
  Node* node = root_.get();
  for (const auto& part : parts) {
    Node* next = node->child(part);
    if (!next) next = &node->add(part, attributes::Directory);
    if (!next->isDirectory()) return nullptr;
    node = next;
  }
  return node;
}

// op is a file_operation bit; true only when failFile marked this exact path for it, so nothing
// lying below a marked folder inherits its mark.
bool MemoryFileSystem::fails(const std::vector<std::string>& parts, unsigned op) const {
  auto it = failures_.find(foldedPath(parts));
  return it != failures_.end() && (it->second & op);
}

bool MemoryFileSystem::fileExists(std::string_view path) {
  // A path ending in a separator names a folder, so it never names a file even though resolve
  // drops that separator.
  if (!path.empty() && isSeparator(path.back())) return false;
  const Node* node = find(resolve(path));
  return node && !node->isDirectory();
}

bool MemoryFileSystem::directoryExists(std::string_view path) {
  auto parts = resolve(path);
  const Node* node = find(parts);
  // The root stands for an empty path and is never reported as a folder.
  return node && node != root_.get() && node->isDirectory();
}

std::optional<std::vector<DirectoryEntry>> MemoryFileSystem::list(std::string_view pattern) {
  // The scheduled failure comes before the pattern is parsed, so it is counted for missing folders
  // as well.
  if (ScheduledFailure(faults_, "list", pattern)) throw denied();
  // Splits "C:\Steam\*.*" into the folder "C:\Steam\" and the mask "*.*"; a bare mask lists the
  // working folder.
  std::size_t cut = pattern.find_last_of("\\/");
  std::string_view mask = cut == std::string_view::npos ? pattern : pattern.substr(cut + 1);
  std::string_view folderPath = cut == std::string_view::npos ? "" : pattern.substr(0, cut + 1);
  if (hasDrive(mask)) {  // "C:*.*" names the drive's root
    folderPath = pattern.substr(0, 2);
    mask = mask.substr(2);
  }
  auto parts = resolve(folderPath);
  const Node* folder = find(parts);
  // An empty mask, a missing folder or a file yields nothing rather than an error, as the
  // interface promises.
  if (mask.empty() || !folder || folder == root_.get() || !folder->isDirectory())
    return std::nullopt;
  if (fails(parts, file_operation::List)) throw denied();
  if (isHeld(parts)) throw inUse();

  std::vector<DirectoryEntry> entries;
  // "." and ".." appear only below a drive's root; ".." carries the parent's attributes, e.g. the
  // drive's own for C:\Steam.
  if (folder->parent != root_.get()) {
    if (matchesMask(".", mask)) entries.push_back({".", folder->attributes});
    if (matchesMask("..", mask)) entries.push_back({"..", folder->parent->attributes});
  }
  for (const auto& c : folder->children)
    if (matchesMask(c->name, mask)) entries.push_back({c->name, c->attributes});
  // Windows cannot start a listing that finds nothing.
  if (entries.empty()) return std::nullopt;
  return entries;
}

bool MemoryFileSystem::copyFile(std::string_view from, std::string_view to) {
  // Every failure goes through refuse, which records its text and kind; the checks run source
  // first, then the target's folder, a hold, then the existing target, and the first that applies
  // decides the kind reported.
  if (ScheduledFailure(faults_, "copyFile", from, to)) return refuse(denied());
  auto sourceParts = resolve(from);
  auto targetParts = resolve(to);
  const Node* source = find(sourceParts);
  if (!source) return refuse(notFound(kFileNotFound));
  if (source->isDirectory() || fails(sourceParts, file_operation::Copy)) return refuse(denied());
  if (targetParts.empty()) return refuse(notFound(kPathNotFound));
  // The target's folder must exist; for a target that is only a drive, such as "C:", this finds
  // the root and reports the path as not found.
  Node* folder = find({targetParts.begin(), targetParts.end() - 1});
  if (!folder || !folder->isDirectory() || folder == root_.get())
    return refuse(notFound(kPathNotFound));
  Node* target = folder->child(targetParts.back());
  // Copying a file onto itself counts as in use, as does a held target that already exists.
  if (target == source || (target && isHeld(targetParts))) return refuse(inUse());
  if (target) {
    // Windows refuses to replace a read-only or hidden file, and a folder.
    if (!target->isDirectory() && (target->attributes & attributes::ReadOnly))
      return refuse(readOnly());
    if (target->isDirectory() || (target->attributes & attributes::Hidden) ||
        fails(targetParts, file_operation::Copy))
      return refuse(denied());
  } else {
    // A mark on a new target's path refuses the copy before any node is made, so nothing is left
    // behind.
    if (fails(targetParts, file_operation::Copy)) return refuse(denied());
    target = &folder->add(targetParts.back(), 0);
  }
  target->content = source->content;
  // The copy takes the source's attributes plus Archive, so copying a read-only file gives a
  // read-only target that a second copy refuses to replace.
  target->attributes = source->attributes | attributes::Archive;
  // Keeps the source's write time rather than calling written(), so the shared write counter does
  // not move.
  target->lastWrite = source->lastWrite;
  // Success clears the last failure, so the two getters only ever describe the latest copy or
  // delete.
  copyOrDeleteFailure_.clear();
  copyOrDeleteFailureKind_ = FileFailure::None;
  return true;
}

bool MemoryFileSystem::deleteFile(std::string_view path) {
  if (ScheduledFailure(faults_, "deleteFile", path)) return refuse(denied());
  auto parts = resolve(path);
  Node* node = find(parts);
  if (!node) return refuse(notFound(kFileNotFound));
  // Read-only is checked before marks and holds, so a held read-only file reports ReadOnly rather
  // than InUse.
  if (!node->isDirectory() && (node->attributes & attributes::ReadOnly)) return refuse(readOnly());
  if (node->isDirectory() || fails(parts, file_operation::Delete)) return refuse(denied());
  if (isHeld(parts)) return refuse(inUse());
  node->parent->remove(node);
  copyOrDeleteFailure_.clear();
  copyOrDeleteFailureKind_ = FileFailure::None;
  return true;
}

// Always returns false, so that each failure path reads as return refuse(...).
bool MemoryFileSystem::refuse(const FileError& why) {
  copyOrDeleteFailure_ = why.what();
  copyOrDeleteFailureKind_ = why.failure();
  return false;
}

bool MemoryFileSystem::createDirectory(std::string_view path) {
  // Failures here only return false and leave the copy-or-delete failure text as it was.
  if (ScheduledFailure(faults_, "createDirectory", path)) return false;
  auto parts = resolve(path);
  // A drive alone cannot be created.
  if (parts.size() < 2) return false;
  Node* parent = find({parts.begin(), parts.end() - 1});
  // An existing name refuses the folder, whether it names a folder or a file.
  if (!parent || !parent->isDirectory() || parent->child(parts.back())) return false;
  parent->add(parts.back(), attributes::Directory);
  return true;
}

// Shared by the three readers: a bare drive is denied, a missing folder gives PathNotFound and a
// missing file FileNotFound; holds are not checked, so a held-open file can still be read.
MemoryFileSystem::Node& MemoryFileSystem::fileForReading(std::string_view path) {
  auto parts = resolve(path);
  if (parts.size() < 2) throw denied();
  Node* folder = find({parts.begin(), parts.end() - 1});
  if (!folder || !folder->isDirectory()) throw notFound(kPathNotFound);
  Node* node = folder->child(parts.back());
  if (!node) throw notFound(kFileNotFound);
  if (node->isDirectory() || fails(parts, file_operation::Read)) throw denied();
  return *node;
}

std::vector<std::string> MemoryFileSystem::readLines(std::string_view path) {
  if (ScheduledFailure(faults_, "readLines", path)) throw denied();
  return splitLines(fileForReading(path).content);
}

std::string MemoryFileSystem::readAll(std::string_view path) {
  if (ScheduledFailure(faults_, "readAll", path)) throw denied();
  return fileForReading(path).content;
}

std::string MemoryFileSystem::readPart(std::string_view path, std::uint64_t offset,
                                       std::size_t size) {
  if (ScheduledFailure(faults_, "readPart", path)) throw denied();
  const std::string& content = fileForReading(path).content;
  // An offset at or past the end gives nothing; substr clips size at the end, e.g. offset 8 and
  // size 10 on 12 bytes return the last 4.
  if (offset >= content.size()) return {};
  return content.substr(static_cast<std::size_t>(offset), size);
}

void MemoryFileSystem::writeLines(std::string_view path, const std::vector<std::string>& lines) {
  // The schedule is counted first but acted on only after every real check passes, so a scheduled
  // failure reaches the half-written state below.
  const bool scheduledFailure = ScheduledFailure(faults_, "writeLines", path);
  auto parts = resolve(path);
  if (parts.size() < 2) throw denied();
  Node* folder = find({parts.begin(), parts.end() - 1});
  if (!folder || !folder->isDirectory()) throw notFound(kPathNotFound);
  Node* node = folder->child(parts.back());
  // Windows refuses to replace a read-only file, and, when asked for a normal file, a hidden
  // or system one.
  if (node && !node->isDirectory() && (node->attributes & attributes::ReadOnly)) throw readOnly();
  if (node && (node->isDirectory() || (node->attributes & (attributes::Hidden | attributes::System))))
    throw denied();
  if (fails(parts, file_operation::Write)) throw denied();
  if (node && isHeld(parts)) throw inUse();
  // A new file gets Archive alone; an existing one keeps its other attributes and gains Archive.
  if (!node) node = &folder->add(parts.back(), attributes::Archive);
  node->attributes |= attributes::Archive;
  if (scheduledFailure) {
    // A plain write is not atomic: the disk fills up with half of the text written.
    node->content = joinLinesCrLf({lines.begin(), lines.begin() + lines.size() / 2});
    // With five lines only the first two are stored, and the write time still moves.
    written(*node);
    throw diskFull();
  }
  node->content = joinLinesCrLf(lines);
  written(*node);
}

// Only looks, so the schedule does not count it.
std::optional<std::uint64_t> MemoryFileSystem::lastWriteTime(std::string_view path) {
  const Node* node = find(resolve(path));
  if (!node || node->isDirectory()) return std::nullopt;
  return node->lastWrite;
}

// Moves the one shared counter by a second per write, so no two writes share a time and a later
// write always reads as newer.
void MemoryFileSystem::written(Node& node) {
  lastWrite_ += kOneSecond;
  node.lastWrite = lastWrite_;
}

void MemoryFileSystem::writeLinesAtomically(std::string_view path,
                                            const std::vector<std::string>& lines) {
  writeAllAtomically(path, joinLinesCrLf(lines));
}

void MemoryFileSystem::writeAllAtomically(std::string_view path, std::string_view bytes) {
  // Throws before anything is touched, so no temporary file appears.
  if (ScheduledFailure(faults_, "writeAtomically", path)) throw diskFull();
  auto parts = resolve(path);
  // A drive alone, or a path ending in a separator, is refused outright.
  if (parts.size() < 2 || (!path.empty() && isSeparator(path.back()))) throw denied();
  Node* folder = find({parts.begin(), parts.end() - 1});
  if (!folder || !folder->isDirectory()) throw notFound(kPathNotFound);
  Node* old = folder->child(parts.back());
  if (old && !old->isDirectory() && (old->attributes & attributes::ReadOnly)) throw readOnly();
  if (old && (old->isDirectory() || (old->attributes & (attributes::Hidden | attributes::System))))
    throw denied();
  // atomicWriteFailure_ picks one step to fail; this one fails before any temporary file exists.
  if (atomicWriteFailure_ == AtomicWriteStep::CreateTemporary) throw denied();

  std::string temporaryName;
  // Takes the next ~kstN.tmp name free in the target folder; the counter belongs to the file
  // system and is never reset.
  do {
    temporaryName = "~kst" + std::to_string(++temporaryCount_) + ".tmp";
  } while (folder->child(temporaryName));
  Node* temporary = &folder->add(temporaryName, attributes::Archive);
  // Removes the temporary before throwing, so a failed write leaves the folder as it was.
  auto fail = [&](const FileError& why) {
    folder->remove(temporary);
    throw why;
  };
  std::string text(bytes);
  if (atomicWriteFailure_ == AtomicWriteStep::Write) {
    // Half the bytes reach the temporary before the disk is full; the old file stays untouched.
    temporary->content = text.substr(0, text.size() / 2);
    fail(diskFull());
  }
  temporary->content = std::move(text);
  // A held old file cannot be replaced; this check and the write marks come only once the
  // temporary is complete.
  if (atomicWriteFailure_ == AtomicWriteStep::Replace || (old && isHeld(parts))) fail(inUse());
  if (fails(parts, file_operation::Write)) fail(denied());

  // The new file takes the old one's name; the old one's place in the listing goes with it.
  if (old) {
    old->content = std::move(temporary->content);
    // The replaced file ends with Archive alone, whatever other attributes the old file had.
    old->attributes = attributes::Archive;
    folder->remove(temporary);
    written(*old);
  } else {
    // With no old file the temporary is renamed where it stands, at the end of the folder's
    // children.
    temporary->name = parts.back();
    written(*temporary);
  }
}

// Test setup: makes missing folders and replaces an existing file's content and attributes; it
// does nothing when a file blocks the folders or a folder has the name, and neither the schedule,
// marks nor holds apply.
void MemoryFileSystem::addFile(std::string_view path, std::string_view content,
                               std::uint32_t attrs) {
  auto parts = resolve(path);
  if (parts.size() < 2) return;
  Node* folder = makeFolders({parts.begin(), parts.end() - 1});
  if (!folder) return;
  Node* node = folder->child(parts.back());
  if (node && node->isDirectory()) return;
  if (!node) node = &folder->add(parts.back(), 0);
  node->content = std::string(content);
  // The Directory bit is stripped, so a file never passes for a folder.
  node->attributes = attrs & ~attributes::Directory;
  written(*node);
}

void MemoryFileSystem::addFolder(std::string_view path, std::uint32_t attrs) {
  auto parts = resolve(path);
  // Existing folders only get new attributes; nothing happens when a file blocks the path or the
  // path is empty.
  if (Node* node = makeFolders(parts); node && node != root_.get())
    node->attributes = attrs | attributes::Directory;
}

bool MemoryFileSystem::setAttributes(std::string_view path, std::uint32_t attrs) {
  Node* node = find(resolve(path));
  if (!node || node == root_.get()) return false;
  // The Directory bit follows what the node is, whatever attrs says.
  node->attributes = node->isDirectory() ? (attrs | attributes::Directory)
                                         : (attrs & ~attributes::Directory);
  return true;
}

std::optional<std::uint32_t> MemoryFileSystem::attributesOf(std::string_view path) const {
  const Node* node = find(resolve(path));
  if (!node || node == root_.get()) return std::nullopt;
  return node->attributes;
}

// nullopt for folders and missing paths, so a test can tell an absent file from an empty one.
std::optional<std::string> MemoryFileSystem::contents(std::string_view path) const {
  const Node* node = find(resolve(path));
  if (!node || node->isDirectory()) return std::nullopt;
  return node->content;
}

// Does not move the shared counter, so a later write can be stamped earlier than a time set here.
bool MemoryFileSystem::setLastWriteTime(std::string_view path, std::uint64_t time) {
  Node* node = find(resolve(path));
  if (!node || node->isDirectory()) return false;
  node->lastWrite = time;
  return true;
}

void MemoryFileSystem::setWorkingFolder(std::string_view folder) {
  std::string f(folder);
  // Adds the backslash resolve relies on when appending relative paths, e.g. "D:\Work" becomes
  // "D:\Work\".
  if (f.empty() || !isSeparator(f.back())) f += '\\';
  workingFolder_ = f;
}

void MemoryFileSystem::failFile(std::string_view path, unsigned operations) {
  // Marks accumulate bit by bit per folded path until clearFailures.
  failures_[foldedPath(resolve(path))] |= operations;
}

void MemoryFileSystem::holdOpen(std::string_view path) { held_.insert(foldedPath(resolve(path))); }

bool MemoryFileSystem::isHeld(const std::vector<std::string>& parts) const {
  return held_.count(foldedPath(parts)) != 0;
}

std::map<std::string, std::string> MemoryFileSystem::snapshot() const {
  std::map<std::string, std::string> state;
  // Keys are full paths as stored, not folded: folders end in a backslash and map to "<folder>",
  // files map to their content, and std::map orders them by name rather than creation.
  auto walk = [&state](auto& self, const Node& folder, const std::string& path) -> void {
    for (const auto& c : folder.children) {
      if (c->isDirectory()) {
        state[path + c->name + "\\"] = "<folder>";
        self(self, *c, path + c->name + "\\");
      } else {
        state[path + c->name] = c->content;
      }
    }
  };
  // Starts at each drive, so the root itself never appears.
  for (const auto& drive : root_->children) walk(walk, *drive, drive->name + "\\");
  return state;
}

// Leaves the FaultSchedule alone; failAt restarts that on its own.
void MemoryFileSystem::clearFailures() {
  failures_.clear();
  held_.clear();
  atomicWriteFailure_.reset();
}

}  // namespace kestrel::platform
