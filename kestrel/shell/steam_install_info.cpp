/*
 * Lays out and fills the Steam installation group. The constructor builds three rows of caption
 * and value labels from kRows, plus a wide warning label, and starts the path check off with its
 * passing texts in green and black. ShowPathCheck either writes the folder into the path row or,
 * on failure, turns the verdict and warning red and shows the same warning in a dialog.
 * ShowAccount writes the chosen login. The constructor must run first, because both methods write
 * through the label pointers it sets.
 */
#include "kestrel/shell/steam_install_info.h"

#include <iterator>

#include "kestrel/shell/messages.h"
#include "kestrel/steam/path_check.h"

namespace kestrel::shell {
namespace {

using namespace messages;

// Caption label at the left, value label beside it, one row each.
struct Row {
  const char* captionName;
  const char* caption;
  const char* valueName;
  int top;
};
// Rows are 18 pixels apart, a 13-pixel label plus a 5-pixel gap; the loop keeps this order, so the
// path, login and verdict labels take indices 0, 1 and 2.
constexpr Row kRows[] = {
    {"LPS_RSteamPath", "Путь к Steam:", "PS_RSteamPath", 20},
    {"LPS_RSteamLogin", "Логин Steam:", "PS_RSteamLogin", 38},
    {"LPS_PathDetector", "Проверка пути:", "PS_PathDetector", 56},
};
// The caption spans 8 to 98 and the value spans 100 to 304, which stays inside the 310-wide group.
constexpr int kCaptionLeft = 8, kCaptionWidth = 90, kValueLeft = 100, kValueWidth = 204;
constexpr int kRowHeight = 13;

ui::Label& addLabel(ui::Control& parent, const char* name, ui::Rect bounds) {
  auto& label = parent.add<ui::Label>(name);
  label.setBounds(bounds);
  return label;
}

}  // namespace

SteamInstallInfo::SteamInstallInfo(ui::Control& page) {
  // Below the Steam repair group on the left; the cache removal group holds the right side.
  auto& group = page.add<ui::GroupBox>("SteamInstallInfo");
  group.setText("Информация о текущей установке Steam");
  group.setBounds({3, 143, 310, 190});

  // Sized to the three entries of kRows.
  ui::Label* values[3] = {};
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    addLabel(group, row.captionName, {kCaptionLeft, row.top, kCaptionWidth, kRowHeight})
        .setText(row.caption);
    values[i] = &addLabel(group, row.valueName, {kValueLeft, row.top, kValueWidth, kRowHeight});
  }
  steamPath_ = values[0];
  steamLogin_ = values[1];
  pathDetector_ = values[2];
  // The check's verdict may take two lines where the font runs wide.
  pathDetector_->setWordWrap(true);
  // The height is 2 * 13 = 26, so the verdict runs from 56 to 82, just above the warning at 86.
  pathDetector_->setBounds({kValueLeft, kRows[2].top, kValueWidth, 2 * kRowHeight});
  pathDetector_->setText(kPathPassed);
  pathDetector_->setTextColor(ui::colors::Green);

  warningMsg_ = &addLabel(group, "PS_WarningMsg", {kCaptionLeft, 86, 294, 96});
  warningMsg_->setWordWrap(true);
  warningMsg_->setText(kInstallPassed);
  warningMsg_->setTextColor(ui::colors::Black);
}

void SteamInstallInfo::ShowPathCheck(const std::string& steamFolder, ui::Dialogs& dialogs) {
  // On a pass only the path row changes, and the verdict and warning keep whatever was last set;
  // on a failure the path row is not written.
  if (steam::CheckSteamPathChars(steamFolder)) {
    steamPath_->setText(steamFolder);
    return;
  }
  pathDetector_->setText(kPathFailed);
  pathDetector_->setTextColor(ui::colors::Red);
  warningMsg_->setText(kInstallFailed);
  warningMsg_->setTextColor(ui::colors::Red);
  ui::tell(dialogs, ui::MessageKind::Warning, kInstallFailed);
}

void SteamInstallInfo::ShowAccount(const std::string& account) { steamLogin_->setText(account); }

}  // namespace kestrel::shell
