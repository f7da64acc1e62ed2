/*
 * Builds the main window's menu bar from two tables: a flat list of help links and a list of
 * submenus, each entry naming a menu item, its caption and the TMWindow member to call.
 * BuildMainMenu adds the tools menu by hand, then walks the tables into the help menu in order,
 * wiring each item's onClick through one bind helper that calls the member on this window. It
 * keeps the editor hint item in showEdHint_, so that FormControlChange can enable it on the config
 * editor page and disable it elsewhere.
 */
#include "kestrel/shell/main_window.h"

#include <vector>

namespace kestrel::shell {
namespace {

using Handler = void (TMWindow::*)();

struct MenuEntry {
  const char* name;
  const char* caption;
  Handler handler;
};

struct Submenu {
  const char* name;
  const char* caption;
  std::vector<MenuEntry> items;
};

// These go first in the help menu, above the first separator.
constexpr MenuEntry kHelpLinks[] = {
    {"MNUHelp", "О&нлайновая справочная система", &TMWindow::MNUHelpClick},
    {"MNUOpinion", "В&ысказать мнение о программе авторам", &TMWindow::MNUOpinionClick},
};

// Each entry becomes a parent item in the help menu, with its items added beneath it in table
// order; it cannot be constexpr because it holds std::vector.
const Submenu kSiteMenus[] = {
    {"MNUGroup1", "&Tarnwell Team",
     {{"MNUHomePage", "&Домашняя страница Kestrel", &TMWindow::MNUHomePageClick},
      {"MNUBlog", "&Блог Tarnwell", &TMWindow::MNUBlogClick}}},
    {"MNUGroup2", "&Brackenhall",
     {{"MNUBrackenhallHome", "&Главная страница", &TMWindow::MNUBrackenhallHomeClick},
      {"MNUBrackenhallForum", "&Форум, посвящённый TF2", &TMWindow::MNUBrackenhallForumClick},
      {"MNUBrackenhallNews", "Новости TF2 и их обс&уждение", &TMWindow::MNUBrackenhallNewsClick},
      {"MNUBrackenhallRSS", "RSS &лента новостей", &TMWindow::MNUBrackenhallRSSClick},
      {"MNUBrackenhallSupport", "Форум т&ехнической поддержки TF2",
       &TMWindow::MNUBrackenhallSupportClick},
      {"MNUBrackenhallVK", "Группа В&Контакте", &TMWindow::MNUBrackenhallVKClick}}},
    {"MNUGroup3", "&Windmere",
     {{"MNUWindmereHome", "Главн&ая страница", &TMWindow::MNUWindmereHomeClick},
      {"MNUWindmereForum", "Фору&м Windmere", &TMWindow::MNUWindmereForumClick}}},
};

}  // namespace

void TMWindow::BuildMainMenu() {
  auto& menu = form_.createMenu("MainMenu");
  // Copies the member pointer into the click lambda, then returns the item's address so the caller
  // can keep it.
  auto bind = [this](ui::MenuItem& item, Handler handler) {
    item.onClick = [this, handler] { (this->*handler)(); };
    return &item;
  };

  auto& tools = menu.addMenu("ToolsMnu", "&Инструменты");
  showEdHint_ = bind(tools.addItem("MNUShowEdHint", "&Показать подсказку", "F1"),
                     &TMWindow::MNUShowEdHintClick);
  // This matches the first active page, which is the graphics page and not the config editor.
  showEdHint_->setEnabled(false);  // only while the config editor tab is active
  bind(tools.addItem("MNUExit", "&Выход", "F10"), &TMWindow::MNUExitClick);

  auto& help = menu.addMenu("HelpMnu", "&Справка");
  for (const auto& entry : kHelpLinks) bind(help.addItem(entry.name, entry.caption), entry.handler);
  help.addSeparator("MNUSep1");
  // Submenus go between the two separators, so the about item ends up last.
  for (const auto& site : kSiteMenus) {
    auto& group = help.addItem(site.name, site.caption);
    for (const auto& entry : site.items) bind(group.addItem(entry.name, entry.caption), entry.handler);
  }
  help.addSeparator("MNUSep2");
  bind(help.addItem("MNUAbout", "&О программе...", "Shift+F1"), &TMWindow::MNUAboutClick);
}

}  // namespace kestrel::shell
