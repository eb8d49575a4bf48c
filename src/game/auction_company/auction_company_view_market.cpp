// The market page that the world, guild and region tabs share: the equipment and other-items
// sub-tabs, the position and tier drop-downs, the three sort headers, the list that fetches the
// next page as a touch nears its end, and the balance of the market's currency.
#include <algorithm>

#include "base/log.h"
#include "config/server/server_rows.h"
#include "game/auction_company/auction_company_ctrl.h"
#include "game/auction_company/auction_company_data.h"
#include "game/auction_company/auction_company_renders.h"
#include "game/auction_company/auction_company_view.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/shop/shop_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

AuctionCompanyData* MarketModel() { return AuctionCompanyData::Instance; }

constexpr const char* kArrowNames[3] = {"img_arrow2", "img_arrow3", "img_arrow4"};
constexpr const char* kHeaderNames[3] = {"img_txt2", "img_txt3", "img_txt4"};
struct DropDownNames {
  const char* bg;
  const char* txt_show;
  const char* btn_show;
  const char* ph_list;
};
constexpr DropDownNames kDropDowns[2] = {
    {"img_pos_bg", "txt_pos_show", "btn_pos_show", "ph_pos_list"},
    {"img_grade_bg", "txt_grade_show", "btn_grade_show", "ph_grade_list"},
};

void SetMarketText(Node* n, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(n)) l->setString(text);
}

}  // namespace

// The market page's nodes by their row-qualified names: the own-bids row has sort headers of the
// same names, and whichever row loads first would otherwise hold the bare ones.
Node* AuctionCompanyView::MarketWidget(const std::string& name) const { return GetWidget("layout_world." + name); }

int AuctionCompanyView::MarketListType() const { return AuctionCompanyData::GetConsignInfoType(GetSelectIndex()); }

bool AuctionCompanyView::IsDropDownOpen(int which) const {
  return which >= 1 && which <= 2 && list_tbl[static_cast<size_t>(which - 1)].open;
}

// ---------------------------------------------------------------------------------- build

