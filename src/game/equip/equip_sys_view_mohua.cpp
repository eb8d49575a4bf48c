// The refinement window's demonizing tab: the country strip, the chosen country's worn pieces
// (country 1 always, 2 to 4 while their tab is open) with their demonizing levels and dots, and
// for the shown piece its cell, the level now and next, the attributes now and next, the
// materials of the next level and the full mark at the top level. After every change the tab
// shows the cheapest raisable piece again. The suit button opens the suit tip.
//
// A piece is raisable only below its top level with the exact next level's costs in the bag
// (the model never takes a cost from its fallback row), so the best choice is never a full
// piece. A country that lists no piece empties the details and clears the shown slot, so the
// button sends nothing until a piece of the chosen country is shown.
#include <algorithm>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/common_cells.h"
#include "game/common/res_path.h"
#include "game/equip/advance_popups.h"
#include "game/equip/equip_sys_country_rows.h"
#include "game/equip/equip_sys_data.h"
#include "game/equip/equip_sys_view.h"
#include "game/three_countries/three_countries_data.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr int kSysMohuaTabLayout = 8;
constexpr float kSysMohuaPosRowGap = 7;
constexpr float kAttrRowGap = 5;
// Negative, so the digit pictures overlap a little and close the gap between them.
constexpr float kLevelDigitSpace = -8;
// The last place for which the row list goes to its top, used in OnMoHuaJump.
constexpr int kScrollTopPlaces = 5;
// The largest number of cost cells that is centred. Above it the list stays where it was.
constexpr int kCenteredMaterials = 3;

EquipSysData* SysMohuaModel() { return EquipSysCtrl::Instance ? EquipSysCtrl::Instance->data.get() : nullptr; }

Rect SysMohuaPhRect(const XuiPhList& phs, const char* name) {
  auto it = phs.find(name);
  // Callers read a zero rectangle as "not in the layout". InitMoHuaView relies on this when it
  // replaces a zero cell size with the standard one.
  return it == phs.end() ? Rect(0, 0, 0, 0) : it->second;
}


// A demonizing material as its cell reads it.
struct MoHuaCost {
  int id = 0;
  int count = 0;
};

// An attribute row of the demonizing tab: drawn as the shared attribute row on its own nodes.
class AttrCellMoHuaEquip : public AttrCellequipequip {
 public:
  // The base class does the drawing and finds its nodes by these four names, which are given by
  // position: value now, value next, arrow, attribute name. Swapping two would draw into the wrong
  // node.
  AttrCellMoHuaEquip()
      : AttrCellequipequip(Nodes{"rich_mohua_attr_value", "rich_attr_next_value_mohua", "img_mohua_arrow", "text_mohua_attr_name"}) {}
};

// A material of the demonizing tab: the shared material cell, except that a cell without a
// record draws only the base cell (no count label).
class CommonMoHuaSmallCell : public CommonSmallCell {
 protected:
  void FlushCallBack() override {
    if (GetCellItem().item_id > 0) {
      CommonSmallCell::FlushCallBack();
      return;
    }
    // The label may still hold the count of an earlier material, so it is blanked when the cell
    // has no item.
    if (RichText* label = count_text()) RichTextUtil::ParseRichText(label, "", kFontSize);
  }
};

}  // namespace

// ---------------------------------------------------------------------------------- build

