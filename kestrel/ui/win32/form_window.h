#pragma once
// A form's top-level window with its controls' windows in it. Creating it builds the tree
// (hidden), except the contents of pages not shown yet: a page's controls get their windows
// when the page is first shown, from the state their model has then. Destroying it destroys
// the windows and leaves the model as it is.
#include <windows.h>

#include <memory>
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

  HWND owner_;
  std::unique_ptr<Tooltips> tooltips_;
  std::unique_ptr<MenuBar> menu_;
  std::vector<std::unique_ptr<NativeControl>> controls_;
  bool building_ = true;
  Size lastClient_;
  Size lastOuter_;
  HWND focus_ = nullptr;
};

}  // namespace kestrel::ui::win32
