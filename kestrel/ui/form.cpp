#include "kestrel/ui/form.h"

namespace kestrel::ui {
namespace {
// Without a native window the frame is taken as a thin border, a caption and, when there is
// one, a menu bar: enough for the logic, which only stores and restores outer sizes.
Size headlessFrame(const Form& form) {
  return Size{2 * 3, 2 * 3 + 20 + (form.menu() ? 19 : 0)};
}
}  // namespace

void Form::setClientSize(Size size) {
  client_ = size;
  if (!peer()) {
    Size frame = headlessFrame(*this);
    outer_ = Size{size.width + frame.width, size.height + frame.height};
  }
  notify(Property::Size);
}

void Form::setSize(Size size) {
  outer_ = size;
  if (!peer()) {
    Size frame = headlessFrame(*this);
    client_ = Size{size.width - frame.width, size.height - frame.height};
  }
  notify(Property::Size);
}

void Form::close() {
  if (closed_) return;
  // A question that fails keeps the form open: nothing is lost by staying.
  bool canClose = !onCloseQuery;
  if (onCloseQuery) fire([&] { canClose = onCloseQuery(); });
  if (canClose) closeNow();
}

void Form::closeNow() {
  if (closed_) return;
  closed_ = true;
  notify(Property::Visible);
  if (onClosed) onClosed();
}

}  // namespace kestrel::ui
