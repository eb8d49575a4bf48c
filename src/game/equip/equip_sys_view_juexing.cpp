// The refinement window's awakening tab: the country strip, the chosen country's worn pieces
// (only while that country's tab is open) with their awakening levels and dots, and for the
// shown piece its two worn-piece cells, the bonus of the next level and the one or two
// materials it costs with their owned/needed counts; the awaken button glows while the bag
// covers every material. The levels, costs and bonuses are the refinement model's.
//
// A country that lists no piece empties the details and clears the shown slot, so the button
// sends nothing until a piece of the chosen country is shown (no request pairs one country's
// slot with another country).
#include <algorithm>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/equip/advance_popups.h"
#include "game/equip/equip_sys_country_rows.h"
#include "game/equip/equip_sys_data.h"
#include "game/equip/equip_sys_view.h"
#include "game/three_countries/three_countries_data.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

// Handed to AdvanceRowLayout with a placeholder name to get the row templates of both lists here,
// the bonus entries and the piece rows.
constexpr int kSysJuexingTabLayout = 7;
constexpr float kSysJuexingPosRowGap = 7;
constexpr float kFontSize = 16;
// Caps how many cost entries are shown and also counts the cells built. The placeholder and widget
// names below are written out for two, so a larger value would need matching widgets and
// placeholders.
constexpr int kMaterials = 2;

// Null while the controller does not exist or holds no data, so callers test the result before
// using it. The pointer is borrowed from the controller and is fetched again on each call instead
// of being kept.
EquipSysData* SysJuexingModel() { return EquipSysCtrl::Instance ? EquipSysCtrl::Instance->data.get() : nullptr; }

// A placeholder that is not in the layout gives a zero rectangle, so the part is still built, at
// the origin and without size, and the rest of the tab keeps working.
Rect SysJuexingPhRect(const XuiPhList& phs, const char* name) {
  auto it = phs.find(name);
  return it == phs.end() ? Rect(0, 0, 0, 0) : it->second;
}

// The cast gives null both for a missing widget and for a node that is not rich text. That is why
// callers can pass a widget lookup straight in without testing it.
void SetRich(Node* node, const std::string& text, bool centre = false) {
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, kFontSize);
  if (centre) XUI::RichTextSetCenter(rich);
}

// A material as its cell shows it: the item alone, the counts stand beside it.
struct MaterialCell {
  int item_id = 0;
};

// One bonus entry of the next level: its label and its rate.
class JueXingAttrRender : public BaseRender {
 protected:
  // An entry that does not hold a bonus leaves the row as it was. A rate of 12 is drawn as "+12%"
  // in green beside the label.
  void OnFlush() override {
    const EquipSysData::BonusShow* b = data_.AsObject<EquipSysData::BonusShow>();
    if (!b) return;
    SetRich(node_t_list["rich_zi"].get(), "{wordcolor;ffdf3c;" + b->label + "}");
    SetRich(node_t_list["rich_juexing_attr"].get(), "{wordcolor;COLOR_36FF00;+" + std::to_string(b->rate) + "%}");
  }
  // Left empty on purpose: bonus rows are for reading, so they get no selection picture.
  void CreateSelectEffect() override {}
};

}  // namespace

// ---------------------------------------------------------------------------------- JXEquip

void JXEquip::SetData(const CountryPiece* piece) {
  // Null and item id 0 both mean an empty cell. The index drops to 0 together with the picture, so
  // a cleared cell does not keep the slot of the piece it showed before.
  if (!piece || piece->item_id == 0) {
    equip_index_ = 0;
    ClearData();
    return;
  }
  equip_index_ = piece->slot;
  BaseCell::SetData(*piece);
}

// Stores the state without drawing anything. It takes effect in OnClick, which shows the reason in
// place of the tip.
void JXEquip::SetLock(bool locked, std::string reason) {
  locked_ = locked;
  lock_reason_ = std::move(reason);
}

