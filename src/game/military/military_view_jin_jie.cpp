// The military window's advance tab: the ten slots with their advance levels, the selected
// slot's current attributes (the placeholder's with zero values at level 0) and next level's
// rows, the cost of the next level by its first material, the advance and explain buttons, and
// the link to the rank shop. The server judges every advance; its answer changes the worn piece,
// which rebuilds the slot list and flushes this tab.
#include <string>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/equip_tip.h"
#include "game/common/role_attr_format.h"
#include "game/common/view_def.h"
#include "game/military/jin_jie_next_attr_item.h"
#include "game/military/military_ctrl.h"
#include "game/military/military_renders.h"
#include "game/military/military_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// Builds the advance page once, then redraws it from MilitaryData on a full flush or a cell click.
// JinJieInit creates the attribute list, the cells and the shop link and ends in JinJieRefresh,
// which takes the selected slot and fills the texts, rows and button state from it. A click on a
// cell stores the selection in jin_jie_, and the advance button sends that slot to the server
// without changing the model. JinJieDelete empties the holders that JinJieInit tests, so the next
// JinJieInit builds everything again.
constexpr const char* kRoot = "layout_military_jin_jie";
constexpr float kAttrInterval = 5;
constexpr float kLineSpace = 8;
constexpr float kTextSize = 18;
constexpr float kShopLinkSize = 18;
constexpr int kCellZ = 10;
constexpr const char* kMet = "00FF00";
constexpr const char* kShort = "FF0000";

std::string MilitaryText(const char* key) { return Language::Instance ? Language::Instance->Text("Military", key) : ""; }

MilitaryData* JinJieModel() { return MilitaryData::Instance; }

// Widens the integer values to the doubles RoleAttrFormat works on. The third field, where the
// command-token tab puts the profession, stays empty.
AttrListF ToAttrs(const std::vector<ItemStaticAttr>& attrs) {
  AttrListF out;
  out.reserve(attrs.size());
  for (const ItemStaticAttr& a : attrs) out.push_back({a.type, static_cast<double>(a.value), std::nullopt});
  return out;
}

// A null node or a node of another type fails the cast and is skipped, so a layout without the
// widget loses just that text. Passing an empty string is how the refresh blanks a line.
void SetRich(Node* node, const std::string& text) {
  if (auto* rich = dynamic_cast<RichText*>(node)) {
    RichTextUtil::ParseRichText(rich, text, kTextSize);
    rich->setVerticalSpace(kLineSpace);
    XUI::RichTextSetCenter(rich);
  }
}

}  // namespace

// Defaulted in this file, where the cell type's header is included, because destroying a
// unique_ptr needs the complete type.
MilitaryView::JinJieTab::JinJieTab() = default;
MilitaryView::JinJieTab::~JinJieTab() = default;

// Slots count from 1 and the vector from 0: with ten cells slot 10 reads index 9, while 0 and 11
// give null. The tab keeps ownership, so the pointer ends with JinJieDelete.
MilitaryJinJieRender* MilitaryView::GetJinJieCell(int slot) const {
  if (slot < 1 || slot > static_cast<int>(jin_jie_.cells.size())) return nullptr;
  return jin_jie_.cells[static_cast<size_t>(slot - 1)].get();
}

