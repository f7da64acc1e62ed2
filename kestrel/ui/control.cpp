/*
 * Walks the control tree. find searches depth-first, checking a node before its children in
 * insertion order. form climbs to the root, and fire runs handlers through that root form's
 * dispatcher.
 */
#include "kestrel/ui/control.h"

#include "kestrel/ui/form.h"

namespace kestrel::ui {

Control* Control::find(const std::string& name) {
  if (name_ == name) return this;
  for (auto& child : children_) {
    if (Control* found = child->find(name)) return found;
  }
  return nullptr;
}

Form* Control::form() {
  Control* c = this;
  while (c->parent_) c = c->parent_;
  // A control not yet attached under a form gets null here, so fire calls its handler directly.
  return c->kind_ == ControlKind::Form ? static_cast<Form*>(c) : nullptr;
}

void Control::fire(const std::function<void()>& handler) {
  Form* owner = form();
  if (owner && owner->dispatcher()) {
    owner->dispatcher()->run(handler);
  } else {
    handler();
  }
}

void Control::adopt(std::unique_ptr<Control> child) {
  // The parent link is set before ownership moves, so the child can reach its form at once.
  child->parent_ = this;
  children_.push_back(std::move(child));
}

}  // namespace kestrel::ui
