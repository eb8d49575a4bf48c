// The auction window's frame: settings and layout rows, the seven-tab bar, showing a tab, the
// flush dispatch, the countdown, closing and the release.
#include "game/auction_company/auction_company_view.h"

#include "game/auction_company/auction_company_data.h"
#include "game/common/money_type.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/tabbar_two.h"

namespace {

// Steers the window through loading, showing, flushing and release, and passes each step to the
// page of the tab concerned. Loading creates the bar and the timer, then builds the page; showing
// clears the data of the tab left and starts the new one; a flush redraws the page shown. These
// steps share last_select_index, from which the market page works out which market to query and
// draw. Release undoes it all, so that the next load can build from nothing.
AuctionCompanyData* FrameModel() { return AuctionCompanyData::Instance; }

// Tabs are numbered 1 to this count. The same number sizes the common layout rows and the bar, and
// each tab needs its own pair of title images.
constexpr int kTabCount = 7;
constexpr float kTabbarX = 40, kTabbarY = 530;
constexpr float kTabGap = 6;

}  // namespace

AuctionCompanyView::AuctionCompanyView() : XuiBaseView(ViewName::AuctionCompanyView) {
  SetModal(true);
  is_any_click_close = true;
  titlePath = ResPath::GetAuctionCompany("txt_title");
  texture_path_list = {"res/xui/auction_company.png"};
  showMoneyList = {EMONEYTYPE::MTYUANBAO, EMONEYTYPE::MTCOIN, EMONEYTYPE::SCORE};
  std::vector<int> every;
  for (int t = 1; t <= kTabCount; ++t) every.push_back(t);
  // Each entry gives a layout table, a row in it and the tabs that use that row. The three market
  // tabs name the same row, so they share one page and its nodes.
  config_tab = {{"common_new_ui_cfg", 1, every},
                {"common_new_ui_cfg", 2, every},
                {"auction_company_ui_cfg", 1, AuctionCompanyData::GetConsignTabIndexList()},
                {"auction_company_ui_cfg", 4, {TabIndex::auction_company_bidding}},
                {"auction_company_ui_cfg", 5, {TabIndex::auction_company_putaway}},
                {"auction_company_ui_cfg", 2, {TabIndex::auction_company_record}},
                {"auction_company_ui_cfg", 3, {TabIndex::auction_company_focus}}};
}

// Called here because virtual calls made from the base destructor would no longer reach this
// class's overrides.
AuctionCompanyView::~AuctionCompanyView() { DeleteMe(); }

// ---------------------------------------------------------------------------------- hooks

void AuctionCompanyView::LoadCallBack(int index, int loaded_times) {
  if (loaded_times <= 1) {
    CreateTabBar();
    quest = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { UpdateRemainTimes(); }, 1));
  }
  // The market, bidding and watch builders return at once when their page already stands, so
  // loading a second market tab reuses the first one's page.
  if (AuctionCompanyData::IsConsignTab(index)) InitWorldAuction();
  else if (index == TabIndex::auction_company_bidding) InitBiddingAuction();
  else if (index == TabIndex::auction_company_focus) InitMineFocus();
  else if (index == TabIndex::auction_company_putaway) InitPutaway();
  else if (index == TabIndex::auction_company_record) InitTraceRecord();
}

void AuctionCompanyView::ShowIndexCallBack(int index) {
  if (tabbar_) tabbar_->ChangeToIndex(index);
  // The trade records stay cached until the window shows another tab than the records.
  const bool records_again = last_select_index == TabIndex::auction_company_record && index == TabIndex::auction_company_record;
  // Must run while last_select_index still names the tab being left. The first showing has nothing
  // to reset; showing the same tab again does reset it, the records excepted.
  if (last_select_index && FrameModel() && !records_again) FrameModel()->ResetAuctionCompanyData(*last_select_index);
  // Set before the entry actions: EnterWorldAuction picks its market through GetSelectIndex and
  // would otherwise query the tab just left.
  last_select_index = index;
  if (AuctionCompanyData::IsConsignTab(index)) EnterWorldAuction();
  else if (index == TabIndex::auction_company_bidding) HandleBiddingTabCallBack();
  else if (index == TabIndex::auction_company_focus) HandleMineFocusTabCallBack();
  else if (index == TabIndex::auction_company_putaway) HandlePutawayTabCallBack();
  else if (index == TabIndex::auction_company_record) HandleRecordTabCallBack();
  FlushTabRemind();
}

