#pragma once
// Captions whole at every scale. A control whose designed size is too small for its caption in
// the font it is drawn with grows to fit (it never shrinks), and what stands beside or below it
// moves along: beside a control of a designed size it keeps its designed distance, beside a
// label sized to its caption at least a small gap. Works on the model, in designed pixels, so
// the windows are made (and later moved) at the fitted places.
#include "kestrel/ui/control.h"

namespace kestrel::ui::win32 {

// Fits the captions of the children of `container`, measured at `dpi`; before their windows
// are made.
void fitCaptions(Control& container, int dpi);

// A label sized to its caption now reaches `right` (designed pixels): the controls beside it
// on its row move right where it would run into them.
void makeRoomBeside(Control& label, int right);

}  // namespace kestrel::ui::win32
