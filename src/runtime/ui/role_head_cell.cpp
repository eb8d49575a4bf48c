/*
 * Builds a portrait cell whose view belongs to the cell until AddTo hands it to a parent; view_
 * and head_ go on referring to the nodes afterwards, and each use checks them for null.
 */
#include "runtime/ui/role_head_cell.h"

#include "runtime/ui/avatar_manager.h"
#include "runtime/ui/xui.h"

RoleHeadCell::RoleHeadCell() {
  own_ = XUI::CreateLayout(0, 0, kSize, kSize);
  own_->setAnchorPoint({0.5f, 0.5f});
  own_->setTouchEnabled(true);
  view_ = own_.get();
  auto head = XUI::CreateImageView(kSize / 2, kSize / 2, AvatarManager::GetDefAvatar(0, true, 0));
  head->setAnchorPoint({0.5f, 0.5f});
  head->setName("img_role_head");
  head_ = own_->addChild(std::move(head));
  // The handler is looked up at the click, so it can be set or replaced after construction.
  XUI::AddClickEventListener(own_.get(), [this] {
    if (click_) click_();
  });
}

RoleHeadCell::~RoleHeadCell() {
  if (AvatarManager::Instance && head_.get()) AvatarManager::Instance->CancelUpdateAvatar(head_.get());
  // Once placed, the view belongs to the parent and must be taken out here, since its click
  // listener holds this cell's address.
  if (Node* v = view_.get(); v && !own_) v->removeFromParent();
}

void RoleHeadCell::AddTo(Node* parent, int z) {
  // An empty own_ means the cell is already placed, so a second call does nothing.
  if (!parent || !own_) return;
  parent->addChild(std::move(own_), z);
}

void RoleHeadCell::SetPosition(float x, float y) {
  if (Node* v = view_.get()) v->setPosition(x, y);
}

void RoleHeadCell::SetRoleInfo(int64_t role_id, const std::string& name, int prof, bool is_big, int sex, int level) {
  role_id_ = role_id;
  name_ = name;
  level_ = level;
  if (AvatarManager::Instance && head_.get()) AvatarManager::Instance->UpdateAvatarImg(head_.get(), role_id, prof, is_big, sex);
}

void RoleHeadCell::SetGrey(bool grey) {
  grey_ = grey;
  if (auto* img = head_.as<ImageView>()) img->setColor(grey ? Color3B{128, 128, 128} : Color3B{255, 255, 255});
}
