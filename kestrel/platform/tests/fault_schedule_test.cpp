// The fault schedule of the in-memory platform and the sweep built on it: what the
// failure-at-every-step tests of the rooms rely on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kestrel/platform/memory/fault_sweep.h"

namespace kestrel::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Short name for the current-user root, used by every registry call below.
constexpr auto HKCU = RegistryRoot::CurrentUser;

// Seeding a file and copying it before failAt is called leaves the schedule unarmed with a count
// of zero, so the setup of a test never uses up a failure point.
TEST(FaultSchedule, CountsNothingUntilArmed) {
  MemoryPlatform p;
  p.files.addFile("C:\\a.cfg", "a");
  EXPECT_TRUE(p.files.copyFile("C:\\a.cfg", "C:\\b.cfg"));
  EXPECT_FALSE(p.faults.armed());
  EXPECT_EQ(p.faults.count(), 0u);
}

TEST(FaultSchedule, CountsTheFailableOperationsOfAllServicesInOrder) {
  MemoryPlatform p;
  p.files.addFile("C:\\cfg\\a.cfg", "a");
  p.registry.setDword(HKCU, "Software\\K", "v", 1);
  p.processes.start("steam.exe");
  // failAt(0) arms counting without choosing any operation to fail, which is why failed() is still
  // false at the end.
  p.faults.failAt(0);

  // Neither fileExists nor keyExists appears in the expected list, and neither does valueExists
  // further down: lookups are not counted.
  EXPECT_TRUE(p.files.fileExists("C:\\cfg\\a.cfg"));  // looking is not counted
  EXPECT_TRUE(p.registry.keyExists(HKCU, "Software\\K"));
  p.files.list("C:\\cfg\\*.*");
  p.files.copyFile("C:\\cfg\\a.cfg", "C:\\cfg\\b.cfg");
  p.files.readAll("C:\\cfg\\b.cfg");
  p.files.writeLinesAtomically("C:\\cfg\\a.cfg", {"x"});
  // openOrCreate is recorded with the path as the caller wrote it, while writeInteger is recorded
  // with the folded key path and value name ("hkcu\software\k\v"), so the expected strings differ
  // in letter case.
  auto key = p.registry.openOrCreate(HKCU, "Software\\K");
  EXPECT_TRUE(key->valueExists("v"));
  key->writeInteger("v", 2);
  p.processes.snapshot();
  p.shell.open("C:\\Steam\\Steam.exe");

  // Eleven calls are made after arming and eight are recorded, in call order across all four
  // services; writeLinesAtomically is recorded under the shorter name "writeAtomically".
  EXPECT_THAT(p.faults.operations(),
              ElementsAre("list C:\\cfg\\*.*", "copyFile C:\\cfg\\a.cfg -> C:\\cfg\\b.cfg",
                          "readAll C:\\cfg\\b.cfg", "writeAtomically C:\\cfg\\a.cfg",
                          "openOrCreate HKCU\\Software\\K", "writeInteger hkcu\\software\\k\\v",
                          "snapshot", "open C:\\Steam\\Steam.exe"));
  EXPECT_FALSE(p.faults.failed());
}

