/*
 * The tab's controls are built and bound once in Impl's constructor; the GraphicsTab methods then
 * move values between those controls and the registry, and, with a platform and session, the
 * chosen account's localconfig.vdf. Start-up calls LoadVideoSettings and LoadLaunchOptions, and
 * LoadAccountLaunchOptions runs whenever an account is chosen. That call sets launchOptionsRefused
 * and fieldShowsAccountsOwn, which SaveApplyClick consults afterwards. The presets only change
 * combo selections, so nothing reaches the registry until Save is confirmed.
 */
#include "kestrel/graphics/graphics_tab.h"

#include <optional>
#include <string>
#include <vector>

#include "kestrel/graphics/account_launch_options.h"
#include "kestrel/graphics/game_settings.h"
#include "kestrel/graphics/integer_text.h"
#include "kestrel/graphics/launch_options.h"
#include "kestrel/graphics/messages.h"
#include "kestrel/graphics/presets.h"
#include "kestrel/graphics/tab_controls.h"
#include "kestrel/graphics/tab_layout.h"
#include "kestrel/graphics/value_mappings.h"

namespace kestrel::graphics {

using ui::MessageKind;

// Marks a label whose control shows its start-up state because the stored value was missing
// or unknown. The marker stays for the whole run.
static void markUnmatched(ui::Label& label) { label.setText(label.text() + "*"); }

struct GraphicsTab::Impl {
  platform::Registry& registry;
  ui::Dialogs& dialogs;
  // Where the chosen account's own launch options are looked for; absent, only the registry.
  std::optional<platform::Platform> platform;
  // Set together with platform by the second constructor, and dereferenced only where platform has
  // a value.
  const steam::Session* session = nullptr;
  TabControls controls;
  // Why the chosen account's launch options cannot be saved: its own could not be read, so
  // whatever the field held belongs to another account. Empty when they can.
  std::string launchOptionsRefused;
  // The field shows what an account's own file holds, not the registry's value.
  bool fieldShowsAccountsOwn = false;

  // BindTabControls checks the mappings and the preset table against the built combos and throws
  // std::logic_error on a mismatch, so a broken table fails here, not at a click.
  Impl(platform::Registry& r, ui::Dialogs& d, ui::TabSheet& sheet)
      : registry(r),
        dialogs(d),
        controls(BindTabControls(
            BuildTabControls(sheet, gridCells(), extraControls(), listMappings()),
            resolutionMappings(), listMappings(), presetTable())) {}

