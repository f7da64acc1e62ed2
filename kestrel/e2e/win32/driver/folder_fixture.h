#pragma once
// A scratch folder for one test (a Steam installation, usually), removed with everything in
// it when the test ends.
#include <windows.h>

#include <string>
#include <vector>

namespace kestrel::e2e {

class ScratchFolder {
 public:
  // A fresh folder under C:\KestrelTest\ (or under `root`, a folder path ending in a
  // backslash, on another drive say) whose path holds only letters, colon and backslashes, so
  // it passes Kestrel's path check; `leaf` is appended as the last segment.
  explicit ScratchFolder(const std::wstring& leaf = L"Steam", const std::wstring& root = {});
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The folder, ending in a backslash.
  const std::wstring& path() const { return path_; }

  // Creates a folder (and its parents) below this one; `attributes` beyond the directory bit
  // (hidden, read-only, ...) are set on the last segment.
  void makeFolder(const std::wstring& relative, DWORD attributes = 0);
  // Writes a file of these bytes, creating its folder; `attributes` (hidden, read-only, ...)
  // are set on it afterwards.
  void makeFile(const std::wstring& relative, const std::string& bytes, DWORD attributes = 0);
  bool exists(const std::wstring& relative) const;
  // The entries directly under a folder, in the order the listing yields them.
  std::vector<std::wstring> listing(const std::wstring& relative) const;

 private:
  std::wstring root_;  // the common root of the tests' folders
  std::wstring run_;   // the test's own folder under the common root
  std::wstring path_;  // run_ + leaf + '\'
};

// An account folder of the game under a Steam folder: steamapps\<account>\team fortress 2\tf\cfg\.
std::wstring gameConfigFolder(const std::wstring& account);

}  // namespace kestrel::e2e