// Each operation, when it is the one chosen, fails the way the real platform reports that
// failure, and changes nothing (but a plain write, which is not atomic).
TEST(FaultSchedule, TheChosenOperationFailsAsTheRealOneDoes) {
  // The operation text is the prefix that the description of the failed operation must start with;
  // act performs that operation and checks how it reports the failure.
  struct Case {
    const char* operation;
    std::function<void(MemoryPlatform&)> act;
  };
  // Expected failure forms: list and readPart throw FileError "Access is denied.", writeAtomically
  // throws the disk-space text, copyFile, deleteFile, createDirectory, deleteKeyTree and terminate
  // return false, openOrCreate gives null, snapshot gives nullopt, and openAndWait gives
  // NotStarted.
  const std::vector<Case> cases = {
      {"list", [](MemoryPlatform& p) {
         try {
           p.files.list("C:\\cfg\\*.*");
           ADD_FAILURE() << "listed";
         } catch (const FileError& e) {
           EXPECT_STREQ(e.what(), "Access is denied.");
         }
       }},
      {"copyFile", [](MemoryPlatform& p) {
         EXPECT_FALSE(p.files.copyFile("C:\\cfg\\a.cfg", "C:\\cfg\\b.cfg"));
       }},
      {"deleteFile", [](MemoryPlatform& p) { EXPECT_FALSE(p.files.deleteFile("C:\\cfg\\a.cfg")); }},
      {"createDirectory", [](MemoryPlatform& p) {
         EXPECT_FALSE(p.files.createDirectory("C:\\cfg\\new"));
       }},
      {"readLines", [](MemoryPlatform& p) {
         EXPECT_THROW(p.files.readLines("C:\\cfg\\a.cfg"), FileError);
       }},
      {"readPart", [](MemoryPlatform& p) {
         try {
           p.files.readPart("C:\\cfg\\a.cfg", 0, 3);
           ADD_FAILURE() << "read";
         } catch (const FileError& e) {
           EXPECT_STREQ(e.what(), "Access is denied.");
         }
       }},
      {"writeAtomically", [](MemoryPlatform& p) {
         try {
           p.files.writeLinesAtomically("C:\\cfg\\a.cfg", {"new"});
           ADD_FAILURE() << "written";
         } catch (const FileError& e) {
           EXPECT_STREQ(e.what(), "There is not enough space on the disk.");
         }
       }},
      {"openOrCreate", [](MemoryPlatform& p) {
         EXPECT_EQ(p.registry.openOrCreate(HKCU, "Software\\New"), nullptr);
       }},
      {"deleteKeyTree", [](MemoryPlatform& p) {
         EXPECT_FALSE(p.registry.deleteKeyTree(HKCU, "Software\\K"));
       }},
      {"readString", [](MemoryPlatform& p) {
         // Opening the key is itself a counted operation. Re-arming with 0 lets the open go
         // through, and re-arming with 1 afterwards makes the read the failing operation, as the
         // expected text shows.
         p.faults.failAt(0);
         auto key = p.registry.openReadOnly(HKCU, "Software\\K");
         p.faults.failAt(1);
         try {
           key->readString("s");
           ADD_FAILURE() << "read";
         } catch (const RegistryError& e) {
           // The text is the one messages::ValueNotRead builds for the value name "s".
           EXPECT_STREQ(e.what(), "Не удалось прочитать значение «s» из реестра.");
         }
       }},
      {"writeString", [](MemoryPlatform& p) {
         p.faults.failAt(0);
         auto key = p.registry.openOrCreate(HKCU, "Software\\K");
         p.faults.failAt(1);
         try {
           key->writeString("s", "new");
           ADD_FAILURE() << "written";
         } catch (const RegistryError& e) {
           // A refused write carries the standard setFailed text from errors.h rather than a text
           // of the seam's own.
           EXPECT_STREQ(e.what(), "Failed to set data for 's'");
         }
       }},
      {"terminate", [](MemoryPlatform& p) { EXPECT_FALSE(p.processes.terminate(1000)); }},
      {"snapshot", [](MemoryPlatform& p) { EXPECT_EQ(p.processes.snapshot(), std::nullopt); }},
      {"openAndWait", [](MemoryPlatform& p) {
         EXPECT_EQ(p.shell.openAndWait("C:\\Windows\\regedit.exe", "", 1000).outcome,
                   RunOutcome::NotStarted);
         // MemoryShell returns before it records the call when the schedule fails it, so a failed
         // start leaves calls() empty.
         EXPECT_THAT(p.shell.calls(), IsEmpty());
       }},
  };
  // Each case gets a fresh platform with the same seed: a one-line CRLF file, a string value,
  // process 1000, and a regedit program that ends with code 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    MemoryPlatform p;
    p.files.addFile("C:\\cfg\\a.cfg", "old\r\n");
    p.registry.setValue(HKCU, "Software\\K", "s", RegistryValueType::String, "old");
    p.processes.add(1000, "hl2.exe");
    p.shell.setProgram("C:\\Windows\\regedit.exe",
                       [](std::string_view, std::uint32_t) { return ProgramRun{RunOutcome::Ended, 0}; });
    // The state is taken before arming, so the later comparison covers only what the action did.
    const PlatformState before = StateOf(p);
    // Index 1 selects the first counted operation after arming, because 0 only counts.
    p.faults.failAt(1);

    c.act(p);

    EXPECT_TRUE(p.faults.failed());
    // Only the prefix is compared, since the rest of the description holds paths that differ from
    // case to case.
    EXPECT_EQ(p.faults.failedOperation().substr(0, std::string(c.operation).size()), c.operation);
    // A failed operation must leave files and registry exactly as they were. Process 1000 must
    // still be listed, so a failed terminate leaves the process running.
    EXPECT_EQ(StateOf(p).files, before.files);
    EXPECT_EQ(StateOf(p).registry, before.registry);
    EXPECT_THAT(p.processes.snapshot().value(), ElementsAre(::testing::Field(&ProcessEntry::id, 1000u)));
  }
}

