/*
 * Declares the factories that build the native control for a model control inside its parent's
 * window, each handing ownership to the caller. createControl picks among them by kind and, per
 * its comment, gives null for kinds with no window of their own.
 */
#pragma once
// The native control of each kind, created inside its parent's window.
#include <memory>

#include "kestrel/ui/win32/native_control.h"

namespace kestrel::ui::win32 {

// Null for kinds that have no window of their own here.
std::unique_ptr<NativeControl> createControl(Control& model, NativeControl& parent);

std::unique_ptr<NativeControl> createLabel(Control& model, NativeControl& parent);
std::unique_ptr<NativeControl> createEdit(Control& model, NativeControl& parent);
std::unique_ptr<NativeControl> createButton(Control& model, NativeControl& parent);
std::unique_ptr<NativeControl> createCheckBox(Control& model, NativeControl& parent);
std::unique_ptr<NativeControl> createGroupBox(Control& model, NativeControl& parent);
std::unique_ptr<NativeControl> createComboBox(Control& model, NativeControl& parent);
std::unique_ptr<NativeControl> createListBox(Control& model, NativeControl& parent);
std::unique_ptr<NativeControl> createPageControl(Control& model, NativeControl& parent);
// Gives null when the parent is not a page control's window, since a page can only lie over a tab
// control's display area.
std::unique_ptr<NativeControl> createTabSheet(Control& model, NativeControl& parent);
std::unique_ptr<NativeControl> createStatusBar(Control& model, NativeControl& parent);
std::unique_ptr<NativeControl> createPicture(Control& model, NativeControl& parent);
std::unique_ptr<NativeControl> createValueGrid(Control& model, NativeControl& parent);

}  // namespace kestrel::ui::win32
