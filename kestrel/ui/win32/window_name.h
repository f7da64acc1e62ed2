#pragma once
// The name another program finds a window by: the window property "Name" holding a global
// atom of the control's name (an atom, unlike a pointer, reads across processes).
#include <windows.h>

#include <string>

namespace kestrel::ui::win32 {

// Names a window that has no name yet (names are given once, when a window is made).
void setWindowName(HWND hwnd, const std::string& name);
// Removes the property and releases the atom; harmless when there is none.
void clearWindowName(HWND hwnd);
// The name a window carries, empty when none.
std::string windowName(HWND hwnd);

}  // namespace kestrel::ui::win32
