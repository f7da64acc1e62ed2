// A stand-in for the registry editor, put in its place by the end-to-end tests: it records its
// command line, and for an export ("/ea <file> <branch>") writes a small registry file, so the
// test sees exactly what Kestrel asked for. Set by the test through the environment:
//   KESTREL_REGEDIT_LOG       file the command line is appended to (UTF-8, one per line)
//   KESTREL_REGEDIT_DELAY_MS  how long it runs before it writes and ends (0 when unset)
//   KESTREL_REGEDIT_EXIT      its exit code (0 when unset)
#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#include <string>

namespace {

std::wstring variable(const wchar_t* name) {
  wchar_t value[1024];
  DWORD n = GetEnvironmentVariableW(name, value, 1024);
  return n > 0 && n < 1024 ? std::wstring(value, n) : std::wstring();
}

std::string utf8(const std::wstring& text) {
  int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                              nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                      nullptr, nullptr);
  return out;
}

void write(const std::wstring& path, const std::string& bytes, DWORD disposition) {
  HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA | GENERIC_WRITE, FILE_SHARE_READ,
                            nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  if (disposition == OPEN_ALWAYS) SetFilePointer(file, 0, nullptr, FILE_END);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const std::wstring log = variable(L"KESTREL_REGEDIT_LOG");
  if (!log.empty()) write(log, utf8(GetCommandLineW()) + "\n", OPEN_ALWAYS);

  const std::wstring delay = variable(L"KESTREL_REGEDIT_DELAY_MS");
  if (!delay.empty()) Sleep(static_cast<DWORD>(std::wcstoul(delay.c_str(), nullptr, 10)));

  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv && argc >= 4 && _wcsicmp(argv[1], L"/ea") == 0) {
    write(argv[2], "REGEDIT4\r\n\r\n[" + utf8(argv[3]) + "]\r\n\r\n", CREATE_ALWAYS);
  }
  LocalFree(argv);

  const std::wstring exitCode = variable(L"KESTREL_REGEDIT_EXIT");
  return exitCode.empty() ? 0 : static_cast<int>(std::wcstol(exitCode.c_str(), nullptr, 10));
}
