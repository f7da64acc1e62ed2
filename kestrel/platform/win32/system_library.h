#pragma once
// A function of a Windows system library, loaded the first time it is needed. The shell and
// OLE libraries bring a dozen more with them; linked in, they would all be loaded before the
// program could show its window, though only a web link, the backup folder or the about box's
// picture ever uses them. Loaded from the system folder by full path, never from wherever the
// search order would find a library of that name first.
#include <windows.h>

#include <string>

namespace kestrel::win32 {

// The library from the system folder, loaded once; null when it cannot be loaded.
inline HMODULE systemLibrary(const wchar_t* name) {
  wchar_t folder[MAX_PATH];
  UINT n = GetSystemDirectoryW(folder, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return nullptr;
  std::wstring path(folder, n);
  path += L'\\';
  path += name;
  return LoadLibraryW(path.c_str());
}

// The function `name` of the system library `library` as a `Function*`, or null. Keep the
// result in a static at the call site: the lookup is done once.
template <class Function>
Function* systemFunction(const wchar_t* library, const char* name) {
  HMODULE module = systemLibrary(library);
  return module ? reinterpret_cast<Function*>(
                      reinterpret_cast<void*>(GetProcAddress(module, name)))
                : nullptr;
}

}  // namespace kestrel::win32
