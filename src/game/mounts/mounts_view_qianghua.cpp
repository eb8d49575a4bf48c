// The mount window's ride-equipment strengthen tab: the four slots with the pieces worn in them,
// the selected slot's piece in the big cell, its current and next attributes side by side, the
// cost of the next level and the level as ten stars in three tiers. The level belongs to the
// slot; the server judges every strengthening and its result comes back as flushes.
#include <algorithm>
#include <string>

#include "base/log.h"
#include "config/server/mount_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/res_path_ui.h"
#include "game/common/role_attr_format.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/mounts/mounts_view.h"
#include "game/role/role_rule_tips_view.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr int kQianghuaListZ = 10;
constexpr int kStars = 10;
constexpr int kTopTier = 2;  // levels above 30 keep the third tier's images
constexpr float kQianghuaTextSize = 18;
constexpr float kLineGap = 12;
constexpr const char* kEquipGrid = "equip";
// The frame every cell draws unless its look gives another.
constexpr const char* kDefaultCellFrame = "res/xui/common/cell_bg.png";

MountsData* QianghuaModel() { return MountsData::Instance; }

std::string QianghuaMountsText(const char* key) { return Language::Instance ? Language::Instance->Text("Mounts", key) : ""; }

bool ValidSlot(int slot) { return slot >= RideEquipIndex::itRideEquipArmor && slot <= RideEquipIndex::itRideEquipShoe; }

// The cell's copy of the worn piece with the slot's level; the model's record stays as it is.
std::optional<RideEquipCellItem> SlotPiece(int slot) {
  const ItemRecord* worn = QianghuaModel() ? QianghuaModel()->GetOneRideGridData(slot) : nullptr;
  if (!worn) return std::nullopt;
  RideEquipCellItem copy;
  static_cast<ItemRecord&>(copy) = *worn;
  copy.slot_strength = QianghuaModel()->GetOneQiangHuaLevel(slot);
  return copy;
}

CellSkinStyle SlotStyle(int slot, bool with_bg) {
  CellSkinStyle style;
  if (with_bg) style.bg = ResPath::GetFCommon("equip_ta_1005");
  style.bg_ta = ResPath::GetFCommon(std::to_string(EquipData::GetEquipBg(slot + 1000)));
  return style;
}

// The big cell: the selected slot's piece in the slot's look, drawn without a cell background.
class BigEquipCell : public BaseCell {
 protected:
  void CreateChild() override {
    BaseCell::CreateChild();
    if (Layout* v = GetView())
      for (const auto& child : v->getChildren())
        if (auto* img = dynamic_cast<ImageView*>(child.get()); img && img->getTexturePath() == kDefaultCellFrame)
          img->setVisible(false);
  }
};

void Fill(BaseCell* cell, int slot) {
  if (!cell) return;
  if (std::optional<RideEquipCellItem> piece = SlotPiece(slot)) cell->SetData(*piece);
  else cell->ClearData();
}

}  // namespace

MountsView::QiangHuaTab::QiangHuaTab() = default;
MountsView::QiangHuaTab::~QiangHuaTab() {
  if (attr_owner && attr_owner == RoleData::Instance && attr_fn) attr_owner->UnNotifyAttrChange(attr_fn);
}

