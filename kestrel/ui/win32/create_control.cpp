/*
 * Picks the native peer for a model control by its kind, handing each kind's factory the same
 * model and parent. MainMenu, MenuItem and Form get no peer. A kind the switch does not list
 * reaches the final return. In both cases the caller receives nullptr.
 */
#include "kestrel/ui/win32/peers.h"

namespace kestrel::ui::win32 {

std::unique_ptr<NativeControl> createControl(Control& model, NativeControl& parent) {
  switch (model.kind()) {
    case ControlKind::Label: return createLabel(model, parent);
    case ControlKind::Edit: return createEdit(model, parent);
    case ControlKind::Button: return createButton(model, parent);
    case ControlKind::CheckBox: return createCheckBox(model, parent);
    case ControlKind::GroupBox: return createGroupBox(model, parent);
    case ControlKind::ComboBox: return createComboBox(model, parent);
    case ControlKind::ListBox: return createListBox(model, parent);
    case ControlKind::PageControl: return createPageControl(model, parent);
    case ControlKind::TabSheet: return createTabSheet(model, parent);
    case ControlKind::StatusBar: return createStatusBar(model, parent);
    case ControlKind::Picture: return createPicture(model, parent);
    case ControlKind::ValueGrid: return createValueGrid(model, parent);
    // Menus belong to the form.
    case ControlKind::MainMenu:
    case ControlKind::MenuItem:
    case ControlKind::Form:
      return nullptr;
  }
  // Reached only for a kind value the switch does not list.
  return nullptr;
}

}  // namespace kestrel::ui::win32
