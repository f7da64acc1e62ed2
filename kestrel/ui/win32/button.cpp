// Push buttons and check boxes: a click (the user's, or BM_CLICK from a driver) runs the
// model's handler; a check box's state is the model's, never the control's own.
#include <windows.h>
#include <commctrl.h>

#include "kestrel/ui/controls.h"
#include "kestrel/ui/win32/peers.h"

namespace kestrel::ui::win32 {
namespace {

class ButtonControl : public NativeControl {
 public:
  ButtonControl(Button& model, NativeControl& parent) : NativeControl(model, parent.formWindow()) {
    attach(createChild(WC_BUTTONW, BS_PUSHBUTTON, 0, parent.childContainer(), true));
  }
  void onCommand(int code) override {
    if (code == BN_CLICKED) static_cast<Button&>(model()).click();
  }
};

class CheckBoxControl : public NativeControl {
 public:
  CheckBoxControl(CheckBox& model, NativeControl& parent)
      : NativeControl(model, parent.formWindow()) {
    attach(createChild(WC_BUTTONW, BS_CHECKBOX, 0, parent.childContainer(), true));
  }
  void applyAll() override {
    NativeControl::applyAll();
    apply(Property::Checked);
  }
  void onCommand(int code) override {
    if (code == BN_CLICKED) static_cast<CheckBox&>(model()).toggle();
  }

 protected:
  void apply(Property property) override {
    if (property != Property::Checked) return NativeControl::apply(property);
    bool checked = static_cast<CheckBox&>(model()).checked();
    SendMessageW(hwnd(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
};

}  // namespace

std::unique_ptr<NativeControl> createButton(Control& model, NativeControl& parent) {
  return std::make_unique<ButtonControl>(static_cast<Button&>(model), parent);
}

std::unique_ptr<NativeControl> createCheckBox(Control& model, NativeControl& parent) {
  return std::make_unique<CheckBoxControl>(static_cast<CheckBox&>(model), parent);
}

}  // namespace kestrel::ui::win32
