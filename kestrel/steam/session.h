#pragma once
// What the tabs share: the Steam folder fixed at start-up and the account chosen in the
// selector. Both are read at the moment an operation runs; nothing is cached.
#include <string>

namespace kestrel::steam {

class Session {
 public:
  virtual ~Session() = default;
  // Empty before start-up has determined it.
  virtual std::string steamFolder() const = 0;
  // The text of the selected account, empty while none is chosen.
  virtual std::string account() const = 0;
};

}  // namespace kestrel::steam
