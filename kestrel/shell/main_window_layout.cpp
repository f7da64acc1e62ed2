/*
 * Builds the main window's controls. The constructor sets the frame and then runs the builders in
 * a fixed order: the menu, the client size, the account selector strip, the tabbed pages and the
 * status bar, and it routes the close question to FormCloseQuery. BuildPages makes one sheet per
 * kPages entry and gives each tab its sheet, the platform, this window as the Session, and the
 * dialogs; the repair tab and the Steam install info group share the problem solver sheet. The
 * pages start disabled, so nothing on them can be used until LoginSelChange accepts an account.
 */
#include "kestrel/shell/main_window.h"

#include "kestrel/backups/backups_tab.h"
#include "kestrel/configeditor/config_editor_tab.h"
#include "kestrel/fps/fps_tab.h"
#include "kestrel/graphics/graphics_tab.h"
#include "kestrel/repair/repair_tab.h"
#include "kestrel/shell/version.h"

namespace kestrel::shell {
namespace {

// The sheet's control name and the tab's caption.
struct Page {
  const char* name;
  const char* caption;
};

// By index; the config editor page is the one that makes the window resizable.
constexpr Page kPages[] = {
    {"GraphicTweaker", "Графические настройки"},
    {"ConfigEditor", "Редактор конфигов"},
    {"ProblemSolver", "Устранение проблем"},
    {"FPSCfgInstall", "FPS-конфиги"},
    {"TFBackUpRest", "Резервные копии"},
};
// These indices pick sheets out of kPages order; reordering kPages without them hands a tab the
// wrong sheet, and kConfigEditorPage must agree with its namesake in main_window.cpp.
constexpr int kGraphicsPage = 0;
constexpr int kConfigEditorPage = 1;
constexpr int kProblemSolverPage = 2;
constexpr int kFpsConfigPage = 3;
constexpr int kBackupsPage = 4;

// Used both for the form's client size and to place the status bar at its bottom edge.
constexpr ui::Size kClientSize{498, 463};
constexpr int kStatusHeight = 19;

}  // namespace

TMWindow::TMWindow(platform::Platform platform, ui::Dialogs& dialogs, ui::Backend& backend)
    : platform_(platform), dialogs_(dialogs), backend_(backend) {
  form_.setText("Kestrel (версия " KESTREL_VERSION ")");
  form_.setPosition(ui::FormPosition::ScreenCenter);
  form_.setBorderStyle(ui::BorderStyle::Single);
  form_.setBorderIcons({.systemMenu = true, .minimize = true, .maximize = false});
  BuildMainMenu();  // before the size: the menu bar is part of the frame
  form_.setClientSize(kClientSize);
  BuildTopStrip();
  BuildPages();
  BuildStatusBar();
  // The close goes ahead only when FormCloseQuery returns true, meaning the user has agreed.
  form_.onCloseQuery = [this] { return FormCloseQuery(); };
}

TMWindow::~TMWindow() = default;

void TMWindow::BuildTopStrip() {
  auto& label = form_.add<ui::Label>("LLoginSel");
  label.setText("Выберите Ваш логин в Steam:");
  label.setBounds({8, 11, 175, 13});

  // Kept for LoginSelChange and account(), which read its selection.
  loginSel_ = &form_.add<ui::ComboBox>("LoginSel");
  loginSel_->setBounds({185, 8, 177, 21});
  loginSel_->setHint("Выберите из этого списка Ваш логин Steam");
  loginSel_->setBackground(ui::colors::Cream);
  loginSel_->onChange = [this] { LoginSelChange(); };
}

void TMWindow::BuildPages() {
  formControl_ = &form_.add<ui::PageControl>("FormControl");
  formControl_->setBounds({8, 35, 481, 409});
  // Anchored on all four sides so the pages grow with the window while the config editor page
  // makes it sizeable.
  formControl_->setAnchors({.left = true, .top = true, .right = true, .bottom = true});
  std::vector<ui::TabSheet*> sheets;
  // Sheet addresses are collected in kPages order so the page indices below can pick them out.
  for (const Page& page : kPages) sheets.push_back(&formControl_->addSheet(page.name, page.caption));
  formControl_->setActiveIndex(0);
  formControl_->setEnabled(false);  // until an account is chosen
  formControl_->onChange = [this] { FormControlChange(); };

  graphicsTab_ = std::make_unique<graphics::GraphicsTab>(*sheets[kGraphicsPage], platform_, *this,
                                                         dialogs_);
  configEditorTab_ = std::make_unique<configeditor::ConfigEditorTab>(*sheets[kConfigEditorPage],
                                                                    platform_, *this, dialogs_);
  // A completed repair ends the program without the close question.
  repairTab_ = std::make_unique<repair::RepairTab>(*sheets[kProblemSolverPage], platform_, dialogs_,
                                                   *this, [this] { backend_.quit(); });
  // Built after the repair tab on the same sheet.
  installInfo_ = std::make_unique<SteamInstallInfo>(*sheets[kProblemSolverPage]);
  fpsConfigTab_ = std::make_unique<fps::FpsConfigTab>(*sheets[kFpsConfigPage], platform_,
                                                          *this, dialogs_);
  backupsTab_ = std::make_unique<backups::BackupsTab>(*sheets[kBackupsPage], platform_, *this,
                                                      dialogs_);
}

void TMWindow::BuildStatusBar() {
  status_ = &form_.add<ui::StatusBar>("KestrelStatus");
  // The top is 463 - 19 = 444, exactly where the pages end (35 + 409), and the width spans all 498
  // pixels; anchoring left, right and bottom keeps it on the bottom edge after a resize.
  status_->setBounds({0, kClientSize.height - kStatusHeight, kClientSize.width, kStatusHeight});
  status_->setAnchors({.left = true, .top = false, .right = true, .bottom = true});
  // LoginSelChange replaces panel 1's prompt once an account is chosen.
  status_->setPanels({{"Статус:", 50}, {"Пожалуйста, выберите Ваш логин Steam из списка!", 0}});
}

}  // namespace kestrel::shell
