#include "game/equipment/qianghua_render.h"

#include <string>

#include "base/log.h"
#include "game/common/res_path.h"
#include "game/equipment/equipment_data.h"

void QianghuaRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = v->getContentSize();
  auto pic = XUI::CreateImageView(s.width / 2, s.height / 2, ResPath::GetFCommon("equip_cell_1"));
  pic->setAnchorPoint({0.5f, 0.5f});
  pic->setContentSize(s);
  picture_ = v->addChild(std::move(pic), 1);
}

void QianghuaRender::OnFlush() {
  const EQUIP_STRENGTHEN_INFO* r = GetRecord();
  Layout* v = GetView();
  if (!r || !v) return;
  if (auto* pic = picture()) pic->loadTexture(ResPath::GetFCommon("equip_cell_" + std::to_string(PictureNumber(*r))));
  if (label_place_ == LabelPlace::None) return;
  if (!level_) {
    const Size s = v->getContentSize();
    // Heights count up from the cell's bottom edge: Below starts the 24-high label at -24, so it
    // ends at the edge, and Above starts it at the cell's height. It reaches 10 past both sides,
    // so a cell 80 wide has a label 100 wide.
    const float y = label_place_ == LabelPlace::Below ? -kLabelH : s.height;
    level_ = v->addChild(XUI::CreateText(-10, y, s.width + 20, kLabelH, TextHAlign::Center, "", label_font_, Color3B{0x1c, 0xf2, 0x1c}), 2);
  }
  if (auto* l = level_label()) l->setString("+ " + std::to_string(r->strengthen_level));
}

int QianghuaRender::PictureNumber(const EQUIP_STRENGTHEN_INFO& record) const {
  return EquipmentData::GetEquipIndex(record.slot);
}

NodeRef QianghuaRender::AddSelectFrame(Layout* view, int z) {
  if (!view) return {};
  const Size s = view->getContentSize();
  auto frame = XUI::CreateImageViewScale9((s.width - kSelectW) / 2, (s.height - kSelectH) / 2, kSelectW, kSelectH,
                                          ResPath::GetFCommon("seclect_cell_2"));
  if (!frame) {
    ErrorLog("BaseRender:CreateSelectEffect fail");
    return {};
  }
  frame->setName("select_effect");
  return view->addChild(std::move(frame), z);
}

void QianghuaRender::CreateSelectEffect() { select_ = AddSelectFrame(GetView(), SelectFrameZ()); }

void QianghuaRender::OnSelectChange(bool is_select) {
  if (Node* f = select_.get()) f->setVisible(is_select);
}
