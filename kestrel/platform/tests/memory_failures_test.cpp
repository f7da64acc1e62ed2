// The failure switches of the in-memory platform: what the fault tests of the rooms rely on.
#include <gtest/gtest.h>

#include "kestrel/platform/memory/memory_platform.h"

namespace kestrel::platform {
namespace {

constexpr auto HKCU = RegistryRoot::CurrentUser;
constexpr auto HKLM = RegistryRoot::LocalMachine;

TEST(MemoryRegistryFailures, AFailingKeyCannotBeOpenedCreatedOrDeleted) {
  MemoryRegistry registry;
  registry.openOrCreate(HKCU, "Software\\Valve\\Steam");
  // The switch matches the key despite the different letter case. An existing key then looks
  // absent and cannot be opened.
  registry.failKey(HKCU, "software\\valve\\steam", key_operation::Open);
  registry.failKey(HKCU, "Software\\New", key_operation::Create);

  EXPECT_FALSE(registry.keyExists(HKCU, "Software\\Valve\\Steam"));
  EXPECT_EQ(registry.openOrCreate(HKCU, "Software\\Valve\\Steam"), nullptr);
  // Making the child needs Software\New, whose creation is switched off, so the whole call gives
  // nullptr.
  EXPECT_EQ(registry.openOrCreate(HKCU, "Software\\New\\Child"), nullptr);
  EXPECT_FALSE(registry.keyExists(HKCU, "Software\\New"));

  // Clearing lifts every switch. The failure only hid the key and never removed it.
  registry.clearFailures();
  EXPECT_TRUE(registry.keyExists(HKCU, "Software\\Valve\\Steam"));
}

TEST(MemoryRegistryFailures, ASubKeyThatCannotBeDeletedKeepsItsParents) {
  MemoryRegistry registry;
  registry.openOrCreate(HKLM, "Software\\Valve\\Steam\\Apps");
  registry.openOrCreate(HKLM, "Software\\Valve\\Other");
  registry.failKey(HKLM, "Software\\Valve\\Steam\\Apps", key_operation::Delete);

  // The tree deletion reports failure when one key in it cannot be deleted.
  EXPECT_FALSE(registry.deleteKeyTree(HKLM, "Software\\Valve"));

  // The refused key stays, and so do its parents.
  EXPECT_TRUE(registry.keyExists(HKLM, "Software\\Valve\\Steam\\Apps"));
  EXPECT_FALSE(registry.keyExists(HKLM, "Software\\Valve\\Other"));  // its siblings still go
}

TEST(MemoryRegistryFailures, AFailingValueWriteIsRefusedAndOthersGoThrough) {
  MemoryRegistry registry;
  // The switch is set by path and value name before the key even exists.
  registry.failValueWrite(HKCU, "Software\\Valve\\Source\\tf\\Settings", "mat_picmip");
  auto key = registry.openOrCreate(HKCU, "Software\\Valve\\Source\\tf\\Settings");

  key->writeInteger("r_rootlod", 1);
  EXPECT_THROW(
      {
        try {
          // The name differs in case from the switch, yet the write still fails.
          key->writeInteger("MAT_PICMIP", 1);
        } catch (const RegistryError& e) {
          // The message quotes the name as the caller spelled it.
          EXPECT_STREQ(e.what(), "Failed to set data for 'MAT_PICMIP'");
          // Rethrowing lets EXPECT_THROW see the RegistryError after the message is checked.
          throw;
        }
      },
      RegistryError);
  // Only the value that was allowed is stored.
  EXPECT_EQ(registry.valueNames(HKCU, "Software\\Valve\\Source\\tf\\Settings"),
            std::vector<std::string>{"r_rootlod"});
}

TEST(MemoryRegistryFailures, AKeyDeletedWhileOpenReadsEmptyAndRefusesWrites) {
  MemoryRegistry registry;
  auto key = registry.openOrCreate(HKCU, "Software\\Valve");
  key->writeString("language", "russian");
  ASSERT_TRUE(registry.deleteKeyTree(HKCU, "Software\\Valve"));

  // A handle kept open after deletion reads as empty.
  EXPECT_FALSE(key->valueExists("language"));
  EXPECT_THROW(key->writeString("language", "english"), RegistryError);
  // The refused write did not bring the key back.
  EXPECT_FALSE(registry.keyExists(HKCU, "Software\\Valve"));
}

TEST(MemoryFileFailures, EachSwitchFailsItsOperationOnly) {
  MemoryFileSystem files;
  files.addFile("C:\\cfg\\read.cfg", "r");
  files.addFile("C:\\cfg\\write.cfg", "w");
  files.addFile("C:\\cfg\\delete.cfg", "d");
  files.addFile("C:\\cfg\\copy.cfg", "c");
  // The switch path is matched whatever its case.
  files.failFile("c:\\CFG\\read.cfg", file_operation::Read);
  files.failFile("C:\\cfg\\write.cfg", file_operation::Write);
  files.failFile("C:\\cfg\\delete.cfg", file_operation::Delete);
  files.failFile("C:\\cfg\\copy.cfg", file_operation::Copy);
  // A switch can be set on a path no file holds yet.
  files.failFile("C:\\cfg\\not-yet.cfg", file_operation::Copy);

  EXPECT_THROW(files.readAll("C:\\cfg\\read.cfg"), FileError);
  // A read switch leaves deletion of the same file working.
  EXPECT_TRUE(files.deleteFile("C:\\cfg\\read.cfg"));
  EXPECT_THROW(files.writeLines("C:\\cfg\\write.cfg", {"x"}), FileError);
  // A failed write leaves the old content.
  EXPECT_EQ(files.readAll("C:\\cfg\\write.cfg"), "w");
  EXPECT_FALSE(files.deleteFile("C:\\cfg\\delete.cfg"));
  EXPECT_EQ(files.readAll("C:\\cfg\\delete.cfg"), "d");
  EXPECT_FALSE(files.copyFile("C:\\cfg\\copy.cfg", "C:\\cfg\\elsewhere.cfg"));
  // The copy switch blocks a file both as a source and as a target.
  EXPECT_FALSE(files.copyFile("C:\\cfg\\delete.cfg", "C:\\cfg\\copy.cfg"));
  // A switched path that does not yet exist is refused as a target too, and the next line shows no
  // file is made there.
  EXPECT_FALSE(files.copyFile("C:\\cfg\\delete.cfg", "C:\\cfg\\not-yet.cfg"));
  EXPECT_FALSE(files.fileExists("C:\\cfg\\not-yet.cfg"));
  EXPECT_EQ(files.readAll("C:\\cfg\\copy.cfg"), "c");
}

TEST(MemoryFileFailures, AnAtomicWriteFailingAtAnyStepLeavesTheOldFileAndNothingBeside) {
  struct Case {
    AtomicWriteStep step;
    const char* text;
  };
  for (const Case& c : {Case{AtomicWriteStep::CreateTemporary, "Access is denied."},
                        Case{AtomicWriteStep::Write, "There is not enough space on the disk."},
                        Case{AtomicWriteStep::Replace, "The process cannot access the file "
                                                       "because it is being used by another "
                                                       "process."}}) {
    // Each case gets a fresh file system, so one step's switch never carries over to the next
    // case.
    MemoryFileSystem files;
    files.addFile("C:\\cfg\\autoexec.cfg", "old");
    files.failAtomicWrite(c.step);
    try {
      files.writeLinesAtomically("C:\\cfg\\autoexec.cfg", {"new"});
      // Reaching this line means the switched step did not fail.
      ADD_FAILURE() << "no failure at step " << static_cast<int>(c.step);
    } catch (const FileError& e) {
      EXPECT_STREQ(e.what(), c.text);
    }
    EXPECT_EQ(files.contents("C:\\cfg\\autoexec.cfg"), "old");
    // No ".tmp" entry matches, so no temporary file was left.
    EXPECT_EQ(files.list("C:\\cfg\\*.tmp"), std::nullopt);
    // The count includes the dots, so exactly one file remains.
    EXPECT_EQ(files.list("C:\\cfg\\*.*")->size(), 3u);  // ".", ".." and the file

    files.clearFailures();
    files.writeLinesAtomically("C:\\cfg\\autoexec.cfg", {"new"});
    // Once the switches are cleared the same write goes through, with CR LF added.
    EXPECT_EQ(files.contents("C:\\cfg\\autoexec.cfg"), "new\r\n");
  }
}

TEST(MemoryProcessFailures, AFailingTerminationLeavesTheProcess) {
  MemoryProcesses processes;
  auto first = processes.start("Steam.exe");
  // The program name differs in path and case from the first one, but it is a separate process
  // with its own id.
  auto second = processes.start("C:\\Program Files\\Steam\\STEAM.EXE");
  // The switch applies to that one id.
  processes.failTermination(first);

  EXPECT_FALSE(processes.terminate(first));
  EXPECT_TRUE(processes.terminate(second));
  ASSERT_EQ(processes.snapshot()->size(), 1u);
  EXPECT_EQ(processes.snapshot()->at(0).id, first);
  // Only the successful termination is recorded.
  EXPECT_EQ(processes.terminated(), std::vector<std::uint32_t>{second});

  processes.failSnapshot();
  EXPECT_EQ(processes.snapshot(), std::nullopt);
}

TEST(MemoryClock, QueuedReadingsComeInTurnAndTheLastStays) {
  MemoryClock clock;
  LocalDateTime beforeMidnight{2010, 2, 23, 23, 59, 59, 999};
  LocalDateTime afterMidnight{2010, 2, 24, 0, 0, 0, 1};
  // The two readings lie on either side of midnight.
  clock.queue({beforeMidnight, afterMidnight});

  EXPECT_EQ(clock.now(), beforeMidnight);
  EXPECT_EQ(clock.now(), afterMidnight);
  // Once the queue is used up, the last reading is repeated.
  EXPECT_EQ(clock.now(), afterMidnight);
}

}  // namespace
}  // namespace kestrel::platform
