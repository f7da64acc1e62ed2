#pragma once
// A tab control whose pages are windows of their own: children of the tab control, laid
// over its display area; only the active one is shown. As in the system's property sheets, a
// page's controls get their windows the first time the page is shown (the first page at
// once), so pages nobody opens cost nothing at start-up.
//
// Another program (an end-to-end driver) can have a page's controls built without showing
// it or changing the model: it sends the tab control the registered message named
// kBuildPageMessage with the page's index as wParam; the answer is 1 when the page is built.
#include <vector>

#include "kestrel/ui/controls.h"
#include "kestrel/ui/form.h"
#include "kestrel/ui/win32/native_control.h"

namespace kestrel::ui::win32 {

inline constexpr wchar_t kBuildPageMessage[] = L"Kestrel.BuildPage";

class TabSheetWindow;

class PageControlWindow : public NativeControl {
 public:
  PageControlWindow(PageControl& model, NativeControl& parent);
  PageControl& pages() const { return static_cast<PageControl&>(model()); }

  void addSheet(TabSheetWindow& sheet);
  void sheetCaptionChanged(TabSheetWindow& sheet);
  void applyAll() override;
  bool onNotify(const NMHDR& header, LRESULT& result) override;
  void formPlaced() override;
  void rescaled() override;

 protected:
  void apply(Property property) override;
  bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  void layout();
  void showActive();
  void pick(int index);
  std::vector<RECT> buttonRects();
  int tabAt(POINT point);

  std::vector<TabSheetWindow*> sheets_;
  RECT display_{};
  Size displayDesigned_{};  // display_'s size at the designed scale
  size_t placed_ = 0;  // the first pages, which lie over display_ already
};

class TabSheetWindow : public NativeControl {
 public:
  TabSheetWindow(TabSheet& model, PageControlWindow& pages);

  bool buildsChildrenLater() const override { return true; }
  void rescaled() override {}  // the page control places its pages
  // Creates the windows of the page's controls, once.
  void buildContents();

 protected:
  void apply(Property property) override;
  bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  PageControlWindow& pages_;
  bool built_ = false;
};

}  // namespace kestrel::ui::win32
