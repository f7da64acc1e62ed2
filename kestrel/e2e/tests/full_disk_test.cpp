// A config saved onto a disk that is full, for real: a small file system mounted as a drive of
// the Wine prefix (kestrel/e2e/win32/tools/with_full_drive.sh mounts it and names the drive in
// KESTREL_FULL_DRIVE), filled to its last byte before the save. The old file must come through
// whole, and the error box must show the system's own text for a full disk.
#include <cstdio>
#include <cstdlib>

#include "kestrel/e2e/tests/kestrel_fixture.h"
#include "kestrel/e2e/win32/driver/actions.h"
#include "kestrel/e2e/win32/driver/program_copy.h"

namespace kestrel::e2e {
namespace {

// The drive of the small file system ("R:\"), or empty when none was mounted for this run.
std::wstring fullDrive() {
  const char* drive = std::getenv("KESTREL_FULL_DRIVE");
  return drive && *drive ? wide(drive) : std::wstring();
}

// The system's text for an error, as FormatMessage gives it, without the line break.
std::string systemText(DWORD code) {
  wchar_t buffer[512] = {};
  DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                           code, 0, buffer, 512, nullptr);
  std::wstring text(buffer, n);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
    text.pop_back();
  return utf8(text);
}

// Writes into `path` until the file system refuses even one more byte; the last error then.
DWORD fillUp(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError();
  static const std::string chunk(64 * 1024, 'x');
  DWORD failure = ERROR_SUCCESS;
  for (DWORD size = static_cast<DWORD>(chunk.size()); size >= 1; size /= 2) {
    DWORD written = 0;
    while (WriteFile(file, chunk.data(), size, &written, nullptr) && written == size) {
    }
    failure = GetLastError();
  }
  CloseHandle(file);
  return failure;
}

// A player's autoexec.cfg of 240 commands, 4 080 bytes: one page of the file system, which the
// save's header makes too long for. Written in place, the file would lose its old content on the
// way (the truncation frees its page, the new text then needs a second one).
std::string playersAutoexec() {
  std::string text;
  for (int i = 0; i < 240; ++i) {
    char line[32];
    snprintf(line, sizeof line, "fps_max_%03d 120\r\n", i);
    text += line;
  }
  return text;
}
const std::string kAutoexec = playersAutoexec();

class FullDiskTest : public KestrelTest {
 protected:
  void SetUp() override {
    drive_ = fullDrive();
    if (drive_.empty())
      GTEST_SKIP() << "no full drive: with_full_drive.sh mounts one and names it in "
                      "KESTREL_FULL_DRIVE";
    KestrelTest::SetUp();
    onDrive_ = std::make_unique<ScratchFolder>(L"Steam", drive_ + L"KestrelEndToEnd\\");
    std::wstring folder = onDrive_->path();
    registerSteam(folder.substr(0, folder.size() - 1));
  }
  void TearDown() override {
    if (drive_.empty()) return;
    KestrelTest::TearDown();
    DeleteFileW(filler().c_str());
    onDrive_.reset();
  }

  std::wstring filler() const { return drive_ + L"filler.bin"; }
  std::wstring autoexec() const {
    return onDrive_->path() + gameConfigFolder(L"alice") + L"autoexec.cfg";
  }

  std::wstring drive_;
  std::unique_ptr<ScratchFolder> onDrive_;
};

TEST_F(FullDiskTest, ASaveOntoAFullDiskKeepsTheOldFileWholeAndShowsTheSystemsText) {
  onDrive_->makeFile(gameConfigFolder(L"alice") + L"autoexec.cfg", kAutoexec);
  ASSERT_EQ(kAutoexec.size(), 4080u);
  ASSERT_EQ(readBytes(autoexec()), kAutoexec);
  ASSERT_EQ(fillUp(filler()), static_cast<DWORD>(ERROR_DISK_FULL))
      << "the drive did not fill up: " << show(drive_);

  HWND main = launchToMainWindow();
  ASSERT_TRUE(main);
  chooseAccount(0);
  openTab(1, L"CE_CFGEditor");
  HWND grid = control(L"CE_CFGEditor");
  choose(control(L"CE_CFSelector"), 0);
  click(control(L"CE_Load"));
  expectDialog("Confirm", "Заменить текущее содержимое редактора загружаемым из файла конфигурации?",
               L"Yes");
  ASSERT_TRUE(waitUntil([&] { return gridRowCount(grid) == 240; }))
      << "rows after the load: " << gridRowCount(grid);

  click(control(L"CE_Save"));
  expectDialog("Confirm",
               "Сохранить изменения в файл конфигурации autoexec.cfg? Содержимое файла будет "
               "перезаписано!",
               L"Yes");
  expectDialog("Confirm", "Сделать резервную копию файла autoexec.cfg?", L"No");
  MessageDialog error = app_->waitForDialog();
  ASSERT_TRUE(error) << "no error box after a save onto a full disk";
  EXPECT_EQ(show(error.title), "Kestrel");
  EXPECT_EQ(show(error.text), systemText(ERROR_DISK_FULL));
  EXPECT_NE(show(error.text), systemText(ERROR_ACCESS_DENIED));
  ASSERT_TRUE(answer(error, L"OK"));
  ASSERT_TRUE(waitForIdle(main));

  // The old file whole, and nothing half-written left beside it.
  std::optional<std::string> after = readBytes(autoexec());
  ASSERT_TRUE(after) << "autoexec.cfg is gone";
  EXPECT_EQ(after->size(), kAutoexec.size());
  EXPECT_TRUE(*after == kAutoexec) << "autoexec.cfg changed; it begins " << after->substr(0, 40);
  std::vector<std::wstring> names;
  for (const auto& name : onDrive_->listing(gameConfigFolder(L"alice")))
    if (name != L"." && name != L"..") names.push_back(name);
  EXPECT_EQ(names, std::vector<std::wstring>{L"autoexec.cfg"});
}

}  // namespace
}  // namespace kestrel::e2e
