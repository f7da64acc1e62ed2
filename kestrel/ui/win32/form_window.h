#pragma once
// A form's top-level window with its controls' windows in it. Creating it builds the tree
// (hidden), except the contents of pages not shown yet: a page's controls get their windows
// when the page is first shown, from the state their model has then. Destroying it destroys
// the windows and leaves the model as it is.
#include <windows.h>

#include <memory>
#include <utility>
#include <vector>

#include "kestrel/ui/form.h"
#include "kestrel/ui/win32/menu_bar.h"
#include "kestrel/ui/win32/native_control.h"
#include "kestrel/ui/win32/tooltips.h"

namespace kestrel::ui::win32 {

class FormWindow : public NativeControl {
 public:
  FormWindow(Form& form, HWND owner);
  ~FormWindow() override;

  Form& form() const { return static_cast<Form&>(model()); }
  HWND owner() const { return owner_; }
  Tooltips& tooltips() { return *tooltips_; }
  HACCEL accelerators() const { return menu_ ? menu_->accelerators() : nullptr; }
  void show();
  // The DPI the form is laid out for: its monitor's.
  int dpi() const { return dpi_; }

  // Creates the windows of the children of `parent` (whose window is `parentPeer`) and of
  // theirs, down to controls that build their children later.
  void build(Control& parent, NativeControl& parentPeer);

  // The window styles of a border style and its title-bar buttons.
  static DWORD styleFor(BorderStyle border, const BorderIcons& icons);
  static DWORD exStyleFor(BorderStyle border);

 protected:
  void apply(Property property) override;
  bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  void applyBorder();
  void applySize();
  void placeInitially();
  Rect placement(DWORD style, DWORD exStyle, Size client) const;
  Rect centered(Size outer) const;
  void sized();
  void dpiChanged(int dpi, const RECT& suggested);

  HWND owner_;
  int dpi_;
  std::unique_ptr<Tooltips> tooltips_;
  std::unique_ptr<MenuBar> menu_;
  std::vector<std::unique_ptr<NativeControl>> controls_;
  bool building_ = true;
  // Designed sizes, as reported to the model last.
  Size lastClient_;
  Size lastOuter_;
  // The window's outer size in pixels for each designed outer size it reported: a size the
  // model hands back (the stored window size) is restored to the very pixel, not rounded.
  std::vector<std::pair<Size, Size>> reportedOuter_;
  HWND focus_ = nullptr;
};

}  // namespace kestrel::ui::win32