void AuctionCompanyView::InitWorldAuction() {
  if (market_built || !MarketModel()) return;
  Node* page = GetWidget("layout_world");
  if (!page) return;
  market_built = true;
  // 1. The sort headers: header k sorts by column k - 1.
  for (int c = 1; c <= 3; ++c)
    if (Node* header = MarketWidget(kHeaderNames[c - 1])) XUI::AddClickEventListener(header, [this, c] { HandleSortInfo(c); });
  // 2. The list; a touch that ends near its end fetches the next page.
  if (auto ph = ph_list.find("ph_world_list"); ph != ph_list.end()) {
    const Rect& r = ph->second;
    world_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                   [] { return std::make_unique<WorldBiddingItem>(); });
    world_list_->SetItemsInterval(2);
    // Appended pages and the server's updates leave the rows where the player reads them; only
    // the answer to a new query goes back to the top.
    world_list_->SetJumpDirection(ListView::Keep);
    world_list_->AddTo(page, 10);
    if (ScrollView* sv = world_list_->GetView())
      sv->addTouchEventListener([this](Widget*, TouchEventType t) {
        if (t != TouchEventType::ENDED && t != TouchEventType::CANCELED) return;
        int last = 0;
        if (world_list_)
          for (BaseRender* r : world_list_->GetAllItems()) last = std::max(last, r->GetIndex());
        WorldListEventCallback(last);
      });
    updateList.push_back(world_list_.get());
  }
  // 3. The balance, now and after every change of the role's attributes (the region market's
  //    currency is a main attribute, the activity score a secondary one).
  if (RoleData::Instance) {
    attr_owner_ = RoleData::Instance;
    attr_handle_ = attr_owner_->NotifyAttrChange([this](OBJ_ATTR, int64_t, int64_t) { UpdateBalance(); });
    other_attr_handle_ = attr_owner_->NotifyOtherAttrChange([this](OTHER_OBJ_ATTR, int64_t, int64_t) { UpdateBalance(); });
  }
  UpdateBalance();
  // 4. The drop-downs, filled and closed; each button closes the other one first.
  const AuctionCompanyData::FilterData& filters = MarketModel()->GetFilterData();
  for (int w = 1; w <= 2; ++w) {
    DropDown& d = list_tbl[static_cast<size_t>(w - 1)];
    const DropDownNames& n = kDropDowns[w - 1];
    d.bg = NodeRef(MarketWidget(n.bg));
    d.txt_show = NodeRef(MarketWidget(n.txt_show));
    d.btn_show = NodeRef(MarketWidget(n.btn_show));
    if (Node* btn = d.btn_show.get()) XUI::AddClickEventListener(btn, [this, w] { OnClickDropDown(w); });
    auto ph = ph_list.find(n.ph_list);
    Node* filter = MarketWidget("layout_filter");
    if (ph != ph_list.end() && filter) {
      const Rect& r = ph->second;
      d.listView = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                    [] { return std::make_unique<FilterItem>(); });
      d.listView->AddTo(filter, 20);
      d.listView->SetSelectCallBack([this, w](BaseRender*, int index) { SelectSpCallBack(w, index); });
    }
    (void)filters;
    DrawDropDown(w);
  }
  // 5. The sub-tab bar; the add button stays hidden.
  if (auto ph = ph_list.find("ph_world_tabbar"); ph != ph_list.end()) {
    world_tabbar_ = std::make_unique<Tabbar>();
    world_tabbar_->CreateWithPathList(
        page, ph->second.origin.x, ph->second.origin.y, [this](int sub) { SelectWorldTabCallBack(sub); },
        {ResPath::GetCommon("btn_long"), ResPath::GetCommon("btn_long")}, false,
        {{ResPath::GetAuctionCompany("txt_equip"), ResPath::GetAuctionCompany("txt_equip_select")},
         {ResPath::GetAuctionCompany("txt_other"), ResPath::GetAuctionCompany("txt_other_select")}},
        {"装备", "其他"});
  }
  if (Node* add = MarketWidget("btn_add")) add->setVisible(false);
}

// ---------------------------------------------------------------------------------- entry

void AuctionCompanyView::EnterWorldAuction() {
  if (!market_built) return;
  // 1. Back to the defaults without a request.
  is_on_reseting = true;
  for (DropDown& d : list_tbl) d.selected = 1;
  CloseDropDowns();
  ResetSortArrows();
  is_on_reseting = false;
  // 2. The equipment sub-tab: exactly one query either way.
  if (worldTabIndex != Equip && world_tabbar_) world_tabbar_->SelectIndex(Equip);
  else SelectWorldTabCallBack(Equip);
  // 3. The market's currency.
  UpdateBalance();
  // What the model holds of this market shows until the answer replaces it (a list is emptied
  // when its tab is left, so this is the server's last word on it, never an older showing's).
  DrawMarketRows();
}

void AuctionCompanyView::SelectWorldTabCallBack(int sub_tab) {
  worldTabIndex = sub_tab == Other ? Other : Equip;
  if (world_tabbar_) world_tabbar_->ChangeToIndex(worldTabIndex);
  if (Node* filter = MarketWidget("layout_filter")) filter->setVisible(worldTabIndex == Equip);
  if (worldTabIndex == Other) CloseDropDowns();
  ResetSortArrows();
  HandleConsignInfoReq();
}

void AuctionCompanyView::SelectSpCallBack(int which, int row) {
  if (which < 1 || which > 2) return;
  DropDown& d = list_tbl[static_cast<size_t>(which - 1)];
  const AuctionCompanyData::FilterData* f = MarketModel() ? &MarketModel()->GetFilterData() : nullptr;
  const size_t rows = !f ? 0 : which == 1 ? f->pos.size() : f->tiers.size();
  if (row < 1 || static_cast<size_t>(row) > rows) return;
  d.selected = row;
  CloseDropDowns();
  if (!is_on_reseting) HandleConsignInfoReq();
}