// May be called before the cell has built its children: the flag is kept, and CreateChild applies
// it to the mark when that exists.
void JXEquip::SetNewMark(bool shown) {
  new_mark_ = shown;
  if (Node* mark = new_mark_node_.get()) mark->setVisible(shown);
}

void JXEquip::CreateChild() {
  // The base children come first, then the mark goes on top at order 5, 24 units below the cell's
  // upper edge. It takes its visibility from the stored flag, so an earlier SetNewMark is not
  // lost.
  BaseCell::CreateChild();
  if (Layout* v = GetView()) {
    auto mark = XUI::CreateImageView(0, kSize - 24, ResPath::GetCommon("img_new"));
    mark->setVisible(new_mark_);
    new_mark_node_ = v->addChild(std::move(mark), 5);
  }
}

void JXEquip::OnClick() {
  // A locked cell stops here, so the click neither clears the new mark nor opens the tip nor
  // reaches the base click handler.
  if (locked_) {
    if (SysMsgService::Instance) SysMsgService::Instance->ErrorRemind(lock_reason_);
    return;
  }
  // The click itself counts as having seen the piece, so the mark goes even when the cell is empty
  // or its tips are turned off.
  SetNewMark(false);
  // A tip needs tips turned on, a real item and the tip service. A cell without a tip source
  // counts as a bag item, and the tip parameter, 1 or 2 for this tab's cells, travels along as
  // "index".
  if (IsShowTips() && GetCellItem().item_id > 0 && ItemTipService::Instance)
    ItemTipService::Instance->OpenItem(data_, GetTipsFrom() ? GetTipsFrom() : EquipTip::FROM_BAG_EQUIP,
                                       ViewValue::Map({{"index", static_cast<int64_t>(tip_param_)}}));
  // Calls BaseRender directly, not BaseCell, because the tip has already been handled above. Going
  // through BaseCell would also run any click handling that class adds.
  BaseRender::OnClick();
}

// ---------------------------------------------------------------------------------- build

BaseCell* EquipSysView::GetJueXingEquipCell(int k) const {
  // Counts from 1, so 1 gives the first element. Zero, a number past the end or a call before the
  // tab is built gives null. The cell stays owned by the view.
  return k >= 1 && k <= static_cast<int>(jueXingEquipCells_.size()) ? jueXingEquipCells_[static_cast<size_t>(k - 1)].get() : nullptr;
}

BaseCell* EquipSysView::GetJueXingMaterialCell(int k) const {
  return k >= 1 && k <= static_cast<int>(jueXingMaterialCells_.size()) ? jueXingMaterialCells_[static_cast<size_t>(k - 1)].get()
                                                                        : nullptr;
}

