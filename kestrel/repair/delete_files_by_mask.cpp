#include "kestrel/repair/delete_files_by_mask.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kestrel/repair/mask_match.h"

namespace kestrel::repair {

namespace {
std::string folded(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}
}  // namespace

Leftovers DeleteFilesByMask(platform::FileSystem& files, std::string_view path,
                            const std::vector<std::string>& keep) {
  if (path.empty()) return {};
  const std::size_t cut = path.find_last_of("\\:");
  // Without a folder part there is no folder to act on, not even the working one.
  if (cut == std::string_view::npos) return {};
  const std::string folder(path.substr(0, cut + 1));
  std::string_view mask = path.substr(cut + 1);
  if (!files.directoryExists(folder)) return {};
  if (mask.empty()) mask = "*.*";

  // Every entry, whatever its attributes; the seam closes the listing before it returns, so
  // the deletions below never disturb it. A refused listing throws before anything is deleted.
  const auto entries = files.list(folder + "*.*");
  if (!entries) return {};
  std::vector<std::string> kept;
  for (const std::string& name : keep) kept.push_back(folded(name));
  std::vector<std::string> matching;
  for (const platform::DirectoryEntry& entry : *entries) {
    if (entry.attributes & platform::attributes::Directory) continue;  // ".", ".." too
    if (!MatchesMask(entry.name, mask)) continue;
    if (std::find(kept.begin(), kept.end(), folded(entry.name)) != kept.end()) continue;
    matching.push_back(entry.name);
  }

  Leftovers left;
  for (const std::string& name : matching) {
    const std::string target = folder + name;
    if (files.deleteFile(target)) continue;
    const platform::FileFailure why = files.copyOrDeleteFailureKind();
    // A file that went some other way meanwhile is gone all the same.
    if (!files.fileExists(target)) continue;
    ++left.count;
    if (why == platform::FileFailure::ReadOnly) ++left.readOnly;
    if (why == platform::FileFailure::AccessDenied) left.accessDenied = true;
  }
  return left;
}

}  // namespace kestrel::repair
