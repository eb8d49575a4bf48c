// The military window's amplify tab: the ten slots with their amplify levels, the selected slot
// in the current cell with its level as ten stars, the chance of the next level, the current and
// next attributes, the first material's cost, the protection option from LimitLevel on with its
// item count and alert, and the total-attributes button. Every attempt is the server's to judge;
// the new levels come back in SCMilitaryZzLevelInfo, which flushes this tab.
#include <algorithm>
#include <string>

#include "base/log.h"
#include "config/server/military_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/res_path_ui.h"
#include "game/common/role_attr_format.h"
#include "game/common/view_def.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_enums.h"
#include "game/military/jin_jie_next_attr_item.h"
#include "game/military/military_ctrl.h"
#include "game/military/military_renders.h"
#include "game/military/military_view.h"
#include "game/role/role_rule_tips_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// Builds the amplify page, redraws it for the selected slot and turns the button into a request
// with or without protection. ZengFuInit creates the widgets behind guards and ends in
// ZengFuRefresh, which reads the slot's level and derives the costs, attributes, stars and the
// option's visibility from it. The tick and the alert live in zeng_fu_ and are read by
// OnClickZengFu at the moment of the attempt. ProtectionApplies is the shared test that keeps the
// visible option and the sent flag in agreement. ZengFuDelete clears the widgets, the tick and the
// alert, but not the selected slot.
constexpr const char* kZfRoot = "layout_military_zeng_fu";
constexpr int kStarCount = 10;
constexpr float kStarSpace = 42;
constexpr float kStarSize = 36;
constexpr float kZfAttrInterval = 5;
constexpr float kZfLineSpace = 8;
constexpr float kZfTextSize = 18;
constexpr float kItemLinkSize = 16;
constexpr float kItemLinkW = 96, kItemLinkH = 26;
constexpr float kChanceDigitSpace = -5;
constexpr int kZfCellZ = 10;
constexpr const char* kZfMet = "00FF00";
constexpr const char* kZfShort = "FF0000";

std::string ZfText(const char* key) { return Language::Instance ? Language::Instance->Text("Military", key) : ""; }

MilitaryData* ZengFuModel() { return MilitaryData::Instance; }

// Reads as level 0 when the model is missing, so callers need no check of their own.
int AmplifyOf(int slot) { return ZengFuModel() ? ZengFuModel()->GetMilitaryEfLv(slot) : 0; }

// The amplify level from which protection applies; none when the table does not give it.
std::optional<int> LimitLevel() {
  // Two things can be absent, the config itself and the value inside it, and both have to be
  // tested before the second dereference.
  if (!CrossMilitaryConfig || !CrossMilitaryConfig->LimitLevel) return std::nullopt;
  return *CrossMilitaryConfig->LimitLevel;
}
// The limit itself is included: with a limit of 5, level 4 gives false and level 5 true. Without a
// limit the answer is false at every level, so the option stays hidden and attempts go out with
// flag 0.
bool ProtectionApplies(int level) {
  const std::optional<int> limit = LimitLevel();
  return limit && level >= *limit;
}

void ZfSetRich(Node* node, const std::string& text) {
  if (auto* rich = dynamic_cast<RichText*>(node)) {
    RichTextUtil::ParseRichText(rich, text, kZfTextSize);
    rich->setVerticalSpace(kZfLineSpace);
    XUI::RichTextSetCenter(rich);
  }
}

// Produces the same type_str and value_str keys as the advance tab, because both lists draw their
// rows with JinJieNextAttrItem.
std::vector<ViewValue> AttrRows(const AttrList& attrs) {
  std::vector<ViewValue> rows;
  for (const AttrShowRow& r : RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(attrs), RoleAttrFormat::RoleProf()))
    rows.push_back(ViewValue::Map({{"type_str", r.type_str}, {"value_str", r.value_str}}));
  return rows;
}

