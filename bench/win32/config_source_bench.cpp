// Which copy of autoexec.cfg and of scout.cfg the game reads, on real files under Wine, for a
// tf\custom\ of 30 packs: 23 VPKs of some 3 MB each (a few with trees larger than the first
// read), 6 folders, and a config pack that holds both files, last in the game's order, so every
// pack is looked into and the config pack's configs are read for the overrides. Prints the
// median of several runs of both questions together and checks the goal: under 50 ms.
//
//   config_source_bench [runs]
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/win32/bench_output.h"
#include "kestrel/platform/win32/wide.h"
#include "kestrel/platform/win32/win32_platform.h"
#include "kestrel/steam/config_source.h"
#include "kestrel/vpk/tests/sample_packs.h"
#include "kestrel/vpk/tests/vpk_writer.h"

using namespace kestrel;
using bench::fixed;
using bench::median;
using bench::millis;
using bench::print;
using vpk::testing::PackFile;

namespace {

constexpr int kVpks = 23;  // besides the config pack
constexpr int kFolders = 6;

// Some 3 MB of textures and models behind a tree of `entries` files.
std::string ContentPack(int pack, int entries) {
  std::vector<PackFile> files;
  const std::size_t each = (3u << 20) / static_cast<std::size_t>(entries);
  for (int i = 0; i < entries; ++i) {
    const std::string number = std::to_string(pack);
    const std::string folder = i % 3 == 0   ? "materials/models/player/items/pack" + number
                               : i % 3 == 1 ? "models/weapons/c_models/c_pack" + number
                                            : "sound/weapons/pack" + number;
    const char* extension = i % 3 == 0 ? ".vtf" : i % 3 == 1 ? ".mdl" : ".wav";
    files.push_back({folder + "/file" + std::to_string(i) + extension,
                     std::string(each, static_cast<char>('a' + i % 26))});
  }
  return vpk::testing::VpkBytes(files);
}

void Clear(platform::FileSystem& files, const std::string& folder) {
  if (auto entries = files.list(folder + "*")) {
    for (const platform::DirectoryEntry& e : *entries) {
      if (e.name == "." || e.name == "..") continue;
      if (e.attributes & platform::attributes::Directory) {
        Clear(files, folder + e.name + "\\");
      } else {
        files.deleteFile(folder + e.name);
      }
    }
  }
  RemoveDirectoryW(kestrel::win32::widen(folder).c_str());
}

void MakeFolders(platform::FileSystem& files, const std::string& root, const std::string& below) {
  std::string path = root;
  std::size_t start = 0;
  while (start < below.size()) {
    const std::size_t end = below.find('\\', start);
    path += below.substr(start, end - start) + "\\";
    files.createDirectory(path);
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int runs = argc > 1 ? std::max(1, _wtoi(argv[1])) : 9;
  platform::Win32Platform win32;
  platform::FileSystem& files = win32.files;
  wchar_t temp[MAX_PATH + 1];
  GetTempPathW(MAX_PATH + 1, temp);
  const std::string root = kestrel::win32::narrow(temp) + "kestrel-packs-bench\\";
  const std::string game = root + "tf\\";
  const std::string custom = game + "custom\\";
  Clear(files, root);
  files.createDirectory(root);
  MakeFolders(files, root, "tf\\cfg\\overrides");
  MakeFolders(files, root, "tf\\custom");

  std::size_t vpkBytes = 0;
  for (int i = 0; i < kVpks; ++i) {
    // Every fourth with a tree of about 100 KB, longer than the first read.
    const std::string bytes = ContentPack(i, i % 4 == 0 ? 1500 : 300);
    vpkBytes += bytes.size();
    files.writeAllAtomically(custom + "pack" + std::to_string(10 + i) + ".vpk", bytes);
  }
  for (int i = 0; i < kFolders; ++i) {
    const std::string folder = "tf\\custom\\hud" + std::to_string(i);
    MakeFolders(files, root, folder + "\\resource\\ui");
    MakeFolders(files, root, folder + "\\cfg");
    for (int k = 0; k < 20; ++k)
      files.writeAllAtomically(root + folder + "\\resource\\ui\\panel" + std::to_string(k) + ".res",
                               "\"Resource\" {}\r\n");
    files.writeAllAtomically(root + folder + "\\cfg\\hud_setup.cfg", "exec hud_colors\r\n");
  }
  // The config pack, last in the game's order.
  std::vector<PackFile> config = vpk::testing::PresetPackFiles();
  files.writeAllAtomically(custom + "zz_config_pack.vpk", vpk::testing::VpkBytes(config));

  bool right = true;
  std::vector<double> both, autoexecs, scouts;
  for (int run = 0; run < runs; ++run) {
    steam::ConfigSource autoexec, scout;
    const double a =
        millis([&] { autoexec = steam::FindConfigSource(files, game, "autoexec.cfg"); });
    const double s = millis([&] { scout = steam::FindConfigSource(files, game, "scout.cfg"); });
    autoexecs.push_back(a);
    scouts.push_back(s);
    both.push_back(a + s);
    for (const steam::ConfigSource* answer : {&autoexec, &scout})
      right = right && answer->kind == steam::ConfigSource::Kind::ShadowedRunsOverrides &&
              answer->pack && answer->pack->name == "zz_config_pack.vpk" &&
              answer->warnings.empty();
  }
  const double total = median(both);
  print("tf\\custom\\ of " + std::to_string(kVpks + kFolders + 1) + " packs: " +
        std::to_string(kVpks) + " VPKs of " + fixed(vpkBytes / double(kVpks) / 1048576.0) +
        " MB on average, " + std::to_string(kFolders) + " folders, the config pack last; " +
        std::to_string(runs) + " runs\n");
  print("autoexec.cfg and scout.cfg together, median: " + fixed(total) + " ms (autoexec.cfg " +
        fixed(median(autoexecs)) + " ms, scout.cfg " + fixed(median(scouts)) + " ms; first run " +
        fixed(both.front()) + " ms)\n");
  print(std::string("goal (under 50 ms): ") + (total < 50 ? "met" : "NOT met") + "\n");
  if (!right) print("bench: the answer was not the config pack running the overrides\n");
  Clear(files, root);
  return right ? 0 : 1;
}
