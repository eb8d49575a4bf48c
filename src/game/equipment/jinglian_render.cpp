#include "game/equipment/jinglian_render.h"

#include <string>

#include "game/common/res_path.h"
#include "game/equipment/qianghua_render.h"

void JinglianRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = v->getContentSize();
  auto pic = XUI::CreateImageView(s.width / 2, s.height / 2, ResPath::GetFCommon("equip_cell_1"));
  pic->setAnchorPoint({0.5f, 0.5f});
  pic->setContentSize(s);
  picture_ = v->addChild(std::move(pic), 1);
}

void JinglianRender::OnFlush() {
  const EQUIP_STRENGTHEN_INFO* r = GetRecord();
  Layout* v = GetView();
  if (!r || !v) return;
  if (auto* pic = picture()) pic->loadTexture(ResPath::GetFCommon("equip_cell_" + std::to_string(ResIdOf(GetIndex()))));
  if (label_place_ == LabelPlace::None) return;
  if (!level_) {
    const Size s = v->getContentSize();
    const float y = label_place_ == LabelPlace::Below ? -kLabelH : s.height;
    level_ = v->addChild(
        XUI::CreateText(-10, y, s.width + 20, kLabelH, TextHAlign::Center, "", kLabelFont, Color3B{0x1c, 0xf2, 0x1c}), 2);
  }
  if (auto* l = level_label()) l->setString("+ " + std::to_string(r->strengthen_level));
}

void JinglianRender::CreateSelectEffect() { select_ = QianghuaRender::AddSelectFrame(GetView(), 99); }

void JinglianRender::OnSelectChange(bool is_select) {
  if (Node* f = select_.get()) f->setVisible(is_select);
}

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
