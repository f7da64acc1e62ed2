// A window with one control of each kind and Russian texts, to look at on a screen:
//   ui_showcase            the main window (tab 0 shown)
//   ui_showcase tab2       the same with the third tab active
//   ui_showcase about      a fixed dialog-framed box with a picture over the main window
//   ui_showcase message    a confirmation question over the main window
#include <windows.h>

#include <string>

#include "kestrel/ui/controls.h"
#include "kestrel/ui/dispatch.h"
#include "kestrel/ui/form.h"
#include "kestrel/ui/win32/tests/test_images.h"
#include "kestrel/ui/win32/win32_backend.h"
#include "kestrel/ui/win32/win32_dialogs.h"

using namespace kestrel::ui;

namespace {

// Builds the main window's whole tree on the form model. At this point every setter only changes
// model state; backend.realize in wWinMain makes the native windows later.
void buildMain(Form& form) {
  form.setText("Kestrel (версия 1.1)");
  form.setClientSize({498, 463});
  form.setBorderIcons({true, true, false});
  auto& menu = form.createMenu("MainMenu");
  auto& tools = menu.addMenu("ToolsMnu", "&Инструменты");
  // The item is created disabled, so it shows its F1 shortcut but cannot be chosen.
  tools.addItem("MNUShowEdHint", "&Показать подсказку", "F1").setEnabled(false);
  // The lambda captures the form by reference, so the form must outlive its menu.
  tools.addItem("MNUExit", "&Выход", "F10").onClick = [&form] { form.close(); };
  auto& help = menu.addMenu("HelpMnu", "&Справка");
  help.addItem("MNUHelp", "О&нлайновая справочная система");
  help.addSeparator("MNUSep1");
  // The item returned by addItem takes items of its own, which turns it into a submenu.
  auto& group = help.addItem("MNUGroup1", "&Tarnwell Team");
  group.addItem("MNUHomePage", "&Домашняя страница Kestrel");
  help.addItem("MNUAbout", "&О программе...", "Shift+F1");

  auto& label = form.add<Label>("LLoginSel");
  label.setText("Выберите Ваш логин в Steam:");
  label.setBounds({8, 12, 0, 0});
  auto& login = form.add<ComboBox>("LoginSel");
  login.setBounds({160, 8, 177, 21});
  login.setItems({"alice", "борис"});
  login.setBackground(colors::Cream);
  login.setHint("Выберите из этого списка Ваш логин Steam");

  auto& pages = form.add<PageControl>("FormControl");
  pages.setBounds({8, 35, 481, 409});
  // Anchored on all four sides, so the page control keeps its distance to every edge as the client
  // area resizes.
  pages.setAnchors({true, true, true, true});
  auto& graphics = pages.addSheet("GraphicTweaker", "Графические настройки");
  pages.addSheet("ConfigEditor", "Редактор конфигов");
  auto& problems = pages.addSheet("ProblemSolver", "Устранение проблем");
  pages.addSheet("FPSCfgInstall", "FPS-конфиги");
  pages.addSheet("TFBackUpRest", "Резервные копии");

  // The three captions sit 151 apart: i = 0, 1, 2 gives x = 8, 159 and 310. These line up with the
  // ScreenType combo at 159 and the DirectX label at 310.
  const char* captions[] = {"Разрешение по горизонтали", "Режим запуска", "Детализация моделей"};
  for (int i = 0; i < 3; ++i) {
    // The index in the name keeps the three labels' names distinct, because controls are looked up
    // by name, as find does in wWinMain.
    auto& l = graphics.add<Label>("L" + std::to_string(i));
    l.setText(captions[i]);
    l.setBounds({8 + 151 * i, 13, 0, 0});
  }
  auto& resHor = graphics.add<Edit>("Res_Hor");
  resHor.setText("1024");
  resHor.setBounds({8, 32, 118, 21});
  auto& help1 = graphics.add<Button>("Res_HorBtn");
  help1.setText("?");
  help1.setBounds({129, 32, 21, 21});
  auto& screen = graphics.add<ComboBox>("ScreenType");
  screen.setItems({"Полноэкранный", "Оконный"});
  // Index 0 makes the first choice show in the closed combo box.
  screen.setSelectedIndex(0);
  screen.setBounds({159, 32, 145, 21});
  auto& dx = graphics.add<Label>("LDxMode");
  dx.setText("Режим DirectX*");
  dx.setTextColor(colors::Red);
  dx.setBounds({310, 69, 0, 0});
  auto& check = graphics.add<CheckBox>("FP_CreateBackUp");
  check.setText("Создать резервную копию");
  check.setChecked(true);
  check.setBounds({8, 69, 200, 17});
  auto& list = graphics.add<ListBox>("BU_BkList");
  list.setItems({"config.cfg.2026-12-17", "autoexec.cfg.2026-12-16"});
  list.setBounds({8, 100, 250, 80});
  // Word wrap in a 190 by 40 box breaks the long text over lines instead of keeping it on one.
  auto& wrap = graphics.add<Label>("Wrapped");
  wrap.setWordWrap(true);
  wrap.setText("Длинная строка с переносом слов, которая не помещается в одну строку метки.");
  wrap.setBounds({270, 100, 190, 40});
  auto& save = graphics.add<Button>("SaveApply");
  save.setText("Сохранить и применить");
  save.setBounds({300, 340, 160, 25});

  auto& group1 = problems.add<GroupBox>("SteamPrSlv");
  group1.setText("Устранение проблем Steam");
  group1.setBounds({8, 3, 300, 120});
  // Added to the group box, not to the sheet, so it belongs to the group.
  auto& blobs = group1.add<CheckBox>("CleanBlobs");
  blobs.setText("Удалить blob-файлы");
  blobs.setBounds({16, 24, 200, 17});
  auto& run = group1.add<Button>("StmExecuteNow");
  run.setText("Выполнить");
  run.setBounds({16, 80, 121, 25});
  auto& info = problems.add<GroupBox>("SteamInstallInfo");
  info.setText("Информация о текущей установке Steam");
  info.setBounds({8, 130, 300, 80});
  auto& path = info.add<Label>("PS_RSteamPath");
  path.setText("C:\\Program Files\\Steam\\");
  path.setTextColor(colors::Green);
  path.setBounds({16, 24, 0, 0});

  auto& status = form.add<StatusBar>("KestrelStatus");
  // Two panels: the first is 50 wide and holds the caption, the second carries the message.
  status.setPanels({{"Статус:", 50}, {"Пожалуйста, выберите Ваш логин Steam из списка!", 0}});
}

// Builds the about box. Its dialog border and owner-centred position matter only once wWinMain
// realizes it with the main form as owner.
void buildAbout(Form& about) {
  about.setText("О Kestrel...");
  about.setClientSize({260, 342});
  about.setBorderStyle(BorderStyle::Dialog);
  about.setPosition(FormPosition::OwnerCenter);
  auto& title = about.add<Label>("A_ProjName");
  title.setText("Kestrel - о программе");
  title.setFont({21, false});
  title.setBounds({8, 8, 0, 0});
  auto& logo = about.add<Picture>("A_Icon");
  // The picture comes from image bytes built into the tests, so the showcase reads no file.
  logo.setImage(kestrel::ui::testdata::kGradientJpeg);
  logo.setBounds({8, 40, 105, 105});
  logo.setHint("Логотип программы");
  auto& version = about.add<Label>("A_ProjVersion");
  version.setText("Версия: 1.1 Final");
  version.setFont({13, true});
  version.setBounds({120, 40, 0, 0});
  auto& ok = about.add<Button>("A_OkayCls");
  ok.setText("OK");
  ok.setBounds({92, 305, 75, 25});
  ok.onClick = [&about] { about.closeNow(); };
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  // A null command line counts as empty. Any mode other than the three named ones shows only the
  // main window.
  std::wstring mode = commandLine ? commandLine : L"";
  kestrel::ui::win32::Win32Backend backend;
  kestrel::ui::win32::Win32Dialogs dialogs;
  // Declared after backend and dialogs, and before both forms, so the forms are destroyed before
  // the dispatcher and the dialogs it was built on.
  GuardedDispatcher dispatcher(dialogs);

  Form main("MWindow");
  main.setDispatcher(&dispatcher);
  buildMain(main);
  // Closing the main window first asks this confirmation question; the answer is what onCloseQuery
  // returns.
  main.onCloseQuery = [&] {
    return ask(dialogs, MessageKind::Confirmation,
               "Закрыть Kestrel? Все несохранённые изменения будут потеряны!");
  };
  backend.realize(main, nullptr);
  // The cast relies on "FormControl" being the PageControl added in buildMain. Renaming either one
  // breaks this line.
  if (mode == L"tab2") static_cast<PageControl*>(main.find("FormControl"))->setActiveIndex(2);
  backend.show(main);

  // Declared outside the branch so it lives until backend.run returns, even when it is never
  // built.
  Form about("frmAbout");
  if (mode == L"about") {
    about.setDispatcher(&dispatcher);
    buildAbout(about);
    backend.realize(about, &main);
    backend.showModal(about);
  } else if (mode == L"message") {
    // The question is shown before the message loop starts, and its answer is discarded.
    dialogs.show(MessageKind::Confirmation,
                 "Закрыть Kestrel? Все несохранённые изменения будут потеряны!",
                 MessageButtons::YesNo);
  }
  // Runs the main window's loop; the exit code is 0 whatever happened.
  backend.run(main);
  return 0;
}