// What the rule tips show in their military mode: the amplify total and the current and next
// suit tiers (level 0 and no attributes for a tier that does not exist).
ViewValue SuitTiersValue() {
  // The pointer may be null; the total then becomes 0 and both tiers take the empty form.
  const MilitaryData* m = ZengFuModel();
  // Gives the same shape with or without a row, so the receiver finds level and attrs in either
  // case. Attributes are keyed from 1: a row with two of them fills keys 1 and 2.
  auto tier = [](const MilitaryStrongSuitRow* row) {
    ViewValue attrs = ViewValue::EmptyTable();
    if (row)
      for (size_t k = 0; k < row->attrs.size(); ++k)
        attrs.Set(static_cast<int64_t>(k + 1), ViewValue::Map({{"type", row->attrs[k].type}, {"value", row->attrs[k].value}}));
    return ViewValue::Map({{"level", row ? row->level : 0}, {"attrs", attrs}});
  };
  return ViewValue::Map({{"tiptype", RoleRuleTipsView::MilitaryStreng},
                         {"total_level", m ? m->GetAllEfLeve() : 0},
                         {"cur", tier(m ? m->GetCurMilitaryEfLvConfig() : nullptr)},
                         {"next", tier(m ? m->GetNextMilitaryEfLvConfig() : nullptr)}});
}

}  // namespace

MilitaryView::ZengFuTab::ZengFuTab() = default;
// Calls DeleteMe before the unique_ptr frees the alert. After ZengFuDelete the pointer is already
// empty, so the call is not made twice.
MilitaryView::ZengFuTab::~ZengFuTab() {
  if (alert) alert->DeleteMe();
}

// The same 1-based lookup as in the advance tab, with null outside the built cells.
MilitaryZengFuRender* MilitaryView::GetZengFuCell(int slot) const {
  if (slot < 1 || slot > static_cast<int>(zeng_fu_.cells.size())) return nullptr;
  return zeng_fu_.cells[static_cast<size_t>(slot - 1)].get();
}

// An unlit star has a single picture whatever the grade. For a lit one the grade is clamped to the
// three pictures, so -1 uses the first and 5 the third instead of reading past the array.
std::string MilitaryView::StarImage(int grade, bool lit) {
  static constexpr const char* kLit[] = {"img_zuan1_1", "img_zuan2_1", "img_zuan3_1"};
  if (!lit) return ResPath::GetFCommon("img_zuan1_2");
  const int g = std::clamp(grade, 0, static_cast<int>(std::size(kLit)) - 1);
  return ResPath::GetFCommon(kLit[g]);
}

