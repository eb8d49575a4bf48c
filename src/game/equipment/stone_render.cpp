/*
 * Fills the cells and rows of the stone and set-stone panels from their view data. A list may hold
 * placeholder tables in place of records, so the stone cell and the equipment row test for one
 * before they read an item, and clear themselves. The equipment row builds its cells at the
 * layout's placeholders, while a set-stone slot builds its own marks and asks FeiShengData and
 * EquipmentData for its state. Layout nodes that are absent are skipped.
 */
#include "game/equipment/stone_render.h"

#include <string>

#include "game/bag/item_data.h"
#include "game/common/common_struct.h"
#include "game/common/res_path.h"
#include "game/equipment/equipment_data.h"
#include "game/fei_sheng/fei_sheng_data.h"
#include "game/bag/equip_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

// The slot's marks are stacked around this value: picture at 99, lock at 100, red dot at 101.
constexpr int kTopZ = 100;
constexpr float kPropertyFont = 16;
constexpr float kDotSize = 20;

// Uses find, because indexing the map with an unknown name would insert an empty entry.
Node* StoneRenderChild(BaseRender& r, const std::string& name) {
  auto it = r.node_t_list.find(name);
  return it == r.node_t_list.end() ? nullptr : it->second.get();
}

void SetStoneRenderRich(Node* node, const std::string& text) {
  // The cast gives null for a missing node as well as for one of another type, and both are
  // skipped.
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, kPropertyFont);
}

bool SlotActive(int slot) {
  // The slot is an equipment index, while the model counts from 0: FeiShengEquipPosBegin + 2 asks
  // for position 2. Without the model each slot counts as inactive.
  return FeiShengData::Instance && FeiShengData::Instance->IsFeiShengEquipPosActive(slot - EquipIndex::FeiShengEquipPosBegin);
}

}  // namespace

// ---------------------------------------------------------------------------------- StoneBagCell

StoneBagCell::StoneBagCell() { SetIsShowTips(false); }

void StoneBagCell::OnFlush() {
  // Must come before the base flush, since a placeholder is a table and not an item record.
  if (IsStonePlaceholder(data_)) {
    ClearData();
    return;
  }
  BaseCell::OnFlush();
}

// ---------------------------------------------------------------------------------- BsEquipRander

Node* BsEquipRander::name_label() const {
  auto it = node_t_list.find("lbl_equip_name");
  return it == node_t_list.end() ? nullptr : it->second.get();
}

void BsEquipRander::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  // Returns null when the layout lacks the placeholder, which is why users of these cells test
  // them first.
  auto place = [&](const std::string& ph, float scale) -> std::unique_ptr<BaseCell> {
    auto it = ph_list.find(ph);
    if (it == ph_list.end()) return nullptr;
    auto cell = std::make_unique<BaseCell>();
    // The row is clicked as a whole: its cells open no tip of their own.
    cell->SetIsShowTips(false);
    const Rect r = it->second;
    // Centring uses the scaled size, because the view itself is shrunk below. With a scaled size
    // of 32, a box 40 wide at x = 100 puts the cell at 100 + (40 - 32) / 2 = 104.
    const float size = BaseCell::kSize * scale;
    cell->SetPosition(r.origin.x + (r.size.width - size) / 2, r.origin.y + (r.size.height - size) / 2);
    cell->AddTo(v, kTopZ);
    if (Layout* cv = cell->GetView()) cv->setScale(scale);
    return cell;
  };
  equip_cell_ = place("ph_bsequip", 1.0f);
  for (int hole = 1; hole <= 5; ++hole) {
    // Holes count from 1 and the array from 0, so hole 1 at "ph_bscell_1" is kept in holes_[0].
    holes_[static_cast<size_t>(hole - 1)] = place("ph_bscell_" + std::to_string(hole), kHoleScale);
    if (BaseCell* c = holes_[static_cast<size_t>(hole - 1)].get())
      if (ImageView* bind = c->bind_mark()) bind->setVisible(false);
  }
}

