#include "game/mainui/mainui_chat.h"

#include <algorithm>

#include "game/common/res_path.h"
#include "game/mainui/mainui_multi_layout.h"
#include "runtime/ui/xui.h"

MainuiChat::MainuiChat(MainuiView* view) : view_(view) {
  width = std::min(kMaxWidth, MainuiScreenSize().width - kScreenMargin);
}

MainuiChat::~MainuiChat() {
  if (mt_layout_chat_root_) mt_layout_chat_root_->removeFromParent();
}

void MainuiChat::Init(MainuiMultiLayout& root) {
  const Size screen = MainuiScreenSize();
  mt_layout_chat_root_ = MainuiMultiLayout::CreateMultiLayout(screen.width / 2 - width / 2 - 35, OffsetY, {0, 0},
                                                              {width, height}, &root, kRootZ);
  left_x_ = screen.width / 2 - width / 2 - OffsetX;
  if (Layout* tex = mt_layout_chat_root_->TextureLayout()) {
    auto bg = XUI::CreateImageViewScale9(0, 0, width, height, ResPath::GetMainui("chat_bg_01"));
    bg->setAnchorPoint({0, 0});
    tex->addChild(std::move(bg));
  }
}

MainuiMultiLayout* MainuiChat::GetNeedAnimUiLayout() {
  if (mt_layout_chat_root_) mt_layout_chat_root_->stopAllActions();
  return mt_layout_chat_root_.get();
}
