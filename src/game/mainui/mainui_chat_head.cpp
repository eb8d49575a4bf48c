/*
 * Builds a touchable square node with the head image at order 0, the frame above it at 1 and a
 * looping effect on top at 2, then fills the image from a chat record. The object owns the node
 * until TakeView moves it out; after that it reaches the node only through its NodeRefs.
 */
#include "game/mainui/mainui_chat_head.h"

#include "game/chat/chat_data.h"
#include "game/common/res_path.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/avatar_manager.h"
#include "runtime/ui/xui.h"

MainuiChatHead::MainuiChatHead() {
  auto layout = XUI::CreateLayout(0, 0, kSize, kSize);
  layout->setTouchEnabled(true);
  auto frame = XUI::CreateImageView(kSize / 2, kSize / 2, ResPath::GetMainui("chat_head_frame"));
  layout->addChild(std::move(frame), 1);
  auto head = XUI::CreateImageView(kSize / 2, kSize / 2, "");
  head->setScale(kHeadScale);
  head_img_ = NodeRef(layout->addChild(std::move(head), 0));
  auto eff = XUI::CreateAnimateSprite(ResPath::GetEffectUiAnimPath(kEffect).path, ResPath::GetEffectUiAnimPath(kEffect).name,
                                      AnimateSprite::kEndlessLoops, 0.08);
  eff->setPosition(kSize / 2, kSize / 2);
  eff->setScale(1.2f);
  layout->addChild(std::move(eff), 2);
  view_ = NodeRef(layout.get());
  own_ = std::move(layout);
}

MainuiChatHead::~MainuiChatHead() {
  // Runs while head_img_ still names the node that the avatar update was requested for.
  if (AvatarManager::Instance && head_img_.get()) AvatarManager::Instance->CancelUpdateAvatar(head_img_.get());
  // An empty own_ means TakeView handed the node over, so it is detached here; otherwise own_
  // frees it.
  if (Node* v = view_.get(); v && !own_) v->removeFromParent();
}

int64_t MainuiChatHead::GetRoleUid() const { return chat_data_ && chat_data_->from_uid ? *chat_data_->from_uid : 0; }

void MainuiChatHead::SetChatData(const std::shared_ptr<msg_info>& chat_data) {
  // Compares pointers, not contents.
  if (chat_data == chat_data_) return;
  chat_data_ = chat_data;
  if (!chat_data_ || !AvatarManager::Instance || !head_img_.get()) return;
  AvatarManager::Instance->UpdateAvatarImg(head_img_.get(), GetRoleUid(), chat_data_->prof.value_or(0), false,
                                           chat_data_->sex);
}

void MainuiChatHead::AddClickEventListener(std::function<void()> fn) {
  XUI::AddClickEventListener(view_.get(), std::move(fn));
}
