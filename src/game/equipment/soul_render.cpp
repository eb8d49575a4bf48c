/*
 * Draws the soul tab's position cells, its worn-soul cell and the cells of its soul grid.
 * CreateChild adds each cell's own marks on top of the base cell, and the flush methods switch
 * them from the cell's data and from EquipmentData. Effects on the first two kinds go through one
 * helper, which makes the sprite when it is first needed. The grid's arrow depends on the selected
 * position, so the grid cells must be flushed again when that selection changes.
 */
#include "game/equipment/soul_render.h"

#include <string>

#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/qianghua_render.h"
#include "platform/host/animate_sprite.h"
#include "runtime/ui/ui_services.h"

namespace {

// Plays the effect on the sprite held by `ref`, making the sprite on first use; 0 hides it.
void PlayCellEffect(NodeRef& ref, Layout* view, int effect_id, int z) {
  if (!view) return;
  // A cell that never had an effect gets no sprite, and hiding needs none.
  if (effect_id > 0 && !ref) {
    auto eff = AnimateSprite::create();
    const Size s = view->getContentSize();
    eff->setPosition(s.width / 2, s.height / 2);
    ref = view->addChild(std::move(eff), z);
  }
  auto* eff = ref.as<AnimateSprite>();
  if (!eff) return;
  if (effect_id > 0) {
    const AnimRes res = ResPath::GetEffectUiAnimPath(effect_id);
    // An unchanged sheet path skips SetAnimation, so setting the same effect again leaves the
    // running one alone.
    if (eff->GetSheet() != res.path)
      eff->SetAnimation(res.path, res.name, AnimateSprite::kEndlessLoops, SoulEquipmentBagRender::kEffectFrameTime);
  }
  // Hiding keeps the sprite and its sheet, so the same effect can return by visibility alone.
  eff->setVisible(effect_id > 0);
}

}  // namespace

// ---------------------------------------------------------------------------------- position cell

AnimateSprite* SoulEquipmentBagRender::quality_effect() const { return effect_.as<AnimateSprite>(); }

void SoulEquipmentBagRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = v->getContentSize();
  auto pic = XUI::CreateImageView(s.width / 2, s.height / 2, ResPath::GetFCommon("equip_cell_0"));
  pic->setAnchorPoint({0.5f, 0.5f});
  // Depth order in this cell: picture 10, effect 15, red dot 20, selection frame 99, so the dot
  // stays visible over a playing effect.
  picture_ = v->addChild(std::move(pic), 10);
  auto lock = XUI::CreateImageView(s.width / 2, s.height / 2, ResPath::GetFCommon("img_lock"));
  lock->setAnchorPoint({0.5f, 0.5f});
  lock->setVisible(false);
  lock_ = v->addChild(std::move(lock), 11);
  auto dot = XUI::CreateImageView(s.width - 10, s.height - 10, ResPath::GetFCommon("remind_bg_1"));
  dot->setAnchorPoint({0.5f, 0.5f});
  dot->setVisible(false);
  remind_ = v->addChild(std::move(dot), 20);
}

void SoulEquipmentBagRender::OnFlush() {
  const int p = static_cast<int>(data_.AsInt(0));
  // Returns before anything is touched, so the picture from CreateChild stays. Positions count
  // from 1 and slots from 0: p = 3 loads "equip_cell_2", while p = 5 is slot 4, the decoration.
  if (p <= 0 || GetIndex() <= 0 || p - 1 == STRENGTH_INDEX::Decoration) return;
  if (auto* pic = picture()) pic->loadTexture(ResPath::GetFCommon("equip_cell_" + std::to_string(p - 1)));
  // The reminder is asked by the cell's index, the picture by its data; the two have to agree.
  if (Node* dot = remind_dot())
    dot->setVisible(EquipmentData::Instance && EquipmentData::Instance->GetSoulRemindNum(GetIndex()) > 0);
}

void SoulEquipmentBagRender::CreateSelectEffect() { select_ = QianghuaRender::AddSelectFrame(GetView(), 99); }

void SoulEquipmentBagRender::OnSelectChange(bool is_select) {
  if (Node* f = select_.get()) f->setVisible(is_select);
}

void SoulEquipmentBagRender::SetQualityEffect(int effect_id) {
  // A negative id is stored as 0, so GetQualityEffect reports 0 whenever the effect is hidden.
  effect_id_ = effect_id > 0 ? effect_id : 0;
  PlayCellEffect(effect_, GetView(), effect_id_, 15);
}

// ---------------------------------------------------------------------------------- worn-soul cell

void SoulBaseCell::CreateChild() {
  BaseCell::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = v->getContentSize();
  auto add = XUI::CreateImageView(s.width / 2, s.height / 2, ResPath::GetFCommon("btn_add"));
  add->setAnchorPoint({0.5f, 0.5f});
  add->setName("btn_add");
  add_ = v->addChild(std::move(add), 5);
  // The tab opens the worn soul's tip itself, with its location.
  SetIsShowTips(false);
}

void SoulBaseCell::FlushCallBack() {
  auto* add = add_.as<ImageView>();
  if (!add) return;
  // The data may name the soul under either key, so one nonzero value is enough to count as worn.
  const bool worn = data_["id"].AsInt(0) != 0 || data_["item_id"].AsInt(0) != 0;
  add->setVisible(!worn);
  if (!worn) add->loadTexture(ResPath::GetFCommon(data_["lock"].AsBool(false) ? "img_lock" : "btn_add"));
  if (Node* b = bind_mark()) b->setVisible(false);
}

void SoulBaseCell::OnClick() {
  // The default location of -1 keeps the tip shut until SetTipLocation has been called.
  if (GetCellItem().item_id > 0 && location_ >= 0 && ItemTipService::Instance)
    ItemTipService::Instance->OpenItem(data_, EquipTip::FROME_EQUIP_SOUL, ViewValue::Map({{"location", location_}}));
  // Calls BaseRender's handler directly, past BaseCell's, and does so for an empty cell too, so a
  // tap on the add mark is still passed on.
  BaseRender::OnClick();
}

void SoulBaseCell::SetQualityEffect(int effect_id) {
  effect_id_ = effect_id > 0 ? effect_id : 0;
  // Depth 6 puts the effect just above the add mark at 5.
  PlayCellEffect(effect_, GetView(), effect_id_, 6);
}

// ---------------------------------------------------------------------------------- grid cell

void SoulBagCell::CreateChild() {
  BaseCell::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = v->getContentSize();
  auto arrow = XUI::CreateImageView(s.width - 14, 14, ResPath::GetFCommon("lvse_arrow"));
  arrow->setAnchorPoint({0.5f, 0.5f});
  arrow->setName("lvse_arrow");
  arrow->setVisible(false);
  arrow_ = v->addChild(std::move(arrow), 6);
}

void SoulBagCell::FlushCallBack() {
  Node* arrow = arrow_.get();
  if (!arrow) return;
  const int item_id = GetCellItem().item_id;
  // The item id is tested first, so an empty cell hides its arrow without asking EquipmentData.
  arrow->setVisible(item_id > 0 && EquipmentData::Instance &&
                    EquipmentData::Instance->isSoulLvseArrowTwo(EquipmentData::Instance->GetSoulSelectIndex(), item_id));
}
