#include "game/mainui/mainui_head_bar.h"

#include "config/core/config_global.h"
#include "game/common/res_path.h"
#include "game/common/xui_base_view.h"
#include "game/mainui/mainui_multi_layout.h"
#include "runtime/ui/xui.h"

MainuiHeadBar::MainuiHeadBar(MainuiView* view) : view_(view) {}

MainuiHeadBar::~MainuiHeadBar() {
  if (mt_layout_head_) mt_layout_head_->removeFromParent();
}

void MainuiHeadBar::Init(MainuiMultiLayout& root) {
  const Size screen = MainuiScreenSize();
  mt_layout_head_ = MainuiMultiLayout::CreateMultiLayout(0, screen.height, {0, 1}, {kHeadSize, kHeadSize}, &root);
  if (Layout* tex = mt_layout_head_->TextureLayout()) {
    auto head = XUI::CreateImageView(0, 0, ResPath::GetMainui("head_bg"));
    head->setAnchorPoint({0, 0});
    head->setContentSize({kHeadSize, kHeadSize});
    head->setName("head_bg");
    tex->addChild(std::move(head));
  }
  mt_layout_head_->AddClickEventListener([this] { OnClickHead(); });
  RefreshAdaptNotchPos(true);
}

void MainuiHeadBar::RefreshAdaptNotchPos(bool /*is_normal_view*/) {
  if (mt_layout_head_) mt_layout_head_->setPositionX(GetAdaptNotchUIOff(Config.MainUIOffDir.Left));
}

Node* MainuiHeadBar::GetMainRoleBtn() const {
  Layout* tex = mt_layout_head_ ? mt_layout_head_->TextureLayout() : nullptr;
  return tex ? tex->getChildByName("head_bg") : nullptr;
}

void MainuiHeadBar::OnClickHead() {
  if (click_head_) click_head_();
}