void EquipSysView::InitJueXingView() {
  RunStep("InitJueXingView");
  // Reset on every call, even when the parts below already exist. Each part is guarded by its own
  // test, so a repeated call adds no second copy of a list, cell or strip.
  jueXingShowIndex = 1;
  Node* root = GetWidget("layout_equip_juexing");
  if (!root) return;
  if (!jueXingAttrList_) {
    const LayoutRecord row = AdvanceRowLayout(kSysJuexingTabLayout, "ph_juexign_cell_attr");
    const Rect r = SysJuexingPhRect(ph_list, "ph_juexing_attr");
    jueXingAttrList_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                        [] { return std::make_unique<JueXingAttrRender>(); }, &row);
    jueXingAttrList_->SetItemsInterval(0);
    jueXingAttrList_->SetJumpDirection(ListView::Top);
    jueXingAttrList_->AddTo(root, 1);
  }
  if (jueXingEquipCells_.empty()) {
    for (int k = 1; k <= 2; ++k) {
      auto cell = std::make_unique<JXEquip>();
      // Cells 1 and 2 show the same piece, and this number is what lets the tip tell which of them
      // was clicked.
      cell->SetTipParam(k);
      cell->SetTipsFrom(EquipTip::FROM_JUEXINF);
      const Rect r = SysJuexingPhRect(ph_list, k == 1 ? "ph_juexing_item1" : "ph_juexing_item2");
      cell->SetPosition(r.origin.x, r.origin.y);
      cell->AddTo(root, 1);
      cell->ClearData();
      jueXingEquipCells_.push_back(std::move(cell));
    }
  }
  if (jueXingMaterialCells_.empty()) {
    for (int k = 1; k <= kMaterials; ++k) {
      auto cell = std::make_unique<BaseCell>();
      const Rect r = SysJuexingPhRect(ph_list, k == 1 ? "ph_juexing_material1" : "ph_juexing_material2");
      cell->SetPosition(r.origin.x, r.origin.y);
      cell->AddTo(root, 1);
      cell->ClearData();
      jueXingMaterialCells_.push_back(std::move(cell));
    }
    // Registered before ShowJueXingItem can hand a MaterialCell to one of these cells, so that
    // BaseCell knows how to read that type.
    BaseCell::RegisterItemType<MaterialCell>();
    // The lock stands over the second cell when the level needs one material only.
    if (Node* lock = GetWidget("img_juexing_lock")) lock->setLocalZOrder(2);
  }
  if (!jueXingStrip_)
    jueXingStrip_ = country_rows::MakeCountryStrip(root, SysJuexingPhRect(ph_list, "ph_juexing_type_list"),
                                                   [this](int c) { UpdateJueXingEquipList(c); });
  if (!jueXingList_) {
    const LayoutRecord row = AdvanceRowLayout(kSysJuexingTabLayout, "ph_juexing_slot_cell");
    const Rect r = SysJuexingPhRect(ph_list, "ph_juexing_slot_list");
    jueXingList_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                    [] { return std::make_unique<JueXingEquipListRender>(); }, &row);
    jueXingList_->SetItemsInterval(kSysJuexingPosRowGap);
    jueXingList_->SetJumpDirection(ListView::Top);
    // Tapping a row and choosing a place from code both end in ShowJueXingItem, which keeps the
    // details and the shown slot in step. The place counts from 1.
    jueXingList_->SetSelectCallBack([this](BaseRender*, int place) { ShowJueXingItem(place); });
    jueXingList_->AddTo(root, 1);
  }
  const std::string heading = Language::Instance ? Language::Instance->TextAt({"EquipSys", "JueXingAddAttr"}) : "";
  SetRich(GetWidget("rich_juexing_add_attr"), "{wordcolor;COLOR_FFE4AD;" + heading + "}");
  // The widgets would collect a second listener if this ran again, and one click would then send
  // two requests. ReleaseJueXingView drops the flag so that a rebuilt layout is bound anew.
  if (!juexing_buttons_bound_) {
    juexing_buttons_bound_ = true;
    XUI::AddClickEventListener(GetWidget("btn_juexing_upgrade"), [this] { OnJueXingUpgrade(); }, true);
    XUI::AddClickEventListener(GetWidget("btn_juexing_wenhao"), [this] { OpenWenHao(); }, true);
  }
}

void EquipSysView::ShowJueXingView() {
  RunStep("ShowJueXingView");
  // Opening the tab starts at country 1, whichever country was shown before.
  UpdateJueXingEquipList(1);
}

// ---------------------------------------------------------------------------------- country

void EquipSysView::UpdateJueXingEquipList(int country) {
  // The view and the model must name the same country before anything is drawn, because
  // UpdateJueXingRemind later takes the row dots by the model's country.
  jueXingCountry = country;
  if (EquipSysData* m = SysJuexingModel()) m->SetCurCountryType(country);
  const bool open = ThreeCountriesData::Instance && ThreeCountriesData::Instance->IsTabOpen(country);
  // A closed tab is treated like a country without pieces: both give an empty list and end in
  // ClearJueXingDetails.
  jueXingPieces_ = open ? country_rows::CountryPieces(country) : std::vector<CountryPiece>{};
  if (jueXingStrip_) jueXingStrip_->ChangeToIndex(country);
  // The rows must be in place before ShowJueXingItem, which redraws them and moves the selection.
  if (jueXingList_) jueXingList_->SetDataList(country_rows::Rows(jueXingPieces_));
  if (jueXingPieces_.empty()) {
    ClearJueXingDetails();
    return;
  }
  ShowJueXingItem(1);
  UpdateJueXingRemind();
}

