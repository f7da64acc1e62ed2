/*
 * Reads what a program file shows without running it. fileVersionText looks up a string in the
 * version block, using the first language and code page the file lists. iconSizes loads the file
 * as data, takes the first icon group and reads each entry's width from the group's directory.
 */
#include "kestrel/e2e/win32/driver/version_resource.h"

#include <cstdio>

namespace kestrel::e2e {

std::wstring fileVersionText(const std::wstring& file, const std::wstring& name) {
  DWORD ignored = 0;
  // A size of 0 means there is no version resource or the file can't be read, so the result is
  // empty.
  DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
  if (size == 0) return {};
  std::vector<unsigned char> block(size);
  if (!GetFileVersionInfoW(file.c_str(), 0, size, block.data())) return {};
  struct Translation {
    WORD language, codePage;
  }* translations = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&translations), &length) ||
      length < sizeof(Translation))
    return {};
  wchar_t path[128];
  // The language and code page become eight hex digits. For example, 0x0409 and 0x04b0 give
  // \StringFileInfo\040904b0\FileVersion.
  std::swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translations[0].language,
                translations[0].codePage, name.c_str());
  wchar_t* text = nullptr;
  if (!VerQueryValueW(block.data(), path, reinterpret_cast<void**>(&text), &length) || !text)
    return {};
  return std::wstring(text, length > 0 ? length - 1 : 0);  // the length counts the closing 0
}

namespace {
// The icon group's directory as a program file stores it.
#pragma pack(push, 2)
struct GroupHeader {
  WORD reserved, type, count;
};
// With 2-byte packing each entry is 14 bytes, the size of one entry in the stored directory.
struct GroupEntry {
  BYTE width, height, colors, reserved;
  WORD planes, bitCount;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

BOOL CALLBACK firstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) {
  *reinterpret_cast<LPCWSTR*>(found) = name;  // a number, or a name valid while enumerating
  // Returning FALSE stops the enumeration after the first group.
  return FALSE;
}
}  // namespace

std::vector<int> iconSizes(const std::wstring& file) {
  std::vector<int> sizes;
  HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return sizes;
  LPCWSTR group = nullptr;
  EnumResourceNamesW(module, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, firstName,
                     reinterpret_cast<LONG_PTR>(&group));
  // Only a numeric group ID is looked up; a group named by a string yields no sizes.
  HRSRC found = group && IS_INTRESOURCE(group)
                    ? FindResourceW(module, group, MAKEINTRESOURCEW(14))
                    : nullptr;
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const auto* header = loaded ? static_cast<const GroupHeader*>(LockResource(loaded)) : nullptr;
  // The resource must hold the header and every entry. For example, a count of 3 needs 6 + 3 × 14
  // = 48 bytes.
  if (header && SizeofResource(module, found) >= sizeof(GroupHeader) + header->count * sizeof(GroupEntry)) {
    const auto* entries = reinterpret_cast<const GroupEntry*>(header + 1);
    for (WORD i = 0; i < header->count; ++i)
      sizes.push_back(entries[i].width == 0 ? 256 : entries[i].width);
  }
  FreeLibrary(module);
  return sizes;
}

}  // namespace kestrel::e2e