// The guarded blocks run once per build, while the tick, the option handle and the information
// request are handled on every call that gets past the first check. The cells have to exist before
// the closing refresh, which returns without them.
void MilitaryView::ZengFuInit() {
  ZengFuTab& t = zeng_fu_;
  Node* page = GetWidget(kZfRoot);
  MilitaryData* m = ZengFuModel();
  if (!page || !m) {
    ErrorLog("[MilitaryView] the amplify tab's layout or the military model is missing");
    return;
  }
  // 1.
  m->SetMilitaryGridData();
  // 2. The next level's rows; the tick starts cleared.
  if (auto ph = ph_list.find("ph_zf_attr_list"); ph != ph_list.end() && !t.attr_list) {
    const LayoutTablePtr table = UiLayoutTables::Get(military_view::kLayout2);
    const LayoutRecord* row = table ? table->Get(military_view::kAttrRowRecord) : nullptr;
    const Rect r = ph->second;
    t.attr_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                   [] { return std::make_unique<JinJieNextAttrItem>(); }, row);
    t.attr_list->SetItemsInterval(kZfAttrInterval);
    t.attr_list->SetJumpDirection(ListView::Top);
    t.attr_list->AddTo(page);
  }
  // Reset outside the guard above, so protection starts switched off each time the tab is
  // initialised, together with the hook that is hidden further down.
  t.tick = false;
  // 3. The chance.
  if (auto ph = ph_list.find("ph_zf_chance"); ph != ph_list.end() && !t.chance) {
    t.chance = std::make_unique<NumberBar>();
    t.chance->SetRootPath(ResPath::GetFUINumberRoot() + "equipment_");
    t.chance->SetGravity(0);
    t.chance->SetSpace(kChanceDigitSpace);
    t.chance->SetHasPercent(true);
    // The page takes the view, and t.chance stays as the handle through which ZengFuRefresh sets
    // the number.
    Node* bar = page->addChild(t.chance->TakeView(), kZfCellZ);
    bar->setPosition(ph->second.origin);
  }
  // 4. The ten cells with their labels, and the current cell.
  if (t.cells.empty()) {
    for (int s = 1; s <= kSlots; ++s) {
      auto cell = std::make_unique<MilitaryZengFuRender>();
      if (auto ph = ph_list.find("ph_zf_cell_" + std::to_string(s)); ph != ph_list.end())
        cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
      cell->AddTo(page, kZfCellZ);
      cell->SetEntry(m->GetMilitaryEqList(s));
      cell->SetLabel("+ " + std::to_string(AmplifyOf(s)));
      // The cell keeps its address when its unique_ptr moves into the vector, so the captured
      // pointer lives as long as the cell.
      MilitaryZengFuRender* raw = cell.get();
      cell->SetClickCallBack([this, raw](BaseRender*) { OnClickZengFuCell(raw); });
      t.cells.push_back(std::move(cell));
    }
  }
  // This cell only mirrors the selected slot: it gets no click callback, and its label stands
  // above it.
  if (!t.cur_cell) {
    t.cur_cell = std::make_unique<MilitaryZengFuRender>();
    if (auto ph = ph_list.find("ph_zf_cur_cell"); ph != ph_list.end())
      t.cur_cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
    t.cur_cell->AddTo(page, kZfCellZ);
    t.cur_cell->SetEntry(m->GetMilitaryEqList(GetCurZfIndex()));
    t.cur_cell->SetLabel("+ " + std::to_string(AmplifyOf(GetCurZfIndex())), MilitarySlotRender::LabelPlace::Above);
  }
  // 5. Ten stars in a row.
  if (auto ph = ph_list.find("ph_zf_star"); ph != ph_list.end() && t.stars.empty()) {
    for (int k = 0; k < kStarCount; ++k) {
      // Each star is 42 further right than the one before, so the tenth starts 378 from the
      // placeholder. They begin unlit and the refresh sets the real pictures.
      auto star = XUI::CreateImageView(ph->second.origin.x + kStarSpace * static_cast<float>(k), ph->second.origin.y,
                                       StarImage(0, false));
      star->setContentSize({kStarSize, kStarSize});
      star->setName("img_zf_zuan_" + std::to_string(k + 1));
      t.stars.emplace_back(page->addChild(std::move(star), kZfCellZ));
    }
  }
  // 6.
  XUI::AddClickEventListener(GetWidget("btn_zf_amplify"), [this] { OnClickZengFu(); });
  XUI::AddClickEventListener(GetWidget("btn_zf_explain"), [] {
    if (DescTipService::Instance) DescTipService::Instance->SetContent(ZfText("ZFDetail"), ZfText("ZFTitle"));
  });
  for (const char* name : {"rich_zf_cur_attr", "rich_zf_next_attr", "rich_zf_consume"})
    if (auto* rich = dynamic_cast<RichText*>(GetWidget(name))) {
      rich->setVerticalSpace(kZfLineSpace);
      XUI::RichTextSetCenter(rich);
    }
  // 7.
  EquipmentCtrl::SendEquipStrengthen(EQUIP_POS_STRENG_OPTYPE::GET_INFO, 0, 0);
  // 8. The protection option and the protection item's name, once per build.
  t.option = GetWidget("layout_zf_protect");
  XUI::AddClickEventListener(GetWidget("btn_zf_checkbox"), [this] { OnClickProtectTick(); });
  if (Node* hook = GetWidget("img_zf_hook")) hook->setVisible(false);
  if (!t.item_link && t.option) {
    const std::string name = ItemData::Instance ? ItemData::Instance->GetItemName(kProtectItem) : "";
    // The underlined name on a touch area beside the option's label.
    Vec2 at{88, 4};
    // The link starts where the label ends, by adding the label's width to its x; without the
    // label the fixed spot is used.
    if (const Node* label = GetWidget("lbl_zf_protect"))
      at = {label->getPosition().x + label->getContentSize().width, label->getPosition().y};
    auto area = XUI::CreateLayout(at.x, at.y, kItemLinkW, kItemLinkH);
    area->setName("layout_zf_protect_item");
    auto link = XUI::CreateText(0, 0, kItemLinkW, kItemLinkH, TextHAlign::Left, name, kItemLinkSize);
    link->enableUnderline();
    link->setName("lbl_zf_protect_item");
    area->addChild(std::move(link));
    // Attached to the option and not to the page, so the link disappears with it when the slot is
    // below the limit.
    t.item_link = t.option.get()->addChild(std::move(area), kZfCellZ);
    XUI::AddClickEventListener(t.item_link.get(), [] {
      if (ItemTipService::Instance)
        ItemTipService::Instance->OpenItem(ViewValue::Map({{"item_id", kProtectItem}, {"num", 1}, {"is_bind", 0}}), EquipTip::FROM_NORMAL);
    });
  }
  // 9. The rule tips in their military mode, given the suit tiers to draw.
  XUI::AddClickEventListener(GetWidget("btn_zf_total_attr"), [] {
    // The tiers are collected at the click, not when the listener is set, so the tips get the
    // levels of that moment.
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::RoleRule, RoleRuleTipsView::MilitaryStreng, SuitTiersValue());
  });
  // 10.
  ZengFuRefresh();
}

