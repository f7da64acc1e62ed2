/*
 * Opens keys under HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER and wraps each HKEY in a
 * Win32RegistryKey that closes it when destroyed. Names and text are widened for each call and
 * narrowed on return. Reads throw RegistryError on a failed query or a wrong type, except
 * readString, which gives empty text when the value cannot be queried. deleteKeyTree removes a key
 * with its sub-keys depth first, in the same view the key was opened in.
 */
#include "kestrel/platform/win32/win32_registry.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "kestrel/platform/win32/wide.h"

namespace kestrel::platform {

namespace {

using win32::widen;

constexpr std::size_t kFirstTextBuffer = 260;

HKEY rootKey(RegistryRoot root) {
  return root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

// Added to the access mask at every open, create and delete, so reads, writes and deleteTree under
// LocalMachine all see the same view.
REGSAM viewOf(RegistryRoot root) {
  return root == RegistryRoot::LocalMachine ? KEY_WOW64_32KEY : 0;
}

// Copying is deleted so that no two objects close the same handle.
class Win32RegistryKey : public RegistryKey {
 public:
  explicit Win32RegistryKey(HKEY key) : key_(key) {}
  ~Win32RegistryKey() override { RegCloseKey(key_); }
  Win32RegistryKey(const Win32RegistryKey&) = delete;
  Win32RegistryKey& operator=(const Win32RegistryKey&) = delete;

  // With no type or data pointers this only asks whether the name exists; any failure, access
  // denied included, reads as absent.
  bool valueExists(std::string_view name) const override {
    return RegQueryValueExW(key_, widen(name).c_str(), nullptr, nullptr, nullptr, nullptr) ==
           ERROR_SUCCESS;
  }

  // Every type but these three, such as REG_BINARY or REG_QWORD, is reported as Other.
  RegistryValueType valueType(std::string_view name) const override {
    DWORD type = 0;
    if (RegQueryValueExW(key_, widen(name).c_str(), nullptr, &type, nullptr, nullptr) !=
        ERROR_SUCCESS)
      return RegistryValueType::Missing;
    switch (type) {
      case REG_SZ: return RegistryValueType::String;
      case REG_EXPAND_SZ: return RegistryValueType::ExpandString;
      case REG_DWORD: return RegistryValueType::Dword;
      default: return RegistryValueType::Other;
    }
  }

  // Each query is a request to the system's registry: the type comes with the data, so one
  // query reads a value (a value too long for the buffer still reports its type).
  std::int32_t readInteger(std::string_view name) const override {
    DWORD type = 0, value = 0, size = sizeof value;
    LONG status = RegQueryValueExW(key_, widen(name).c_str(), nullptr, &type,
                                   reinterpret_cast<BYTE*>(&value), &size);
    // ERROR_MORE_DATA passes here so that a value longer than four bytes is reported by its type
    // first; a REG_DWORD stored with extra bytes still fails below.
    if (status != ERROR_SUCCESS && status != ERROR_MORE_DATA) throw RegistryError::getFailed(name);
    if (type != REG_DWORD) throw RegistryError::invalidType(name);
    if (status != ERROR_SUCCESS) throw RegistryError::getFailed(name);
    return static_cast<std::int32_t>(value);
  }

  // Most texts fit the first buffer; a longer one is read again at the size it reported.
  std::string readString(std::string_view name) const override {
    std::wstring wide = widen(name);
    std::vector<wchar_t> buffer(kFirstTextBuffer);
    DWORD type = 0, size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    LONG status = RegQueryValueExW(key_, wide.c_str(), nullptr, &type,
                                   reinterpret_cast<BYTE*>(buffer.data()), &size);
    // A missing or unreadable value gives empty text instead of an exception, unlike readInteger.
    if (status != ERROR_SUCCESS && status != ERROR_MORE_DATA) return {};
    // The type is checked before the buffer grows, so a long value of another type is never read
    // in full.
    if (type != REG_SZ && type != REG_EXPAND_SZ) throw RegistryError::invalidType(name);
    while (status == ERROR_MORE_DATA) {  // the value may grow between two queries
      // size is in bytes; one wide character more leaves room for a null the data may lack, so a
      // size of 1000 gives 501 characters and 1002 bytes offered.
      buffer.assign(size / sizeof(wchar_t) + 1, L'\0');
      size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
      status = RegQueryValueExW(key_, wide.c_str(), nullptr, &type,
                                reinterpret_cast<BYTE*>(buffer.data()), &size);
    }
    if (status != ERROR_SUCCESS) throw RegistryError::getFailed(name);
    if (type != REG_SZ && type != REG_EXPAND_SZ) throw RegistryError::invalidType(name);
    // Stored strings need not end in a null; the text ends at the first one or at the data's end.
    std::wstring text(buffer.data(), std::min<std::size_t>(size / sizeof(wchar_t), buffer.size()));
    if (auto zero = text.find(L'\0'); zero != std::wstring::npos) text.resize(zero);
    return win32::narrow(text);
  }

  void writeInteger(std::string_view name, std::int32_t value) override {
    // The bit pattern is kept: -1 is stored as 0xFFFFFFFF, and readInteger casts it back to -1.
    DWORD data = static_cast<DWORD>(value);
    if (RegSetValueExW(key_, widen(name).c_str(), 0, REG_DWORD,
                       reinterpret_cast<const BYTE*>(&data), sizeof data) != ERROR_SUCCESS)
      throw RegistryError::setFailed(name);
  }

  void writeString(std::string_view name, std::string_view value) override {
    std::wstring text = widen(value);
    // The count includes the terminating null, so "ab" is stored as (2 + 1) * 2 = 6 bytes.
    auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    if (RegSetValueExW(key_, widen(name).c_str(), 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(text.c_str()), bytes) != ERROR_SUCCESS)
      throw RegistryError::setFailed(name);
  }

  std::vector<std::string> valueNames() const override {
    return names([this](DWORD i, wchar_t* name, DWORD* length) {
      return RegEnumValueW(key_, i, name, length, nullptr, nullptr, nullptr, nullptr);
    });
  }

  std::vector<std::string> subKeyNames() const override {
    return names([this](DWORD i, wchar_t* name, DWORD* length) {
      return RegEnumKeyExW(key_, i, name, length, nullptr, nullptr, nullptr, nullptr);
    });
  }

  bool deleteValue(std::string_view name) override {
    return RegDeleteValueW(key_, widen(name).c_str()) == ERROR_SUCCESS;
  }

 private:
  // Every name an enumeration gives, by index until there are no more. Value names reach
  // 16383 characters, key names 255.
  template <class Enumerate>
  static std::vector<std::string> names(Enumerate enumerate) {
    std::vector<std::string> out;
    std::vector<wchar_t> buffer(16384);
    for (DWORD i = 0;; ++i) {
      // length is in characters and is reset at each index, since the call overwrites it with the
      // name's length without the null.
      DWORD length = static_cast<DWORD>(buffer.size());
      // ERROR_NO_MORE_ITEMS ends the loop, but so does any other error, returning the names read
      // so far.
      if (enumerate(i, buffer.data(), &length) != ERROR_SUCCESS) break;
      out.push_back(win32::narrow(std::wstring(buffer.data(), length)));
    }
    return out;
  }

  HKEY key_;
};

// Depth first: the sub-keys from the last index down to the first, then the key itself. A
// sub-key that cannot be read or deleted stays, and then so does its parent.
bool deleteTree(HKEY parent, const std::wstring& path, REGSAM view) {
  HKEY key = nullptr;
  // The sub-keys are enumerated and deleted in the same view as the key.
  if (RegOpenKeyExW(parent, path.c_str(), 0, KEY_ALL_ACCESS | view, &key) != ERROR_SUCCESS)
    return false;
  DWORD count = 0, longest = 0;
  if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &count, &longest, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS) {
    // longest counts characters without the null, hence one more.
    std::vector<wchar_t> name(longest + 1);
    // Counting down keeps the indexes of sub-keys not yet visited valid while later ones are
    // deleted.
    for (DWORD i = count; i-- > 0;) {
      DWORD length = static_cast<DWORD>(name.size());
      if (RegEnumKeyExW(key, i, name.data(), &length, nullptr, nullptr, nullptr, nullptr) ==
          ERROR_SUCCESS)
        deleteTree(key, std::wstring(name.data(), length), view);
    }
  }
  RegCloseKey(key);
  // The key is deleted through its parent with the view passed directly, after its own handle is
  // closed.
  return RegDeleteKeyExW(parent, path.c_str(), view, 0) == ERROR_SUCCESS;
}

}  // namespace

bool Win32Registry::keyExists(RegistryRoot root, std::string_view path) {
  // The opened key is destroyed at once, closing its handle; a key that exists but denies read
  // access reports false.
  return openReadOnly(root, path) != nullptr;
}

std::unique_ptr<RegistryKey> Win32Registry::openReadOnly(RegistryRoot root,
                                                         std::string_view path) {
  HKEY key = nullptr;
  // KEY_READ only, so a write through the returned key throws setFailed.
  if (RegOpenKeyExW(rootKey(root), widen(path).c_str(), 0, KEY_READ | viewOf(root), &key) !=
      ERROR_SUCCESS)
    return nullptr;
  return std::make_unique<Win32RegistryKey>(key);
}

std::unique_ptr<RegistryKey> Win32Registry::openOrCreate(RegistryRoot root,
                                                         std::string_view path) {
  HKEY key = nullptr;
  // Keys missing along the path are created; an existing key is opened as it is.
  if (RegCreateKeyExW(rootKey(root), widen(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_ALL_ACCESS | viewOf(root), nullptr, &key, nullptr) != ERROR_SUCCESS)
    return nullptr;
  return std::make_unique<Win32RegistryKey>(key);
}

bool Win32Registry::deleteKeyTree(RegistryRoot root, std::string_view path) {
  std::wstring wide = widen(path);
  // An empty path would name the root key itself.
  if (wide.empty()) return false;  // a root itself is never deleted
  return deleteTree(rootKey(root), wide, viewOf(root));
}

}  // namespace kestrel::platform
