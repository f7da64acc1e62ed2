#pragma once
// The launch options of the chosen account where today's Steam reads them (its
// localconfig.vdf), beside the registry value the field has always been saved to.
#include <optional>
#include <string>
#include <string_view>

#include "kestrel/platform/platform.h"
#include "kestrel/steam/session.h"
#include "kestrel/ui/dialogs.h"

namespace kestrel::graphics {

// The chosen account's launch options from its localconfig.vdf (empty when the file or the
// value is missing); nothing when the account keeps none there (the layout of before 2013, an
// account not in loginusers.vdf). A damaged file throws its error, naming the file and line;
// an unreadable one the platform's; an account without an individual SteamID64
// steam::AccountIdError.
std::optional<std::string> ReadAccountLaunchOptions(platform::Platform platform,
                                                    const steam::Session& session);

// Writes `text` as the chosen account's launch options into its localconfig.vdf: a copy of the
// file goes into the backup folder first; the new file is written beside and replaces the old
// one only when complete; every other byte stays as it was. While Steam.exe runs (it writes
// the file back when it exits) the file is left alone. True when the file holds the text now
// or the account keeps no such file; false after a warning or an error was shown, with the
// file as it was. A process list that cannot be read counts as a running Steam.
bool SaveAccountLaunchOptions(platform::Platform platform, const steam::Session& session,
                              ui::Dialogs& dialogs, std::string_view text);

}  // namespace kestrel::graphics
