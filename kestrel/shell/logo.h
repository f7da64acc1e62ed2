#pragma once
#include <vector>

namespace kestrel::shell {

// The program's logo, a 105 by 105 pixel JPEG image (logo.jpg, compiled in).
std::vector<unsigned char> LogoJpeg();

}  // namespace kestrel::shell
