// How Windows shows kestrel.exe: the version resource Explorer reads and the icon in the sizes
// Windows asks for.
#include <algorithm>

#include "kestrel/e2e/tests/kestrel_fixture.h"
#include "kestrel/e2e/win32/driver/version_resource.h"

namespace kestrel::e2e {
namespace {

TEST(ProgramFile, CarriesItsVersionResource) {
  const std::wstring exe = kestrelExecutable();
  struct Text {
    const wchar_t* name;
    const char* expected;
  };
  // Each of these five strings must match exactly; the key name goes into the failure message, so
  // a mismatch shows which entry differed.
  for (const Text& text : {Text{L"ProductName", "Kestrel"}, Text{L"FileVersion", "1.1"},
                           Text{L"ProductVersion", "1.1"}, Text{L"CompanyName", "Tarnwell Team"},
                           Text{L"OriginalFilename", "kestrel.exe"}})
    EXPECT_EQ(utf8(fileVersionText(exe, text.name)), text.expected) << utf8(text.name);
  EXPECT_NE(fileVersionText(exe, L"FileDescription").find(L"Kestrel"), std::wstring::npos);
  EXPECT_NE(fileVersionText(exe, L"LegalCopyright").find(L"Tarnwell Team"), std::wstring::npos);
}

TEST(ProgramFile, CarriesItsIconFrom16To256Pixels) {
  std::vector<int> sizes = iconSizes(kestrelExecutable());
  // Every listed size must be among those the executable's icon carries; further sizes do not fail
  // the test.
  for (int size : {16, 20, 24, 32, 40, 48, 64, 256})
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), size), sizes.end()) << size << " px";
}

}  // namespace
}  // namespace kestrel::e2e
