#pragma once
// The about box: made fresh for each showing and gone when it closes.
#include "kestrel/ui/controls.h"
#include "kestrel/ui/form.h"

namespace kestrel::shell {

class TfrmAbout {
 public:
  TfrmAbout();
  ui::Form& form() { return form_; }

  void A_OkayClsClick();

 private:
  ui::Form form_{"frmAbout"};
};

}  // namespace kestrel::shell
