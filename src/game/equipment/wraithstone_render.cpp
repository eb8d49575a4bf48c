/*
 * Draws the gem tab's position cells and gem holes, and picks gems out of the bag for them. Both
 * cell types build their image nodes in CreateChild and keep references to them, so a flush only
 * swaps textures and visibility. WraithStoneRender takes its state from the gem and equipment
 * models by position number. StoneBaseCell takes it from its own data and compares its gem with
 * what BagStonesOfKind finds. Markers start hidden, so nothing shows before the first flush has
 * decided it.
 */
#include "game/equipment/wraithstone_render.h"

#include <string>

#include "config/server/strength_index.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/qianghua_render.h"
#include "game/wraithstone/wraithstone_data.h"
#include "runtime/ui/ui_services.h"

namespace {
constexpr float kRemindSize = 20;
constexpr float kArrowSize = 24;
}  // namespace

// The pointers are borrowed from the bag's records: use them at once and do not keep them across a
// bag change. Without a bag model the list is empty.
std::vector<const ItemRecord*> BagStonesOfKind(int kind) {
  std::vector<const ItemRecord*> out;
  if (!ItemData::Instance) return out;
  for (const auto& [cell, record] : ItemData::Instance->GetBagItemDataList()) {
    if (!record) continue;
    const ItemConfigRecord* cfg = ItemData::Config(record->item_id);
    if (!cfg || cfg->type != ItemType::itItemDiamond) continue;
    // Only the first configured attribute decides the kind. A gem without attributes is therefore
    // found only when kind is 0.
    if (kind != 0 && (cfg->staitcAttrs.empty() || cfg->staitcAttrs.front().type != kind)) continue;
    out.push_back(record.get());
  }
  return out;
}

// ---------------------------------------------------------------------------------- positions

WraithStoneRender::WraithStoneRender() { SetContentSize(Size(kSize, kSize)); }

void WraithStoneRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = v->getContentSize();
  auto pic = XUI::CreateImageView(s.width / 2, s.height / 2, ResPath::GetFCommon("equip_cell_0"));
  pic->setAnchorPoint({0.5f, 0.5f});
  pic->setContentSize(s);
  picture_ = v->addChild(std::move(pic), 1);
  auto lock = XUI::CreateImageView(s.width / 2, s.height / 2, ResPath::GetFCommon("img_lock"));
  lock->setAnchorPoint({0.5f, 0.5f});
  lock->setVisible(false);
  lock_ = v->addChild(std::move(lock), 2);
  // Insetting the centre by half the dot's size keeps it inside the corner: in an 80 x 80 view the
  // centre is (70, 70) and the dot spans 60 to 80 both ways.
  auto dot = XUI::CreateImageView(s.width - kRemindSize / 2, s.height - kRemindSize / 2, ResPath::GetFCommon("remind_bg_1"));
  dot->setAnchorPoint({0.5f, 0.5f});
  dot->setContentSize(Size(kRemindSize, kRemindSize));
  dot->setVisible(false);
  remind_ = v->addChild(std::move(dot), 3);
}

void WraithStoneRender::OnFlush() {
  const int position = GetPositionIndex();
  // Position 0 is what GetPositionIndex gives for a cell without data. Returning here leaves the
  // nodes as they were last drawn.
  if (position <= 0 || position == STONE_EQUIP_INDEX::Decoration) return;
  if (auto* pic = picture()) pic->loadTexture(ResPath::GetFCommon("equip_cell_" + std::to_string(position - 1)));
  const bool open = WraithstoneData::IsPositionOpen(position);
  if (Node* l = lock()) l->setVisible(!open);
  bool dot = false;
  if (open) {
    dot = EquipmentData::Instance && EquipmentData::Instance->GetWraithStoneRemindByEquipIndex(position) > 0;
    // The holes are checked only if the position's reminder is off, and the loop ends at the first
    // upgradable one.
    for (int hole = 1; !dot && hole <= WraithstoneData::HoleCount; ++hole)
      dot = WraithstoneData::Instance && WraithstoneData::Instance->GetIsUpdateWraithStone(position, hole);
  }
  if (Node* r = remind()) r->setVisible(dot);
}

void WraithStoneRender::CreateSelectEffect() { select_ = QianghuaRender::AddSelectFrame(GetView(), 99); }

void WraithStoneRender::OnSelectChange(bool is_select) {
  if (Node* f = select_.get()) f->setVisible(is_select);
}

// ---------------------------------------------------------------------------------- holes

StoneBaseCell::StoneBaseCell() {
  // OnClick opens the item tip itself, because it has to pass this hole's tip_param_.
  SetIsShowTips(false);
  SetTipsFrom(EquipTip::FROME_EQUIP_STONE);
}

void StoneBaseCell::CreateChild() {
  BaseCell::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = v->getContentSize();
  auto add = XUI::CreateImageView(s.width / 2, s.height / 2, ResPath::GetFCommon("btn_add"));
  add->setAnchorPoint({0.5f, 0.5f});
  add_ = v->addChild(std::move(add), 4);
  auto arrow = XUI::CreateImageView(kArrowSize / 2, s.height - kArrowSize / 2, ResPath::GetFCommon("lvse_arrow"));
  arrow->setAnchorPoint({0.5f, 0.5f});
  arrow->setContentSize(Size(kArrowSize, kArrowSize));
  arrow->setVisible(false);
  arrow_ = v->addChild(std::move(arrow), 5);
}

void StoneBaseCell::FlushCallBack() {
  const int gem = GetCellItem().item_id;
  const bool locked = IsLocked();
  const int hole = GetIndex();
  if (auto* add = add_image()) {
    add->setVisible(gem == 0);
    if (gem == 0) {
      // Closed holes above 6 have their own lock picture: closed hole 7 gets "img_stone_lock",
      // closed hole 3 "img_lock", and any open empty hole "btn_add".
      const char* image = !locked ? "btn_add" : hole > 6 ? "img_stone_lock" : "img_lock";
      add->loadTexture(ResPath::GetFCommon(image));
    }
  }
  bool better = false;
  // The hole number picks the kind to search for. A kind of 0 would let every gem in the bag
  // count.
  if (!locked)
    for (const ItemRecord* r : BagStonesOfKind(WraithstoneData::GetGemTypeByPos(hole)))
      if (gem == 0 || r->item_id > gem) {
        // Better means a higher item id, so this relies on ids rising with gem quality within a
        // kind. One match is enough, and for an empty hole the first gem of the kind is that
        // match.
        better = true;
        break;
      }
  if (Node* a = arrow()) a->setVisible(better);
}

void StoneBaseCell::OnClick() {
  if (GetCellItem().item_id > 0 && ItemTipService::Instance)
    ItemTipService::Instance->OpenItem(GetData(), EquipTip::FROME_EQUIP_STONE, tip_param_);
  // Runs for empty and closed holes too, so their clicks still reach the base class's handling.
  BaseRender::OnClick();
}
