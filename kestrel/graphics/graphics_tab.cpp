#include "kestrel/graphics/graphics_tab.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kestrel/graphics/account_launch_options.h"
#include "kestrel/graphics/game_settings.h"
#include "kestrel/graphics/integer_text.h"
#include "kestrel/graphics/launch_options.h"
#include "kestrel/graphics/messages.h"
#include "kestrel/graphics/presets.h"
#include "kestrel/graphics/tab_layout.h"
#include "kestrel/graphics/value_mappings.h"

namespace kestrel::graphics {

using ui::MessageKind;

constexpr std::string_view kLaunchOptionsField = "LaunchOptions";

// Marks a label whose control shows its start-up state because the stored value was missing
// or unknown. The marker stays for the whole run.
static void markUnmatched(ui::Label& label) { label.setText(label.text() + "*"); }

struct GraphicsTab::Impl {
  platform::Registry& registry;
  ui::Dialogs& dialogs;
  // Where the chosen account's own launch options are looked for; absent, only the registry.
  std::optional<platform::Platform> platform;
  const steam::Session* session = nullptr;
  std::map<std::string, ui::Edit*, std::less<>> fields;
  std::map<std::string, ui::ComboBox*, std::less<>> lists;
  std::map<std::string, ui::Label*, std::less<>> labels;  // by the captioned control's name
  std::map<std::string, ui::Button*, std::less<>> buttons;

  Impl(platform::Registry& r, ui::Dialogs& d) : registry(r), dialogs(d) {}

  ui::Edit& field(std::string_view name) const { return *fields.find(name)->second; }
  ui::ComboBox& list(std::string_view name) const { return *lists.find(name)->second; }
  ui::Label& label(std::string_view control) const { return *labels.find(control)->second; }

