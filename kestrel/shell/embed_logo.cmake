# Turns logo.jpg into a C++ source with its bytes: cmake -DINPUT=... -DOUTPUT=... -P embed_logo.cmake
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUTPUT}
  "// Generated from logo.jpg by embed_logo.cmake.\n"
  "#include \"kestrel/shell/logo.h\"\n\n"
  "namespace kestrel::shell {\n"
  "namespace {\nconst unsigned char kLogo[] = {${bytes}};\n}  // namespace\n\n"
  "std::vector<unsigned char> LogoJpeg() { return {kLogo, kLogo + sizeof kLogo}; }\n\n"
  "}  // namespace kestrel::shell\n")