void AuctionCompanyView::OnClickDropDown(int which) {
  if (which < 1 || which > 2) return;
  DropDown& mine = list_tbl[static_cast<size_t>(which - 1)];
  DropDown& other = list_tbl[static_cast<size_t>(2 - which)];
  other.open = false;
  mine.open = !mine.open;
  DrawDropDown(1);
  DrawDropDown(2);
}

void AuctionCompanyView::CloseDropDowns() {
  for (DropDown& d : list_tbl) d.open = false;
  DrawDropDown(1);
  DrawDropDown(2);
}

void AuctionCompanyView::DrawDropDown(int which) {
  DropDown& d = list_tbl[static_cast<size_t>(which - 1)];
  if (!MarketModel()) return;
  const AuctionCompanyData::FilterData& f = MarketModel()->GetFilterData();
  std::vector<std::string> names;
  if (which == 1)
    for (const ConsignEquipPosRow& r : f.pos) names.push_back(r.name);
  else
    for (const ConsignZhuanRow& r : f.tiers) names.push_back(r.name);
  if (d.selected < 1 || static_cast<size_t>(d.selected) > names.size()) d.selected = 1;
  SetMarketText(d.txt_show.get(), names.empty() ? std::string() : names[static_cast<size_t>(d.selected - 1)]);
  if (Node* btn = d.btn_show.get()) btn->setRotation(d.open ? 0 : 180);
  if (d.listView) {
    std::vector<ViewValue> rows;
    for (size_t i = 0; i < names.size(); ++i)
      rows.push_back(ViewValue::Map({{"name", names[i]}, {"chosen", static_cast<int>(i + 1) == d.selected}}));
    d.listView->SetDataList(std::move(rows));
    if (ScrollView* sv = d.listView->GetView()) sv->setVisible(d.open);
  }
}

// ---------------------------------------------------------------------------------- sorting

void AuctionCompanyView::ResetSortArrows() {
  sortInfoList = {true, false, false};
  last_sort_type = AuctionCompanyData::enConsignSortTime;
  last_is_asc = true;
  DrawSortArrows();
}

void AuctionCompanyView::DrawSortArrows() {
  for (int c = 0; c < 3; ++c)
    if (Node* arrow = MarketWidget(kArrowNames[c])) arrow->setRotation(sortInfoList[static_cast<size_t>(c)] ? 0 : 180);
}

void AuctionCompanyView::HandleSortInfo(int column) {
  if (column < 1 || column > 3) return;
  const size_t c = static_cast<size_t>(column - 1);
  const bool was_up = sortInfoList[c];
  sortInfoList = {false, false, false};
  sortInfoList[c] = !was_up;
  DrawSortArrows();
  if (!is_on_reseting) HandleConsignInfoReq(0, column);
}

// ---------------------------------------------------------------------------------- queries

void AuctionCompanyView::HandleConsignInfoReq(int64_t last_item_guid, std::optional<int> sort_column, bool ignore_flag) {
  if (is_on_reseting || !MarketModel()) return;
  AuctionCompanyCtrl::ConsignInfoReq req;
  req.op_type = MarketListType();
  req.consign_type = worldTabIndex - 1;
  if (sort_column && *sort_column >= 1 && *sort_column <= 3) {
    last_sort_type = *sort_column - 1;
    last_is_asc = sortInfoList[static_cast<size_t>(*sort_column - 1)];
  }
  // A query without a column (a filter change, the next page) repeats the sort of the last one,
  // so a further page comes in the order of the pages before it.
  req.sort_type = last_sort_type;
  req.is_asc = last_is_asc ? 1 : 0;
  if (worldTabIndex == Equip) {
    const AuctionCompanyData::FilterData& f = MarketModel()->GetFilterData();
    req.equip_type = list_tbl[0].selected - 1;
    const size_t tier = static_cast<size_t>(list_tbl[1].selected);
    req.grade = tier >= 1 && tier <= f.tiers.size() ? f.tiers[tier - 1].zhuan : 0;
  }
  req.last_item_guid = last_item_guid;
  AuctionCompanyCtrl::CSConsignInfoReq(req);
  if (!ignore_flag) is_req_by_here = true;
}

