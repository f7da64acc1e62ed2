// The C++ runtime is linked into this library. Its emergency exception pool
// is allocated when the library loads and nothing frees it, so every unload
// of the plugin would leave about 70 KB behind in the server. The runtime
// offers one routine that frees it; call it when the library goes away.
namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

struct RuntimeRelease
{
    ~RuntimeRelease() { __gnu_cxx::__freeres(); }
};

RuntimeRelease s_runtimeRelease;

}  // namespace