void AuctionCompanyView::OnFlush(const XuiFlushParam& param_t, int index) {
  auto it = param_t.find("all");
  if (it == param_t.end()) return;
  // Only the market page needs the value, for its is_add entry. The watch tab has no branch, so a
  // flush leaves unsaved ticks alone.
  if (AuctionCompanyData::IsConsignTab(index)) FlushWorldAuction(it->second);
  else if (index == TabIndex::auction_company_bidding) FlushBiddingAuction();
  else if (index == TabIndex::auction_company_putaway) FlushPutawayAuction();
  else if (index == TabIndex::auction_company_record) FlushTraceRecord();
}

void AuctionCompanyView::CloseCallBack() {
  if (FrameModel()) FrameModel()->SetConsignRedNotice(std::nullopt);
}

void AuctionCompanyView::ReleaseCallBack() {
  ReleaseOwnTabs();
  world_list_.reset();
  for (DropDown& d : list_tbl) d = DropDown();
  world_tabbar_.reset();
  tabbar_.reset();
  // The pointer is compared with the current instance before use, so role data that has since been
  // replaced or destroyed is not touched.
  if (attr_owner_ && attr_owner_ == RoleData::Instance) {
    attr_owner_->UnNotifyAttrChange(attr_handle_);
    attr_owner_->UnNotifyOtherAttrChange(other_attr_handle_);
  }
  attr_owner_ = nullptr;
  attr_handle_ = other_attr_handle_ = 0;
  quest.Reset();
  // These are raw pointers to lists owned elsewhere in the window, so they must go along with the
  // lists, before any further countdown step.
  updateList.clear();
  last_select_index.reset();
  market_built = false;
}

// ---------------------------------------------------------------------------------- tabs

void AuctionCompanyView::CreateTabBar() {
  Node* root = GetRootNode();
  if (tabbar_ || !root) return;
  std::vector<TabbarTwo::TitleImages> titles;
  std::vector<int> tabs;
  for (int t = 1; t <= kTabCount; ++t) {
    const std::string n = "txt_tab_" + std::to_string(t);
    // Tab 1, for example, takes txt_tab_1_normal and txt_tab_1_select.
    titles.push_back({ResPath::GetAuctionCompany(n + "_normal"), ResPath::GetAuctionCompany(n + "_select")});
    tabs.push_back(t);
  }
  tabbar_ = std::make_unique<TabbarTwo>();
  tabbar_->SetStandInToggleSize(Size(124, 50));
  tabbar_->Create(root, kTabbarX, kTabbarY, [this](int index) { SelectTabCallback(index); },
                  {ResPath::GetTabbarBtn("btn_002")}, titles);
  tabbar_->SetTabIndexes(tabs);
  tabbar_->SetSpaceInterval(kTabGap);
}

void AuctionCompanyView::SelectTabCallback(int index) { ChangeToIndex(index); }

void AuctionCompanyView::FlushTabRemind() {
  if (!tabbar_ || !FrameModel()) return;
  const std::optional<int> notice = FrameModel()->GetConsignRedNotice();
  // The notice names a market: 0 world, 1 guild, 2 region; any other value badges no tab.
  const int badged = !notice ? 0
                     : *notice == 0 ? TabIndex::auction_company_world
                     : *notice == 1 ? TabIndex::auction_company_guild
                     : *notice == 2 ? TabIndex::auction_company_pelloq
                                    : 0;
  // Every market tab is set, not just the badged one, so an old badge goes out: notice 1 marks the
  // guild tab and clears world and region.
  for (int tab : AuctionCompanyData::GetConsignTabIndexList()) tabbar_->SetRemindByIndex(tab, tab == badged);
}