// writeLines is not atomic: with its first counted step failing, the file loses its old content
// and keeps the first two of the four lines.
TEST(FaultSchedule, APlainWriteThatFailsLeavesHalfTheLines) {
  MemoryPlatform p;
  p.files.addFile("C:\\cfg\\a.cfg", "old\r\n");
  p.faults.failAt(1);
  try {
    p.files.writeLines("C:\\cfg\\a.cfg", {"one", "two", "three", "four"});
    ADD_FAILURE() << "written";
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "There is not enough space on the disk.");
  }
  EXPECT_EQ(p.files.contents("C:\\cfg\\a.cfg"), "one\r\ntwo\r\n");
}

// StateOf gives each folder with a trailing backslash as "<folder>" and each file as its contents.
// Registry entries use native paths, so the LocalMachine "Software\Valve\Steam" shows up under
// Wow6432Node. A dword reads "dword:" followed by its four bytes, lowest first: 1 becomes \x01 and
// three zero bytes, ten characters in all.
TEST(PlatformState, HoldsEveryFolderFileKeyAndValue) {
  MemoryPlatform p;
  p.files.addFile("C:\\Steam\\cfg\\a.cfg", "a");
  p.registry.setDword(HKCU, "Software\\K", "n", 1);
  p.registry.setValue(RegistryRoot::LocalMachine, "Software\\Valve\\Steam", "InstallPath",
                      RegistryValueType::String, "C:\\Steam");

  const PlatformState state = StateOf(p);

  EXPECT_EQ(state.files, (std::map<std::string, std::string>{
                             {"C:\\Steam\\", "<folder>"},
                             {"C:\\Steam\\cfg\\", "<folder>"},
                             {"C:\\Steam\\cfg\\a.cfg", "a"}}));
  EXPECT_EQ(state.registry,
            (std::map<std::string, std::string>{
                {"HKCU\\Software\\", "<key>"},
                {"HKCU\\Software\\K\\", "<key>"},
                {"HKCU\\Software\\K\\n", std::string("dword:\x01\0\0\0", 10)},
                {"HKLM\\Software\\", "<key>"},
                {"HKLM\\Software\\Wow6432Node\\", "<key>"},
                {"HKLM\\Software\\Wow6432Node\\Valve\\", "<key>"},
                {"HKLM\\Software\\Wow6432Node\\Valve\\Steam\\", "<key>"},
                {"HKLM\\Software\\Wow6432Node\\Valve\\Steam\\InstallPath", "string:C:\\Steam"}}));
}

