#include "kestrel/shell/main_window.h"

#include "kestrel/configeditor/config_editor_tab.h"
#include "kestrel/graphics/graphics_tab.h"
#include "kestrel/shell/about_box.h"
#include "kestrel/shell/messages.h"
#include "kestrel/steam/command_line.h"
#include "kestrel/steam/process_guard.h"
#include "kestrel/steam/steam_folder.h"
#include "kestrel/ui/error_box.h"

namespace kestrel::shell {
namespace {

constexpr const char* kSteamExe = "Steam.exe";
constexpr int kConfigEditorPage = 1;

}  // namespace

void TMWindow::FormCreate() {
  // A step that fails ends the sequence there; the window opens all the same.
  ui::RunShowingErrors(dialogs_, [&] {
    if (steam::FindAndTerminateProcess(platform_.processes, dialogs_, kSteamExe)) {
      ui::tell(dialogs_, ui::MessageKind::Information, messages::kSteamEnded);
    }
    const auto switches = steam::ParseCommandLine(platform_.environment.commandLine());
    steamFolder_ = steam::DetermineSteamFolder(switches.path, platform_.registry);
    accounts_ = steam::AccountsToOffer(switches.login, platform_.files, steamFolder_);
    std::vector<std::string> items;
    for (const steam::Account& account : accounts_) items.push_back(account.shown());
    loginSel_->setItems(std::move(items));
    installInfo_->ShowPathCheck(steamFolder_, dialogs_);
    storedSize_ = form_.size();
    graphicsTab_->LoadVideoSettings();
    graphicsTab_->LoadLaunchOptions();
  });
}

void TMWindow::LoginSelChange() {
  if (loginSel_->selectedIndex() < 0) {
    loginSel_->setBackground(ui::colors::Lime);
    formControl_->setEnabled(false);
    return;
  }
  loginSel_->setBackground(ui::colors::White);
  formControl_->setEnabled(true);
  status_->setPanelText(1, messages::kAllWorking);
  installInfo_->ShowAccount(account());
  // Last: a damaged file of the account's must not leave the tabs locked.
  graphicsTab_->LoadAccountLaunchOptions();
}

void TMWindow::FormControlChange() {
  if (formControl_->activeIndex() == kConfigEditorPage) {
    showEdHint_->setEnabled(true);
    form_.setBorderStyle(ui::BorderStyle::Sizeable);
    return;
  }
  showEdHint_->setEnabled(false);
  form_.setBorderStyle(ui::BorderStyle::Single);
  form_.setSize(storedSize_);
}

bool TMWindow::FormCloseQuery() {
  return ui::ask(dialogs_, ui::MessageKind::Confirmation, messages::kCloseQuestion);
}

std::string TMWindow::account() const {
  const int index = loginSel_->selectedIndex();
  if (index < 0 || index >= static_cast<int>(accounts_.size())) return {};
  return accounts_[static_cast<std::size_t>(index)].login;
}

// The menu item is enabled only while the config editor tab is active.
void TMWindow::MNUShowEdHintClick() { configEditorTab_->MNUShowEdHintClick(); }

void TMWindow::MNUExitClick() { form_.close(); }

void TMWindow::MNUAboutClick() {
  // A fresh box each time; it goes when this returns, also when showing it failed.
  TfrmAbout about;
  about.form().setDispatcher(form_.dispatcher());
  backend_.realize(about.form(), &form_);
  backend_.showModal(about.form());
}

void TMWindow::OpenLink(WebLink link) { platform_.shell.open(AddressOf(link)); }

}  // namespace kestrel::shell
