/*
 * Writes, reads and deletes registry keys and values for test setup. Each call opens its own key
 * handle in the 32-bit or native view and closes it before returning. Writes throw
 * std::runtime_error through check on failure. Reads and lookups report a missing key or value as
 * an empty result, and deleteTree treats an absent key as already deleted.
 */
#include "kestrel/e2e/win32/driver/registry_fixture.h"

#include <stdexcept>

#include "kestrel/e2e/win32/driver/text.h"

namespace kestrel::e2e {

namespace {

// Native adds no flag, so the key is opened in this process's own view.
REGSAM viewFlag(View view) { return view == View::Wow32 ? KEY_WOW64_32KEY : 0; }

void check(LSTATUS status, const char* what, const std::wstring& key) {
  if (status != ERROR_SUCCESS)
    throw std::runtime_error(std::string(what) + " " + utf8(key) + ": error " +
                             std::to_string(status));
}

class Key {
 public:
  // When create is true, an existing key is opened rather than failing. status_ records the
  // outcome, and key_ is closed only when the open succeeded.
  Key(HKEY root, const std::wstring& path, View view, bool create) {
    REGSAM access = KEY_READ | KEY_WRITE | viewFlag(view);
    status_ = create ? RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, access, nullptr, &key_,
                                       nullptr)
                     : RegOpenKeyExW(root, path.c_str(), 0, access, &key_);
  }
  ~Key() {
    if (status_ == ERROR_SUCCESS) RegCloseKey(key_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  LSTATUS status() const { return status_; }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
  LSTATUS status_;
};

void writeValue(HKEY root, const std::wstring& key, const std::wstring& name, DWORD type,
                const void* data, DWORD bytes, View view) {
  Key opened(root, key, view, true);
  check(opened.status(), "create", key);
  check(RegSetValueExW(opened.get(), name.c_str(), 0, type, static_cast<const BYTE*>(data), bytes),
        "set value in", key);
}

}  // namespace

std::optional<std::uint32_t> RegistryValue::asDword() const {
  if (type != REG_DWORD || data.size() != 4) return std::nullopt;
  // Little-endian: bytes 01 02 00 00 give 513. The top byte is widened before its shift, so a byte
  // of 0x80 or more does not shift into an int's sign bit.
  return static_cast<std::uint32_t>(data[0] | data[1] << 8 | data[2] << 16 |
                                    static_cast<std::uint32_t>(data[3]) << 24);
}

std::optional<std::wstring> RegistryValue::asString() const {
  if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
  // An odd byte count drops the last byte, and trailing nulls, which stored strings usually carry,
  // are stripped.
  std::wstring text(reinterpret_cast<const wchar_t*>(data.data()), data.size() / sizeof(wchar_t));
  while (!text.empty() && text.back() == L'\0') text.pop_back();
  return text;
}

void Registry::writeString(HKEY root, const std::wstring& key, const std::wstring& name,
                           const std::wstring& value, View view) {
  // The size counts the terminating null.
  writeValue(root, key, name, REG_SZ, value.c_str(),
             static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)), view);
}

void Registry::writeDword(HKEY root, const std::wstring& key, const std::wstring& name,
                          std::uint32_t value, View view) {
  DWORD data = value;
  writeValue(root, key, name, REG_DWORD, &data, sizeof data, view);
}

void Registry::createKey(HKEY root, const std::wstring& key, View view) {
  Key opened(root, key, view, true);
  check(opened.status(), "create", key);
}

void Registry::deleteTree(HKEY root, const std::wstring& key, View view) {
  // RegDeleteTree takes no view: open the parent in the right view and delete below it.
  size_t split = key.rfind(L'\\');
  std::wstring parent = split == std::wstring::npos ? L"" : key.substr(0, split);
  std::wstring leaf = split == std::wstring::npos ? key : key.substr(split + 1);
  HKEY opened = nullptr;
  if (RegOpenKeyExW(root, parent.c_str(), 0, KEY_ALL_ACCESS | viewFlag(view), &opened) !=
      ERROR_SUCCESS)
    return;
  LSTATUS status = RegDeleteTreeW(opened, leaf.c_str());
  RegCloseKey(opened);
  // A missing parent returns above and a missing leaf is ignored here, so deleting an absent key
  // never throws.
  if (status != ERROR_FILE_NOT_FOUND) check(status, "delete", key);
}

bool Registry::keyExists(HKEY root, const std::wstring& key, View view) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ | viewFlag(view), &opened) != ERROR_SUCCESS)
    return false;
  RegCloseKey(opened);
  return true;
}

std::optional<RegistryValue> Registry::read(HKEY root, const std::wstring& key,
                                            const std::wstring& name, View view) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ | viewFlag(view), &opened) != ERROR_SUCCESS)
    return std::nullopt;
  RegistryValue value;
  DWORD bytes = 0;
  // The first call only asks for the size; the second fills the buffer, which is then cut to the
  // bytes actually returned.
  LSTATUS status = RegQueryValueExW(opened, name.c_str(), nullptr, &value.type, nullptr, &bytes);
  if (status == ERROR_SUCCESS) {
    value.data.resize(bytes);
    status = RegQueryValueExW(opened, name.c_str(), nullptr, &value.type, value.data.data(), &bytes);
    value.data.resize(bytes);
  }
  RegCloseKey(opened);
  if (status != ERROR_SUCCESS) return std::nullopt;
  return value;
}

std::vector<std::wstring> Registry::valueNames(HKEY root, const std::wstring& key, View view) {
  std::vector<std::wstring> names;
  HKEY opened = nullptr;
  if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ | viewFlag(view), &opened) != ERROR_SUCCESS)
    return names;
  for (DWORD i = 0;; ++i) {
    wchar_t name[512];
    DWORD length = 512;
    // Any failure ends the listing: running past the last value, and also a name of 512 or more
    // characters.
    if (RegEnumValueW(opened, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
      break;
    names.emplace_back(name, length);
  }
  RegCloseKey(opened);
  return names;
}

void clearValveKeys() {
  // Clears both the 32-bit and native views of the machine key, and the user key in its native
  // view.
  Registry::deleteTree(HKEY_LOCAL_MACHINE, L"Software\\Valve", View::Wow32);
  Registry::deleteTree(HKEY_LOCAL_MACHINE, L"Software\\Valve", View::Native);
  Registry::deleteTree(HKEY_CURRENT_USER, L"Software\\Valve", View::Native);
}

}  // namespace kestrel::e2e