TEST(NeitherOldNorNew, NamesWhatHoldsAThirdState) {
  const PlatformState before{{{"C:\\a.cfg", "old"}, {"C:\\gone.cfg", "x"}}, {{"HKCU\\v", "dword:1"}}};
  const PlatformState intended{{{"C:\\a.cfg", "new"}, {"C:\\a.cfg.bak", "old"}},
                               {{"HKCU\\v", "dword:2"}}};

  EXPECT_THAT(NeitherOldNorNew(before, intended, before), IsEmpty());
  EXPECT_THAT(NeitherOldNorNew(before, intended, intended), IsEmpty());
  // Some of the new next to some of the old is fine file by file.
  EXPECT_THAT(NeitherOldNorNew(before, intended,
                               {{{"C:\\a.cfg", "old"}, {"C:\\a.cfg.bak", "old"}}, {{"HKCU\\v", "dword:1"}}}),
              IsEmpty());
  // The temporary file is absent both before and as intended, so its presence alone is reported.
  // File entries come before registry entries in the result.
  EXPECT_THAT(NeitherOldNorNew(before, intended,
                               {{{"C:\\a.cfg", "ne"}, {"C:\\~kst1.tmp", "new"}}, {{"HKCU\\v", "dword:3"}}}),
              ElementsAre("file C:\\a.cfg: \"ne\", neither the old \"old\" nor the new \"new\"",
                          "file C:\\~kst1.tmp: \"new\", neither the old (absent) nor the new (absent)",
                          "registry HKCU\\v: \"dword:3\", neither the old \"dword:1\" nor the new "
                          "\"dword:2\""));
}

// A place ending in a backslash covers that folder and everything under it, with letter case
// ignored, so "c:\game\TF\CFG\" covers "C:\Game\tf\cfg\a.cfg". A place without one covers just
// that file, and a registry place covers the values of its key.
TEST(ChangedOutside, NamesEveryChangeBeyondTheDeclaredFoldersFilesAndKeys) {
  const PlatformState before{{{"C:\\Game\\tf\\", "<folder>"},
                              {"C:\\Game\\tf\\cfg\\a.cfg", "old"},
                              {"C:\\Game\\tf\\maps\\x.bsp", "map"},
                              {"C:\\Steam\\userdata\\1\\config\\localconfig.vdf", "old"},
                              {"C:\\Steam\\userdata\\2\\config\\localconfig.vdf", "old"}},
                             {{"HKCU\\Software\\Valve\\Steam\\Apps\\440\\LaunchOptions", "string:a"},
                              {"HKCU\\Software\\Valve\\Steam\\language", "string:english"}}};
  const std::vector<std::string> places = {"c:\\game\\TF\\CFG\\", "C:\\Kestrel\\BackUps\\",
                                           "C:\\Steam\\userdata\\1\\config\\localconfig.vdf",
                                           "HKCU\\Software\\Valve\\Steam\\Apps\\440\\"};
  // Inside: a file of a folder place (any letter case), a new folder place itself, the one file
  // declared, a value under a declared key.
  const PlatformState inside{{{"C:\\Game\\tf\\", "<folder>"},
                              {"C:\\Game\\tf\\cfg\\a.cfg", "new"},
                              {"C:\\Game\\tf\\maps\\x.bsp", "map"},
                              {"C:\\Kestrel\\BackUps\\", "<folder>"},
                              {"C:\\Kestrel\\BackUps\\a.cfg.1", "old"},
                              {"C:\\Steam\\userdata\\1\\config\\localconfig.vdf", "new"},
                              {"C:\\Steam\\userdata\\2\\config\\localconfig.vdf", "old"}},
                             {{"HKCU\\Software\\Valve\\Steam\\Apps\\440\\LaunchOptions", "string:b"},
                              {"HKCU\\Software\\Valve\\Steam\\language", "string:english"}}};
  // The new backup folder, its file, the declared localconfig.vdf and LaunchOptions all lie inside
  // places. With no places at all, an unchanged state reports nothing.
  EXPECT_THAT(ChangedOutside(before, inside, places), IsEmpty());
  EXPECT_THAT(ChangedOutside(before, before, {}), IsEmpty());

  // Outside: a deleted file beside the folder place, another account's file, a value beside
  // the declared key, and the parent of a folder place.
  const PlatformState outside{{{"C:\\Game\\tf\\cfg\\a.cfg", "old"},
                               {"C:\\Steam\\userdata\\1\\config\\localconfig.vdf", "old"},
                               {"C:\\Steam\\userdata\\2\\config\\localconfig.vdf", "new"}},
                              {{"HKCU\\Software\\Valve\\Steam\\Apps\\440\\LaunchOptions", "string:a"}}};
  // "C:\Game\tf\" is only the parent of a place, so its removal is reported, as are x.bsp beside
  // the cfg folder, account 2's file and the language value beside the Apps\440 key. Each entry
  // reads: its path, then the old value, then "became" and the new value.
  EXPECT_THAT(
      ChangedOutside(before, outside, places),
      ElementsAre(
          "file C:\\Game\\tf\\ changed outside the handler's places: \"<folder>\" became (absent)",
          "file C:\\Game\\tf\\maps\\x.bsp changed outside the handler's places: \"map\" became (absent)",
          "file C:\\Steam\\userdata\\2\\config\\localconfig.vdf changed outside the handler's places: "
          "\"old\" became \"new\"",
          "registry HKCU\\Software\\Valve\\Steam\\language changed outside the handler's places: "
          "\"string:english\" became (absent)"));
}

