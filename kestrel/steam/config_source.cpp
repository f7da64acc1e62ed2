#include "kestrel/steam/config_source.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>

#include "kestrel/steam/folder_names.h"
#include "kestrel/vpk/vpk.h"

namespace kestrel::steam {

namespace {

// The game refuses to exec a larger file, so a larger one runs nothing.
constexpr std::size_t kMaxConfigSize = 1u << 20;
// A pack's configs are read at once where they lie within this many bytes of each other, and
// no more bytes of them than this are held at once.
constexpr std::size_t kMaxConfigSpan = 8u << 20;
// Folders under a pack's cfg\ deeper than this are not looked into (a link may loop).
constexpr int kMaxFolderDepth = 8;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Lower(c);
  return out;
}

bool StartsWithFolded(std::string_view text, std::size_t at, std::string_view lowerWord) {
  if (at > text.size() || text.size() - at < lowerWord.size()) return false;
  for (std::size_t i = 0; i < lowerWord.size(); ++i)
    if (Lower(text[at + i]) != lowerWord[i]) return false;
  return true;
}

bool EndsWithFolded(std::string_view text, std::string_view lowerSuffix) {
  return text.size() >= lowerSuffix.size() &&
         StartsWithFolded(text, text.size() - lowerSuffix.size(), lowerSuffix);
}

// A byte that continues a file name: a target followed by one names a longer file.
bool NameByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         c == '_' || c == '-' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

// The line up to a "//" that stands outside quotes.
std::string_view WithoutComment(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (!quoted && line[i] == '/' && i + 1 < line.size() && line[i + 1] == '/')
      return line.substr(0, i);
  }
  return line;
}

// Whether the exec at `at` of the line runs overrides/<stem>.
bool ExecRunsOverride(std::string_view line, std::size_t at, std::string_view stem) {
  std::size_t i = at + 4;  // past "exec"
  if (i >= line.size() || !(Blank(line[i]) || line[i] == '"')) return false;
  while (i < line.size() && Blank(line[i])) ++i;
  if (i < line.size() && line[i] == '"') ++i;
  if (!StartsWithFolded(line, i, "overrides")) return false;
  i += 9;
  if (i >= line.size() || (line[i] != '/' && line[i] != '\\')) return false;
  ++i;
  if (!StartsWithFolded(line, i, stem)) return false;
  i += stem.size();
  if (StartsWithFolded(line, i, ".cfg")) i += 4;
  return i == line.size() || !NameByte(line[i]);
}

bool LineRunsOverride(std::string_view line, std::string_view stem) {
  line = WithoutComment(line);
  const std::string lower = Lowered(line);
  for (std::size_t at = 0; (at = lower.find("exec", at)) != std::string::npos; ++at) {
    const bool standsAlone = at == 0 || Blank(line[at - 1]) || line[at - 1] == ';' ||
                             line[at - 1] == '"';
    if (standsAlone && ExecRunsOverride(line, at, stem)) return true;
  }
  return false;
}

std::string DamagedPackText(const CustomPack& pack, const std::string& reason) {
  return "Пакет " + pack.path + " пропущен, файл повреждён: " + reason + ".";
}

std::string UnreadablePackText(const CustomPack& pack, const std::string& systemText) {
  return "Не удалось прочитать пакет " + pack.path +
         ", поэтому неизвестно, какую копию файла читает игра: " + systemText;
}

// A VPK's configs under cfg/, as far as they lie in the pack file itself, read together a
// batch at a time: however many entries a tree claims, no more is held at once.
bool VpkRunsOverride(platform::FileSystem& files, const CustomPack& pack,
                     const vpk::Directory& directory, std::string_view name) {
  std::vector<const vpk::Entry*> batch;
  std::uint64_t batchSize = 0;
  auto batchRuns = [&] {
    bool runs = false;
    for (const auto& text : vpk::ReadInPackFiles(files, pack.path, directory, batch,
                                                 kMaxConfigSize, kMaxConfigSpan))
      runs = runs || (text && NamesOverride(*text, name));
    batch.clear();
    batchSize = 0;
    return runs;
  };
  for (const vpk::Entry& entry : directory.entries) {
    if (!StartsWithFolded(entry.path, 0, "cfg/") || !EndsWithFolded(entry.path, ".cfg")) continue;
    const std::uint64_t size = entry.size() <= kMaxConfigSize ? entry.size() : 0;  // not read
    if (!batch.empty() && batchSize + size > kMaxConfigSpan && batchRuns()) return true;
    batch.push_back(&entry);
    batchSize += size;
  }
  return !batch.empty() && batchRuns();
}

