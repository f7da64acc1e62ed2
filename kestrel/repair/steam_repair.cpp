#include "kestrel/repair/steam_repair.h"

#include <iterator>
#include <string_view>
#include <utility>

#include "kestrel/platform/errors.h"
#include "kestrel/repair/messages.h"
#include "kestrel/steam/install_path.h"
#include "kestrel/steam/process_guard.h"

namespace kestrel::repair {
namespace {

using platform::RegistryRoot;

constexpr ui::Rect kGroupBounds{3, 3, 310, 134};

enum class Kind { CheckBox, Label, List, Button };
struct ControlRow {
  std::string_view name;
  Kind kind;
  std::string_view caption;
  std::string_view hint;
  ui::Rect bounds;  // within the group box; a label's size follows its caption
};
// In the order of creation, which is the tab order.
constexpr ControlRow kControls[] = {
    {"CleanBlobs", Kind::CheckBox, "Очистить .blob-файлы из каталога Steam",
     "Очищает файлы с расширением blob, лежащие в каталоге стима", {16, 24, 231, 17}},
    {"CleanRegistry", Kind::CheckBox, "Очистить записи Steam, хранящиеся в реестре",
     "Очищает записи системного реестра, относящиеся к Steam", {16, 47, 271, 17}},
    {"SSelectLang", Kind::Label, "Выберите язык Steam:", "", {16, 70, 0, 0}},
    {"SteamLanguage", Kind::List, "",
     "Выберите язык из списка, который будет установлен для Steam после выполнения очистки",
     {137, 67, 150, 21}},
    {"StmExecuteNow", Kind::Button, "Выполнить!", "Запустить устранение выбранных проблем",
     {114, 96, 75, 25}},
};

struct Language {
  std::string_view item;
  std::string_view value;
};
// By item of SteamLanguage; anything else gives English with a warning.
constexpr Language kLanguages[] = {
    {"Английский (English)", "english"},
    {"Русский  (Russian)", "russian"},
};
constexpr int kStartLanguage = 1;
constexpr std::string_view kFallbackLanguage = "english";

constexpr std::string_view kSteamExe = "Steam.exe";
// Deleted in this order, each directly in the registry Steam folder.
constexpr std::string_view kBlobFiles[] = {"AppUpdateStats.blob", "ClientRegistry.blob"};

struct Branch {
  RegistryRoot root;
  const char* left;  // the report's line when the branch stays
};
// Registry steps 1 and 2: the machine's branch first.
constexpr std::string_view kValveBranch = "Software\\Valve";
constexpr Branch kBranches[] = {
    {RegistryRoot::LocalMachine, messages::kMachineBranchLeft},
    {RegistryRoot::CurrentUser, messages::kUserBranchLeft},
};
constexpr std::string_view kSteamKey = "Software\\Valve\\Steam";
constexpr std::string_view kLanguageValue = "language";

std::string joinReport(const std::vector<std::string>& left) {
  std::string text = messages::kRepairIncomplete;
  text += "\n";
  for (const std::string& line : left) text += "\n" + line;
  text += "\n\n";
  text += messages::kRepairEnding;
  return text;
}

}  // namespace

SteamRepair::SteamRepair(ui::Control& page, platform::Platform platform, ui::Dialogs& dialogs,
                         std::function<void()> endProgram)
    : platform_(platform), dialogs_(dialogs), endProgram_(std::move(endProgram)) {
  auto& group = page.add<ui::GroupBox>("SteamPrSlv");
  group.setText("Устранение проблем Steam");
  group.setBounds(kGroupBounds);

  for (const ControlRow& row : kControls) {
    std::string name(row.name);
    ui::Control* control = nullptr;
    switch (row.kind) {
      case Kind::CheckBox:
        control = &group.add<ui::CheckBox>(name);
        break;
      case Kind::Label:
        control = &group.add<ui::Label>(name);
        break;
      case Kind::List: {
        steamLanguage_ = &group.add<ui::ComboBox>(name);
        std::vector<std::string> items;
        for (const Language& language : kLanguages) items.emplace_back(language.item);
        steamLanguage_->setItems(std::move(items));
        steamLanguage_->setSelectedIndex(kStartLanguage);
        steamLanguage_->setEnabled(false);  // until the registry option is ticked
        control = steamLanguage_;
        break;
      }
      case Kind::Button: {
        auto& button = group.add<ui::Button>(name);
        button.onClick = [this] { StmExecuteNowClick(); };
        control = &button;
        break;
      }
    }
    control->setText(std::string(row.caption));
    control->setHint(std::string(row.hint));
    control->setBounds(row.bounds);
  }
  cleanBlobs_ = dynamic_cast<ui::CheckBox*>(group.find("CleanBlobs"));
  cleanRegistry_ = dynamic_cast<ui::CheckBox*>(group.find("CleanRegistry"));
  cleanRegistry_->onClick = [this] { CleanRegistryClick(); };
}

void SteamRepair::CleanRegistryClick() { steamLanguage_->setEnabled(cleanRegistry_->checked()); }

void SteamRepair::StmExecuteNowClick() {
  if (!ui::ask(dialogs_, ui::MessageKind::Confirmation, messages::kRepairQuestion)) return;
  const bool blobs = cleanBlobs_->checked(), registry = cleanRegistry_->checked();
  if (!blobs && !registry) {
    ui::tell(dialogs_, ui::MessageKind::Information, messages::kNothingChosen);
    return;
  }
  // Steam goes before anything it uses is touched.
  if (steam::FindAndTerminateProcess(platform_.processes, dialogs_, std::string(kSteamExe))) {
    ui::tell(dialogs_, ui::MessageKind::Warning, messages::kSteamStopped);
  }

  std::vector<std::string> left;
  // The blob files first: the registry still names Steam's folder here.
  if (blobs) left = DeleteBlobFiles();
  if (registry) {
    std::vector<std::string> more = CleanRegistry();
    left.insert(left.end(), more.begin(), more.end());
  }

  if (left.empty()) {
    ui::tell(dialogs_, ui::MessageKind::Information, messages::kRepairDone);
  } else {
    ui::tell(dialogs_, ui::MessageKind::Warning, joinReport(left));
  }
  endProgram_();
}

std::vector<std::string> SteamRepair::DeleteBlobFiles() {
  std::vector<std::string> left;
  for (std::string_view name : kBlobFiles) {
    const std::string path = steam::ReadSteamInstallPath(platform_.registry) + std::string(name);
    // A file that is not there is as good as deleted.
    if (!platform_.files.deleteFile(path) && platform_.files.fileExists(path)) {
      left.push_back(messages::blobLeft(path));
    }
  }
  return left;
}

std::vector<std::string> SteamRepair::CleanRegistry() {
  platform::Registry& registry = platform_.registry;
  std::vector<std::string> left;
  for (const Branch& branch : kBranches) {
    if (!registry.keyExists(branch.root, kValveBranch)) continue;
    registry.deleteKeyTree(branch.root, kValveBranch);
    if (registry.keyExists(branch.root, kValveBranch)) left.emplace_back(branch.left);
  }
  const std::string language = ChosenLanguage();
  auto key = registry.openOrCreate(RegistryRoot::CurrentUser, kSteamKey);
  if (!key) throw platform::RegistryError::setFailed(kLanguageValue);
  key->writeString(kLanguageValue, language);
  return left;
}

std::string SteamRepair::ChosenLanguage() {
  const int index = steamLanguage_->selectedIndex();
  if (index >= 0 && index < static_cast<int>(std::size(kLanguages))) {
    return std::string(kLanguages[index].value);
  }
  ui::tell(dialogs_, ui::MessageKind::Warning, messages::kWrongLanguage);
  return std::string(kFallbackLanguage);
}

}  // namespace kestrel::repair
