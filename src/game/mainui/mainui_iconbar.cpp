#include "game/mainui/mainui_iconbar.h"

#include "game/mainui/mainui_multi_layout.h"

MainUiIconbar::MainUiIconbar(MainuiView* view) : view_(view) {}

MainUiIconbar::~MainUiIconbar() {
  if (func_layout_) func_layout_->removeFromParent();
}

void MainUiIconbar::Init(MainuiMultiLayout& root) {
  const Size screen = MainuiScreenSize();
  func_layout_ = MainuiMultiLayout::CreateMultiLayout(screen.width + kFuncPanelSize.width, kFuncPanelY, {1, 0},
                                                      kFuncPanelSize, &root, kFuncPanelZ);
}

MainuiMultiLayout* MainUiIconbar::GetNeedAnimUiLayout() {
  if (func_layout_) func_layout_->stopAllActions();
  return func_layout_.get();
}
