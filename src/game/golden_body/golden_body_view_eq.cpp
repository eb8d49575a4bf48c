// The golden body window's equipment tab.
#include <algorithm>

#include "config/text/text_tables.h"
#include "game/bag/bag_view.h"
#include "game/bag/equip_data.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/golden_body/golden_body_ctrl.h"
#include "game/golden_body/golden_body_data.h"
#include "game/golden_body/golden_body_view.h"
#include "game/golden_body/golden_grid_cell.h"
#include "game/scene/main_role.h"
#include "game/tips/desc_attr.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kEqRoot = "layout_golden_body_eq";
constexpr float kEqTipFontSize = 16;
constexpr int kEqGridZ = 50, kEqRoleZ = 20;

std::string EqText(const char* key) { return Language::Instance ? Language::Instance->Text("GoldenBody", key) : ""; }

ModelAnimate::PathFunc EqSheet(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    AnimRes r = fn(id, action, dir, 0, false);
    return std::pair<std::string, std::string>(r.path, r.name);
  };
}

void EqSetRich(Node* node, const std::string& text) {
  if (auto* rich = dynamic_cast<RichText*>(node)) {
    RichTextUtil::ParseRichText(rich, text, kEqTipFontSize);
    XUI::RichTextSetCenter(rich);
  }
}

// The item tip's parameter of the window's cells: the cell's index and the main role.
ViewValue EqTipParam(int from_index) {
  ViewValue param = ViewValue::Map({{"fromIndex", from_index}});
  if (GameVoManager::Instance) param.Set(std::string("role_attr"), ViewValue::Object(GameVoManager::Instance->GetMainRoleVo()));
  return param;
}

}  // namespace

void GoldenBodyView::InitEquipTab() {
  Node* page = GetWidget(kEqRoot);
  if (!page || !eq_.slots.empty()) return;
  EquipTab& t = eq_;
  // 1. The bag grid redraws on every bag change.
  if (ItemData::Instance && !t.bag_fn) {
    t.bag_fn = std::make_shared<ItemData::ChangeFn>(
        [this](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
          FlushGoldenBodyBag();
        });
    ItemData::Instance->NotifyDataChangeCallBack(t.bag_fn);
  }
  // 2. The eleven worn positions, each on its placeholder, skinned as an empty slot of its kind.
  for (int k = 0; k < kSlotCount; ++k) {
    auto cell = std::make_unique<BaseCell>();
    cell->SetIndex(k);
    cell->SetIsShowTips(false);
    const Rect r = PlaceholderRect(("ph_equip_cell_" + std::to_string(k)).c_str(), Rect(0, 0, 0, 0));
    cell->SetPosition(r.origin.x, r.origin.y);
    cell->SetSkinStyle(SlotSkin(k));
    cell->SetClickCallBack([this, k](BaseRender*) { OnClickSlot(k); });
    cell->AddTo(page, kEqGridZ);
    t.slots.push_back(std::move(cell));
  }
  // 3. The texts and buttons.
  EqSetRich(EqWidget("rich_gb_eq_tips"), EqText("GoldenBodyEquiTips"));
  if (auto* wear = dynamic_cast<Button*>(EqWidget("btn_gb_wear"))) wear->loadTextures(ResPath::GetFButtonImg("0141"));
  if (auto* up = dynamic_cast<Button*>(EqWidget("btn_gb_eq_up"))) up->loadTextures(ResPath::GetFButtonImg("0140"));
  XUI::AddClickEventListener(EqWidget("btn_gb_wear"), [this] { OnClickOneKeyWear(); }, true);
  XUI::AddClickEventListener(EqWidget("btn_gb_eq_up"), [this] { OnClickEquipUpgrade(); }, true);
  XUI::AddClickEventListener(EqWidget("img_gb_all_attr"), [this] { OnClickAllAttrList(); });
  XUI::AddClickEventListener(EqWidget("img_gb_attr"), [this] { OnClickAllAttr(); });
  // 4. The role's figure: weapon and wings, no mount.
  t.role = std::make_unique<RoleDisplay>(page, EqSheet(&ResPath::GetRoleAnimPath), EqSheet(&ResPath::GetWuqiAnimPath),
                                         EqSheet(&ResPath::GetChibangAnimPath));
  t.role->SetPosition(kRoleX, kRoleY);
  t.role->SetScale(1);
  if (Node* v = t.role->GetView()) v->setLocalZOrder(kEqRoleZ);
  // 5. The bag grid of 4 x 4 pages, its cells the golden body's own, and its page buttons.
  const Rect bag = PlaceholderRect("ph_gb_bag", Rect(500, 60, 320, 320));
  BaseGrid::CellsParam p;
  p.cell_count = kBagCells;
  p.col = kBagCols;
  p.row = kBagRows;
  p.w = bag.size.width / kBagCols;
  p.h = bag.size.height / kBagRows;
  p.is_show_tips = false;
  p.start_index = 1;
  p.show_has_data_cell = false;
  p.itemRender = [] { return std::make_unique<GoldenGridCell>(); };
  t.bag = std::make_unique<BaseGrid>();
  t.bag->CreateCells(p);
  t.bag->SetGridName(GRID_TYPE_BAG);
  t.bag->AddTo(page, bag.origin.x, bag.origin.y, kEqGridZ);
  t.bag->SetDoubleClickCallBack([this](BaseRender* cell, int kind) {
    if (cell) OnClickBagCell(cell->GetIndex() + 1, kind == CLICK_TYPE::DOUBLE);
  });
  XUI::AddClickEventListener(EqWidget("btn_gb_prev"), [this] {
    if (eq_.bag) eq_.bag->ChangeToPage(std::max(1, eq_.bag->GetCurPageIndex() - 1));
  });
  XUI::AddClickEventListener(EqWidget("btn_gb_next"), [this] {
    if (eq_.bag) eq_.bag->ChangeToPage(std::min(eq_.bag->GetPageCount(), eq_.bag->GetCurPageIndex() + 1));
  });
}

