#pragma once
#include <string>

namespace kestrel::shell {

// What the program was built on and with, and when: the about box shows it.
std::string BuildInformation();

}  // namespace kestrel::shell