  void loadList(const BoundList& list);
};

// A candidate without whenSecond is taken at once, in candidate order. Otherwise the second
// setting is read and the first candidate whose whenSecond equals it is selected. For example,
// candidates with whenSecond 0 and 1 and a stored second value of 1 select the second one.
void GraphicsTab::Impl::loadList(const BoundList& list) {
  const ListMapping& mapping = *list.mapping;
  std::vector<const MappingRow*> candidates =
      rowsForFirst(mapping, ReadGameSetting(registry, mapping.first));
  // The combo keeps the start item it was built with; only the label shows the marker.
  if (candidates.empty()) {
    markUnmatched(*list.label);
    return;
  }
  auto select = [&](const MappingRow* row) {
    // The row's position in mapping.rows is its combo index, because BuildTabControls fills the
    // items from the same rows and BindTabControls checks that the counts agree.
    list.combo->setSelectedIndex(static_cast<int>(row - mapping.rows.data()));
  };
  for (const MappingRow* row : candidates) {
    if (!row->whenSecond) return select(row);
  }
  // Read only when every candidate depends on it.
  const std::int32_t second = ReadGameSetting(registry, mapping.second);
  for (const MappingRow* row : candidates) {
    if (*row->whenSecond == second) return select(row);
  }
  // A known first value with an unknown second one: the control keeps its item, unmarked.
}

GraphicsTab::GraphicsTab(ui::TabSheet& sheet, platform::Registry& registry,
                         ui::Dialogs& dialogs)
    : impl_(std::make_unique<Impl>(registry, dialogs, sheet)) {
  const TabControls& c = impl_->controls;
  // Each button is paired with the member handler it runs.
  const std::pair<ui::Button*, void (GraphicsTab::*)()> handlers[] = {
      {c.saveApply, &GraphicsTab::SaveApplyClick},
      {c.maximumGraphics, &GraphicsTab::Maximum_GraphicsClick},
      {c.maximumPerformance, &GraphicsTab::Maximum_PerformanceClick},
      {c.resHorBtn, &GraphicsTab::Res_HorBtnClick},
      {c.resVertBtn, &GraphicsTab::Res_VertBtnClick},
      {c.launchOptionsBtn, &GraphicsTab::LaunchOptionsBtnClick},
  };
  for (auto [button, handler] : handlers) {
    // The structured binding is copied into an init-capture, and the lambda keeps `this`, so the
    // tab must stay where it was built for as long as the buttons can be clicked.
    button->onClick = [this, handler = handler] { (this->*handler)(); };
  }
}

GraphicsTab::GraphicsTab(ui::TabSheet& sheet, platform::Platform platform,
                         const steam::Session& session, ui::Dialogs& dialogs)
    : GraphicsTab(sheet, platform.registry, dialogs) {
  // Only this constructor sets platform, so a tab from the other one never touches
  // localconfig.vdf: LoadAccountLaunchOptions returns at once, and Save writes only the registry.
  impl_->platform.emplace(platform);
  impl_->session = &session;
}

GraphicsTab::~GraphicsTab() = default;

void GraphicsTab::LoadVideoSettings() {
  for (const BoundResolution& res : impl_->controls.resolutions) {
    const std::int32_t value = ReadGameSetting(impl_->registry, res.mapping->setting);
    if (value == kMissingSetting) {
      markUnmatched(*res.label);
    } else {
      // A missing value leaves the field's start text and marks the label instead.
      res.field->setText(std::to_string(value));
    }
  }
  for (const BoundList& list : impl_->controls.lists) impl_->loadList(list);
}

void GraphicsTab::LoadLaunchOptions() {
  impl_->controls.launchOptions->setText(ReadLaunchOptions(impl_->registry));
}

// On a failed read, the field is emptied and disabled and the reason is kept before rethrowing. A
// later Save then skips the launch options rather than storing a previous account's text under
// this one. A success clears the refusal and enables the field again.
void GraphicsTab::LoadAccountLaunchOptions() {
  Impl& t = *impl_;
  if (!t.platform) return;
  ui::Edit& field = *t.controls.launchOptions;
  std::optional<std::string> options;
  try {
    options = ReadAccountLaunchOptions(*t.platform, *t.session);
  } catch (const std::exception& e) {
    field.setText({});
    field.setEnabled(false);
    t.launchOptionsRefused = e.what();
    t.fieldShowsAccountsOwn = false;
    throw;
  }
  t.launchOptionsRefused.clear();
  field.setEnabled(true);
  if (options) {
    field.setText(*options);
    t.fieldShowsAccountsOwn = true;
  } else if (t.fieldShowsAccountsOwn) {
    // Another account's options would be saved as this one's.
    field.setText(ReadLaunchOptions(t.registry));
    t.fieldShowsAccountsOwn = false;
  }
}

// A field that is not an integer makes TextToInteger throw out of the handler, after the settings
// before it have been written.
void GraphicsTab::SaveApplyClick() {
  Impl& t = *impl_;
  if (!ui::ask(t.dialogs, MessageKind::Confirmation, messages::kSaveQuestion)) return;

  for (const BoundResolution& res : t.controls.resolutions) {
    const std::int32_t value = TextToInteger(res.field->text());
    // An out-of-range value shows that mapping's refusal and skips only that setting; the
    // remaining ones are still written.
    if (value < res.mapping->min || value > res.mapping->max) {
      ui::tell(t.dialogs, MessageKind::Error, std::string(res.mapping->refused));
    } else {
      WriteGameSetting(t.registry, res.mapping->setting, value);
    }
  }
  for (const BoundList& list : t.controls.lists) {
    const int index = list.combo->selectedIndex();
    // No selection (-1), or an index past the rows, writes nothing for that list.
    if (index < 0 || index >= static_cast<int>(list.mapping->rows.size())) continue;
    // One item may stand for several settings, and every one of them is written.
    for (const SavedValue& saved : list.mapping->rows[static_cast<size_t>(index)].savedAs) {
      WriteGameSetting(t.registry, saved.setting, saved.value);
    }
  }
  // By this point the video settings are already written; only the launch options are held back.
  if (!t.launchOptionsRefused.empty()) {
    ui::tell(t.dialogs, MessageKind::Warning, messages::LaunchOptionsNotSaved(t.launchOptionsRefused));
    return;
  }
  const std::string launchOptions = t.controls.launchOptions->text();
  // The registry is written first. A false return from SaveAccountLaunchOptions has already shown
  // its own message, so kSaved is skipped.
  WriteLaunchOptions(t.registry, launchOptions);
  // Then where today's Steam reads them; what that leaves undone it has said itself.
  if (t.platform &&
      !SaveAccountLaunchOptions(*t.platform, *t.session, t.dialogs, launchOptions))
    return;

  ui::tell(t.dialogs, MessageKind::Information, messages::kSaved);
}

void GraphicsTab::Maximum_GraphicsClick() {
  Impl& t = *impl_;
  if (!ui::ask(t.dialogs, MessageKind::Warning, messages::kMaxGraphicsQuestion)) return;
  for (const BoundPreset& preset : t.controls.presets) {
    preset.combo->setSelectedIndex(preset.row->maxGraphics);
  }
  ui::tell(t.dialogs, MessageKind::Information, messages::kMaxGraphicsDone);
}

void GraphicsTab::Maximum_PerformanceClick() {
  Impl& t = *impl_;
  if (!ui::ask(t.dialogs, MessageKind::Warning, messages::kMaxPerformanceQuestion)) return;
  for (const BoundPreset& preset : t.controls.presets) {
    // A row without maxPerformance asks the DirectX 8 question: Yes selects kDirectX8Item, and any
    // other answer selects kDirectX9FullItem. Unlike the graphics preset, this one shows no
    // closing message.
    int item;
    if (preset.row->maxPerformance) {
      item = *preset.row->maxPerformance;
    } else {
      item = ui::ask(t.dialogs, MessageKind::Warning, messages::kDirectX8Question)
                 ? kDirectX8Item
                 : kDirectX9FullItem;
    }
    preset.combo->setSelectedIndex(item);
  }
}

// The help text is the field's current hint with the suffix joined directly after it.
void GraphicsTab::Res_HorBtnClick() {
  ui::tell(impl_->dialogs, MessageKind::Information,
           impl_->controls.resHor->hint() + messages::kResolutionHelpSuffix);
}

void GraphicsTab::Res_VertBtnClick() {
  ui::tell(impl_->dialogs, MessageKind::Information,
           impl_->controls.resVert->hint() + messages::kResolutionHelpSuffix);
}

void GraphicsTab::LaunchOptionsBtnClick() {
  ui::tell(impl_->dialogs, MessageKind::Information,
           impl_->controls.launchOptions->hint() + messages::kLaunchOptionsHelpSuffix);
}

}  // namespace kestrel::graphics
