/*
 * Stores a window's name as a global atom in a window property. It reads the name back through the
 * atom's text and releases the atom when the name is cleared.
 */
#include "kestrel/ui/win32/window_name.h"

#include "kestrel/platform/win32/wide.h"

namespace kestrel::ui::win32 {
namespace {
constexpr wchar_t kNameProp[] = L"Name";
}

void setWindowName(HWND hwnd, const std::string& name) {
  // An empty name adds no atom, so windowName gives empty for it too.
  if (name.empty()) return;
  ATOM atom = GlobalAddAtomW(kestrel::win32::widen(name).c_str());
  // When the atom cannot be added, the window stays unnamed.
  if (atom) SetPropW(hwnd, kNameProp, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(atom)));
}

void clearWindowName(HWND hwnd) {
  // RemovePropW returns the stored handle, so one call both removes the property and yields the
  // atom to delete.
  auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(RemovePropW(hwnd, kNameProp)));
  if (atom) GlobalDeleteAtom(atom);
}

std::string windowName(HWND hwnd) {
  auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(hwnd, kNameProp)));
  if (!atom) return {};
  wchar_t buffer[256];
  // n counts the characters copied: longer names come back cut to the buffer, and a failed lookup
  // gives zero and so an empty string.
  UINT n = GlobalGetAtomNameW(atom, buffer, 256);
  return kestrel::win32::narrow(std::wstring_view(buffer, n));
}

}  // namespace kestrel::ui::win32
