#pragma once
// AuctionCompanyView: the auction house's main window (view name AuctionCompanyView), made once
// by AuctionCompanyCtrl. One class over several files:
//
//   auction_company_view.cpp         settings and layout rows, the seven-tab bar, showing a tab
//                                    (the reset of the tab left, the entry action, the markets'
//                                    red badges), the flush dispatch, the one-second countdown,
//                                    closing and the release
//   auction_company_view_market.cpp  the market page the three market tabs share: sub-tabs, the
//                                    two filter drop-downs, the three sort headers, the list
//                                    with its paging, the balance of the market's currency
//   auction_company_renders.cpp      the market row WorldBiddingItem and the drop-down row
//                                    FilterItem
//   auction_company_view_bidding.cpp the own bids: the listings the player has bid on
//   auction_company_view_focus.cpp   the watch settings: position ticks and a tier
//   auction_company_view_putaway.cpp the own listings beside the bag items that may be listed
//   auction_company_view_record.cpp  the trade records by group and entry
//   auction_company_own_renders.cpp  the own tabs' rows
//
// The window never decides a sale: its rows change only with the server's list and update
// messages, the balance only with the role's attributes.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"
#include "protocol/auction_msg.h"
#include "runtime/models/role_data.h"
#include "runtime/timer_quest.h"

#include "game/bag/item_data.h"

class AccordionCustom;
class AccordionCustomItemRender;
class GridScroll;
class ListView;
class Tabbar;
class TabbarTwo;

class AuctionCompanyView : public XuiBaseView {
 public:
  // The market page's sub-tabs.
  enum WorldTabList : int { Equip = 1, Other = 2 };

  AuctionCompanyView();
  ~AuctionCompanyView() override;

  // The tab selected last; 0 when none has been since the last release.
  int GetSelectIndex() const { return last_select_index.value_or(0); }

  // ---- the market page (auction_company_view_market.cpp)
  // A new query: `last_item_guid` for the page after that listing; `sort_column` (1 to 3) when
  // a header was clicked; `ignore_flag` for a further page (the next list is appended, not a
  // new answer).
  void HandleConsignInfoReq(int64_t last_item_guid = 0, std::optional<int> sort_column = std::nullopt,
                            bool ignore_flag = false);
  void SelectWorldTabCallBack(int sub_tab);
  // A drop-down entry chosen: `which` 1 position, 2 tier; `row` from 1.
  void SelectSpCallBack(int which, int row);
  void HandleSortInfo(int column);
  // The list's touch ended (or was cancelled) at row `index`.
  void WorldListEventCallback(int index);
  void OnClickDropDown(int which);
  void FlushWorldAuction(const ViewValue& all);
  // The market list from the model's list of the shown tab (listings past their end left out).
  void DrawMarketRows();
  void UpdateBalance();
  // One countdown step: every counting row loses a second; rows at 0 leave the list and the
  // model's list.
  void UpdateRemainTimes();

  // ---- own bids (auction_company_view_bidding.cpp)
  void HandleBiddingTabCallBack();
  void HandleBiddingSortInfo(int column);
  void FlushBiddingAuction();
  ListView* bidding_list() const { return bidding_list_.get(); }
  bool IsBiddingSortUp(int column) const {
    return column >= 1 && column <= 3 && biddingSortInfoList[static_cast<size_t>(column - 1)];
  }

  // ---- watch (auction_company_view_focus.cpp)
  void HandleMineFocusTabCallBack();
  void OnClickFocusCheck(int row);
  void OnClickFocusDropDown();
  void SelectFocusTier(int row);
  void OnClickFocusReset();
  void OnClickFocusSave();
  bool IsFocusTicked(int row) const;
  int focus_tier() const { return focus_tier_; }
  bool IsFocusDropDownOpen() const { return sp_list_info.open; }

