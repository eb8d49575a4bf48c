/*
 * Builds a panel with a name label, then hands the panel over to a parent node. Before AddTo the
 * widget owns it through own_; afterwards it keeps only the reference view_.
 */
#include "game/role/role_info_view.h"

#include "runtime/models/game_vo_manager.h"
#include "runtime/ui/xui.h"

RoleInfoView::RoleInfoView(Rect placeholder, std::string form, int from_view)
    : form_(std::move(form)), from_view_(from_view) {
  own_ = XUI::CreateLayout(placeholder.origin.x, placeholder.origin.y, placeholder.size.width, placeholder.size.height);
  own_->setName("role_info_widget");
  auto label = XUI::CreateText(0, placeholder.size.height - 30, placeholder.size.width, 30, TextHAlign::Center, "", 20);
  name_label_ = NodeRef(own_->addChild(std::move(label)));
}

RoleInfoView::~RoleInfoView() {
  // An empty own_ means the parent owns the panel, so it must be detached; otherwise own_ frees
  // it.
  if (!own_)
    if (Node* v = view_.get()) v->removeFromParent();
}

void RoleInfoView::AddTo(Node* parent, int z) {
  if (!parent || !own_) return;
  // The move empties own_, which makes a second call return above.
  view_ = NodeRef(parent->addChild(std::move(own_), z));
}

void RoleInfoView::SetRoleData(const MainRoleVo& vo) {
  name_ = vo.name;
  if (auto* l = name_label_.as<Label>()) l->setString(name_);
}