// A save that writes the user's file in place is caught at the failing write; one that
// writes it whole or not at all passes every failure point.
TEST(SweepFailurePoints, CatchesAPlainWriteOfAUsersFileAndPassesAnAtomicOne) {
  // The same save runs as a plain write and as an atomic write; only the plain one may leave the
  // user's file in a state that is neither old nor new.
  for (const bool atomic : {false, true}) {
    SCOPED_TRACE(atomic ? "atomic" : "plain");
    PlatformState intended;
    std::vector<std::string> brokenAt;
    const std::size_t runs = SweepFailurePoints([&](std::size_t k) {
      MemoryPlatform p;
      p.files.addFile("C:\\cfg\\autoexec.cfg", "old\r\n");
      const PlatformState before = StateOf(p);
      p.faults.failAt(k);
      try {
        std::vector<std::string> lines = p.files.readLines("C:\\cfg\\autoexec.cfg");
        lines.insert(lines.begin(), "// saved");
        p.files.copyFile("C:\\cfg\\autoexec.cfg", "C:\\cfg\\autoexec.cfg.bak");
        if (atomic)
          p.files.writeLinesAtomically("C:\\cfg\\autoexec.cfg", lines);
        else
          p.files.writeLines("C:\\cfg\\autoexec.cfg", lines);
      } catch (const FileError&) {
      }
      // The run with k 0 fails nothing, and its end state becomes the intended one for the later
      // runs. This relies on the sweep passing 0 before any other k.
      if (k == 0) {
        intended = StateOf(p);
      } else if (!NeitherOldNorNew(before, intended, StateOf(p)).empty()) {
        // The operation that failed is recorded for each run whose end state is neither old nor
        // new.
        brokenAt.push_back(p.faults.failedOperation());
      }
      return p.faults.count();
    });
    // The save has three counted steps (readLines, copyFile and the write), and 3 is the expected
    // result of the sweep.
    EXPECT_EQ(runs, 3u);
    if (atomic)
      EXPECT_THAT(brokenAt, IsEmpty());
    else
      EXPECT_THAT(brokenAt, ElementsAre("writeLines C:\\cfg\\autoexec.cfg"));
  }
}

}  // namespace
}  // namespace kestrel::platform
