// A picture decoded from JPEG bytes by the system's picture loader and drawn at its own size
// from the top left corner.
#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <cstring>

#include "kestrel/platform/win32/system_library.h"
#include "kestrel/ui/controls.h"
#include "kestrel/ui/win32/gdi_cache.h"
#include "kestrel/ui/win32/peers.h"

namespace kestrel::ui::win32 {
namespace {
constexpr wchar_t kPictureClass[] = L"KestrelPicture";

// The system's picture loader and the COM it needs, set up for this thread when the first
// picture is decoded (see system_library.h for why they are not linked).
struct PictureLoader {
  decltype(CreateStreamOnHGlobal)* createStream = nullptr;
  decltype(OleLoadPicture)* loadPicture = nullptr;

  PictureLoader() {
    auto* initialize = kestrel::win32::systemFunction<decltype(OleInitialize)>(L"ole32.dll",
                                                                               "OleInitialize");
    if (!initialize || FAILED(initialize(nullptr))) return;
    createStream = kestrel::win32::systemFunction<decltype(CreateStreamOnHGlobal)>(
        L"ole32.dll", "CreateStreamOnHGlobal");
    loadPicture = kestrel::win32::systemFunction<decltype(OleLoadPicture)>(L"oleaut32.dll",
                                                                           "OleLoadPicture");
  }
  static const PictureLoader& get() {
    static const PictureLoader loader;
    return loader;
  }
};

// Null when the bytes are no picture the system can read.
IPicture* decodePicture(const std::vector<unsigned char>& bytes) {
  const PictureLoader& loader = PictureLoader::get();
  if (bytes.empty() || !loader.createStream || !loader.loadPicture) return nullptr;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (!memory) return nullptr;
  void* data = GlobalLock(memory);
  std::memcpy(data, bytes.data(), bytes.size());
  GlobalUnlock(memory);
  IStream* stream = nullptr;
  if (FAILED(loader.createStream(memory, TRUE, &stream))) {
    GlobalFree(memory);
    return nullptr;
  }
  IPicture* picture = nullptr;
  HRESULT hr = loader.loadPicture(stream, static_cast<LONG>(bytes.size()), FALSE, IID_IPicture,
                                  reinterpret_cast<void**>(&picture));
  stream->Release();
  return SUCCEEDED(hr) ? picture : nullptr;
}

class PictureControl : public NativeControl {
 public:
  PictureControl(Picture& model, NativeControl& parent) : NativeControl(model, parent.formWindow()) {
    registerClass(kPictureClass, nullptr);
    attach(createChild(kPictureClass, 0, 0, parent.childContainer(), false));
  }
  ~PictureControl() override { release(); }

  void applyAll() override {
    NativeControl::applyAll();
    apply(Property::Items);
  }

 protected:
  void apply(Property property) override {
    if (property != Property::Items) return NativeControl::apply(property);
    release();
    picture_ = decodePicture(static_cast<Picture&>(model()).image());
    InvalidateRect(hwnd(), nullptr, TRUE);
  }

  bool handleMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
    switch (message) {
      case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd(), &ps);
        draw(dc);
        EndPaint(hwnd(), &ps);
        result = 0;
        return true;
      }
      case WM_PRINTCLIENT:
        draw(reinterpret_cast<HDC>(wParam));
        result = 0;
        return true;
      case WM_ERASEBKGND:
        result = 1;  // drawn whole in WM_PAINT
        return true;
      default:
        return false;
    }
  }

 private:
  void draw(HDC dc) {
    RECT rc;
    GetClientRect(hwnd(), &rc);
    FillRect(dc, &rc, brushFor(containerBackground()));
    if (!picture_) return;
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    picture_->get_Width(&width);
    picture_->get_Height(&height);
    // The picture's pixels are its designed size (at 96 DPI): drawn at the display's scale.
    BITMAP bitmap{};
    OLE_HANDLE handle = 0;
    SHORT type = PICTYPE_UNINITIALIZED;
    if (picture_->get_Type(&type) != S_OK || type != PICTYPE_BITMAP ||
        picture_->get_Handle(&handle) != S_OK ||
        !GetObjectW(reinterpret_cast<HGDIOBJ>(static_cast<UINT_PTR>(handle)), sizeof bitmap, &bitmap)) {
      // HIMETRIC is hundredths of a millimetre; 2540 of them make an inch.
      bitmap.bmWidth = MulDiv(width, 96, 2540);
      bitmap.bmHeight = MulDiv(height, 96, 2540);
    }
    int cx = MulDiv(bitmap.bmWidth, dpi(), 96);
    int cy = MulDiv(bitmap.bmHeight, dpi(), 96);
    picture_->Render(dc, 0, 0, cx, cy, 0, height, width, -height, nullptr);
  }

  void release() {
    if (picture_) picture_->Release();
    picture_ = nullptr;
  }

  IPicture* picture_ = nullptr;
};

}  // namespace

std::unique_ptr<NativeControl> createPicture(Control& model, NativeControl& parent) {
  return std::make_unique<PictureControl>(static_cast<Picture&>(model), parent);
}

}  // namespace kestrel::ui::win32