// The list, the cells and the link are each guarded by their own holder, so a repeated call does
// not build them twice. SetMilitaryGridData runs before the cells read their entries, and the
// refresh has to follow the cells because it returns at once while there are none.
void MilitaryView::JinJieInit() {
  JinJieTab& t = jin_jie_;
  Node* page = GetWidget(kRoot);
  MilitaryData* m = JinJieModel();
  if (!page || !m) {
    ErrorLog("[MilitaryView] the advance tab's layout or the military model is missing");
    return;
  }
  // 1.
  m->SetMilitaryGridData();
  // 2. The next level's rows, from the window's row layout.
  if (auto ph = ph_list.find("ph_jj_attr_list"); ph != ph_list.end() && !t.attr_list) {
    const LayoutTablePtr table = UiLayoutTables::Get(military_view::kLayout2);
    const LayoutRecord* row = table ? table->Get(military_view::kAttrRowRecord) : nullptr;
    const Rect r = ph->second;
    t.attr_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                   [] { return std::make_unique<JinJieNextAttrItem>(); }, row);
    t.attr_list->SetItemsInterval(kAttrInterval);
    t.attr_list->SetJumpDirection(ListView::Top);
    t.attr_list->AddTo(page);
  }
  // 3. The ten cells at their places, each with its level label.
  if (t.cells.empty()) {
    for (int s = 1; s <= kSlots; ++s) {
      auto cell = std::make_unique<MilitaryJinJieRender>();
      if (auto ph = ph_list.find("ph_jj_cell_" + std::to_string(s)); ph != ph_list.end())
        cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
      cell->AddTo(page, kCellZ);
      cell->SetEntry(m->GetMilitaryEqList(s));
      // Moving the unique_ptr into the vector does not move the cell itself, so the pointer
      // captured by the callback stays valid for as long as the cell lives.
      MilitaryJinJieRender* raw = cell.get();
      cell->SetClickCallBack([this, raw](BaseRender*) { OnClickJinJieCell(raw); });
      t.cells.push_back(std::move(cell));
    }
  }
  // 4.
  XUI::AddClickEventListener(GetWidget("btn_jj_advance"), [this] { OnClickJinJie(); });
  XUI::AddClickEventListener(GetWidget("btn_jj_explain"), [] {
    if (DescTipService::Instance) DescTipService::Instance->SetContent(MilitaryText("StrengthDetail"), MilitaryText("StrengthTitle"));
  });
  for (const char* name : {"rich_jj_cur_attr", "rich_jj_next_attr", "rich_jj_consume"})
    if (auto* rich = dynamic_cast<RichText*>(GetWidget(name))) {
      rich->setVerticalSpace(kLineSpace);
      XUI::RichTextSetCenter(rich);
    }
  // 5.
  JinJieRefresh();
  // 6. The rank shop link, once per build.
  if (!t.shop_link) {
    // The underlined words on a touch area of the link's place.
    const auto ph = ph_list.find("ph_jj_shop_link");
    // Without the placeholder the link gets a 160 by 30 area at the page's origin.
    const Rect at = ph != ph_list.end() ? ph->second : Rect(0, 0, 160, 30);
    auto area = XUI::CreateLayout(at.origin.x, at.origin.y, at.size.width, at.size.height);
    area->setName("layout_jj_shop_link");
    auto link = XUI::CreateText(0, 0, at.size.width, at.size.height, TextHAlign::Center, MilitaryText("MilitaryShop"), kShopLinkSize);
    link->enableUnderline();
    link->setName("lbl_jj_shop_link");
    area->addChild(std::move(link));
    t.shop_link = page->addChild(std::move(area), kCellZ);
    XUI::AddClickEventListener(t.shop_link.get(), [] {
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::MilitaryRankShop);
    });
  }
}

void MilitaryView::JinJieOnFlush(const XuiFlushParam& param_t) {
  if (param_t.count("all")) JinJieRefresh();
}

// The selected slot is not cleared here, unlike in the command-token tab.
void MilitaryView::JinJieDelete() {
  JinJieTab& t = jin_jie_;
  t.cells.clear();
  t.attr_list.reset();
  t.shop_link.reset();
}

