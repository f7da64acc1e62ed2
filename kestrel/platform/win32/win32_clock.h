#pragma once
#include "kestrel/platform/clock.h"

namespace kestrel::platform {

// The local date and time of the system.
class Win32Clock : public Clock {
 public:
  LocalDateTime now() override;
};

}  // namespace kestrel::platform