void EquipSysView::ClearJueXingDetails() {
  jueXingShowIndex = 1;
  // This is what silences the button: OnJueXingUpgrade returns without a slot. Without the reset
  // it would pair the old slot with the new country.
  jueXingSlot.reset();
  if (jueXingAttrList_) jueXingAttrList_->SetDataList({});
  for (auto& cell : jueXingEquipCells_) cell->ClearData();
  for (auto& cell : jueXingMaterialCells_) cell->ClearData();
  for (const char* name : {"img_juexing_yellow_line1", "img_juexing_yellow_line2", "img_juexing_lock"})
    if (Node* n = GetWidget(name)) n->setVisible(false);
  for (const char* name : {"rich_juexing_materical1", "rich_juexing_materical2"}) SetRich(GetWidget(name), "");
  XUI::SetButtonEffect(GetWidget("btn_juexing_upgrade"), false);
}

// ---------------------------------------------------------------------------------- position

void EquipSysView::ShowJueXingItem(std::optional<int> place) {
  EquipSysData* m = SysJuexingModel();
  // Without a place the piece already on show is drawn again. The range test also covers an empty
  // country: the place is 1, the size is 0, and the method returns with everything unchanged.
  const int at = place.value_or(jueXingShowIndex);
  if (!m || at < 1 || at > static_cast<int>(jueXingPieces_.size())) return;
  // A reference into the stored list, so place 3 edits element 2 itself. The country written below
  // therefore stays with the piece and reaches the two cells at the end.
  CountryPiece& piece = jueXingPieces_[static_cast<size_t>(at - 1)];
  piece.equipType = jueXingCountry;
  jueXingShowIndex = at;
  jueXingSlot = piece.slot;
  const auto [costs, top] = m->GetConsumeseByLevel(jueXingCountry, piece.slot);
  (void)top;  // the top level keeps its own row on show
  // Stays empty when the model has no bonus for the slot, and the list is then emptied too, so no
  // entry of the previous piece remains.
  std::vector<ViewValue> entries;
  if (const AwakenBonus* bonus = m->GetJueXingAttr(jueXingCountry, piece.slot))
    for (const EquipSysData::BonusShow& b : EquipSysData::FormatcurAttr(*bonus)) entries.push_back(ViewValue::Object(b));
  if (jueXingAttrList_) jueXingAttrList_->SetDataList(std::move(entries));
  // The rows draw their own levels, so they are redrawn along with the details and show a level
  // that has just changed.
  if (jueXingList_)
    for (BaseRender* row : jueXingList_->GetAllItems()) row->Flush();
  // Both lines go dark first, and the loop lights them again just for covered materials. A second
  // line left from a piece with two costs would otherwise stay on for a piece with one.
  for (const char* name : {"img_juexing_yellow_line1", "img_juexing_yellow_line2"})
    if (Node* n = GetWidget(name)) n->setVisible(false);
  // One material, or the first two of a longer row.
  const size_t n = costs ? std::min<size_t>(costs->size(), kMaterials) : 0;
  // Starts false without costs, so a piece that has nothing to pay does not make the button glow.
  // With counts 3/5 and 10/2 the first material turns it false and the second cannot turn it back.
  bool every = n > 0;
  for (size_t k = 0; k < kMaterials; ++k) {
    BaseCell* cell = jueXingMaterialCells_.size() > k ? jueXingMaterialCells_[k].get() : nullptr;
    const std::string count_name = "rich_juexing_materical" + std::to_string(k + 1);
    Node* count = GetWidget(count_name);
    // Places past the last cost are emptied and their count is hidden. With one cost this is the
    // second place, with no cost row it is both.
    if (k >= n) {
      if (cell) cell->ClearData();
      SetRich(count, "");
      if (count) count->setVisible(false);
      continue;
    }
    const ConsumeEntry& need = (*costs)[k];
    // Without the bag's data the count is 0, so a material with a positive need shows as short.
    const int64_t owned = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(need.id) : 0;
    const bool enough = owned >= need.count;
    every = every && enough;
    if (cell) cell->SetData(MaterialCell{need.id});
    const std::string text = std::to_string(owned) + "/" + std::to_string(need.count);
    if (count) count->setVisible(true);
    // Holding exactly the needed amount is enough: 5/5 is green, 4/5 is red.
    SetRich(count, enough ? "{wordcolor;COLOR_36FF00;" + text + "}" : "{wordcolor;COLOR_FE1414;" + text + "}", true);
    if (Node* line = GetWidget("img_juexing_yellow_line" + std::to_string(k + 1))) line->setVisible(enough);
  }
  // Shown for exactly one material. With two the second cell is in use, and with none there is no
  // level to pay for.
  if (Node* lock = GetWidget("img_juexing_lock")) lock->setVisible(n == 1);
  XUI::SetButtonEffect(GetWidget("btn_juexing_upgrade"), every);
  // The two cells take the same piece, so both show the item as it is worn now.
  for (auto& cell : jueXingEquipCells_) cell->SetData(&piece);
  // Moves the highlight for calls that did not come from a tap, such as the first place after a
  // country change.
  if (jueXingList_) jueXingList_->ChangeToIndex(at);
}

