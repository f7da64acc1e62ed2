#pragma once
// A clock that shows what the test set. Readings may be queued, for code that reads the date
// and the time separately and may see midnight pass in between.
#include <deque>
#include <vector>

#include "kestrel/platform/clock.h"

namespace kestrel::platform {

class MemoryClock : public Clock {
 public:
  LocalDateTime now() override {
    if (!queued_.empty()) {
      current_ = queued_.front();
      queued_.pop_front();
    }
    return current_;
  }
  void set(const LocalDateTime& time) {
    queued_.clear();
    current_ = time;
  }
  // Successive readings give these in turn; the last one then stays.
  void queue(const std::vector<LocalDateTime>& readings) {
    queued_.insert(queued_.end(), readings.begin(), readings.end());
  }

 private:
  LocalDateTime current_{2010, 2, 23, 23, 16, 45, 0};
  std::deque<LocalDateTime> queued_;
};

}  // namespace kestrel::platform