void EquipSysView::InitMoHuaView() {
  RunStep("InitMoHuaView");
  moHuaShowIndex = 1;
  Node* root = GetWidget("layout_equip_mohua");
  if (!root) return;
  // The current-level bar stands for both in this test, since the two are built together. If the
  // level layout is missing, both stay null and later code checks for that.
  if (Node* level = GetWidget("layout_level_mohua"); level && !moHuaCurNum_) {
    auto make = [&](const char* ph_name) {
      auto bar = std::make_unique<NumberBar>();
      bar->SetRootPath(ResPath::GetUINumber("strengthqh"));
      bar->SetGravity(1);
      bar->SetSpace(kLevelDigitSpace);
      const Rect r = SysMohuaPhRect(ph_list, ph_name);
      // The view moves into the layout while the bar object stays with the tab and goes on setting
      // the digits. The x is the middle of the placeholder: origin 100 and width 40 give 120.
      if (Node* v = level->addChild(bar->TakeView())) v->setPosition(r.origin.x + r.size.width / 2, r.origin.y);
      return bar;
    };
    moHuaCurNum_ = make("ph_mohua_cur_level");
    moHuaNextNum_ = make("ph_mohua_next_level");
  }
  if (!moHuaAttrList_) {
    const LayoutRecord row = AdvanceRowLayout(kSysMohuaTabLayout, "ph_mohua_attr_cell");
    const Rect r = SysMohuaPhRect(ph_list, "ph_attr_list_mohua");
    moHuaAttrList_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                      [] { return std::make_unique<AttrCellMoHuaEquip>(); }, &row);
    moHuaAttrList_->SetItemsInterval(kAttrRowGap);
    moHuaAttrList_->SetJumpDirection(ListView::Top);
    moHuaAttrList_->AddTo(root, 1);
  }
  if (Node* consume = GetWidget("layout_mohua_consume"); consume && !moHuaConsumeList_) {
    LayoutRecord cell;
    cell.kind = "layout";
    const Rect slot = SysMohuaPhRect(ph_list, "ph_mohua_slot");
    // A missing placeholder has width 0, which would make cells without extent and break the
    // centring in ShowMoHuaItem, so the standard cell size steps in.
    cell.w = slot.size.width > 0 ? slot.size.width : BaseCell::kSize;
    cell.h = slot.size.height > 0 ? slot.size.height : BaseCell::kSize;
    const Rect r = SysMohuaPhRect(ph_list, "ph_mohua_consume_list");
    moHuaConsumeList_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                         [] { return std::make_unique<CommonMoHuaSmallCell>(); }, &cell);
    moHuaConsumeList_->SetItemsInterval(0);
    moHuaConsumeList_->SetJumpDirection(ListView::Top);
    moHuaConsumeList_->AddTo(consume, 1);
    // Must come before the first MoHuaCost goes into the list, so that the cells can read its id
    // and count.
    BaseCell::RegisterItemType<MoHuaCost>();
  }
  if (!moHuaCell_) {
    moHuaCell_ = std::make_unique<BaseCell>();
    const Rect r = SysMohuaPhRect(ph_list, "ph_mohua_middle");
    moHuaCell_->SetPosition(r.origin.x, r.origin.y);
    moHuaCell_->AddTo(root, 1);
    moHuaCell_->ClearData();
    // The middle cell is given a CountryPiece directly, so that type is registered with BaseCell
    // as well.
    BaseCell::RegisterItemType<CountryPiece>();
  }
  if (!moHuaStrip_)
    moHuaStrip_ = country_rows::MakeCountryStrip(root, SysMohuaPhRect(ph_list, "ph_zb_mohua_type_list"),
                                                 [this](int c) { UpdateMoHuaEquipList(c); });
  if (!moHuaList_) {
    const LayoutRecord row = AdvanceRowLayout(kSysMohuaTabLayout, "ph_equipmohua_slot_cell");
    const Rect r = SysMohuaPhRect(ph_list, "ph_equipmohua_slot_list");
    moHuaList_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<MoHuaEquipListRender>(); }, &row);
    moHuaList_->SetItemsInterval(kSysMohuaPosRowGap);
    moHuaList_->SetJumpDirection(ListView::Top);
    // A tap shows the tapped piece and does not look for the cheapest one. That choice is made on
    // a country change and in UpdateMoHuaView.
    moHuaList_->SetSelectCallBack([this](BaseRender*, int place) { ShowMoHuaItem(place); });
    moHuaList_->AddTo(root, 1);
  }
  // Keeps a repeated call from adding a second listener, which would send the request twice for
  // one click. ReleaseMoHuaView clears the flag.
  if (!mohua_buttons_bound_) {
    mohua_buttons_bound_ = true;
    XUI::AddClickEventListener(GetWidget("btn_mohua"), [this] { OnClickMoHuaUpgrade(); }, true);
    XUI::AddClickEventListener(GetWidget("btn_suit_attr_mohua"), [this] { OnClickMoHuaTip(); }, true);
  }
}

void EquipSysView::ShowMoHuaView() {
  RunStep("ShowMoHuaView");
  UpdateMoHuaEquipList(1);
}

// ---------------------------------------------------------------------------------- country

void EquipSysView::UpdateMoHuaEquipList(int country) {
  // Before the tab is built the call does nothing, so the chosen country is not changed without a
  // list to show it.
  if (!moHuaList_) return;
  moHuaCountry = country;
  // The model needs the country before the dots are refreshed, because UpdateMoHuaRemind picks the
  // row dots by the model's country.
  if (EquipSysData* m = SysMohuaModel()) m->SetMoHuaCountryType(country);
  // Country 1 lists its pieces without asking its tab.
  const bool listed = country == ThreeCountriesData::ThreeCountriesType::QunXiong ||
                      (ThreeCountriesData::Instance && ThreeCountriesData::Instance->IsTabOpen(country));
  moHuaPieces_ = listed ? country_rows::CountryPieces(country) : std::vector<CountryPiece>{};
  if (moHuaStrip_) moHuaStrip_->ChangeToIndex(country);
  // The rows go in first, since ShowMoHuaItem redraws them and OnMoHuaJump scrolls among them.
  moHuaList_->SetDataList(country_rows::Rows(moHuaPieces_));
  if (moHuaPieces_.empty()) {
    ClearMoHuaDetails();
    return;
  }
  // Undoes the hiding done by ClearMoHuaDetails when an earlier country had no pieces.
  if (Node* level = GetWidget("layout_level_mohua")) level->setVisible(true);
  // The list is not empty here, so a place comes back even if no piece can be raised. It is then
  // the first.
  const int place = GetMiniIndex(moHuaPieces_).value_or(1);
  ShowMoHuaItem(place);
  OnMoHuaJump(place);
  UpdateMoHuaRemind();
}

