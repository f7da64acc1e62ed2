// Which copy of a config file the game reads: the packs of tf\custom\ in the game's mount
// order, the first that holds cfg\<name>, and whether it runs the player's overrides.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

#include "kestrel/platform/memory/memory_platform.h"
#include "kestrel/steam/config_source.h"
#include "kestrel/vpk/tests/sample_packs.h"
#include "kestrel/vpk/tests/vpk_writer.h"
#include "kestrel/vpk/vpk.h"

namespace kestrel::steam {
namespace {

using Kind = ConfigSource::Kind;
using vpk::testing::Kept;
using vpk::testing::PackFile;
using vpk::testing::VpkBytes;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A game folder of today's layout inside a Steam library: packs lie in "custom\", and the game's
// own configs lie in "cfg\".
const std::string kGame = "D:\\SteamLibrary\\steamapps\\common\\Team Fortress 2\\tf\\";
const std::string kCustom = kGame + "custom\\";
const std::string kCfg = kGame + "cfg\\";

// A config of a pack that neither runs nor names anything of the player's.
const std::string kPlain = "fps_max 141\r\n";

// A game folder on the in-memory platform, where each case of a table builds its own.
struct Rig {
  // Writes a whole VPK built from `files` directly under "custom\" with the given file name.
  void vpkPack(const std::string& name, const std::vector<PackFile>& files) {
    p.files.addFile(kCustom + name, VpkBytes(files));
  }
  // Writes a loose file under "custom\"; the first component of `relative` becomes a folder pack.
  void folderFile(const std::string& relative, const std::string& text = kPlain) {
    p.files.addFile(kCustom + relative, text);
  }
  // Looks the name up through FindConfigSource on this rig's own file system; autoexec.cfg is the
  // default.
  ConfigSource find(std::string_view name = "autoexec.cfg") {
    return FindConfigSource(p.files, kGame, name);
  }
  // Only the pack names, in the order CustomPackMountOrder returns them.
  std::vector<std::string> order() {
    std::vector<std::string> names;
    for (const CustomPack& pack : CustomPackMountOrder(p.files, kGame)) names.push_back(pack.name);
    return names;
  }

