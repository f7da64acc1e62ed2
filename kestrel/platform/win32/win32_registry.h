#pragma once
// The registry over the wide Windows API. HKEY_LOCAL_MACHINE is always opened in the 32-bit
// view (KEY_WOW64_32KEY), as the program was a 32-bit one.
#include "kestrel/platform/registry.h"

namespace kestrel::platform {

class Win32Registry : public Registry {
 public:
  bool keyExists(RegistryRoot root, std::string_view path) override;
  std::unique_ptr<RegistryKey> openReadOnly(RegistryRoot root, std::string_view path) override;
  std::unique_ptr<RegistryKey> openOrCreate(RegistryRoot root, std::string_view path) override;
  bool deleteKeyTree(RegistryRoot root, std::string_view path) override;
};

}  // namespace kestrel::platform
