/*
 * Gives a refine cell its red dot on demand: the first SetRemind(true) creates the node, and later
 * calls only switch its visibility.
 */
#include "game/equipment/jinglian_render.h"

#include "game/common/res_path.h"

void JinglianRender::SetRemind(bool on) {
  Layout* v = GetView();
  if (!v) return;
  if (!remind_ && on) {
    const Size s = v->getContentSize();
    auto dot = XUI::CreateImageView(s.width - 10, s.height - 10, ResPath::GetFCommon("remind_bg_1"));
    dot->setAnchorPoint({0.5f, 0.5f});
    remind_ = v->addChild(std::move(dot), 20);
  }
  if (Node* d = remind_.get()) d->setVisible(on);
}