// Just the "all" key leads to a redraw; other flush keys are ignored.
void MilitaryView::ZengFuOnFlush(const XuiFlushParam& param_t) {
  if (param_t.count("all")) ZengFuRefresh();
}

// Clearing the holders is what lets ZengFuInit build again. Dropping the alert also drops the
// answer of GetIsNolongerTips, so the next attempt with protection available and no tick asks the
// player once more.
void MilitaryView::ZengFuDelete() {
  ZengFuTab& t = zeng_fu_;
  t.cells.clear();
  t.cur_cell.reset();
  t.attr_list.reset();
  t.chance.reset();
  t.stars.clear();
  if (t.alert) t.alert->DeleteMe();
  t.alert.reset();
  t.item_link.reset();
  t.option.reset();
  t.tick = false;
}

// Safe to skip is nothing here: the selection, the current cell, the costs and the stars all come
// from one slot and level, so they are redrawn together.
void MilitaryView::ZengFuRefresh() {
  ZengFuTab& t = zeng_fu_;
  MilitaryData* m = ZengFuModel();
  if (t.cells.empty() || !m) return;
  // 1. to 3.
  const int slot = GetCurZfIndex();
  for (int s = 1; s <= static_cast<int>(t.cells.size()); ++s) {
    MilitaryZengFuRender& cell = *t.cells[static_cast<size_t>(s - 1)];
    cell.SetSelect(s == slot);
    cell.SetEntry(m->GetMilitaryEqList(s));
    cell.SetLabel("+ " + std::to_string(AmplifyOf(s)));
  }
  // Redrawn from the stored tick, which a change of slot leaves untouched.
  if (Node* hook = GetWidget("img_zf_hook")) hook->setVisible(t.tick);
  // 4.
  const int level = AmplifyOf(slot);
  if (Node* option = t.option.get()) option->setVisible(ProtectionApplies(level));
  // 5.
  if (t.cur_cell) {
    t.cur_cell->SetEntry(m->GetMilitaryEqList(slot));
    t.cur_cell->SetLabel("+ " + std::to_string(level), MilitarySlotRender::LabelPlace::Above);
  }
  // 6. Without a row for the level, the next level's types with zero values.
  const AttrList* cur = MilitaryData::GetStrengthenAttrCfg(slot, level);
  const AttrList* next = MilitaryData::GetStrengthenAttrCfg(slot, level + 1);
  std::string now;
  if (cur) now = RoleAttrFormat::FormatAttrContent(RoleAttrFormat::ToAttrListF(*cur));
  else if (next) now = RoleAttrFormat::FormatAttrContent(RoleAttrFormat::SetZeroAttrList(RoleAttrFormat::ToAttrListF(*next)));
  ZfSetRich(GetWidget("rich_zf_cur_attr"), now);
  // 7.
  if (t.attr_list) t.attr_list->SetDataList(next ? AttrRows(*next) : std::vector<ViewValue>{});
  ZfSetRich(GetWidget("rich_zf_next_attr"), next ? "" : (Language::Instance ? Language::Instance->Text("Common", "AlreadyTopLv") : ""));
  // 8. Only the first material decides; the protection items never gate the button.
  bool met = false;
  // The row belongs to the level being attempted: a slot at +4 reads the cost and the chance of
  // +5.
  if (const MilitaryStrongConsumeRow* cost = MilitaryData::GetStrengthenConsume(slot, level + 1)) {
    if (t.chance) t.chance->SetNumber(cost->prob);
    if (!cost->consumes.empty()) {
      const MilitaryMaterial& first = cost->consumes.front();
      if (const ItemConfigRecord* cfg = ItemData::Config(first.id)) {
        const int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(first.id) : 0;
        // With 8 held and 10 needed this is false and the numbers take the kZfShort colour;
        // exactly 10 is enough.
        met = held >= first.count;
        if (Language::Instance)
          ZfSetRich(GetWidget("rich_zf_consume"), Language::Instance->Format("Military", "ConsumeDescTwo", first.id, cfg->name,
                                                                           met ? kZfMet : kZfShort, held, first.count));
      }
    }
    // Fills only the count beside the option; met is not touched.
    if (!cost->proconsume.empty()) {
      const MilitaryMaterial& protect = cost->proconsume.front();
      const int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(protect.id) : 0;
      if (Language::Instance)
        ZfSetRich(GetWidget("rich_zf_protect_count"), Language::Instance->Format("Military", "ProconsumeCont", held, protect.count));
    }
  } else {
    // At the top level the chance would otherwise keep the number of the slot drawn before.
    if (t.chance) t.chance->SetNumber(0);
    ZfSetRich(GetWidget("rich_zf_consume"), "");
  }
  // 9.
  XUI::SetButtonEnabled(GetWidget("btn_zf_amplify"), met);
  // 10.
  const std::optional<EquipmentData::StrengthStar> split = EquipmentData::FormatStrengthStar(level);
  const int grade = split ? split->grade : 0;
  const int lit = split ? split->star : 0;
  // k counts from 0 and stars from 1, hence the added 1: with three stars, k 0, 1 and 2 are lit
  // and the other seven are not.
  for (size_t k = 0; k < t.stars.size(); ++k)
    if (auto* star = t.stars[k].as<ImageView>()) star->loadTexture(StarImage(grade, static_cast<int>(k) + 1 <= lit));
}