void MountsView::initMountsQianghua() {
  QiangHuaTab& t = qianghua_;
  Node* page = GetWidget("layout_mounts_qianghua");
  if (!page || !QianghuaModel()) return;
  // 1.
  t.select_pos = RideEquipIndex::itRideEquipArmor;
  // 2. The big cell, then the four slot cells at the layout's slot points.
  if (!t.big_cell) {
    t.big_cell = std::make_unique<BigEquipCell>();
    t.big_cell->SetIsShowTips(false);
    if (std::unique_ptr<Layout> v = t.big_cell->TakeView()) {
      auto ph = ph_list.find("ph_qh_big_cell");
      if (ph != ph_list.end()) v->setPosition(ph->second.origin.x, ph->second.origin.y);
      v->setName("cell_qh_big");
      t.big_cell_view = page->addChild(std::move(v), kQianghuaListZ);
    }
  }
  if (!t.equip_grid) {
    // The grid covers the four slot points only, so the page's buttons keep their touches.
    std::vector<Vec2> places;
    for (int s = RideEquipIndex::itRideEquipArmor; s <= RideEquipIndex::itRideEquipShoe; ++s) {
      auto ph = ph_list.find("ph_qh_equip_" + std::to_string(s));
      places.push_back(ph == ph_list.end() ? Vec2{0, 0} : ph->second.origin);
    }
    Vec2 low = places.front(), high = places.front();
    for (const Vec2& p : places) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    for (Vec2& p : places) p = {p.x - low.x, p.y - low.y};
    t.equip_grid = std::make_unique<BaseGrid>();
    t.equip_grid->CreateCellsByPos(high.x - low.x + BaseCell::kSize, high.y - low.y + BaseCell::kSize, places, [] {
      auto cell = std::make_unique<BaseCell>();
      cell->SetIsShowTips(false);
      return cell;
    });
    t.equip_grid->SetGridName(kEquipGrid);
    t.equip_grid->AddTo(page, low.x, low.y, kQianghuaListZ);
    // The click callback runs for the player's taps only (after the grid moved its selection).
    t.equip_grid->SetDoubleClickCallBack(
        [this](BaseRender* cell, int) { OnClickQianghuaCell(cell ? cell->GetIndex() + 1 : 0, true); });
    for (int s = RideEquipIndex::itRideEquipArmor; s <= RideEquipIndex::itRideEquipShoe; ++s)
      if (auto* cell = dynamic_cast<BaseCell*>(t.equip_grid->GetCell(s - 1))) cell->SetSkinStyle(SlotStyle(s, true));
  }
  t.built = true;
  UpdateQianghuaCells(true, std::nullopt, std::nullopt, "list");
  // 3. and 4.
  XUI::AddClickEventListener(GetWidget("btn_qh_suit"), [] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::RoleRule, RoleRuleTipsView::RideEquipStreng);
  });
  XUI::AddClickEventListener(GetWidget("btn_qh_upgrade"), [this] { OnClickQianghuaUpgrade(); });
  // 5.
  OnClickQianghuaCell(RideEquipIndex::itRideEquipArmor, false);
  // 6.
  if (Node* tips = GetWidget("btn_qh_tips"))
    XUI::AddClickEventListener(tips, [] {
      if (DescTipService::Instance)
        DescTipService::Instance->SetContent(QianghuaMountsText("QHMountsTipContent"), QianghuaMountsText("QHMountsTipTitle"));
    });
  // 7. Money changes redraw the details (the cost line reads the bag and the purse).
  if (RoleData::Instance && !t.attr_fn) {
    t.attr_fn = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t, int64_t) {
      if (key == OBJ_ATTR::ACTOR_GOLD || key == OBJ_ATTR::ACTOR_BIND_GOLD) UpdateShowData(qianghua_.select_pos);
    });
    t.attr_owner = RoleData::Instance;
    RoleData::Instance->NotifyAttrChange(t.attr_fn);
  }
}

void MountsView::ReleaseMountsQianghua() {
  QiangHuaTab& t = qianghua_;
  if (t.attr_owner && t.attr_owner == RoleData::Instance && t.attr_fn) t.attr_owner->UnNotifyAttrChange(t.attr_fn);
  t.attr_fn.reset();
  t.attr_owner = nullptr;
  t.equip_grid.reset();
  t.big_cell.reset();
  t.big_cell_view.reset();
  t.select_frame.reset();
  t.built = false;
}

void MountsView::ShowFirstCell() {
  if (qianghua_.built) OnClickQianghuaCell(RideEquipIndex::itRideEquipArmor, false);
}

void MountsView::UpdateQianghuaCells(bool is_list, std::optional<int>, std::optional<int> index, const std::string&) {
  if (!qianghua_.equip_grid || !QianghuaModel()) return;
  if (is_list) {
    for (int s = RideEquipIndex::itRideEquipArmor; s <= RideEquipIndex::itRideEquipShoe; ++s) FillQianghuaCell(s);
    return;
  }
  if (index && ValidSlot(*index)) FillQianghuaCell(*index);
}

void MountsView::FillQianghuaCell(int slot) {
  Fill(dynamic_cast<BaseCell*>(qianghua_.equip_grid->GetCell(slot - 1)), slot);
}

void MountsView::OnClickQianghuaCell(int slot, bool by_player) {
  QiangHuaTab& t = qianghua_;
  if (!ValidSlot(slot) || !QianghuaModel()) return;
  const ItemRecord* worn = QianghuaModel()->GetOneRideGridData(slot);
  if (slot == t.select_pos) {
    // A second tap on the selected slot opens its piece's tip.
    if (by_player && worn && TipsCtrl::Instance)
      TipsCtrl::Instance->OpenItem(ViewValue::Object(*worn), EquipTip::FROM_MOUNTS_VIEW_QH);
  } else if (!worn && SystemHint::Instance) {
    SystemHint::Instance->FloatingTopRightText(QianghuaMountsText("NoEquipTips"));
  }
  UpdateShowData(slot);
}

