/*
 * Builds a form's HMENU from a MainMenu model tree, one native entry per MenuItem child, with an
 * accelerator table for the shortcuts it can parse. Each entry gets an ItemPeer that writes its
 * item's later text and enabled changes into the entry by position. Leaf items get command ids
 * counted up from nextCommand_, and command maps a WM_COMMAND id back to its item's click.
 * attachTo gives the bar its window, which it needs for redrawing top-level items and for deciding
 * in the destructor whether the menu is still its own to free.
 */
#include "kestrel/ui/win32/menu_bar.h"

#include <cctype>

#include "kestrel/platform/win32/wide.h"

namespace kestrel::ui::win32 {
namespace {

std::wstring captionOf(const MenuItem& item) {
  std::string caption = item.text();
  if (!item.shortcut().empty()) caption += "\t" + item.shortcut();
  return kestrel::win32::widen(caption);
}
}  // namespace

// Holds the menu and the position of its entry rather than a handle to it, so each change is
// written with a by-position call.
class MenuBar::ItemPeer : public ControlPeer {
 public:
  ItemPeer(MenuItem& item, HMENU parent, UINT position, int id, bool topLevel, MenuBar& bar)
      : item_(item), parent_(parent), position_(position), id_(id), topLevel_(topLevel),
        bar_(bar) {
    item_.attachPeer(this);
  }
  // Detaches only while it is still the item's peer, leaving alone any peer attached after it.
  ~ItemPeer() override {
    if (item_.peer() == this) item_.attachPeer(nullptr);
  }
  MenuItem& item() const { return item_; }
  int id() const { return id_; }

  void changed(Property property) override {
    if (property == Property::Text) {
      std::wstring caption = captionOf(item_);
      MENUITEMINFOW info{};
      info.cbSize = sizeof info;
      info.fMask = MIIM_STRING;
      info.dwTypeData = caption.data();
      SetMenuItemInfoW(parent_, position_, TRUE, &info);
    } else if (property == Property::Enabled) {
      EnableMenuItem(parent_, position_, MF_BYPOSITION | (item_.enabled() ? MF_ENABLED : MF_GRAYED));
    } else {
      return;
    }
    // A top-level entry sits on the bar, which is redrawn only once attachTo has given it a
    // window.
    if (topLevel_ && bar_.form_) DrawMenuBar(bar_.form_);
  }

 private:
  MenuItem& item_;
  HMENU parent_;
  UINT position_;
  int id_;
  bool topLevel_;
  MenuBar& bar_;
};

// Splits off each part before a '+' as a modifier, stopping at a final '+'. For example,
// 'Ctrl+Shift+S' gives FVIRTKEY|FCONTROL|FSHIFT with key 'S', 'F12' gives VK_F1+11, and a lone
// letter is upper-cased because the virtual-key codes of letters are the upper-case characters.
bool parseShortcut(const std::string& shortcut, ACCEL& out) {
  out = ACCEL{};
  out.fVirt = FVIRTKEY;
  std::string rest = shortcut;
  for (;;) {
    size_t plus = rest.find('+');
    if (plus == std::string::npos || plus + 1 == rest.size()) break;
    std::string modifier = rest.substr(0, plus);
    if (modifier == "Shift") out.fVirt |= FSHIFT;
    else if (modifier == "Ctrl") out.fVirt |= FCONTROL;
    else if (modifier == "Alt") out.fVirt |= FALT;
    else return false;
    rest = rest.substr(plus + 1);
  }
  if (rest.size() >= 2 && rest[0] == 'F' && std::isdigit(static_cast<unsigned char>(rest[1]))) {
    int n = std::stoi(rest.substr(1));
    if (n < 1 || n > 24) return false;
    out.key = static_cast<WORD>(VK_F1 + n - 1);
    return true;
  }
  if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0]))) {
    out.key = static_cast<WORD>(std::toupper(static_cast<unsigned char>(rest[0])));
    return true;
  }
  return false;
}

MenuBar::MenuBar(MainMenu& model) : model_(model), menu_(CreateMenu()) {
  addItems(model_, menu_, true);
  if (!accelTable_.empty()) {
    accelerators_ = CreateAcceleratorTableW(accelTable_.data(), static_cast<int>(accelTable_.size()));
  }
}

MenuBar::~MenuBar() {
  if (accelerators_) DestroyAcceleratorTable(accelerators_);
  // A menu still set on a window goes with the window; one never shown is ours to free.
  if (IsMenu(menu_) && !(form_ && IsWindow(form_) && GetMenu(form_) == menu_)) DestroyMenu(menu_);
}

void MenuBar::attachTo(HWND form) {
  form_ = form;
  if (GetMenu(form_) != menu_) SetMenu(form_, menu_);  // a window made with the bar has it
}

void MenuBar::addItems(Control& parent, HMENU menu, bool topLevel) {
  // position counts only MenuItem children, each of which appends exactly one entry, so it matches
  // the entry's index in menu.
  UINT position = 0;
  for (auto& child : parent.children()) {
    if (child->kind() != ControlKind::MenuItem) continue;
    auto& item = static_cast<MenuItem&>(*child);
    int id = 0;  // only items without a submenu send commands
    if (item.isSeparator()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else if (!item.children().empty()) {
      HMENU popup = CreatePopupMenu();
      addItems(item, popup, false);
      AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup),
                  captionOf(item).c_str());
    } else {
      id = nextCommand_++;
      AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(id), captionOf(item).c_str());
      ACCEL accel;
      if (!item.shortcut().empty() && parseShortcut(item.shortcut(), accel)) {
        accel.cmd = static_cast<WORD>(id);
        accelTable_.push_back(accel);
      }
    }
    if (!item.enabled()) EnableMenuItem(menu, position, MF_BYPOSITION | MF_GRAYED);
    items_.push_back(std::make_unique<ItemPeer>(item, menu, position, id, topLevel, *this));
    ++position;
  }
}

bool MenuBar::command(int id) {
  for (auto& peer : items_) {
    if (id != 0 && peer->id() == id) {
      peer->item().click();  // a disabled item does nothing
      return true;
    }
  }
  return false;
}

}  // namespace kestrel::ui::win32