// Works like the advance tab's click: a new slot is selected and redrawn, and a second click on a
// worn piece opens its tip without a redraw.
void MilitaryView::OnClickZengFuCell(MilitaryZengFuRender* cell) {
  const MilitarySlotEntry* e = cell ? cell->GetEntry() : nullptr;
  if (!e) return;
  // Has to be read before the next line stores the clicked slot, or every worn piece would count
  // as already selected.
  const int previous = GetCurZfIndex();
  zeng_fu_.select = e->slot;
  if (e->item && e->slot == previous) {
    if (ItemTipService::Instance)
      ItemTipService::Instance->OpenItem(ViewValue::Object(*e->item), EquipTip::FROM_MILITARY_SWORD,
                                   ViewValue::Map({{"index", e->slot}}));
    return;
  }
  if (!e->item && SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(ZfText("NoEqMilitary"));
  ZengFuRefresh();
}

// Changes only local state and the hook. The server learns of the tick with the next attempt.
void MilitaryView::OnClickProtectTick() {
  zeng_fu_.tick = !zeng_fu_.tick;
  if (Node* hook = GetWidget("img_zf_hook")) hook->setVisible(zeng_fu_.tick);
}

// Three outcomes: below the limit the attempt goes out at once with flag 0, even if the tick is
// still set from another slot. From the limit on, a set tick or an earlier choice not to be asked
// sends at once, with 1 only for the tick. Otherwise nothing is sent until the alert is confirmed.
void MilitaryView::OnClickZengFu() {
  ZengFuTab& t = zeng_fu_;
  const int slot = GetCurZfIndex();
  // Protection is spent only where the option shows (the slot at or above the limit).
  if (!ProtectionApplies(AmplifyOf(slot))) {
    MilitaryCtrl::SendCSMilitaryAllReq(5, slot, 0);
    return;
  }
  if (t.tick || (t.alert && t.alert->GetIsNolongerTips())) {
    // The tick is looked at again because the no-longer-ask answer leads here as well, and that
    // case has to go out unprotected.
    MilitaryCtrl::SendCSMilitaryAllReq(5, slot, t.tick ? 1 : 0);
    return;
  }
  if (!t.alert) {
    // Created on the first attempt that needs it and then reused, so GetIsNolongerTips can be read
    // on later clicks.
    t.alert = std::make_unique<Alert>();
    t.alert->SetShowCheckBox(true);
    // The slot and the tick of the moment the player confirms.
    t.alert->SetOkFunc([this] {
      // Both the slot and its level are read again on confirmation, so if the selection has moved
      // below the limit meanwhile, the flag is 0 despite the tick.
      const int at = GetCurZfIndex();
      MilitaryCtrl::SendCSMilitaryAllReq(5, at, zeng_fu_.tick && ProtectionApplies(AmplifyOf(at)) ? 1 : 0);
    });
  }
  t.alert->SetLableString(ZfText("ProtectionAlertTips"));
  // An alert that is already open is left as it is, so repeated clicks do not open it again.
  if (!t.alert->IsOpen()) t.alert->Open();
}