void BsEquipRander::OnFlush() {
  // An emptied row has nil data, so flushing it again ends here and leaves its cleared cells as
  // they are.
  if (data_.IsNil()) return;
  auto* name = dynamic_cast<Label*>(name_label());
  const ItemRecord* equip = IsStonePlaceholder(data_) ? nullptr : data_.AsObject<ItemRecord>();
  // Data of another type ends here as well, not only placeholders. The row's data becomes nil, so
  // a click on it finds no record.
  if (!equip) {
    // A placeholder row holds nothing.
    data_ = ViewValue();
    if (equip_cell_) equip_cell_->ClearData();
    for (auto& h : holes_)
      if (h) h->ClearData();
    if (name) name->setString("");
    return;
  }
  if (equip_cell_) equip_cell_->SetData(*equip);
  for (int hole = 1; hole <= 5; ++hole) {
    BaseCell* cell = holes_[static_cast<size_t>(hole - 1)].get();
    if (!cell) continue;
    const std::optional<int> stone = EquipmentData::GetHoleStone(*equip, hole);
    // An empty hole is cleared explicitly; otherwise a reused row would keep the stone of the
    // equipment it showed before.
    if (!stone) {
      cell->ClearData();
      continue;
    }
    // The hole yields only an item id, so a record is made up for display: one piece, unbound.
    ItemRecord shown;
    shown.item_id = *stone;
    shown.num = 1;
    shown.is_bind = 0;
    cell->SetData(shown);
  }
  const bool known = ItemData::Instance && ItemData::Config(equip->item_id);
  if (name) name->setString(known ? ItemData::Config(equip->item_id)->name : "");
}

// ---------------------------------------------------------------------------------- SetStoneRender

SetStoneRender::SetStoneRender() { SetContentSize(Size(kSize, kSize)); }

void SetStoneRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  // lock_ also tells that the marks were already built, so a repeated call does not add them
  // twice.
  if (!v || lock_) return;
  auto picture = XUI::CreateImageView(0, 0, "");
  picture->setName("img_picture");
  v->addChild(std::move(picture), kTopZ - 1);
  auto lock = XUI::CreateImageView(kSize / 2, kSize / 2, ResPath::GetFCommon("equip_lock_1"));
  lock->setName("img_lock");
  lock->setAnchorPoint({0.5f, 0.5f});
  lock->setVisible(false);
  lock_ = v->addChild(std::move(lock), kTopZ);
  // The centre lies at 80 - 20 / 2 = 70 on both axes, which keeps a dot of 20 inside the 80 wide
  // cell.
  auto dot = XUI::CreateImageView(kSize - kDotSize / 2, kSize - kDotSize / 2, ResPath::GetFCommon("remind_bg_1"));
  dot->setName("img_remind");
  dot->setAnchorPoint({0.5f, 0.5f});
  dot->setVisible(false);
  remind_ = v->addChild(std::move(dot), kTopZ + 1);
}

void SetStoneRender::OnFlush() {
  // Data that is no integer leaves the lock and the dot as they were.
  if (!data_.IsInt()) return;
  const int slot = static_cast<int>(data_.AsInt());
  const bool active = SlotActive(slot);
  if (Node* l = lock_.get()) l->setVisible(!active);
  // An inactive slot shows no dot, even if the model would count something for it.
  const bool dot = active && EquipmentData::Instance && EquipmentData::Instance->GetSetStoneRemindByEquipIndex(slot) > 0;
  if (Node* r = remind_.get()) r->setVisible(dot);
}

// ---------------------------------------------------------------------------------- StonePropertyItem

void StonePropertyItem::OnFlush() {
  if (!data_.IsTable()) return;
  SetStoneRenderRich(StoneRenderChild(*this, "rich_value_1"), data_["type_str"].AsString() + ": ");
  // The value is wrapped in a colour tag for the rich text parser: "+12" becomes
  // "{wordcolor;fff7d8;+12}".
  SetStoneRenderRich(StoneRenderChild(*this, "rich_value_2"), "{wordcolor;fff7d8;" + data_["value_str"].AsString() + "}");
}
