// The watch tab: one tick per equipment position and a tier drop-down. Ticks and the tier stay
// local until saved; each showing reads back what the server last stored in the role's setting.
#include "base/log.h"
#include "config/server/server_rows.h"
#include "game/auction_company/auction_company_ctrl.h"
#include "game/auction_company/auction_company_data.h"
#include "game/auction_company/auction_company_renders.h"
#include "game/auction_company/auction_company_view.h"
#include "game/common/res_path.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

// Keeps a draft of the player's watch setting, made of one flag per position in check_box_list and
// one tier row in focus_tier_. The controls are built once from the watch table; each showing then
// loads the stored setting into the draft. Click handlers change the draft and call DrawFocus,
// which redraws all controls from it. Only reset and save send anything to the server.
std::string FocusNode(const std::string& name) { return "layout_focus." + name; }

}  // namespace

// Rows count from 1; a row outside the table answers false.
bool AuctionCompanyView::IsFocusTicked(int row) const {
  return row >= 1 && static_cast<size_t>(row) <= check_box_list.size() && check_box_list[static_cast<size_t>(row - 1)];
}

void AuctionCompanyView::InitMineFocus() {
  if (focus_built || !AuctionCompanyData::Instance) return;
  Node* page = GetWidget("layout_focus");
  if (!page) return;
  // Set only once the page is found, so a call that came too early can be repeated.
  focus_built = true;
  // 1. The watch table.
  const AuctionCompanyData::FilterData& focus = AuctionCompanyData::Instance->GetFocusData();
  // 2. The tier drop-down, closed; choosing a row sends nothing.
  sp_list_info.bg = NodeRef(GetWidget(FocusNode("img_sp_bg3")));
  sp_list_info.txt_show = NodeRef(GetWidget(FocusNode("txt_show3")));
  sp_list_info.btn_show = NodeRef(GetWidget(FocusNode("btn_show3")));
  if (Node* btn = sp_list_info.btn_show.get()) XUI::AddClickEventListener(btn, [this] { OnClickFocusDropDown(); });
  if (auto ph = ph_list.find("ph_sp_list3"); ph != ph_list.end()) {
    const Rect& r = ph->second;
    sp_list_info.listView = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                             [] { return std::make_unique<FilterItem>(); });
    sp_list_info.listView->AddTo(page, 20);
    sp_list_info.listView->SetSelectCallBack([this](BaseRender*, int index) { SelectFocusTier(index); });
  }
  // 3. One tick box per position row; the layout's boxes beyond the rows stay hidden.
  check_box_list.assign(focus.pos.size(), false);
  // The layout decides where this ends: at the first number with no button, label or tick. With 10
  // rows and 12 boxes, 11 and 12 are hidden and the loop stops at 13; with 8 boxes it stops at 9
  // and logs the shortage.
  for (int i = 1;; ++i) {
    const std::string n = std::to_string(i);
    Node* btn = GetWidget(FocusNode("btn_check_" + n));
    Node* label = GetWidget(FocusNode("txt_equip_pos" + n));
    Node* tick = GetWidget(FocusNode("img_tick_" + n));
    if (!btn && !label && !tick) {
      if (static_cast<size_t>(i) <= focus.pos.size())
        ErrorLog("[AuctionCompanyView] the watch layout holds ", i - 1, " tick boxes for ", focus.pos.size(), " position rows");
      break;
    }
    const bool used = static_cast<size_t>(i) <= focus.pos.size();
    for (Node* node : {btn, label, tick})
      if (node) node->setVisible(used);
    if (!used) continue;
    if (auto* l = dynamic_cast<Label*>(label)) l->setString(focus.pos[static_cast<size_t>(i - 1)].name);
    // The loop above has just made the tick visible along with its box, but the row starts
    // unticked.
    if (tick) tick->setVisible(false);
    // The row is captured by value, since i moves on before any click.
    if (btn) XUI::AddClickEventListener(btn, [this, i] { OnClickFocusCheck(i); });
  }
  // 4, 5. Reset and save.
  XUI::AddClickEventListener(GetWidget(FocusNode("btn_reset")), [this] { OnClickFocusReset(); }, true);
  XUI::AddClickEventListener(GetWidget(FocusNode("btn_save")), [this] { OnClickFocusSave(); }, true);
  // 6. A sub-tab bar of one tab, without action.
  if (auto ph = ph_list.find("ph_focus_tabbar"); ph != ph_list.end()) {
    auto bar = std::make_unique<Tabbar>();
    bar->CreateWithPathList(page, ph->second.origin.x, ph->second.origin.y, [](int) {}, {ResPath::GetCommon("btn_long")},
                            false, {{ResPath::GetAuctionCompany("txt_equip"), ResPath::GetAuctionCompany("txt_equip_select")}},
                            {AuctionCompanyText("FocusTabEquip")});
    bar->ChangeToIndex(1);
    focus_tabbar_ = std::move(bar);
  }
  DrawFocus();
}