void EquipSysView::UpdateJueXingView() {
  RunStep("UpdateJueXingView");
  // Draws the same place again after a change, so the user stays on the piece just awakened.
  ShowJueXingItem();
}

// ---------------------------------------------------------------------------------- buttons

void EquipSysView::OnJueXingUpgrade() {
  EquipSysData* m = SysJuexingModel();
  // Country and slot are set together in ShowJueXingItem, so once a slot is present both belong to
  // the piece on show. The model turns the pair into the key that is sent.
  if (!m || !jueXingSlot) return;
  EquipSysCtrl::ReqJueXingUpgrade(jueXingCountry, m->GetKeyBuyCaoWei(jueXingCountry, *jueXingSlot));
}

void EquipSysView::OpenWenHao() {
  if (!DescTipService::Instance || !Language::Instance) return;
  DescTipService::Instance->SetContent(Language::Instance->TextAt({"EquipSys", "TipsDesc"}),
                                       Language::Instance->TextAt({"EquipSys", "TipsTitle"}));
}

// ---------------------------------------------------------------------------------- dots

void EquipSysView::UpdateJueXingRemind() {
  EquipSysData* m = SysJuexingModel();
  // While the model has no dot data at all the dots are left as they stand. A country missing from
  // filled data is a different case: its rows get an empty list, which turns their dots off.
  if (!jueXingStrip_ || !m || m->jueXingRed.empty()) return;
  UpdateJueXingTabbarRemind();
  auto it = m->jueXingRed.find(m->GetCurCountryType());
  if (jueXingList_) country_rows::ApplyRowDots(jueXingList_->GetAllItems(), it == m->jueXingRed.end() ? std::vector<int>{} : it->second);
}

// Touches just the strip, so the country dots can be refreshed without redrawing the rows.
void EquipSysView::UpdateJueXingTabbarRemind() {
  EquipSysData* m = SysJuexingModel();
  if (jueXingStrip_ && m && !m->jueXingRed.empty()) country_rows::ApplyCountryDots(*jueXingStrip_, m->jueXingRed);
}

// ---------------------------------------------------------------------------------- release

void EquipSysView::ReleaseJueXingView() {
  // Each reset restores the state that a guard in InitJueXingView tests for, so the next call
  // builds against the new layout and does not keep parts of the old one.
  jueXingStrip_.reset();
  jueXingList_.reset();
  jueXingAttrList_.reset();
  jueXingEquipCells_.clear();
  jueXingMaterialCells_.clear();
  jueXingPieces_.clear();
  jueXingSlot.reset();
  juexing_buttons_bound_ = false;
}