BaseCell* GoldenBodyView::GetSlotCell(int k) const {
  return k >= 0 && static_cast<size_t>(k) < eq_.slots.size() ? eq_.slots[static_cast<size_t>(k)].get() : nullptr;
}

CellSkinStyle GoldenBodyView::SlotSkin(int k) {
  const int kind = k >= 0 && k < kSlotCount ? kSlotBgKind[k] : 0;
  // A kind without a picture row gives icon 0, which draws as the missing picture's placeholder.
  return {.bg = ResPath::GetCommon("item_bg_4"), .bg_ta = ResPath::GetFCommon(std::to_string(EquipData::GetEquipBg(kind)))};
}

void GoldenBodyView::SetRoleData() {
  EquipTab& t = eq_;
  if (t.slots.empty()) return;
  const EquipData* equip = EquipData::Instance;
  for (int k = 0; k < kSlotCount; ++k)
    if (BaseCell* cell = GetSlotCell(k)) {
      const ItemRecord* worn = equip ? equip->GetGridData(GoldenBodyData::kFirstPos + k) : nullptr;
      if (worn) cell->SetData(*worn);
      else cell->ClearData();
    }
  const int level = GoldenBodyData::GetLevel();
  if (level > 0 && Language::Instance)
    EqSetRich(EqWidget("rich_gb_eq_tips2"),
            Language::Instance->Format("GoldenBody", "ShowEqTips2", GoldenBodyData::GetItemCfg(level).attrRatio.value_or(0)));
  else
    EqSetRich(EqWidget("rich_gb_eq_tips2"), "");
  if (t.role && RoleData::Instance) {
    const RoleData& r = *RoleData::Instance;
    t.role->SetRoleVo(MainRole::BodyResId(static_cast<int>(r.GetAttr(OBJ_ATTR::ACTOR_PROF)),
                                          static_cast<int>(r.GetAttr(OBJ_ATTR::ACTOR_SEX))),
                      static_cast<int>(r.GetAttr(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE)),
                      static_cast<int>(r.GetAttr(OBJ_ATTR::ACTOR_WING_APPEARANCE)));
    t.role->Show("stand", 4);
  }
}

void GoldenBodyView::OnEquipDataChange(int position) {
  EquipTab& t = eq_;
  if (t.slots.empty() || !GoldenBodyData::IsGoldenBodyPos(position)) return;
  BaseCell* cell = GetSlotCell(position - GoldenBodyData::kFirstPos);
  if (!cell) return;
  const ItemRecord* worn = EquipData::Instance ? EquipData::Instance->GetGridData(position) : nullptr;
  const bool selected = cell->IsSelect();
  if (worn) cell->SetData(*worn);
  else cell->ClearData();
  if (worn) cell->SetSelect(selected);
}

void GoldenBodyView::FlushGoldenBodyBag() {
  EquipTab& t = eq_;
  if (!t.bag) return;
  bag_list = GoldenBodyData::Instance ? GoldenBodyData::Instance->GetBagbaseEquiList() : std::nullopt;
  // Cell k shows record k + 1; the cells past the list are empty.
  for (int k = 0; k < t.bag->GetCellCount(); ++k) {
    auto* cell = dynamic_cast<BaseCell*>(t.bag->GetCell(k));
    if (!cell) continue;
    const ItemPtr* record = nullptr;
    if (bag_list)
      if (auto it = bag_list->find(k + 1); it != bag_list->end() && it->second) record = &it->second;
    if (record) cell->SetData(**record);
    else cell->ClearData();
  }
}