void MilitaryView::JinJieRefresh() {
  JinJieTab& t = jin_jie_;
  MilitaryData* m = JinJieModel();
  if (t.cells.empty() || !m) return;
  // 1. and 2.
  const int slot = GetCurJjIndex();
  for (int s = 1; s <= static_cast<int>(t.cells.size()); ++s) {
    MilitaryJinJieRender& cell = *t.cells[static_cast<size_t>(s - 1)];
    const MilitarySlotEntry e = m->GetMilitaryEqList(s);
    // Set on every cell, not just the new one, so the previous selection is switched off in the
    // same pass.
    cell.SetSelect(s == slot);
    cell.SetEntry(e);
    cell.SetLabel("lv" + std::to_string(e.strengthen_level));
  }
  const MilitarySlotEntry entry = m->GetMilitaryEqList(slot);
  const int level = entry.strengthen_level;
  // 3. At level 0 the placeholder's attributes, every value 0.
  std::string now;
  if (const auto cur = m->GetMilitaryEqCfg(slot, level)) {
    const AttrListF attrs = ToAttrs(*cur);
    now = RoleAttrFormat::FormatAttrContent(level > 0 ? attrs : RoleAttrFormat::SetZeroAttrList(attrs));
  }
  SetRich(GetWidget("rich_jj_cur_attr"), now);
  // 4.
  std::vector<ViewValue> rows;
  // A null result means there is no further level: the empty rows then clear the list and the
  // top-level text takes its place.
  const auto next = m->GetMilitaryEqNextAttrCfg(slot, level);
  if (next)
    for (const AttrShowRow& r : RoleAttrFormat::FormatRoleAttrStr(ToAttrs(next->attrs), RoleAttrFormat::RoleProf()))
      rows.push_back(ViewValue::Map({{"type_str", r.type_str}, {"value_str", r.value_str}}));
  if (t.attr_list) t.attr_list->SetDataList(std::move(rows));
  SetRich(GetWidget("rich_jj_next_attr"), next ? "" : (Language::Instance ? Language::Instance->Text("Common", "AlreadyTopLv") : ""));
  // 5. Only the first material decides.
  bool met = false;
  // Costs are stored under the level they lead to, so a slot at level 3 reads the row of level 4.
  const MilitaryLevelUpRow* cost = MilitaryData::GetMilitaryEqConsume(slot, level + 1);
  if (!cost) {
    SetRich(GetWidget("rich_jj_consume"), "");
  } else if (!cost->consume.empty() && ItemData::Config(cost->consume.front().id)) {
    const MilitaryMaterial& first = cost->consume.front();
    const int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(first.id) : 0;
    // Holding 15 of a required 20 gives false, the kShort colour and a disabled button. The flag
    // also stays false when there is no cost row, no material or no item config for the first one.
    met = held >= first.count;
    if (Language::Instance)
      SetRich(GetWidget("rich_jj_consume"),
              Language::Instance->Format("Military", "ConsumeDescThree", first.id, met ? kMet : kShort, held, first.count));
  }
  // 6.
  XUI::SetButtonEnabled(GetWidget("btn_jj_advance"), met);
}

// The first click on a slot selects it and a second click on the same worn piece opens its tip.
// With slot 3 selected, clicking 5 redraws the page for 5, and clicking 5 again shows the item. An
// empty slot is selected too, with a hint in place of the tip.
void MilitaryView::OnClickJinJieCell(MilitaryJinJieRender* cell) {
  const MilitarySlotEntry* e = cell ? cell->GetEntry() : nullptr;
  if (!e) return;
  // Read before select is overwritten; afterwards the comparison with e->slot would always match.
  const int previous = GetCurJjIndex();
  jin_jie_.select = e->slot;
  if (e->item && e->slot == previous) {
    if (ItemTipService::Instance)
      ItemTipService::Instance->OpenItem(ViewValue::Object(*e->item), EquipTip::FROM_MILITARY_SWORD,
                                   ViewValue::Map({{"index", e->slot}}));
    return;
  }
  if (!e->item && SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(MilitaryText("NoEqMilitary"));
  JinJieRefresh();
}

// Sends just the slot. The amplify tab uses the same request with 5 as its first argument.
void MilitaryView::OnClickJinJie() { MilitaryCtrl::SendCSMilitaryAllReq(4, GetCurJjIndex()); }
