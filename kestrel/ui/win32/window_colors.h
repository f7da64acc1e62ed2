#pragma once
// The colours a control was given, published as window properties "TextColor" and
// "Background" so that another program (the end-to-end tests, automation tools) can read
// them: the COLORREF with bit 24 set, which tells black apart from "not set" (the system's
// colour, no property).
#include <windows.h>

#include "kestrel/ui/control.h"

namespace kestrel::ui::win32 {

void publishColors(HWND hwnd, const Control& control);
void clearColors(HWND hwnd);

}  // namespace kestrel::ui::win32
