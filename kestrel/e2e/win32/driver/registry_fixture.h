#pragma once
// Preparing and reading back the registry of the test prefix, directly through the API.
// Keys of HKEY_LOCAL_MACHINE that the program reads as a 32-bit program use View::Wow32.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestrel::e2e {

enum class View { Native, Wow32 };

struct RegistryValue {
  DWORD type = REG_NONE;
  std::vector<BYTE> data;

  std::optional<std::uint32_t> asDword() const;
  std::optional<std::wstring> asString() const;
};

class Registry {
 public:
  // Each throws std::runtime_error with the failing call's code, so a broken setup is loud.
  static void writeString(HKEY root, const std::wstring& key, const std::wstring& name,
                          const std::wstring& value, View view = View::Native);
  static void writeDword(HKEY root, const std::wstring& key, const std::wstring& name,
                         std::uint32_t value, View view = View::Native);
  static void createKey(HKEY root, const std::wstring& key, View view = View::Native);
  // Removes the key with everything under it; a missing key is no error.
  static void deleteTree(HKEY root, const std::wstring& key, View view = View::Native);

  static bool keyExists(HKEY root, const std::wstring& key, View view = View::Native);
  static std::optional<RegistryValue> read(HKEY root, const std::wstring& key,
                                           const std::wstring& name, View view = View::Native);
  // The names of the values of a key.
  static std::vector<std::wstring> valueNames(HKEY root, const std::wstring& key,
                                              View view = View::Native);
};

// The keys Kestrel reads and writes.
inline const std::wstring kSteamKey = L"Software\\Valve\\Steam";                  // HKLM, 32-bit view
inline const std::wstring kSettingsKey = L"Software\\Valve\\Source\\tf\\Settings";  // HKCU
inline const std::wstring kLaunchOptionsKey = L"Software\\Valve\\Steam\\Apps\\440";  // HKCU

// Removes every key of Valve's that a test may have left, in both views and roots.
void clearValveKeys();

}  // namespace kestrel::e2e
