#include "game/mainui/mainui_small_parts.h"

#include "config/core/config_global.h"
#include "game/common/res_path.h"
#include "game/common/xui_base_view.h"
#include "game/mainui/mainui_multi_layout.h"
#include "runtime/ui/xui.h"

MainuiSmallParts::MainuiSmallParts(MainuiView* view) : view_(view) {}

MainuiSmallParts::~MainuiSmallParts() {
  if (mt_layout_left_) mt_layout_left_->removeFromParent();
}

void MainuiSmallParts::Init(MainuiMultiLayout& root) {
  const Size screen = MainuiScreenSize();
  // The experience bar along the bottom edge.
  mt_layout_left_ = MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, {screen.width, kExpBarHeight}, &root);
  if (Layout* tex = mt_layout_left_->TextureLayout()) {
    auto bar = XUI::CreateImageViewScale9(0, 0, screen.width, kExpBarHeight, ResPath::GetMainui("exp_bar_bg"));
    bar->setAnchorPoint({0, 0});
    tex->addChild(std::move(bar));
  }
  RefreshAdaptNotchPos(true);
}

void MainuiSmallParts::RefreshAdaptNotchPos(bool /*is_normal_view*/) {
  if (mt_layout_left_) mt_layout_left_->setPositionX(GetAdaptNotchUIOff(Config.MainUIOffDir.Left));
}
