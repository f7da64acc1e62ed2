#pragma once
// A block of memory inside the process that owns a window: for the common-control messages
// whose buffers the system does not carry across processes (status bar, tab items).
#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace kestrel::e2e {

class RemoteMemory {
 public:
  RemoteMemory(HWND owner, size_t bytes);
  ~RemoteMemory();
  RemoteMemory(const RemoteMemory&) = delete;
  RemoteMemory& operator=(const RemoteMemory&) = delete;

  explicit operator bool() const { return address_ != nullptr; }
  std::uintptr_t address() const { return reinterpret_cast<std::uintptr_t>(address_); }
  bool write(size_t offset, const void* data, size_t bytes);
  bool read(size_t offset, void* data, size_t bytes) const;

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
};

}  // namespace kestrel::e2e