  void build(ui::TabSheet& sheet);
  void loadList(const ListMapping& mapping);
};

void GraphicsTab::Impl::build(ui::TabSheet& sheet) {
  for (const GridCell& cell : gridCells()) {
    std::string name(cell.control);
    auto& label = sheet.add<ui::Label>("L" + name);
    label.setText(std::string(cell.caption));
    label.setBounds(labelBounds(cell));
    labels[name] = &label;

    ui::Control* control;
    if (cell.textField) {
      auto& edit = sheet.add<ui::Edit>(name);
      edit.setText(std::string(cell.startText));
      fields[name] = &edit;
      control = &edit;
    } else {
      auto& combo = sheet.add<ui::ComboBox>(name);
      std::vector<std::string> items;
      for (const ListMapping& m : listMappings()) {
        if (m.control != cell.control) continue;
        for (const MappingRow& row : m.rows) items.emplace_back(row.item);
      }
      combo.setItems(std::move(items));
      combo.setSelectedIndex(cell.startItem);
      lists[name] = &combo;
      control = &combo;
    }
    control->setBounds(controlBounds(cell));
    control->setHint(std::string(cell.hint));
  }

  for (const ExtraControl& extra : extraControls()) {
    std::string name(extra.name);
    ui::Control* control;
    switch (extra.kind) {
      case ExtraKind::Label:
        control = &sheet.add<ui::Label>(name);
        break;
      case ExtraKind::TextField: {
        auto& edit = sheet.add<ui::Edit>(name);
        fields[name] = &edit;
        control = &edit;
        break;
      }
      case ExtraKind::Button: {
        auto& button = sheet.add<ui::Button>(name);
        buttons[name] = &button;
        control = &button;
        break;
      }
    }
    control->setBounds(extra.bounds);
    control->setText(std::string(extra.caption));
    control->setHint(std::string(extra.hint));
    control->setShowHint(extra.tooltip);
    control->setTabStop(extra.tabStop);
  }
}

void GraphicsTab::Impl::loadList(const ListMapping& mapping) {
  ui::ComboBox& combo = list(mapping.control);
  std::vector<const MappingRow*> candidates =
      rowsForFirst(mapping, ReadGameSetting(registry, mapping.first));
  if (candidates.empty()) {
    markUnmatched(label(mapping.control));
    return;
  }
  auto select = [&](const MappingRow* row) {
    combo.setSelectedIndex(static_cast<int>(row - mapping.rows.data()));
  };
  for (const MappingRow* row : candidates) {
    if (!row->whenSecond) return select(row);
  }
  const std::int32_t second = ReadGameSetting(registry, mapping.second);
  for (const MappingRow* row : candidates) {
    if (*row->whenSecond == second) return select(row);
  }
  // A known first value with an unknown second one: the control keeps its item, unmarked.
}

GraphicsTab::GraphicsTab(ui::TabSheet& sheet, platform::Registry& registry,
                         ui::Dialogs& dialogs)
    : impl_(std::make_unique<Impl>(registry, dialogs)) {
  impl_->build(sheet);
  const std::pair<const char*, void (GraphicsTab::*)()> handlers[] = {
      {"SaveApply", &GraphicsTab::SaveApplyClick},
      {"Maximum_Graphics", &GraphicsTab::Maximum_GraphicsClick},
      {"Maximum_Performance", &GraphicsTab::Maximum_PerformanceClick},
      {"Res_HorBtn", &GraphicsTab::Res_HorBtnClick},
      {"Res_VertBtn", &GraphicsTab::Res_VertBtnClick},
      {"LaunchOptionsBtn", &GraphicsTab::LaunchOptionsBtnClick},
  };
  for (auto [name, handler] : handlers) {
    impl_->buttons.at(name)->onClick = [this, handler = handler] { (this->*handler)(); };
  }
}

GraphicsTab::GraphicsTab(ui::TabSheet& sheet, platform::Platform platform,
                         const steam::Session& session, ui::Dialogs& dialogs)
    : GraphicsTab(sheet, platform.registry, dialogs) {
  impl_->platform.emplace(platform);
  impl_->session = &session;
}

GraphicsTab::~GraphicsTab() = default;

void GraphicsTab::LoadVideoSettings() {
  for (const ResolutionMapping& res : resolutionMappings()) {
    const std::int32_t value = ReadGameSetting(impl_->registry, res.setting);
    if (value == kMissingSetting) {
      markUnmatched(impl_->label(res.control));
    } else {
      impl_->field(res.control).setText(std::to_string(value));
    }
  }
  for (const ListMapping& mapping : listMappings()) impl_->loadList(mapping);
}

void GraphicsTab::LoadLaunchOptions() {
  impl_->field(kLaunchOptionsField).setText(ReadLaunchOptions(impl_->registry));
}

void GraphicsTab::LoadAccountLaunchOptions() {
  Impl& t = *impl_;
  if (!t.platform) return;
  if (auto options = ReadAccountLaunchOptions(*t.platform, *t.session)) {
    t.field(kLaunchOptionsField).setText(*options);
  }
}

void GraphicsTab::SaveApplyClick() {
  Impl& t = *impl_;
  if (!ui::ask(t.dialogs, MessageKind::Confirmation, messages::kSaveQuestion)) return;

  for (const ResolutionMapping& res : resolutionMappings()) {
    const std::int32_t value = TextToInteger(t.field(res.control).text());
    if (value < res.min || value > res.max) {
      ui::tell(t.dialogs, MessageKind::Error, std::string(res.refused));
    } else {
      WriteGameSetting(t.registry, res.setting, value);
    }
  }
  for (const ListMapping& mapping : listMappings()) {
    const int index = t.list(mapping.control).selectedIndex();
    if (index < 0 || index >= static_cast<int>(mapping.rows.size())) continue;
    const MappingRow& row = mapping.rows[static_cast<size_t>(index)];
    for (size_t i = 0; i < mapping.savedNames.size(); ++i) {
      WriteGameSetting(t.registry, mapping.savedNames[i], row.savedAs[i]);
    }
  }
  WriteLaunchOptions(t.registry, t.field(kLaunchOptionsField).text());
  // Then where today's Steam reads them; what that leaves undone it has said itself.
  if (t.platform &&
      !SaveAccountLaunchOptions(*t.platform, *t.session, t.dialogs,
                                t.field(kLaunchOptionsField).text()))
    return;

  ui::tell(t.dialogs, MessageKind::Information, messages::kSaved);
}

void GraphicsTab::Maximum_GraphicsClick() {
  Impl& t = *impl_;
  if (!ui::ask(t.dialogs, MessageKind::Warning, messages::kMaxGraphicsQuestion)) return;
  for (const PresetRow& row : presetTable()) t.list(row.control).setSelectedIndex(row.maxGraphics);
  ui::tell(t.dialogs, MessageKind::Information, messages::kMaxGraphicsDone);
}

void GraphicsTab::Maximum_PerformanceClick() {
  Impl& t = *impl_;
  if (!ui::ask(t.dialogs, MessageKind::Warning, messages::kMaxPerformanceQuestion)) return;
  for (const PresetRow& row : presetTable()) {
    int item;
    if (row.maxPerformance) {
      item = *row.maxPerformance;
    } else {
      item = ui::ask(t.dialogs, MessageKind::Warning, messages::kDirectX8Question)
                 ? kDirectX8Item
                 : kDirectX9FullItem;
    }
    t.list(row.control).setSelectedIndex(item);
  }
}

void GraphicsTab::Res_HorBtnClick() {
  ui::tell(impl_->dialogs, MessageKind::Information,
           impl_->field("Res_Hor").hint() + messages::kResolutionHelpSuffix);
}

void GraphicsTab::Res_VertBtnClick() {
  ui::tell(impl_->dialogs, MessageKind::Information,
           impl_->field("Res_Vert").hint() + messages::kResolutionHelpSuffix);
}

void GraphicsTab::LaunchOptionsBtnClick() {
  ui::tell(impl_->dialogs, MessageKind::Information,
           impl_->field(kLaunchOptionsField).hint() + messages::kLaunchOptionsHelpSuffix);
}

}  // namespace kestrel::graphics