void MountsView::UpdateShowData(std::optional<int> pos) {
  QiangHuaTab& t = qianghua_;
  MountsData* m = QianghuaModel();
  if (!t.built || !t.equip_grid || !m) return;
  const int slot = pos.value_or(t.select_pos);
  // 1.
  BaseRender* slot_cell = ValidSlot(slot) ? t.equip_grid->GetCell(slot - 1) : nullptr;
  if (!slot_cell) return;
  // 2. The big cell in the slot's look, the frame onto the slot's cell.
  if (t.big_cell) {
    t.big_cell->SetSkinStyle(SlotStyle(slot, false));
    Fill(t.big_cell.get(), slot);
  }
  if (Layout* v = slot_cell->GetView()) {
    if (Node* old = t.select_frame.get()) old->removeFromParent();
    const Size s = v->getContentSize();
    auto frame = XUI::CreateImageViewScale9(0, 0, s.width, s.height, ResPath::GetFCommon("select_effect"));
    frame->setName("img_qh_select");
    t.select_frame = v->addChild(std::move(frame), 99);
  }
  t.select_pos = slot;
  // 3. to 5.
  const int level = m->GetOneQiangHuaLevel(slot);
  const RideHoleLevelRow* cur = MountsData::GetHolesQiangHuaInfo(slot, level);
  const RideHoleLevelRow* next = MountsData::GetHolesQiangHuaInfo(slot, level + 1);
  AttrListF cur_attr;
  if (cur) {
    cur_attr = RoleAttrFormat::ToAttrListF(cur->attr);
  } else if (const RideHoleLevelRow* first = MountsData::GetHolesQiangHuaInfo(slot, 1)) {
    cur_attr = RoleAttrFormat::SetZeroAttrList(RoleAttrFormat::ToAttrListF(first->attr));
  } else {
    DebugLog("[MountsView:UpdateShowData] 数据报错 pos = ", slot);
  }
  const AttrListF next_attr = next ? RoleAttrFormat::ToAttrListF(next->attr) : AttrListF{};
  // 6.
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_qh_attr"))) {
    RichTextUtil::ParseRichText(rich,
                                RoleAttrFormat::FormatRoleTwoAttrContent(cur_attr, next_attr, QianghuaMountsText("QHConsume1"),
                                                                         QianghuaMountsText("QHConsume2"), true),
                                kQianghuaTextSize);
    rich->setVerticalSpace(kLineGap);
  }
  // 7. The item of the cost (money lines are left out), or the top.
  std::string consume;
  if (next) {
    const auto material = std::find_if(next->materials.begin(), next->materials.end(),
                                       [](const ConsumeEntry& c) { return c.type == 0; });
    if (material != next->materials.end()) {
      const int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(material->id) : 0;
      const std::string name = ItemData::Instance ? ItemData::Instance->GetItemName(material->id) : "";
      if (Language::Instance)
        consume = Language::Instance->Format("Mounts", "QHUpgrade", material->id, name,
                                             have >= material->count ? "fdecba" : "ff4800", have, material->count);
    }
  } else {
    consume = QianghuaMountsText("QHUpgradeMax");
  }
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_qh_consume"))) {
    RichTextUtil::ParseRichText(rich, consume, kQianghuaTextSize);
    XUI::RichTextSetCenter(rich);
  }
  // 8. The stars: a level above 0 that divides by 10 is the previous tier's ten.
  int tier = level / kStars;
  int lit = level % kStars;
  if (level > 0 && lit == 0) {
    --tier;
    lit = kStars;
  }
  const auto [lit_img, unlit_img] = ResPath::GetFGrade(std::min(tier, kTopTier) + 1);
  for (int i = 1; i <= kStars; ++i)
    if (auto* star = dynamic_cast<ImageView*>(GetWidget("img_qh_star_" + std::to_string(i))))
      star->loadTexture(i <= lit ? lit_img : unlit_img);
}

void MountsView::OnClickQianghuaUpgrade() {
  const int slot = qianghua_.select_pos;
  if (slot <= 0 || !QianghuaModel()) return;
  if (!QianghuaModel()->GetOneRideGridData(slot)) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(QianghuaMountsText("NoQHTips"));
    return;
  }
  MountsCtrl::SendUpgradeRideEquip(slot);
}
