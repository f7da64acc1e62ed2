/*
 * Keeps a read-write block inside the process that owns a window, for messages whose pointer
 * arguments must point into that process. The caller writes a request at an offset, sends the
 * message with address(), then reads the reply back. The destructor frees the block and closes the
 * process handle.
 */
#include "kestrel/e2e/win32/driver/remote_memory.h"

namespace kestrel::e2e {

RemoteMemory::RemoteMemory(HWND owner, size_t bytes) {
  DWORD processId = 0;
  GetWindowThreadProcessId(owner, &processId);
  process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  // If the process cannot be opened, address_ stays null and the object tests false.
  if (!process_) return;
  address_ = VirtualAllocEx(process_, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

RemoteMemory::~RemoteMemory() {
  if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
  if (process_) CloseHandle(process_);
}

bool RemoteMemory::write(size_t offset, const void* data, size_t bytes) {
  SIZE_T done = 0;
  // Offsets count from the block's start, and a partial copy counts as a failure.
  return WriteProcessMemory(process_, static_cast<char*>(address_) + offset, data, bytes, &done) &&
         done == bytes;
}

bool RemoteMemory::read(size_t offset, void* data, size_t bytes) const {
  SIZE_T done = 0;
  return ReadProcessMemory(process_, static_cast<char*>(address_) + offset, data, bytes, &done) &&
         done == bytes;
}

}  // namespace kestrel::e2e