bool FolderRunsOverride(platform::FileSystem& files, const std::string& folder,
                        std::string_view name, int depth) {
  const auto entries = files.list(folder + "*");
  if (!entries) return false;
  for (const platform::DirectoryEntry& entry : *entries) {
    if (entry.name == "." || entry.name == "..") continue;
    const std::string path = folder + entry.name;
    if (entry.attributes & platform::attributes::Directory) {
      if (depth < kMaxFolderDepth && FolderRunsOverride(files, path + "\\", name, depth + 1))
        return true;
    } else if (EndsWithFolded(entry.name, ".cfg")) {
      const std::string text = files.readPart(path, 0, kMaxConfigSize + 1);
      if (text.size() <= kMaxConfigSize && NamesOverride(text, name)) return true;
    }
  }
  return false;
}

}  // namespace

std::vector<CustomPack> CustomPackMountOrder(platform::FileSystem& files,
                                             const std::string& gameFolder) {
  const std::string custom = gameFolder + "custom\\";
  const auto entries = files.list(custom + "*");
  std::vector<CustomPack> packs;
  if (!entries) return packs;
  std::set<std::string> multiPart;  // x of each x_dir.vpk, lower case
  for (const platform::DirectoryEntry& entry : *entries) {
    if (entry.name.empty() || entry.name[0] == '.') continue;
    const bool isFolder = (entry.attributes & platform::attributes::Directory) != 0;
    if (!isFolder && !EndsWithFolded(entry.name, ".vpk")) continue;
    packs.push_back({entry.name, custom + entry.name, isFolder});
    if (!isFolder && EndsWithFolded(entry.name, "_dir.vpk"))
      multiPart.insert(Lowered(entry.name.substr(0, entry.name.size() - 8)));
  }
  // x_000.vpk, x_001.vpk...: the data of x_dir.vpk.
  auto isPart = [&](const CustomPack& p) {
    const std::string name = Lowered(p.name);
    if (p.isFolder || name.size() < 8) return false;
    const std::string_view number(name.data() + name.size() - 7, 3);
    return name[name.size() - 8] == '_' &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           multiPart.count(name.substr(0, name.size() - 8)) > 0;
  };
  packs.erase(std::remove_if(packs.begin(), packs.end(), isPart), packs.end());
  std::stable_sort(packs.begin(), packs.end(), [](const CustomPack& a, const CustomPack& b) {
    return std::lexicographical_compare(
        a.name.begin(), a.name.end(), b.name.begin(), b.name.end(), [](char x, char y) {
          return static_cast<unsigned char>(Lower(x)) < static_cast<unsigned char>(Lower(y));
        });
  });
  return packs;
}

bool NamesOverride(std::string_view configText, std::string_view name) {
  std::string stem = Lowered(name);
  if (EndsWithFolded(stem, ".cfg")) stem.resize(stem.size() - 4);
  if (stem.empty()) return false;
  std::size_t start = 0;
  while (start <= configText.size()) {
    std::size_t end = configText.find('\n', start);
    if (end == std::string_view::npos) end = configText.size();
    std::string_view line = configText.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (LineRunsOverride(line, stem)) return true;
    start = end + 1;
  }
  return false;
}

ConfigSource FindConfigSource(platform::FileSystem& files, const std::string& gameFolder,
                              std::string_view name) {
  if (!IsPlainFolderName(name))
    throw std::invalid_argument("not a plain file name: " + std::string(name));
  const std::string configFolder = gameFolder + "cfg\\";
  ConfigSource source;
  source.fileToActOn = configFolder + std::string(name);
  for (const CustomPack& pack : CustomPackMountOrder(files, gameFolder)) {
    bool runs = false;
    if (pack.isFolder) {
      const std::string copy = pack.path + "\\cfg\\" + std::string(name);
      if (!files.fileExists(copy)) continue;
      runs = FolderRunsOverride(files, pack.path + "\\cfg\\", name, 0);
      source.packCopy = copy;
    } else {
      try {
        const vpk::Directory directory = vpk::ReadDirectory(files, pack.path);
        const vpk::Entry* copy = directory.find("cfg/" + std::string(name));
        if (!copy) continue;
        runs = VpkRunsOverride(files, pack, directory, name);
        source.packCopy = copy->path;
      } catch (const vpk::FormatError& e) {
        source.warnings.push_back(DamagedPackText(pack, e.reason()));
        continue;
      } catch (const platform::FileError& e) {
        // What a pack that cannot be read holds is unknown, and so is which copy the game
        // reads: no answer, rather than one that may send a save to the wrong file.
        throw platform::FileError(UnreadablePackText(pack, e.what()));
      }
    }
    source.pack = pack;
    source.kind = runs ? ConfigSource::Kind::ShadowedRunsOverrides : ConfigSource::Kind::Shadowed;
    if (runs) source.fileToActOn = configFolder + "overrides\\" + std::string(name);
    break;
  }
  return source;
}

}  // namespace kestrel::steam