  // ---- own listings (auction_company_view_putaway.cpp)
  void HandlePutawayTabCallBack();
  void FlushPutawayAuction();
  void SelectPutawayListing(int index);
  void SelectPutawayBagItem(int index);
  // What a bag change does: the sellable items rebuilt, the bag grid refilled where it stood.
  void FillPutawayBag();
  GridScroll* putaway_list() const { return putaway_list_.get(); }
  GridScroll* bag_list() const { return bag_list_.get(); }
  const std::vector<ItemPtr>& putaway_bag_list() const { return putawayBagList; }
  bool HasBagCallback() const { return bag_change_ != nullptr; }

  // ---- records (auction_company_view_record.cpp)
  void HandleRecordTabCallBack();
  void OnSeclectCell(AccordionCustomItemRender* node);
  void FlushTraceRecord();
  AccordionCustom* accordion() const { return accordion_.get(); }
  ListView* record_list() const { return record_list_.get(); }
  std::optional<int> record_page, record_type;

  // What tests and the gallery read.
  ListView* world_list() const { return world_list_.get(); }
  TabbarTwo* tabbar() const { return tabbar_.get(); }
  int world_tab_index() const { return worldTabIndex; }
  bool IsDropDownOpen(int which) const;
  // Whether column k's (1 to 3) arrow points up.
  bool IsSortUp(int column) const { return column >= 1 && column <= 3 && sortInfoList[column - 1]; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateTabBar();
  void SelectTabCallback(int index);
  void FlushTabRemind();
  void InitWorldAuction();
  void EnterWorldAuction();
  void ResetSortArrows();
  void DrawSortArrows();
  void CloseDropDowns();
  void DrawDropDown(int which);
  int MarketListType() const;
  Node* MarketWidget(const std::string& name) const;
  void InitBiddingAuction();
  void DrawBiddingArrows();
  void InitMineFocus();
  void DrawFocus();
  void InitPutaway();
  void InitTraceRecord();
  void ShowRecords(const std::vector<ConsignRecordItem>& records);
  void ReleaseOwnTabs();

  std::optional<int> last_select_index;
  std::vector<ListView*> updateList;
  ScopedQuest quest;
  std::unique_ptr<TabbarTwo> tabbar_;

  // ---- market page state
  bool market_built = false;
  int worldTabIndex = Equip;
  // The arrows of remaining time, price, fixed price: true = up (ascending).
  std::array<bool, 3> sortInfoList = {true, false, false};
  // The sort of the last query sent: a query without a column repeats it.
  int last_sort_type = 0;
  bool last_is_asc = true;
  struct DropDown {
    NodeRef bg;
    NodeRef txt_show;
    NodeRef btn_show;
    std::unique_ptr<ListView> listView;
    bool open = false;
    int selected = 1;  // the chosen row, from 1 ("全部")
  };
  std::array<DropDown, 2> list_tbl;
  bool is_on_reseting = false;
  bool is_req_by_here = false;
  std::unique_ptr<ListView> world_list_;
  std::unique_ptr<Tabbar> world_tabbar_;
  AttrNotifyHandle attr_handle_ = 0;
  AttrNotifyHandle other_attr_handle_ = 0;
  RoleData* attr_owner_ = nullptr;

  // ---- own bids state
  bool bidding_built = false;
  std::array<bool, 3> biddingSortInfoList = {true, false, false};
  std::unique_ptr<ListView> bidding_list_;

  // ---- watch state
  bool focus_built = false;
  DropDown sp_list_info;
  std::vector<bool> check_box_list;
  int focus_tier_ = 1;  // the tier row chosen, from 1 ("全部")
  std::unique_ptr<Tabbar> focus_tabbar_;

  // ---- own listings state
  bool putaway_built = false;
  std::unique_ptr<GridScroll> putaway_list_;
  std::unique_ptr<GridScroll> bag_list_;
  std::vector<ItemPtr> putawayBagList;
  std::shared_ptr<ItemData::ChangeFn> bag_change_;
  ItemData* bag_owner_ = nullptr;

  // ---- records state
  bool record_built = false;
  std::unique_ptr<AccordionCustom> accordion_;
  std::unique_ptr<ListView> record_list_;
};
