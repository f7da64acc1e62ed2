/*
 * Declares the seam through which code reads the local date and time as separate calendar and
 * clock fields.
 */
#pragma once

namespace kestrel::platform {

struct LocalDateTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  bool operator==(const LocalDateTime&) const = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime now() = 0;
};

}  // namespace kestrel::platform
