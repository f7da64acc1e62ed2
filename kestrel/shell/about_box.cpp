/*
 * Builds the about box's contents in the constructor: the frame, a title row, the logo picture, a
 * column of version and build labels to the right of the logo, full-width rows for the author,
 * thanks and web addresses, and an OK button that closes the form. Every label goes through the
 * local addLabel helper, which returns the new label so a caller can chain a font, colour or word
 * wrap onto it. The caller realizes and shows form_; the box only arranges what goes in it.
 */
#include "kestrel/shell/about_box.h"

#include <string>

#include "kestrel/shell/build_info.h"
#include "kestrel/shell/logo.h"
#include "kestrel/shell/messages.h"
#include "kestrel/shell/version.h"
#include "kestrel/shell/web_links.h"

namespace kestrel::shell {
namespace {

using namespace messages;

// kLeft plus kWide is 252, which leaves an 8-pixel margin on each side of the 260-pixel client
// width.
constexpr int kLeft = 8, kWide = 244;      // full-width rows
// The logo at kLeft spans 8 to 113, so this column starts 8 pixels past it; 121 plus 131 is also
// 252, the same right edge as the full-width rows.
constexpr int kBeside = 121, kNarrow = 131;  // the column right of the logo

// Takes the text by value and moves it into the label; the returned reference is for chaining
// setters.
ui::Label& addLabel(ui::Form& form, const char* name, std::string text, ui::Rect bounds) {
  auto& label = form.add<ui::Label>(name);
  label.setText(std::move(text));
  label.setBounds(bounds);
  return label;
}

}  // namespace

TfrmAbout::TfrmAbout() {
  form_.setText("О Kestrel...");
  form_.setBorderStyle(ui::BorderStyle::Single);
  form_.setBorderIcons({.systemMenu = false, .minimize = false, .maximize = false});
  form_.setPosition(ui::FormPosition::OwnerCenter);
  form_.setClientSize({260, 342});

  addLabel(form_, "A_ProjName", "Kestrel - о программе", {kLeft, 8, kWide, 26})
      .setFont({.heightPx = 21});

  auto& icon = form_.add<ui::Picture>("A_Icon");
  icon.setBounds({kLeft, 42, 105, 105});
  icon.setImage(LogoJpeg());
  icon.setHint("Логотип программы");

  addLabel(form_, "A_ProjVersion", "Версия: " KESTREL_VERSION " Final", {kBeside, 42, kNarrow, 16})
      .setFont({.heightPx = 13, .bold = true});
  addLabel(form_, "A_Tarnwell", kTeam, {kBeside, 62, kNarrow, 13});
  auto& compiler = addLabel(form_, "A_CompilerInfo", BuildInformation(), {kBeside, 78, kNarrow, 52});
  compiler.setWordWrap(true);
  compiler.setTextColor(ui::colors::Red);
  addLabel(form_, "A_CompilerArch", "Compiled for Windows 9x/NT (x32). Flags: null.", {kBeside, 132, kNarrow, 39})
      .setWordWrap(true);

  addLabel(form_, "A_Author", kAuthor, {kLeft, 178, kWide, 13});
  addLabel(form_, "A_Blagodarnosti", kContributors, {kLeft, 196, kWide, 56}).setWordWrap(true);
  addLabel(form_, "A_Blog", std::string("Блог Tarnwell: ") + AddressOf(WebLink::Blog),
           {kLeft, 256, kWide, 13});
  addLabel(form_, "A_Site", std::string("Site: ") + AddressOf(WebLink::HomePage),
           {kLeft, 274, kWide, 13});
  addLabel(form_, "A_Thanks", "Спасибо за использование программы!", {kLeft, 296, kWide, 13});

  auto& ok = form_.add<ui::Button>("A_OkayCls");
  ok.setText("OK");
  // (260 - 75) / 2 is 92, which centres the 75-pixel button in the client width set above.
  ok.setBounds({(260 - 75) / 2, 314, 75, 25});
  ok.onClick = [this] { A_OkayClsClick(); };
}

void TfrmAbout::A_OkayClsClick() { form_.closeNow(); }

}  // namespace kestrel::shell