void GoldenBodyView::OnClickSlot(int cell_index) {
  BaseCell* cell = GetSlotCell(cell_index);
  if (!cell) return;
  // The cells are selectable: the touched one is the selected one.
  for (auto& other : eq_.slots) other->SetSelect(other.get() == cell);
  if (!ItemTipService::Instance) return;
  const ItemRecord* record = cell->GetData().AsObject<ItemRecord>();
  if (!record || record->item_id == 0) return;
  ItemTipService::Instance->OpenItem(ViewValue::Object(*record), EquipTip::FROM_GOLDEN_BODY,
                               EqTipParam(GoldenBodyData::kFirstPos + cell_index));
}

void GoldenBodyView::OnClickBagCell(int cell_index, bool is_double_click) {
  if (!eq_.bag || !ItemTipService::Instance) return;
  auto* cell = dynamic_cast<BaseCell*>(eq_.bag->GetCell(cell_index - 1));
  const ItemRecord* record = cell ? cell->GetData().AsObject<ItemRecord>() : nullptr;
  if (!record || record->item_id == 0) return;
  ItemTipService::Instance->OpenItem(ViewValue::Object(*record), EquipTip::FROM_GOLDEN_BODY_EQUIP, EqTipParam(cell_index),
                               is_double_click);
}

// One-key wear. Every piece of the golden-body bag list is base equipment, so the pieces are
// grouped by the golden-body position they go to, not by their item type:
// - a piece the golden body cannot wear yet (a least-circle condition above its limit) is left;
// - of the one-position kinds the best piece per position is kept (a later piece replaces the
//   kept one only with a strictly higher score) and sent when it beats what that position wears;
// - of the two-position kinds (bracelets, rings) the pieces are sorted by score, highest first
//   (equal scores keep the bag's order), and the first two are sent each when it beats the
//   weaker worn hand.
// Nothing sent ends in the ShowEqTips notice. The server answers each request with the worn
// change, which redraws the slots and the bag.
void GoldenBodyView::OnClickOneKeyWear() {
  if (!bag_list) return;
  ItemData* items = ItemData::Instance;
  const EquipData* equip = EquipData::Instance;
  if (!items || !equip) return;
  std::map<int, ItemPtr> best;                     // one-position kinds: position -> kept piece
  std::map<int, std::vector<ItemPtr>> twin_lists;  // two-position kinds: left position -> pieces
  for (const auto& [n, record] : *bag_list) {
    (void)n;
    const ItemConfigRecord* cfg = record ? ItemData::Config(record->item_id) : nullptr;
    if (!cfg || !GoldenBodyData::IsWearableNow(record->item_id)) continue;
    const int pos = EquipData::GetGoldenBodyPos(record->item_id);
    if (pos < 0) continue;
    if (EquipData::HasTwinSlot(cfg->type, cfg->nGodDemonType)) {
      twin_lists[pos].push_back(record);
      continue;
    }
    auto it = best.find(pos);
    if (it == best.end()) best[pos] = record;
    else if (items->GetItemScore(*record) > items->GetItemScore(*it->second)) it->second = record;
  }
  bool nothing = true;
  for (const auto& [pos, record] : best) {
    (void)pos;
    if (!equip->GetIsBetterGoldenBodyEq(*record)) continue;
    GoldenBodyCtrl::SendGoldenBodyWearReq(record->series);
    nothing = false;
  }
  for (auto& [pos, list] : twin_lists) {
    (void)pos;
    std::stable_sort(list.begin(), list.end(),
                     [items](const ItemPtr& a, const ItemPtr& b) { return items->GetItemScore(*a) > items->GetItemScore(*b); });
    for (size_t i = 0; i < list.size() && i < 2; ++i) {
      if (!equip->GetIsBetterGoldenBodyEq(*list[i])) continue;
      GoldenBodyCtrl::SendGoldenBodyWearReq(list[i]->series);
      nothing = false;
    }
  }
  if (nothing && SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(EqText("ShowEqTips"));
}

void GoldenBodyView::OnClickEquipUpgrade() {
  if (tabbar_) tabbar_->SelectIndex(TabIndex::golden_body_up);
}

void GoldenBodyView::OnClickAllAttr() {
  ViewManager* vm = ViewManager::Instance;
  if (!vm) return;
  if (auto* desc = dynamic_cast<DescAttr*>(vm->GetView(ViewName::DescAttr)))
    desc->SetContent(GoldenBodyData::AllRoleGoldenBodyAttr());
  vm->Open(ViewName::DescAttr);
}

void GoldenBodyView::OnClickAllAttrList() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GoldenBodyAllRro);
}

void GoldenBodyView::ReleaseEquipTab() {
  EquipTab& t = eq_;
  if (t.bag_fn && ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(t.bag_fn);
  t.bag_fn.reset();
  t.bag.reset();
  t.slots.clear();
  t.role.reset();
}