void EquipSysView::ClearMoHuaDetails() {
  moHuaShowIndex = 1;
  // Without a slot OnClickMoHuaUpgrade sends nothing, so the old slot cannot go out under the new
  // country.
  moHuaSlot.reset();
  if (moHuaCell_) moHuaCell_->ClearData();
  if (Node* level = GetWidget("layout_level_mohua")) level->setVisible(false);
  if (moHuaAttrList_) moHuaAttrList_->SetDataList({});
  if (moHuaConsumeList_) moHuaConsumeList_->SetDataList({});
  XUI::SetButtonEffect(GetWidget("btn_mohua"), false);
}

// Walks the list once and keeps the raisable piece with the lowest level. The result counts from
// 1. Levels 3, 1, 1, all raisable, give place 2: the second piece beats the first, and the third
// is not strictly lower. With none raisable the answer is 1.
std::optional<int> EquipSysView::GetMiniIndex(const std::vector<CountryPiece>& list) const {
  const EquipSysData* m = SysMohuaModel();
  if (list.empty()) return std::nullopt;
  if (!m) return 1;
  std::optional<int> best;
  int best_level = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const int slot = list[i].slot;
    // Levels are looked up under the chosen country, so the list passed in must belong to that
    // country.
    const int level = m->GetMoHuaLevel(moHuaCountry, slot);
    // The top-level test comes first and cuts the check short, so no costs are asked for a level
    // above the top.
    const bool raisable = !m->IsMoHuaFullLevel(moHuaCountry, slot, level) && m->IsEnoughMaterial(moHuaCountry, slot, level + 1);
    if (raisable && (!best || level < best_level)) {
      best = static_cast<int>(i) + 1;
      best_level = level;
    }
  }
  return best.value_or(1);
}

void EquipSysView::OnMoHuaJump(int place) {
  if (!moHuaList_) return;
  // With the limit at 5, places 1 to 5 leave the list at its top, while place 6 scrolls to itself.
  if (place <= kScrollTopPlaces) moHuaList_->JumpToTop();
  else moHuaList_->JumpToIndex(place);
}

// ---------------------------------------------------------------------------------- position

