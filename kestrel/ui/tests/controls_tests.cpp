// What the controls promise the logic: setters are silent, a user's act runs the handler, and
// a native peer hears of every change.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "kestrel/ui/control_table.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/form.h"

namespace kestrel::ui {
namespace {

// Appends each property the control reports, in order, so a test can compare the whole sequence of
// notices.
struct RecordingPeer : ControlPeer {
  std::vector<Property> changes;
  void changed(Property p) override { changes.push_back(p); }
};

// Programmatic setters never run onChange; only choose(), the user's act, does, and only while the
// list is enabled.
TEST(ItemList, SettersAreSilentAndChoosingRunsTheHandler) {
  Form form("F");
  auto& combo = form.add<ComboBox>("LoginSel");
  int changes = 0;
  combo.onChange = [&] { ++changes; };
  combo.setItems({"alice", "bob"});
  EXPECT_EQ(combo.selectedIndex(), -1);
  EXPECT_EQ(combo.selectedText(), "");

  combo.setSelectedIndex(1);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(combo.selectedText(), "bob");

  combo.choose(0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(combo.selectedText(), "alice");

  // An index past the two items clears the selection to -1 rather than keeping the old one; the
  // disabled choose below then leaves it at -1.
  combo.setSelectedIndex(7);  // no such item: nothing selected
  EXPECT_EQ(combo.selectedIndex(), -1);

  combo.setEnabled(false);
  combo.choose(1);  // a disabled list takes no choice
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(combo.selectedIndex(), -1);
}

// The first sheet starts active. choose() on a disabled control or with an index past the last
// sheet changes nothing, so only one of the three calls moves the tab and runs the handler.
TEST(PageControl, ChoosingATabRunsTheHandlerOnlyWhenEnabled) {
  Form form("F");
  auto& pages = form.add<PageControl>("FormControl");
  pages.addSheet("GraphicTweaker", "Графические настройки");
  pages.addSheet("ConfigEditor", "Редактор конфигов");
  int changes = 0;
  pages.onChange = [&] { ++changes; };
  pages.setEnabled(false);
  pages.choose(1);
  EXPECT_EQ(pages.activeIndex(), 0);
  pages.setEnabled(true);
  pages.choose(1);
  pages.choose(5);  // no such tab
  EXPECT_EQ(pages.activeIndex(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(pages.sheets()[1]->text(), "Редактор конфигов");
}

// toggle() flips the state before running onClick, so the handler sees true, then false;
// setChecked(true) afterwards changes the state silently.
TEST(CheckBox, ToggleFlipsAndRunsTheHandler) {
  Form form("F");
  auto& box = form.add<CheckBox>("CleanRegistry");
  std::vector<bool> seen;
  box.onClick = [&] { seen.push_back(box.checked()); };
  box.toggle();
  box.toggle();
  box.setChecked(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(box.checked());
}

// The second setText with the same text sends nothing, so the peer hears Text, TextColor and
// Enabled once each, in the order they were set.
TEST(Peer, HearsOfEveryChangeButNotOfUnchangedValues) {
  Form form("F");
  auto& label = form.add<Label>("PS_PathDetector");
  RecordingPeer peer;
  label.attachPeer(&peer);
  label.setText("Обнаружены запрещённые символы!");
  label.setText("Обнаружены запрещённые символы!");
  label.setTextColor(colors::Red);
  label.setEnabled(false);
  EXPECT_EQ(peer.changes,
            (std::vector<Property>{Property::Text, Property::TextColor, Property::Enabled}));
}

// An index past the last panel is ignored rather than adding a panel, so the bar keeps its two
// panels.
TEST(StatusBar, PanelTextChangesOnlyExistingPanels) {
  StatusBar bar("KestrelStatus");
  bar.setPanels({{"Статус:", 50}, {"Пожалуйста, выберите Ваш логин Steam из списка!", 0}});
  bar.setPanelText(1, "Все системы работают в штатном режиме.");
  bar.setPanelText(2, "ignored");
  ASSERT_EQ(bar.panels().size(), 2u);
  EXPECT_EQ(bar.panels()[1].text, "Все системы работают в штатном режиме.");
}

// find() reaches a label four levels down (form, page control, sheet, group box) and gives null
// for an unknown name; form() walks up to the owning form.
TEST(Find, FindsByNameAcrossTheTreeAndKnowsTheForm) {
  Form form("MWindow");
  auto& pages = form.add<PageControl>("FormControl");
  auto& sheet = pages.addSheet("ProblemSolver", "Устранение проблем");
  auto& group = sheet.add<GroupBox>("SteamInstallInfo");
  auto& label = group.add<Label>("PS_RSteamLogin");
  EXPECT_EQ(form.find("PS_RSteamLogin"), &label);
  EXPECT_EQ(form.find("Nothing"), nullptr);
  EXPECT_EQ(label.form(), &form);
}

// get<T> returns the control BuildControls made under that name. It throws logic_error with an
// exact message both for an unknown name and for a name whose control is of another type.
TEST(ControlSet, AMisspeltNameOrAnotherKindIsAnErrorThatNamesIt) {
  Form form("F");
  const ControlSet controls = BuildControls(
      form, {{"CE_CFSelector", ControlType::ComboBox, "", {39, 335, 145, 21}, "", ""},
             {"CE_Load", ControlType::Button, "", {190, 333, 137, 25}, "Считать из файла", ""}});
  EXPECT_EQ(&controls.get<ComboBox>("CE_CFSelector"), form.find("CE_CFSelector"));
  const std::pair<std::function<void()>, const char*> wrong[] = {
      {[&] { controls.get<Button>("CE_Lod"); }, "no control CE_Lod"},
      {[&] { controls.get<Button>("CE_CFSelector"); }, "control CE_CFSelector is of another kind"},
  };
  // Each lookup must throw: reaching ADD_FAILURE means it returned, and the caught message must
  // equal the expected text exactly.
  for (const auto& [lookUp, text] : wrong) {
    try {
      lookUp();
      ADD_FAILURE() << "no error for: " << text;
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), text);
    }
  }
}

}  // namespace
}  // namespace kestrel::ui
