#pragma once
// The main window MWindow: the account selector, the five tabs, the status bar and the menu.
// It runs the start-up sequence, locks the tabs until an account is chosen, makes the window
// resizable on the config editor tab only and asks before it closes.
#include <memory>
#include <string>
#include <vector>

#include "kestrel/platform/platform.h"
#include "kestrel/shell/steam_install_info.h"
#include "kestrel/shell/web_links.h"
#include "kestrel/steam/accounts.h"
#include "kestrel/steam/session.h"
#include "kestrel/ui/backend.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/dialogs.h"
#include "kestrel/ui/form.h"

namespace kestrel::graphics {
class GraphicsTab;
}
namespace kestrel::configeditor {
class ConfigEditorTab;
}
namespace kestrel::repair {
class RepairTab;
}
namespace kestrel::fps {
class FpsConfigTab;
}
namespace kestrel::backups {
class BackupsTab;
}

namespace kestrel::shell {

class TMWindow : public steam::Session {
 public:
  TMWindow(platform::Platform platform, ui::Dialogs& dialogs, ui::Backend& backend);
  ~TMWindow() override;

  ui::Form& form() { return form_; }

  // Start-up, before the window is first shown. An error in a step ends the sequence there
  // and is shown in the standard error box; the window opens all the same.
  void FormCreate();
  void LoginSelChange();
  void FormControlChange();
  // True when the user agrees to close.
  bool FormCloseQuery();

  void MNUShowEdHintClick();
  void MNUExitClick();
  void MNUAboutClick();
  void MNUHelpClick() { OpenLink(WebLink::Help); }
  void MNUOpinionClick() { OpenLink(WebLink::Opinion); }
  void MNUHomePageClick() { OpenLink(WebLink::HomePage); }
  void MNUBlogClick() { OpenLink(WebLink::Blog); }
  void MNUBrackenhallHomeClick() { OpenLink(WebLink::BrackenhallHome); }
  void MNUBrackenhallForumClick() { OpenLink(WebLink::BrackenhallForum); }
  void MNUBrackenhallNewsClick() { OpenLink(WebLink::BrackenhallNews); }
  void MNUBrackenhallRSSClick() { OpenLink(WebLink::BrackenhallRSS); }
  void MNUBrackenhallSupportClick() { OpenLink(WebLink::BrackenhallSupport); }
  void MNUBrackenhallVKClick() { OpenLink(WebLink::BrackenhallVK); }
  void MNUWindmereHomeClick() { OpenLink(WebLink::WindmereHome); }
  void MNUWindmereForumClick() { OpenLink(WebLink::WindmereForum); }

  std::string steamFolder() const override { return steamFolder_; }
  std::string account() const override;

 private:
  void BuildTopStrip();
  void BuildPages();
  void BuildStatusBar();
  void BuildMainMenu();
  void OpenLink(WebLink link);

  platform::Platform platform_;
  ui::Dialogs& dialogs_;
  ui::Backend& backend_;

  ui::Form form_{"MWindow"};
  ui::ComboBox* loginSel_ = nullptr;
  ui::PageControl* formControl_ = nullptr;
  ui::StatusBar* status_ = nullptr;
  ui::MenuItem* showEdHint_ = nullptr;
  std::unique_ptr<SteamInstallInfo> installInfo_;
  std::unique_ptr<graphics::GraphicsTab> graphicsTab_;
  std::unique_ptr<configeditor::ConfigEditorTab> configEditorTab_;
  std::unique_ptr<repair::RepairTab> repairTab_;
  std::unique_ptr<fps::FpsConfigTab> fpsConfigTab_;
  std::unique_ptr<backups::BackupsTab> backupsTab_;

  std::string steamFolder_;
  // The selector's accounts by item: it shows each as Account::shown, the tabs use the login.
  std::vector<steam::Account> accounts_;
  ui::Size storedSize_;
};

}  // namespace kestrel::shell