void AuctionCompanyView::DrawFocus() {
  if (!AuctionCompanyData::Instance) return;
  const AuctionCompanyData::FilterData& focus = AuctionCompanyData::Instance->GetFocusData();
  // The corrected row is written back, so a later save sends it too. With 5 tiers, a stored index
  // of 7 gives row 8, which becomes row 1 and would be saved as index 0.
  if (focus_tier_ < 1 || static_cast<size_t>(focus_tier_) > focus.tiers.size()) focus_tier_ = 1;
  if (auto* l = dynamic_cast<Label*>(sp_list_info.txt_show.get()))
    l->setString(focus.tiers.empty() ? std::string() : focus.tiers[static_cast<size_t>(focus_tier_ - 1)].name);
  if (Node* btn = sp_list_info.btn_show.get()) btn->setRotation(sp_list_info.open ? 0 : 180);
  if (sp_list_info.listView) {
    // The rows are rebuilt on each draw, because the highlight travels in their data.
    std::vector<ViewValue> rows;
    for (size_t i = 0; i < focus.tiers.size(); ++i)
      rows.push_back(ViewValue::Map({{"name", focus.tiers[i].name}, {"chosen", static_cast<int>(i + 1) == focus_tier_}}));
    sp_list_info.listView->SetDataList(std::move(rows));
    if (ScrollView* sv = sp_list_info.listView->GetView()) sv->setVisible(sp_list_info.open);
  }
  // Runs over the position rows only, so the layout's surplus boxes stay hidden.
  for (size_t i = 0; i < check_box_list.size(); ++i)
    if (Node* tick = GetWidget(FocusNode("img_tick_" + std::to_string(i + 1)))) tick->setVisible(check_box_list[i]);
}

void AuctionCompanyView::HandleMineFocusTabCallBack() {
  if (!focus_built || !AuctionCompanyData::Instance) return;
  // What the server last stored; a setting with more bits than rows ticks the rows there are.
  const AuctionCompanyData::FocusServerData& stored = AuctionCompanyData::Instance->GetFocusServerData();
  // The setting counts tiers from 0 and the drop-down from 1: index 2 is row 3. DrawFocus below
  // corrects a row past the table.
  focus_tier_ = stored.select_index + 1;
  sp_list_info.open = false;
  for (size_t i = 0; i < check_box_list.size(); ++i) {
    // A position missing from the stored map counts as unticked.
    auto it = stored.select_data.find(static_cast<int>(i + 1));
    check_box_list[i] = it != stored.select_data.end() && it->second;
  }
  DrawFocus();
}

void AuctionCompanyView::OnClickFocusCheck(int row) {
  if (row < 1 || static_cast<size_t>(row) > check_box_list.size()) return;
  check_box_list[static_cast<size_t>(row - 1)] = !check_box_list[static_cast<size_t>(row - 1)];
  DrawFocus();
}

void AuctionCompanyView::OnClickFocusDropDown() {
  sp_list_info.open = !sp_list_info.open;
  DrawFocus();
}

void AuctionCompanyView::SelectFocusTier(int row) {
  if (!AuctionCompanyData::Instance) return;
  // Checked against the same table that fills the drop-down, so focus_tier_ keeps its old value on
  // a bad row.
  if (row < 1 || static_cast<size_t>(row) > AuctionCompanyData::Instance->GetFocusData().tiers.size()) return;
  focus_tier_ = row;
  sp_list_info.open = false;
  DrawFocus();
}

void AuctionCompanyView::OnClickFocusReset() {
  // Clears the flags but keeps their number, on which the row checks and the drawing loop depend.
  check_box_list.assign(check_box_list.size(), false);
  focus_tier_ = 1;
  sp_list_info.open = false;
  DrawFocus();
  // Unlike a tick or a tier choice, a reset goes out at once, without a click on save.
  AuctionCompanyCtrl::CSConsignSetGuanZhu(0);
}

void AuctionCompanyView::OnClickFocusSave() {
  AuctionCompanyData::FocusServerData setting;
  setting.select_index = focus_tier_ - 1;
  // Only ticked positions enter the map, keyed from 1. Ticks on rows 1 and 3 with tier row 2 give
  // the keys 1 and 3 and select_index 1.
  for (size_t i = 0; i < check_box_list.size(); ++i)
    if (check_box_list[i]) setting.select_data[static_cast<int>(i + 1)] = true;
  AuctionCompanyCtrl::CSConsignSetGuanZhu(AuctionCompanyData::EncodeFocusSetting(setting));
}
