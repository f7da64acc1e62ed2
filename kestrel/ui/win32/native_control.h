#pragma once
// The native side of one control: owns nothing of the model, mirrors each change of it on
// screen and turns the window's notifications into the model's user acts. Parents reflect
// WM_COMMAND, WM_NOTIFY and WM_CTLCOLOR* back to the control they concern, so each kind
// handles its own notifications and nothing else switches on them.
#include <windows.h>

#include "kestrel/ui/control.h"

namespace kestrel::ui::win32 {

class FormWindow;

class NativeControl : public ControlPeer {
 public:
  NativeControl(Control& model, FormWindow* form);
  ~NativeControl() override;
  NativeControl(const NativeControl&) = delete;
  NativeControl& operator=(const NativeControl&) = delete;

  Control& model() const { return model_; }
  HWND hwnd() const { return hwnd_; }
  FormWindow* formWindow() const { return form_; }
  // The DPI this control's form is laid out for.
  int dpi() const;
  // The window that the control's children are created in.
  virtual HWND childContainer() const { return hwnd_; }

  void changed(Property property) final;
  // Mirrors every property once, after the window exists.
  virtual void applyAll();
  // The form has moved to a monitor of another scale: font and place again, at the new one.
  virtual void rescaled();

  // Notifications reflected from the parent window.
  virtual void onCommand(int /*code*/) {}
  virtual bool onNotify(const NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
  // The brush (and text colour) for WM_CTLCOLOR*; null leaves the system's default.
  virtual HBRUSH onCtlColor(UINT message, HDC dc);

  // This control's client area grew by (dw, dh): the anchored children follow, those whose
  // windows are not built yet in the model alone.
  void containerResized(int dw, int dh);
  // A control whose children's windows are built later than its own (a page, when it is
  // first shown): the form does not build them with it.
  virtual bool buildsChildrenLater() const { return false; }
  // The form has been built and is about to take its size and place on the screen; a control
  // that needs it larger changes the form's size now (its window follows once, right after).
  virtual void formPlaced() {}
  // The colour behind this control's children.
  Rgb containerBackground() const;

  // Stops mirroring: the model forgets this peer.
  void detach();

  static NativeControl* fromHwnd(HWND hwnd);
  // A window a control builds of its own (the list of a drop-down) answers for that control
  // where colours are asked for.
  void adoptPart(HWND part);
  // The procedure of every window class of our own and of every subclassed control.
  static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  // Registers a window class of our own (once per name).
  static void registerClass(const wchar_t* name, HBRUSH background, UINT style = 0);

 protected:
  // Creates a child window at nativeBounds() inside `parent`, with the model's text; a
  // focusable one is a tab stop when the model says so.
  HWND createChild(const wchar_t* windowClass, DWORD style, DWORD exStyle, HWND parent,
                   bool focusable);
  // Where the window stands, in the display's pixels; a kind whose window covers more than the
  // model's place (the list of a drop-down) widens it.
  virtual Rect nativeBounds() const;
  // Takes over a freshly created window: peer lookup, name, font, subclassing.
  void attach(HWND hwnd);

  // Per-kind mirroring; the base handles what every window shares.
  virtual void apply(Property property);
  // Messages of the control's own window; true when handled.
  virtual bool handleMessage(UINT /*message*/, WPARAM, LPARAM, LRESULT& /*result*/) {
    return false;
  }
  LRESULT callOriginal(UINT message, WPARAM wParam, LPARAM lParam);

  // Set while the peer writes to its own window, so the echo is not taken for user input.
  bool echoing_ = false;

 private:
  bool reflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  void windowDestroyed();

  Control& model_;
  FormWindow* form_;
  HWND hwnd_ = nullptr;
  WNDPROC original_ = nullptr;  // null for classes of our own
  HWND part_ = nullptr;
  int lastWidth_ = 0, lastHeight_ = 0;
};

// An exception that reached the window procedure without a dispatcher to catch it: shows it
// in the standard error box. Call it only inside a catch block.
void reportUncaught();

}  // namespace kestrel::ui::win32
