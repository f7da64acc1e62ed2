#pragma once
// Counts the operations of the in-memory platform that can fail on a real system (a listing,
// a copy, a read or write of a file or a registry value, a key opened, a program started...)
// and makes the k-th of them fail, so a test can try a handler with a failure at every step.
// Questions that only look (does this file exist?) are not counted.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel::platform {

class FaultSchedule {
 public:
  // 1-based; 0 fails nothing. Starts the count afresh; nothing is counted before the first
  // call, so tests that never sweep pay nothing for it.
  void failAt(std::size_t k) {
    armed_ = true;
    failAt_ = k;
    operations_.clear();
  }
  bool armed() const { return armed_; }
  // The failable operations seen since failAt().
  std::size_t count() const { return operations_.size(); }
  // The chosen operation was reached and failed.
  bool failed() const { return failAt_ != 0 && operations_.size() >= failAt_; }
  // What each operation was, in order, e.g. "copyFile C:\a -> C:\b".
  const std::vector<std::string>& operations() const { return operations_; }
  std::string failedOperation() const { return failed() ? operations_[failAt_ - 1] : ""; }

  // Called by the services on every failable operation: true when this one must fail.
  bool next(std::string description) {
    operations_.push_back(std::move(description));
    return operations_.size() == failAt_;
  }

 private:
  bool armed_ = false;
  std::size_t failAt_ = 0;
  std::vector<std::string> operations_;
};

// What a service calls, naming the operation and what it acts on ("copyFile", from, to); a
// service without an armed schedule never fails this way.
inline bool ScheduledFailure(FaultSchedule* schedule, std::string_view operation,
                             std::string_view subject = {}, std::string_view other = {}) {
  if (!schedule || !schedule->armed()) return false;
  std::string description(operation);
  if (!subject.empty()) description.append(" ").append(subject);
  if (!other.empty()) description.append(" -> ").append(other);
  return schedule->next(std::move(description));
}

}  // namespace kestrel::platform