void AuctionCompanyView::WorldListEventCallback(int index) {
  if (!MarketModel() || !AuctionCompanyData::IsConsignTab(GetSelectIndex())) return;
  const int type = MarketListType();
  if (MarketModel()->GetIsACIgnoreRefresh(type)) return;
  const std::vector<ConsignItem>* list = MarketModel()->FindList(type);
  if (!list || list->empty()) return;
  if (static_cast<int>(list->size()) - index < MarketModel()->GetRefreshPageNum())
    HandleConsignInfoReq(list->back().item.series, std::nullopt, true);
}

// ---------------------------------------------------------------------------------- drawing

void AuctionCompanyView::DrawMarketRows() {
  if (!MarketModel() || !world_list_) return;
  const int64_t now = static_cast<int64_t>(TimeCtrl::GetServerMiniTime());
  std::vector<ViewValue> rows;
  if (const std::vector<ConsignItem>* list = MarketModel()->FindList(MarketListType())) {
    rows.reserve(list->size());
    // A listing whose end has passed is never drawn, even before the countdown drops it.
    for (const ConsignItem& r : *list)
      if (r.sell_time > now) rows.push_back(ViewValue::Object(r));
  }
  const bool empty = rows.empty();
  world_list_->SetDataList(std::move(rows));
  if (Node* null_cell = MarketWidget("img_null_cell")) null_cell->setVisible(empty);
}

void AuctionCompanyView::FlushWorldAuction(const ViewValue& all) {
  if (!MarketModel() || !world_list_) return;
  if (MarketModel()->GetIsACIgnoreRefresh(MarketListType())) return;
  DrawMarketRows();
  const ViewValue& is_add = all["is_add"];
  if (!(is_add.IsNumber() && is_add.AsInt() > 0) && is_req_by_here) world_list_->JumpToTop();
  is_req_by_here = false;
}

void AuctionCompanyView::UpdateBalance() {
  const bool region = GetSelectIndex() == TabIndex::auction_company_pelloq;
  const int money = region ? MoneyType::GodFieldScore : MoneyType::mtActivityScore;
  int64_t amount = 0;
  if (region) amount = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOD_FIELD_SCORE) : 0;
  else amount = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(0, tagAwardType::qatActivityScore) : 0;
  if (auto* icon = dynamic_cast<ImageView*>(MarketWidget("img_score_icon"))) icon->loadTexture(ShopData::GetMoneyTypeIcon(money));
  SetMarketText(MarketWidget("txt_score"), std::to_string(amount));
}

// ---------------------------------------------------------------------------------- countdown

void AuctionCompanyView::UpdateRemainTimes() {
  if (!MarketModel()) return;
  for (ListView* list : updateList) {
    if (!list) continue;
    bool expired = false;
    for (BaseRender* r : list->GetAllItems())
      if (auto* row = dynamic_cast<WorldBiddingItem*>(r); row && row->UpdateRemainTime()) expired = true;
    if (list != world_list_.get() || !AuctionCompanyData::IsConsignTab(GetSelectIndex())) continue;
    // Rows that ran out leave the list, and their records the model, so no redraw brings them
    // back; rows out of view that ran out go too.
    const int64_t now = static_cast<int64_t>(TimeCtrl::GetServerMiniTime());
    if (MarketModel()->RemoveExpired(MarketListType(), now) > 0 || expired) DrawMarketRows();
  }
}