void EquipSysView::ShowMoHuaItem(std::optional<int> place) {
  EquipSysData* m = SysMohuaModel();
  // Without a place the last shown one is used. An empty list fails the range test and leaves the
  // cleared details alone.
  const int at = place.value_or(moHuaShowIndex);
  if (!m || at < 1 || at > static_cast<int>(moHuaPieces_.size())) return;
  CountryPiece& piece = moHuaPieces_[static_cast<size_t>(at - 1)];
  // Written into the stored piece itself, not a copy, and before the piece is handed to the middle
  // cell.
  piece.equipType = moHuaCountry;
  moHuaShowIndex = at;
  moHuaSlot = piece.slot;
  // The model is told the slot on show, as it was told the country in UpdateMoHuaEquipList, so
  // both sides agree on the current piece.
  m->SetMoHuaCurSlot(piece.slot);
  if (moHuaCell_) moHuaCell_->SetData(piece);
  const int level = m->GetMoHuaLevel(moHuaCountry, piece.slot);
  const bool full = m->IsMoHuaFullLevel(moHuaCountry, piece.slot, level);
  if (moHuaCurNum_) moHuaCurNum_->SetNumber(level);
  if (moHuaNextNum_) {
    // At level 4 this reads 5. At the top level the text is emptied and the view hidden, as are
    // the two pictures below.
    moHuaNextNum_->SetText(full ? "" : std::to_string(level + 1));
    if (Node* v = moHuaNextNum_->GetView()) v->setVisible(!full);
  }
  for (const char* name : {"img_mohua", "img_next_plus_mohua"})
    if (Node* n = GetWidget(name)) n->setVisible(!full);
  if (moHuaAttrList_) {
    moHuaAttrList_->SetDataList(AttrPairRows(m->GetMoHuaAttrShow(moHuaCountry, piece.slot, level)));
  }
  if (moHuaConsumeList_) {
    std::vector<ViewValue> cells;
    // Asks for the costs of the level after the present one. At the top level the whole cost area
    // is hidden at the end, so the answer is not seen there.
    for (const ConsumeEntry& c : m->GetCurSlotNeedConsume(moHuaCountry, piece.slot, level + 1))
      cells.push_back(ViewValue::Object(MoHuaCost{c.id, c.count}));
    // One to three cells stand centred in the row; a longer row keeps its place.
    const size_t n = cells.size();
    if (n >= 1 && n <= static_cast<size_t>(kCenteredMaterials))
      if (Node* v = moHuaConsumeList_->GetView()) {
        const Rect r = SysMohuaPhRect(ph_list, "ph_mohua_consume_list");
        // Half of the unused width goes to the left. In a row 300 wide, two cells of 80 leave 140,
        // so the list starts 70 from the placeholder's left edge.
        v->setPositionX(r.origin.x + (r.size.width - static_cast<float>(n) * moHuaConsumeList_->GetItemSize().width) / 2);
      }
    // Comes after the count has been taken, because the move hands the entries over to the list.
    moHuaConsumeList_->SetDataList(std::move(cells));
  }
  if (moHuaList_) {
    // Redraws the rows so that a raised level shows there too, then moves the highlight to the
    // piece on show.
    for (BaseRender* row : moHuaList_->GetAllItems()) row->Flush();
    moHuaList_->ChangeToIndex(at);
  }
  Node* button = GetWidget("btn_mohua");
  if (Node* mark = GetWidget("img_full")) mark->setVisible(full);
  // The button is disabled at the top level. Below it the button stays clickable without
  // materials, and just the glow tells whether the bag covers the costs.
  XUI::SetButtonEnabled(button, !full);
  XUI::SetButtonEffect(button, !full && m->IsEnoughMaterial(moHuaCountry, piece.slot, level + 1));
  if (Node* consume = GetWidget("layout_mohua_consume")) consume->setVisible(!full);
}

void EquipSysView::UpdateMoHuaView() {
  RunStep("UpdateMoHuaView");
  if (!moHuaList_) return;
  const std::optional<int> place = GetMiniIndex(moHuaPieces_);
  // An empty country has no place to show, so the emptied details stay and the dots are not
  // touched.
  if (!place) return;
  // The choice is made afresh, so once a piece has been raised the tab may move on to another one
  // that is now lower.
  ShowMoHuaItem(*place);
  OnMoHuaJump(*place);
  UpdateMoHuaRemind();
}

// ---------------------------------------------------------------------------------- buttons

void EquipSysView::OnClickMoHuaUpgrade() {
  // The slot is present once ShowMoHuaItem has run for the chosen country, so country and slot
  // belong together.
  if (moHuaSlot) EquipSysCtrl::EquipMoHuaReq(2, moHuaCountry, *moHuaSlot);
}

void EquipSysView::OnClickMoHuaTip() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::EquipMoHuaTipView);
}

// ---------------------------------------------------------------------------------- dots

void EquipSysView::UpdateMoHuaRemind() {
  EquipSysData* m = SysMohuaModel();
  // Without any dot data the present dots stay. Once there is data, a country missing from it has
  // its row dots turned off by the empty list below.
  if (!moHuaStrip_ || !m || m->mohuaRemindMap.empty()) return;
  UpdateMoHuaTabbarRemind();
  auto it = m->mohuaRemindMap.find(m->GetMoHuaCountry());
  if (moHuaList_)
    country_rows::ApplyRowDots(moHuaList_->GetAllItems(), it == m->mohuaRemindMap.end() ? std::vector<int>{} : it->second);
}

void EquipSysView::UpdateMoHuaTabbarRemind() {
  EquipSysData* m = SysMohuaModel();
  if (moHuaStrip_ && m && !m->mohuaRemindMap.empty()) country_rows::ApplyCountryDots(*moHuaStrip_, m->mohuaRemindMap);
}

// ---------------------------------------------------------------------------------- release

void EquipSysView::ReleaseMoHuaView() {
  // Sets back what the guards in InitMoHuaView test, so a later build starts from nothing. The
  // bound flag has to go with the widgets, or the new buttons would stay without listeners.
  moHuaStrip_.reset();
  moHuaList_.reset();
  moHuaAttrList_.reset();
  moHuaConsumeList_.reset();
  moHuaCurNum_.reset();
  moHuaNextNum_.reset();
  moHuaCell_.reset();
  moHuaPieces_.clear();
  moHuaSlot.reset();
  mohua_buttons_bound_ = false;
}
