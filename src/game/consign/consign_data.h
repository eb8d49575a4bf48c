#pragma once
// ConsignData: the older consignment form's model, which the client carries without a server
// side: nothing fills its two lists in this build (the controller's handlers are bound to no
// message), so both stay unset while the form still works on the client: its three filters,
// the bag items for sale and the sell panel's checks.
//
// - Market list and own listings: {item_num, item_list (the listings in the order received)};
//   a listing's remain_time arrives as seconds left and is kept as its end time (server Unix
//   seconds).
// - Every read of the market list cleans it first: a listing ending within 30 s or more than
//   8 days from now is dropped, as is one without an item. (The listing handle and the seller
//   travel beside the item, in the item tip's parameter: the item record has no field for them.)
// - Filters "type", "level" (the level entries, then the circle entries) and "profession", each
//   an index from 1 into its list of ConsignmentType; all three are 1 at first.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "game/bag/item_data.h"
#include "game/common/common_struct.h"

// The list, sort, item, record and record-page kinds of the consignment requests, with the
// values the auction house uses (the region list kind aside). Nothing reads them here.
enum ConsignGetInfoType : int {
  enServerAuctionList = 0,
  enGuildAuctionList = 1,
  enGetConsignSelfAuctionItem = 2,
  enGetConsignSelfItem = 3,
};
enum ConsignSortType : int { enConsignSortTime = 0, enConsignSortPrice = 1, enConsignSortFixedPrice = 2 };
enum ConsignItemType : int { enConsignEquip = 0, enConsignOther = 1 };
enum CosignRecordType : int { enCosignRecordBuy = 1, enCosignRecordSell = 2, enCosignRecordAuction = 3 };
enum CosignRecordPage : int { enCosignRecordActor = 1, enCosignRecordGuild = 2, enCosignRecordServer = 3 };

// One listing. seller_name is another player's text: it is shown only as plain text.
struct ConsignItemRecord {
  std::optional<ItemRecord> item_data;
  int64_t item_handle = 0;
  int64_t item_price = 0;
  std::string seller_name;
  int64_t remain_time = 0;  // seconds left as received; the end time once stored
};
// A list as the handlers receive it and the model keeps it.
struct ConsignItemList {
  int item_num = 0;
  std::vector<ConsignItemRecord> item_list;
};
// A listing's result: 1 when the listing was made.
struct ConsignResult {
  int result = 0;
};

// One filter entry: its text, its value (0: any) and, for the type filter, its item types; a
// level-list entry is a level or a circle entry.
struct ConsignChoiceEntry {
  enum Kind : int { Type = 1, Level = 2, Circle = 3, Profession = 4 };
  std::string name;
  int value = 0;
  std::vector<int> types;
  int kind = 0;
};

class ConsignData : public Singleton<ConsignData> {
 public:
  static constexpr int MaxConsignNum = 10;
  // A listing is kept from 30 s to 8 days before its end.
  static constexpr int64_t kMinRemain = 30, kMaxRemain = 691200;

  ConsignData();
  ConsignData(const ConsignData&) = delete;
  ConsignData& operator=(const ConsignData&) = delete;

  void SetSearchConsignItemsData(const ConsignItemList& msg);
  void SetMyConsignItemsData(const ConsignItemList& msg);
  // The cleaned market list, or nothing.
  const std::optional<ConsignItemList>& GetSearchConsignItemsData();
  const std::optional<ConsignItemList>& GetMyConsignItemsData() const { return my_consign_items_data; }

  static std::vector<ConsignChoiceEntry> GetSearchChoiceData(const std::string& tag);
  void InitChoiceData();
  void SetNowChoiceData(const std::string& tag, std::optional<int> index);
  std::optional<ConsignChoiceEntry> GetNowChoiceData(const std::string& tag) const;
  int GetNowChoiceIndex(const std::string& tag) const;

  // The market list through the three filters, or nothing without a market list.
  std::optional<std::vector<ConsignItemRecord>> GetSearchChoiceItemDataList();
  // The unbound bag items, from index 0 in bag cell order.
  static std::map<int, ItemPtr> GetBagItemDataList();

 private:
  static ConsignItemList Stored(const ConsignItemList& msg);

  std::optional<ConsignItemList> search_consign_items_data;
  std::optional<ConsignItemList> my_consign_items_data;
  std::map<std::string, int> cur_choice_index_list;
};
