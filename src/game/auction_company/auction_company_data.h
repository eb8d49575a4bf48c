#pragma once
// AuctionCompanyData: the auction house's model. It keeps, per list type, the listings the
// server last sent (appended pages grow a list until an empty page sets its end flag), the
// trade records by page and kind, the red notice of a market with news, the filter and watch
// tables built from ConsignmentConfig on first use, the watch setting decoded from the role's
// secondary attribute, and the list of bag items that may be put up for sale.
//
// Listings change only with the server's list and update messages: nothing here marks a
// listing as won, bought or paid. A record whose price is negative, whose count is below 1 or
// whose end time is 0 is never stored (a developer line names its series), so every row the
// window draws, and every series it sends, is one the server sent in a sound state.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/consignment_tables.h"
#include "game/bag/item_data.h"
#include "protocol/auction_msg.h"

// The auction house's reminder: 1 while a market's red notice is held. The HUD's auction icon
// shows the group of the same name, which holds this reminder only.
namespace RemindName {
inline constexpr const char* AuctionCompany = "AuctionCompany";
}
namespace RemindGroupName {
inline constexpr const char* AuctionCompany = "AuctionCompany";
}

// A text of the auction house's group of the text tables ("" before the tables load).
std::string AuctionCompanyText(const char* key);

class AuctionCompanyData : public Singleton<AuctionCompanyData> {
 public:
  // The list types (op_type of the list requests and messages).
  enum ConsignGetInfoType : int {
    enServerAuctionList = 0,          // the world market
    enGuildAuctionList = 1,           // the guild market
    enGetConsignSelfAuctionItem = 2,  // the listings the player has bid on
    enGetConsignSelfItem = 3,         // the player's own listings
    enGetConsignPelloqList = 4,       // the region market
  };
  enum ConsignSortType : int { enConsignSortTime = 0, enConsignSortPrice = 1, enConsignSortFixedPrice = 2 };
  enum ConsignItemType : int { enConsignEquip = 0, enConsignOther = 1 };
  enum CosignRecordPage : int { enCosignRecordActor = 1, enCosignRecordGuild = 2, enCosignRecordServer = 3 };
  enum CosignRecordType : int { enCosignRecordBuy = 1, enCosignRecordSell = 2, enCosignRecordAuction = 3 };
  enum enCosignUpdateItemType : int {
    enCosignUpdateItemDel = 0,
    enCosignUpdateItemAdd = 1,
    enCosignUpdateItemChange = 2,
  };
  // What the listing dialog offers.
  enum OperType : int { PUTAWAY = 1, SOLDOUT = 2 };
  // The bid and buy dialog's mode.
  enum BuyType : int { BIDDING = 1, BUY = 2 };

  // The limit of own listings.
  static constexpr int MaxConsignNum = 10;
  // A dealMaxPrice of this value: the item has no fixed price.
  static constexpr int64_t NoOnePrice = 999999999;
  // The currencies an item may be listed in: the activity score only.
  static constexpr int enCosignPutawayCoinType[] = {4};
  // The highest market tab.
  static const int MaxTabIndex;
  // Tab -> list type, for the tabs that show a list.
  static const std::map<int, int>& enCosignTab();

  // The filters of the markets and the watch settings: the position rows and the tier rows.
  struct FilterData {
    std::vector<ConsignEquipPosRow> pos;
    std::vector<ConsignZhuanRow> tiers;
  };
  // The watch setting: the chosen tier row less one (0 = "全部") and, from 1, the ticked
  // position rows.
  struct FocusServerData {
    int select_index = 0;
    std::map<int, bool> select_data;
  };

  AuctionCompanyData();
  ~AuctionCompanyData();

  // ---- tables
  // [pos] EquipPosType with {0, "全部"} first, [tiers] ZhuanList with {"全部", 0} first.
  const FilterData& GetFilterData();
  // [pos] EquipPosType as it is, [tiers] ZhuanList with {"全部", 0} first.
  const FilterData& GetFocusData();
  int GetRefreshPageNum() const;

  // ---- tabs and list types
  static bool IsConsignTab(int tab);
  // A number that is no tab (no list type) of the table comes back unchanged.
  static int GetConsignInfoType(int tab);
  static int GetConsignTabIndex(int list_type);
  static std::vector<int> GetConsignTabIndexList();
  // Whether a tab shows a list of the table (the market tabs, own bids, own listings).
  static bool IsListTab(int tab);
  static bool IsListType(int list_type);

  // ---- stores
  // The stored list, or a fresh empty one (not stored).
  std::vector<ConsignItem> GetAuctionCompanyData(int list_type) const;
  // The stored list itself, or null (the window's rows and the countdown read it).
  const std::vector<ConsignItem>* FindList(int list_type) const;
  bool GetIsACIgnoreRefresh(int list_type) const;
  std::vector<ConsignRecordItem> GetTraceRecordData(int page, int type) const;
  std::optional<int> GetConsignRedNotice() const { return consignRedNotice; }
  void SetConsignRedNotice(std::optional<int> value);

  // The list message: the tab to flush, or none for a list type no tab shows.
  std::optional<int> SetAuctionCompanyData(const SCConsignItemList& msg);
  // The update message, given the tab selected last (0: none since the window's release).
  // Deletions and changes go to every stored list that holds the series; an addition goes to
  // the selected tab's list (list 0 with none selected), and is dropped while a tab without a
  // list is selected. Answers the tabs to flush.
  std::vector<int> UpdateAuctionCompanyData(const SCConsignUpdateItem& msg, int selected_tab);
  void SetTraceRecordData(const SCConsignRecordList& msg);
  void ResetAuctionCompanyData(int tab);
  // Drops the listings of a list whose end time has passed (the window's countdown); answers how
  // many went.
  size_t RemoveExpired(int list_type, int64_t now_mini);

  // ---- the watch setting
  const FocusServerData& GetFocusServerData();
  // The packing of ACTOR_CONSIGN_GUAN_ZHU: bit i - 1 for each ticked position row i (1 to 16),
  // the tier row less one from bit 16 on. A tier beyond the tier rows reads as "全部".
  static FocusServerData DecodeFocusSetting(int64_t value, size_t pos_rows, size_t tier_rows);
  static int64_t EncodeFocusSetting(const FocusServerData& data);

  // ---- what may be listed
  // Unbound bag items priced in a listing currency: the other items first, then the equipment
  // by grade (equal grades in the bag's order). Items without config are skipped.
  std::vector<ItemPtr> GetPutawayBagList() const;

  // price per item x count for a listing's fixed or start price; 0 when either is not above 0,
  // and a product beyond 64 bits is the largest value (logged with the series), never wrapped.
  static int64_t TotalPrice(int64_t per_item, int64_t count, int64_t series);
  // Whether any stored list holds the listing.
  bool HoldsListing(int64_t series) const;

  // Whether a record may be stored and drawn (price, count and end time sound); logs when not.
  static bool IsSoundRecord(const ConsignItem& rec, const char* from);

  // The watch message last received (the pop-up shows it).
  std::optional<ConsignItem> focus_item;

 private:
  std::map<int, std::vector<ConsignItem>> auctioncompany_data;
  std::map<int, bool> ac_info;
  std::map<int, std::map<int, std::vector<ConsignRecordItem>>> record_data;
  std::optional<int> consignRedNotice;
  std::optional<FilterData> filterData;
  std::optional<FilterData> focusData;
  FocusServerData focus_s_data;
};
