#include "kestrel/repair/steam_repair.h"

#include <iterator>
#include <string_view>
#include <utility>

#include "kestrel/platform/errors.h"
#include "kestrel/repair/messages.h"
#include "kestrel/steam/ascii.h"
#include "kestrel/steam/install_path.h"
#include "kestrel/steam/messages.h"
#include "kestrel/steam/process_guard.h"
#include "kestrel/ui/control_table.h"

namespace kestrel::repair {
namespace {

using platform::RegistryRoot;

// In the order of creation, which is the tab order; places within the group box.
const std::vector<ui::ControlRow>& repairControls() {
  using enum ui::ControlType;
  // name, type, parent, left/top/width/height, caption, hint
  static const std::vector<ui::ControlRow> rows = {
      {"SteamPrSlv", GroupBox, "", {3, 3, 310, 134}, "Устранение проблем Steam", ""},
      {"CleanBlobs", CheckBox, "SteamPrSlv", {16, 24, 231, 17},
       "Очистить .blob-файлы из каталога Steam",
       "Очищает файлы с расширением blob, лежащие в каталоге стима"},
      {"CleanRegistry", CheckBox, "SteamPrSlv", {16, 47, 271, 17},
       "Очистить записи Steam, хранящиеся в реестре",
       "Очищает записи системного реестра, относящиеся к Steam"},
      {"SSelectLang", Label, "SteamPrSlv", {16, 70, 0, 0}, "Выберите язык Steam:", ""},
      {"SteamLanguage", ComboBox, "SteamPrSlv", {137, 67, 150, 21}, "",
       "Выберите язык из списка, который будет установлен для Steam после выполнения очистки",
       false},  // until the registry option is ticked
      {"StmExecuteNow", Button, "SteamPrSlv", {114, 96, 75, 25}, "Выполнить!",
       "Запустить устранение выбранных проблем"},
  };
  return rows;
}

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

// Registry steps 1 and 2: the machine's branch first, then the current user's.
constexpr std::string_view kValveBranch = "Software\\Valve";
constexpr std::string_view kSteamKey = "Software\\Valve\\Steam";
constexpr std::string_view kLanguageValue = "language";

}  // namespace

SteamRepair::SteamRepair(ui::Control& page, platform::Platform platform, ui::Dialogs& dialogs,
                         std::function<void()> endProgram)
    : platform_(platform), dialogs_(dialogs), endProgram_(std::move(endProgram)) {
  const ui::ControlSet controls = ui::BuildControls(page, repairControls());
  cleanBlobs_ = &controls.get<ui::CheckBox>("CleanBlobs");
  cleanRegistry_ = &controls.get<ui::CheckBox>("CleanRegistry");
  cleanRegistry_->onClick = [this] { CleanRegistryClick(); };
  steamLanguage_ = &controls.get<ui::ComboBox>("SteamLanguage");
  std::vector<std::string> items;
  for (const Language& language : kLanguages) items.emplace_back(language.item);
  steamLanguage_->setItems(std::move(items));
  steamLanguage_->setSelectedIndex(kStartLanguage);
  controls.get<ui::Button>("StmExecuteNow").onClick = [this] { StmExecuteNowClick(); };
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

  Leftovers left;
  // The blob files first: the registry still names Steam's folder here.
  if (blobs) DeleteBlobFiles(left);
  if (registry) CleanRegistry(left);

  if (left.lines.empty()) {
    ui::tell(dialogs_, ui::MessageKind::Information, messages::kRepairDone);
  } else {
    ui::tell(dialogs_, ui::MessageKind::Warning,
             messages::RepairReport(left.lines, left.closeSteam, left.readOnly, left.asAdmin));
  }
  endProgram_();
}

void SteamRepair::DeleteBlobFiles(Leftovers& left) {
  for (std::string_view name : kBlobFiles) {
    // Read afresh for each file. Without a usable folder the name would be a relative one, in
    // the working folder or at a drive's root: nothing is deleted, and the report says why.
    const auto folder = steam::UsableSteamFolder(platform_.registry);
    if (!folder) {
      left.lines.emplace_back(steam::messages::kSteamNotFound);
      break;
    }
    const std::string path = *folder + std::string(name);
    // A file that is not there is as good as deleted.
    if (platform_.files.deleteFile(path)) continue;
    const platform::FileFailure why = platform_.files.copyOrDeleteFailureKind();
    const std::string reason = platform_.files.copyOrDeleteFailure();
    if (!platform_.files.fileExists(path)) continue;
    left.lines.push_back(messages::BlobLeft(path, why, reason));
    left.closeSteam = true;
    left.readOnly = left.readOnly || why == platform::FileFailure::ReadOnly;
    left.asAdmin = left.asAdmin || why == platform::FileFailure::AccessDenied;
  }
}

void SteamRepair::CleanRegistry(Leftovers& left) {
  platform::Registry& registry = platform_.registry;
  if (registry.keyExists(RegistryRoot::LocalMachine, kValveBranch)) {
    registry.deleteKeyTree(RegistryRoot::LocalMachine, kValveBranch);
    // Only an administrator may change the machine's branch.
    if (registry.keyExists(RegistryRoot::LocalMachine, kValveBranch)) {
      left.lines.emplace_back(messages::kMachineBranchLeft);
      left.closeSteam = left.asAdmin = true;
    }
  }
  if (!ClearUserBranch()) {
    left.lines.emplace_back(messages::kUserBranchLeft);
    left.closeSteam = true;
  }
  const std::string language = ChosenLanguage();
  auto key = registry.openOrCreate(RegistryRoot::CurrentUser, kSteamKey);
  if (!key) throw platform::RegistryError::setFailed(kLanguageValue);
  key->writeString(kLanguageValue, language);
}

// The current user's branch ends as if deleted whole and Steam's key made anew with only its
// language, but Steam's key and its "language" are never taken away: a write of the language
// that then fails leaves the old one, never none. True when nothing else is left.
bool SteamRepair::ClearUserBranch() {
  platform::Registry& registry = platform_.registry;
  constexpr RegistryRoot user = RegistryRoot::CurrentUser;
  if (!registry.keyExists(user, kValveBranch)) return true;
  // Empties a key but for the sub-key and the value it keeps (none when empty); true when
  // all the rest went.
  auto empty = [&](std::string_view path, std::string_view keepKey, std::string_view keepValue) {
    auto key = registry.openOrCreate(user, path);
    if (!key) return false;
    bool gone = true;
    for (const std::string& name : key->subKeyNames()) {
      if (steam::AsciiUpper(name) == steam::AsciiUpper(keepKey)) continue;
      if (!registry.deleteKeyTree(user, std::string(path) + "\\" + name)) gone = false;
    }
    for (const std::string& name : key->valueNames()) {
      if (!keepValue.empty() && steam::AsciiUpper(name) == steam::AsciiUpper(keepValue)) continue;
      if (!key->deleteValue(name)) gone = false;
    }
    return gone;
  };
  const bool branchCleared = empty(kValveBranch, "Steam", "");
  const bool steamCleared =
      !registry.keyExists(user, kSteamKey) || empty(kSteamKey, "", kLanguageValue);
  return branchCleared && steamCleared;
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