  // Every Rig owns its platform, so the cases of a table never see one another's files.
  platform::MemoryPlatform p;
};

// Tests that need a single game folder use the inherited Rig members directly.
class ConfigSourceTest : public ::testing::Test, public Rig {};

// --- The mount order ------------------------------------------------------------------------

TEST_F(ConfigSourceTest, TheMountOrderTakesFoldersAndVpksSortedWithoutRegardToLetterCase) {
  // Made, and so listed, in another order than the game mounts them.
  for (const char* folder : {"zeta hud", "Beta", ".hidden", "_underscore", "alpha.vpk.d"})
    p.files.addFolder(kCustom + folder);
  // Only names ending in ".vpk", in any letter case, are VPK packs; "readme.txt" and
  // "notes.vpk.txt" are not. Folder and file names starting with a dot are left out of the order.
  for (const char* file : {"readme.txt", "Mid.VPK", "a.vpk", ".hidden.vpk", "notes.vpk.txt",
                           "ALPHA.vpk", "zz_last.vpk", "Zed.vpk"})
    p.files.addFile(kCustom + file, "");

  // ASCII letters fold to lower case: "_" (5F) sorts before every letter, "." (2E) before "_".
  EXPECT_THAT(order(), ElementsAre("_underscore", "a.vpk", "ALPHA.vpk", "alpha.vpk.d", "Beta",
                                   "Mid.VPK", "Zed.vpk", "zeta hud", "zz_last.vpk"));
  // Worked order: "a.vpk" comes before "ALPHA.vpk" because "a." against "al" has '.' (2E) before
  // 'l'. "ALPHA.vpk" comes before "alpha.vpk.d" because, once both are folded, the shorter name is
  // a prefix of the longer.
  const std::vector<CustomPack> packs = CustomPackMountOrder(p.files, kGame);
  // The third member is true for a folder pack and false for a VPK, and the path is composed as
  // custom folder plus name.
  EXPECT_EQ(packs[0], (CustomPack{"_underscore", kCustom + "_underscore", true}));
  EXPECT_EQ(packs[1], (CustomPack{"a.vpk", kCustom + "a.vpk", false}));
}

TEST_F(ConfigSourceTest, TheNumberedPartsOfAMultiPartPackAreNoPacksOfTheirOwn) {
  // Because "textures_dir.vpk" exists, "textures_000" and "TEXTURES_001" are taken as its parts
  // and dropped, whatever their letter case. "textures_01" and "textures_abc" lack three digits
  // and stay. "lone_000" and "hud_000" stay because no file named "<stem>_dir.vpk" sits beside
  // them.
  for (const char* file : {"textures_000.vpk", "textures_dir.vpk", "TEXTURES_001.vpk",
                           "textures_01.vpk", "textures_abc.vpk", "lone_000.vpk", "hud_000.vpk"})
    p.files.addFile(kCustom + file, "");
  p.files.addFolder(kCustom + "hud_dir.vpk");  // a folder is no multi-part pack

  EXPECT_THAT(order(), ElementsAre("hud_000.vpk", "hud_dir.vpk", "lone_000.vpk", "textures_01.vpk",
                                   "textures_abc.vpk", "textures_dir.vpk"));
}

// Neither a missing "custom\" nor a plain file in its place gives any packs, and neither raises an
// error.
TEST_F(ConfigSourceTest, NoCustomFolderIsNoPacks) {
  EXPECT_THAT(order(), IsEmpty());
  p.files.addFile(kGame + "custom", "a file where the folder would be");
  EXPECT_THAT(order(), IsEmpty());
}

TEST_F(ConfigSourceTest, ACustomFolderThatCannotBeListedIsThePlatformsError) {
  folderFile("pack\\cfg\\autoexec.cfg");
  // Listing "custom\" itself fails; the error reaches the caller unchanged instead of being read
  // as an empty order.
  p.files.failFile(kCustom, platform::file_operation::List);
  try {
    find();
    ADD_FAILURE() << "found";
  } catch (const platform::FileError& e) {
    EXPECT_STREQ(e.what(), "Access is denied.");
  }
}

// --- Which copy is read ---------------------------------------------------------------------

TEST_F(ConfigSourceTest, WithoutAPackHoldingTheFileTheGameReadsItsOwnCfgFolder) {
  // Each case builds its own Rig; `what` is streamed into every failure so the failing case can be
  // identified.
  struct Case {
    const char* what;
    std::function<void(Rig&)> make;
  };
  const Case cases[] = {
      {"no custom folder", [](Rig&) {}},
      {"packs without the file",
       [](Rig& t) {
         // Only "cfg\<name>" directly under a pack counts. The same name elsewhere in the pack,
         // one level deeper, or as another file of "cfg\" does not.
         t.folderFile("hud\\cfg\\scout.cfg");
         t.folderFile("hud\\autoexec.cfg");  // not under cfg\: not where the game looks
         t.folderFile("hud\\cfg\\sub\\autoexec.cfg");
         // A loose file directly in "custom\" whose name does not end in ".vpk" is no pack at all.
         t.folderFile("autoexec.cfg");
         t.p.files.addFolder(kCustom + "other\\cfg\\autoexec.cfg");  // a folder of that name
         // Inside a VPK, only the exact entry path "cfg/autoexec.cfg" counts; the same name at the
         // root, or a longer name, does not.
         t.vpkPack("sounds.vpk", {{"sound/a.wav", "RIFF"}, {"autoexec.cfg", kPlain},
                                  {"cfg/autoexec.cfg.bak", kPlain}});
       }},
      {"hidden packs",
       [](Rig& t) {
         // Dot-named packs are skipped as a folder and as a VPK, even though both hold the file.
         t.folderFile(".hidden\\cfg\\autoexec.cfg");
         t.vpkPack(".hidden.vpk", {{"cfg/autoexec.cfg", kPlain}});
       }},
      {"a part beside its _dir.vpk",
       [](Rig& t) {
         // The directory lists only "cfg/scout.cfg", so autoexec.cfg is not found. "big_000.vpk"
         // is taken as that pack's part and is never opened as a pack of its own, so no warning is
         // given.
         t.vpkPack("big_dir.vpk", {{"cfg/scout.cfg", kPlain, Kept::InPart}});
         // Data, no pack: read as one, it would be skipped as damaged with a warning.
         t.p.files.addFile(kCustom + "big_000.vpk", kPlain);
       }},
  };
  // The expected no-shadow answer: act on the game's own copy in "cfg\", with no pack, an empty
  // packCopy and no warnings.
  for (const Case& c : cases) {
    Rig t;
    c.make(t);
    const ConfigSource s = t.find();
    EXPECT_EQ(s.kind, Kind::NotShadowed) << c.what;
    EXPECT_EQ(s.fileToActOn, kCfg + "autoexec.cfg") << c.what;
    EXPECT_EQ(s.pack, std::nullopt) << c.what;
    EXPECT_EQ(s.packCopy, "") << c.what;
    EXPECT_THAT(s.warnings, IsEmpty()) << c.what;
  }
}

TEST_F(ConfigSourceTest, APackHoldingTheFileShadowsTheGamesOwn) {
  struct Case {
    const char* what;
    std::function<void(Rig&)> make;
    CustomPack pack;
    std::string copy;
  };
  // The two kinds of packCopy differ. A folder's copy is its path plus "cfg\" plus the asked name,
  // not the spelling on disk, so "Pack\CFG\AutoExec.CFG" yields "Pack\cfg\autoexec.cfg". A VPK's
  // copy is the entry path exactly as stored, such as "CFG/AutoExec.cfg".
  const Case cases[] = {
      {"a folder",
       [](Rig& t) { t.folderFile("my hud\\cfg\\autoexec.cfg"); },
       {"my hud", kCustom + "my hud", true},
       kCustom + "my hud\\cfg\\autoexec.cfg"},
      {"a folder, its file in another letter case",
       [](Rig& t) { t.folderFile("Pack\\CFG\\AutoExec.CFG"); },
       {"Pack", kCustom + "Pack", true},
       kCustom + "Pack\\cfg\\autoexec.cfg"},
      {"a VPK",
       [](Rig& t) {
         t.vpkPack("configs.vpk", {{"materials/x.vmt", "x"}, {"cfg/autoexec.cfg", kPlain}});
       },
       {"configs.vpk", kCustom + "configs.vpk", false},
       "cfg/autoexec.cfg"},
      {"a VPK, its entry in another letter case",
       [](Rig& t) { t.vpkPack("Configs.VPK", {{"CFG/AutoExec.cfg", kPlain}}); },
       {"Configs.VPK", kCustom + "Configs.VPK", false},
       "CFG/AutoExec.cfg"},
      {"a version 1 VPK, the file inline",
       [](Rig& t) {
         // A version 1 directory whose entry keeps its data inline in the directory file.
         t.p.files.addFile(kCustom + "old.vpk",
                           VpkBytes({{"cfg/autoexec.cfg", kPlain, Kept::Preload}}, 1));
       },
       {"old.vpk", kCustom + "old.vpk", false},
       "cfg/autoexec.cfg"},
      {"a multi-part pack, whose configs in its parts are not read",
       [](Rig& t) {
         // The entry's data lies in the part and holds an override exec. Because the data in parts
         // is not read, the kind stays Shadowed instead of ShadowedRunsOverrides.
         const std::vector<PackFile> files = {
             {"cfg/autoexec.cfg", "exec overrides/autoexec\r\n", Kept::InPart}};
         t.vpkPack("cfgpack_dir.vpk", files);
         t.p.files.addFile(kCustom + "cfgpack_000.vpk", vpk::testing::PartBytes(files));
       },
       {"cfgpack_dir.vpk", kCustom + "cfgpack_dir.vpk", false},
       "cfg/autoexec.cfg"},
      {"a lone numbered part is a pack of its own",
       [](Rig& t) { t.vpkPack("lone_000.vpk", {{"cfg/autoexec.cfg", kPlain}}); },
       {"lone_000.vpk", kCustom + "lone_000.vpk", false},
       "cfg/autoexec.cfg"},
  };
  // The game's own autoexec.cfg exists in every case. Since none of these packs runs the
  // overrides, fileToActOn stays that copy.
  for (const Case& c : cases) {
    Rig t;
    t.p.files.addFile(kCfg + "autoexec.cfg", "exec mine\r\n");
    c.make(t);
    const ConfigSource s = t.find();
    EXPECT_EQ(s.kind, Kind::Shadowed) << c.what;
    EXPECT_EQ(s.fileToActOn, kCfg + "autoexec.cfg") << c.what;
    EXPECT_EQ(s.pack, c.pack) << c.what;
    EXPECT_EQ(s.packCopy, c.copy) << c.what;
    EXPECT_THAT(s.warnings, IsEmpty()) << c.what;
  }
}

TEST_F(ConfigSourceTest, OfTwoPacksWithTheFileTheFirstInMountOrderWins) {
  struct Case {
    const char* what;
    std::vector<std::string> made;  // in this order, each with cfg\autoexec.cfg
    const char* winner;
  };
  // The first case shows that creation order is ignored: "zz.vpk" is made first, yet "aa" wins by
  // name. The last case shows '.' (2E) sorting before '_' (5F), so "pack.vpk" mounts before
  // "pack_extra".
  const Case cases[] = {
      {"made last, first by name", {"zz.vpk", "aa"}, "aa"},
      {"letter case does not count", {"B_second.vpk", "a_first"}, "a_first"},
      {"letter case does not count, the other way", {"b_second", "A_first.vpk"}, "A_first.vpk"},
      {"an underscore before any letter", {"Zed", "_early.vpk"}, "_early.vpk"},
      {"a VPK before a folder of the longer name", {"pack_extra", "pack.vpk"}, "pack.vpk"},
  };
  for (const Case& c : cases) {
    Rig t;
    for (const std::string& name : c.made) {
      // A name ending in ".vpk" becomes a VPK holding the file; any other name becomes a folder
      // holding it.
      if (name.ends_with(".vpk")) {
        t.vpkPack(name, {{"cfg/autoexec.cfg", kPlain}});
      } else {
        t.folderFile(name + "\\cfg\\autoexec.cfg");
      }
    }
    const ConfigSource s = t.find();
    ASSERT_TRUE(s.pack) << c.what;
    EXPECT_EQ(s.pack->name, c.winner) << c.what;
  }
}

TEST_F(ConfigSourceTest, EachFileOfTheListIsLookedUpOnItsOwn) {
  vpkPack("a_hud.vpk", {{"cfg/scout.cfg", kPlain}});
  folderFile("b_binds\\cfg\\scout.cfg");
  folderFile("b_binds\\cfg\\spy.cfg");

  // Both packs hold scout.cfg, and "a_hud.vpk" mounts first.
  EXPECT_EQ(find("scout.cfg").pack->name, "a_hud.vpk");
  // Only the folder pack holds spy.cfg, so the earlier VPK does not hide it.
  EXPECT_EQ(find("spy.cfg").pack->name, "b_binds");
  EXPECT_EQ(find("spy.cfg").packCopy, kCustom + "b_binds\\cfg\\spy.cfg");
  // No pack holds medic.cfg, so the answer is the game's own copy.
  EXPECT_EQ(find("medic.cfg").kind, Kind::NotShadowed);
  EXPECT_EQ(find("medic.cfg").fileToActOn, kCfg + "medic.cfg");
}

// --- Packs that run the player's overrides --------------------------------------------------

TEST_F(ConfigSourceTest, APackShapedAsTheWidelyUsedConfigPackRunsTheOverridesOfElevenFiles) {
  // Built from the preset fixture's files: one VPK whose configs run the player's overrides.
  vpkPack("mastercomfig-base.vpk", vpk::testing::PresetPackFiles());
  const CustomPack pack{"mastercomfig-base.vpk", kCustom + "mastercomfig-base.vpk", false};
  // The names asked for are autoexec, listenserver, and one config per class in kClasses.
  std::vector<std::string> names = {"autoexec.cfg", "listenserver.cfg"};
  for (const std::string& c : vpk::testing::kClasses) names.push_back(c + ".cfg");
  for (const std::string& name : names) {
    const ConfigSource s = find(name);
    EXPECT_EQ(s.kind, Kind::ShadowedRunsOverrides) << name;
    // When a pack runs the overrides, the file to act on becomes "cfg\overrides\<name>", the copy
    // the pack's config executes.
    EXPECT_EQ(s.fileToActOn, kCfg + "overrides\\" + name) << name;
    EXPECT_EQ(s.pack, pack) << name;
    EXPECT_EQ(s.packCopy, "cfg/" + name) << name;
  }
  // The one file of the list it does not ship.
  EXPECT_EQ(find("config.cfg").kind, Kind::NotShadowed);
  // Without a shadowing pack, the game's own copy is the one to act on.
  EXPECT_EQ(find("config.cfg").fileToActOn, kCfg + "config.cfg");
}

// The real pack the fixture above is shaped after is not in the repository (its licence is not
// ours to decide): given its path in KESTREL_REAL_CONFIG_PACK, it is read as players install it.
TEST_F(ConfigSourceTest, TheRealConfigPackWhenGivenReadsAsItsShapeSays) {
  // The test is skipped when the variable is unset or empty.
  const char* real = std::getenv("KESTREL_REAL_CONFIG_PACK");
  if (!real || !*real) GTEST_SKIP() << "KESTREL_REAL_CONFIG_PACK names no pack file";
  std::ifstream in(real, std::ios::binary);
  ASSERT_TRUE(in) << real;
  // The file's whole bytes are copied into the in-memory platform under the pack name players
  // install.
  p.files.addFile(kCustom + "mastercomfig-medium-low-preset.vpk",
                  std::string(std::istreambuf_iterator<char>(in), {}));

  // The directory is compared with the fixture's version and paths first, so a pack of another
  // shape fails here instead of as a wrong kind further on.
  const vpk::Directory d =
      vpk::ReadDirectory(p.files, kCustom + "mastercomfig-medium-low-preset.vpk");
  std::vector<std::string> paths;
  for (const vpk::Entry& e : d.entries) paths.push_back(e.path);
  EXPECT_EQ(d.version, 2u);
  EXPECT_EQ(paths, vpk::testing::kPresetPackPaths);
  std::vector<std::string> names = {"autoexec.cfg", "listenserver.cfg"};
  for (const std::string& c : vpk::testing::kClasses) names.push_back(c + ".cfg");
  for (const std::string& name : names) {
    const ConfigSource s = find(name);
    EXPECT_EQ(s.kind, Kind::ShadowedRunsOverrides) << name;
    EXPECT_EQ(s.fileToActOn, kCfg + "overrides\\" + name) << name;
  }
  EXPECT_EQ(find("config.cfg").kind, Kind::NotShadowed);
}

TEST_F(ConfigSourceTest, WhetherAPackRunsTheOverridesIsReadFromAnyOfItsConfigs) {
  struct Case {
    const char* what;
    std::function<void(Rig&)> make;
    Kind kind;
  };
  const Case cases[] = {
      {"a folder whose own copy runs them",
       [](Rig& t) {
         // The shadowing copy itself executes scout's override.
         t.folderFile("cfgpack\\cfg\\scout.cfg", "exec overrides/scout.cfg\r\n");
       },
       Kind::ShadowedRunsOverrides},
      {"a folder whose config in a sub-folder runs them",
       [](Rig& t) {
         // The copy only calls an alias, and a config deeper under "cfg\" defines that alias with
         // the exec. A mention anywhere in the pack's ".cfg" files under "cfg\" is enough.
         t.folderFile("cfgpack\\cfg\\scout.cfg", "class_config_scout\r\n");
         t.folderFile("cfgpack\\cfg\\lib\\deep\\aliases.cfg",
                      "alias class_config_scout \"exec overrides/scout\"\r\n");
       },
       Kind::ShadowedRunsOverrides},
      {"a folder whose only mention is outside cfg\\ or in another kind of file",
       [](Rig& t) {
         // Mentions outside "cfg\", or in a file not ending in ".cfg", are not read, so only the
         // plain copy counts.
         t.folderFile("cfgpack\\cfg\\scout.cfg", kPlain);
         t.folderFile("cfgpack\\scripts\\x.cfg", "exec overrides/scout\r\n");
         t.folderFile("cfgpack\\cfg\\readme.txt", "exec overrides/scout\r\n");
       },
       Kind::Shadowed},
      {"a folder naming another class's overrides",
       [](Rig& t) {
         // "scoutx" is a longer name and spy is another class, so neither names scout's override.
         t.folderFile("cfgpack\\cfg\\scout.cfg", "exec overrides/scoutx\r\nexec overrides/spy\r\n");
       },
       Kind::Shadowed},
      {"a VPK whose other config runs them",
       [](Rig& t) {
         // The same rule holds for a VPK with forward-slash paths; the aliases file keeps its data
         // inline in the directory.
         t.vpkPack("cfgpack.vpk",
                   {{"cfg/scout.cfg", "class_config_scout\r\n"},
                    {"cfg/lib/aliases.cfg", "alias class_config_scout \"exec overrides/scout\"",
                     Kept::Preload}});
       },
       Kind::ShadowedRunsOverrides},
      {"a VPK whose only mention is outside cfg/",
       [](Rig& t) {
         t.vpkPack("cfgpack.vpk",
                   {{"cfg/scout.cfg", kPlain}, {"scripts/x.cfg", "exec overrides/scout"}});
       },
       Kind::Shadowed},
      {"a VPK whose configs come to more than is read at once, the last one running them",
       [](Rig& t) {
         // Ten configs of 1 MiB each stand before "last.cfg". The search still reaches it, so
         // reading is not cut off after some fixed amount.
         std::vector<PackFile> files = {{"cfg/scout.cfg", kPlain}};
         for (int i = 0; i < 10; ++i)
           files.push_back({"cfg/big" + std::to_string(i) + ".cfg", std::string(1 << 20, ' ')});
         files.push_back({"cfg/last.cfg", "exec overrides/scout\r\n"});
         t.vpkPack("cfgpack.vpk", files);
       },
       Kind::ShadowedRunsOverrides},
      {"a VPK whose config naming them is larger than the game runs",
       [](Rig& t) {
         // The config holds the exec, but its size exceeds 1 MiB; a config over what the game runs
         // is ignored, and the kind falls back to Shadowed.
         t.vpkPack("cfgpack.vpk", {{"cfg/scout.cfg", "exec overrides/scout\r\n" +
                                                         std::string(1 << 20, '/')}});
       },
       Kind::Shadowed},
  };
  for (const Case& c : cases) {
    Rig t;
    c.make(t);
    const ConfigSource s = t.find("scout.cfg");
    EXPECT_EQ(s.kind, c.kind) << c.what;
    // fileToActOn follows the kind: the game's own copy when Shadowed, otherwise the override
    // copy.
    EXPECT_EQ(s.fileToActOn, c.kind == Kind::Shadowed ? kCfg + "scout.cfg"
                                                      : kCfg + "overrides\\scout.cfg")
        << c.what;
  }
}

TEST(NamesOverride, AnExecOfTheOverrideAndNoLongerName) {
  struct Case {
    const char* text;
    bool names;
  };
  // A match needs the command word exactly "exec", then "overrides/" or "overrides\" and the base
  // name, optionally with ".cfg", in any letter case and optionally quoted. Commands split at ';'
  // and line breaks. "//" outside quotes drops the rest of its line.
  const Case cases[] = {
      {"exec overrides/scout", true},
      {"exec overrides/scout.cfg", true},
      {"EXEC Overrides\\Scout.CFG", true},
      {"exec \"overrides/scout\"", true},
      {"exec\t  overrides/scout ; echo done", true},
      {"alias class_config_scout\"exec overrides/scout.cfg\"", true},
      {"echo 1;exec overrides/scout;echo 2", true},
      {"// comment\r\nfps_max 0\r\nexec overrides/scout\r\n", true},
      {"echo \"// not a comment\";exec overrides/scout", true},
      {"exec overrides/scoutx", false},
      {"exec overrides/scout_old.cfg", false},
      {"exec overrides/scout.cfg.bak", false},
      {"exec overrides/scout-2", false},
      {"exec overrides/soldier", false},
      {"exec overrides/", false},
      {"exec overrides", false},
      {"exec my_overrides/scout", false},
      {"exec cfg/overrides/scout", false},
      {"myexec overrides/scout", false},
      {"execute overrides/scout", false},
      {"echo overrides/scout", false},
      {"// exec overrides/scout", false},
      {"fps_max 0 // exec overrides/scout", false},
      {"exec", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(NamesOverride(c.text, "scout.cfg"), c.names) << c.text;
  // The base name comes from the second argument without ".cfg" and in any letter case, so
  // "ListenServer.cfg" matches "overrides/listenserver".
  EXPECT_TRUE(NamesOverride("exec overrides/autoexec.cfg", "autoexec.cfg"));
  EXPECT_TRUE(NamesOverride("exec overrides/listenserver", "ListenServer.cfg"));
}

// --- Damaged packs --------------------------------------------------------------------------

TEST_F(ConfigSourceTest, ADamagedVpkIsSkippedWithAWarningAndTheSearchGoesOn) {
  // "a_broken" is text, not a VPK, and "b_cut" is the first 40 bytes of a real one; each gets a
  // warning and the search goes on. "d_broken_after" is never opened, because the search stops at
  // the first pack that holds the file.
  p.files.addFile(kCustom + "a_broken.vpk", "\"UnlitGeneric\"\r\n{\r\n}\r\n");
  const std::string cut = VpkBytes({{"cfg/autoexec.cfg", kPlain}});
  p.files.addFile(kCustom + "b_cut.vpk", cut.substr(0, 40));
  vpkPack("c_good.vpk", {{"cfg/autoexec.cfg", "exec overrides/autoexec\r\n"}});
  p.files.addFile(kCustom + "d_broken_after.vpk", "not opened: the search ends before it");

  const ConfigSource s = find();
  EXPECT_EQ(s.kind, Kind::ShadowedRunsOverrides);
  EXPECT_EQ(s.pack->name, "c_good.vpk");
  // Warnings come in mount order, one per skipped pack, each naming the pack's full path and the
  // reason.
  EXPECT_THAT(s.warnings,
              ElementsAre("Пакет " + kCustom + "a_broken.vpk пропущен, файл повреждён: это не "
                          "пакет VPK.",
                          "Пакет " + kCustom + "b_cut.vpk пропущен, файл повреждён: пакет обрезан."));
}

TEST_F(ConfigSourceTest, AVpkWhoseConfigIsCutShortIsSkippedToo) {
  // Cutting two bytes off the end leaves the directory whole but the entry's data short. The pack
  // is skipped with a warning naming that entry, and the folder pack after it answers with
  // Shadowed.
  const std::string whole = VpkBytes({{"cfg/autoexec.cfg", "exec overrides/autoexec\r\n"}});
  p.files.addFile(kCustom + "a_cut.vpk", whole.substr(0, whole.size() - 2));
  folderFile("c_folder\\cfg\\autoexec.cfg");

  const ConfigSource s = find();
  EXPECT_EQ(s.kind, Kind::Shadowed);
  EXPECT_EQ(s.pack->name, "c_folder");
  EXPECT_THAT(s.warnings,
              ElementsAre("Пакет " + kCustom + "a_cut.vpk пропущен, файл повреждён: пакет обрезан, "
                          "в нём не хватает данных файла «cfg/autoexec.cfg»."));
}

// A pack that cannot be read may well hold the file: which copy the game reads is unknown,
// and the error names the pack.
TEST_F(ConfigSourceTest, AVpkThatCannotBeReadGivesNoAnswerButAnErrorNamingIt) {
  // A read failure ends the whole search with an error, even though a later folder pack holds the
  // file.
  vpkPack("b_locked.vpk", {{"cfg/autoexec.cfg", kPlain}});
  p.files.failFile(kCustom + "b_locked.vpk", platform::file_operation::Read);
  folderFile("c_folder\\cfg\\autoexec.cfg");
  try {
    find();
    ADD_FAILURE() << "an answer";
  } catch (const platform::FileError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Не удалось прочитать пакет " + kCustom +
                  "b_locked.vpk, поэтому неизвестно, какую копию файла читает игра: Access is denied.");
  }
}

TEST_F(ConfigSourceTest, AFolderPacksConfigThatCannotBeReadIsThePlatformsError) {
  // A folder pack's configs under "cfg\" are read for an override mention, so a failure on
  // aliases.cfg reaches the caller.
  folderFile("pack\\cfg\\autoexec.cfg");
  folderFile("pack\\cfg\\aliases.cfg");
  p.files.failFile(kCustom + "pack\\cfg\\aliases.cfg", platform::file_operation::Read);
  EXPECT_THROW(find(), platform::FileError);
}

TEST_F(ConfigSourceTest, ANameThatIsNoPlainFileNameIsRefused) {
  folderFile("pack\\cfg\\autoexec.cfg");
  // Refused are an empty name, parent references with either slash, a name with a folder in it, a
  // drive-relative name, and "..".
  for (const char* name :
       {"", "..\\autoexec.cfg", "../autoexec.cfg", "overrides\\scout.cfg", "C:x.cfg", ".."})
    EXPECT_THROW(find(name), std::invalid_argument) << name;
}

}  // namespace
}  // namespace kestrel::steam
