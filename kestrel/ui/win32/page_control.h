#pragma once
// A tab control whose pages are windows of their own: children of the tab control, laid
// over its display area; only the active one is shown.
#include <vector>

#include "kestrel/ui/controls.h"
#include "kestrel/ui/win32/native_control.h"

namespace kestrel::ui::win32 {

class TabSheetWindow;

class PageControlWindow : public NativeControl {
 public:
  PageControlWindow(PageControl& model, NativeControl& parent);
  PageControl& pages() const { return static_cast<PageControl&>(model()); }

  void addSheet(TabSheetWindow& sheet);
  void sheetCaptionChanged(TabSheetWindow& sheet);
  void applyAll() override;
  bool onNotify(const NMHDR& header, LRESULT& result) override;

 protected:
  void apply(Property property) override;

 private:
  void layout();
  void showActive();

  std::vector<TabSheetWindow*> sheets_;
  RECT display_{};
};

class TabSheetWindow : public NativeControl {
 public:
  TabSheetWindow(TabSheet& model, PageControlWindow& pages);

 protected:
  void apply(Property property) override;
  bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  PageControlWindow& pages_;
};

}  // namespace kestrel::ui::win32
