#pragma once
// What Explorer shows of a program file: the texts of its version resource and the sizes of
// its icon.
#include <windows.h>

#include <string>
#include <vector>

namespace kestrel::e2e {

// A text of the version resource ("FileVersion", "ProductName"...) in the first language the
// file lists; empty when the file has no version resource or not that text.
std::wstring fileVersionText(const std::wstring& file, const std::wstring& name);

// The widths in pixels of the images of the program's first icon (what Explorer shows), in the
// order the file lists them; 256 for the largest size, which the icon directory stores as 0.
std::vector<int> iconSizes(const std::wstring& file);

}  // namespace kestrel::e2e
