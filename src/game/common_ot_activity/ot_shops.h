#pragma once
// The shop, gift and exchange kinds of the operation framework: their config types (the lists of
// the host views' server tables) and the records their builders make. As with the reward lists,
// a record's rows refer to their config rows (kept alive by the record's act_config) and carry
// the fields the builder writes beside them.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/server/backstage_act_tables.h"
#include "config/server/server_rows.h"

// ---- configs

// A row of the daily shop: DailyShopRow, config/server/backstage_act_tables.h.
using OtShopRow = DailyShopRow;
// Kind 6: the rows of each day, from the lists "list1", "list2", ... of the config. A key of any
// other form refuses the whole config (the error names the key).
struct OtDailyShopConfig {
  std::map<int32_t, std::vector<OtShopRow>> days;
  static bool ReadJson(std::string_view json, OtDailyShopConfig& out, std::string& error);
};

// Kind 10: per gear (from 1) the plan's price in real-money units and its day rows.
struct OtInvestDay {
  int32_t index = 0;
  AwardList actAwards;
  AwardList showAwards;
  AwardList freeAwards;
  FIELDS(index, actAwards, showAwards, freeAwards)
};
struct OtInvestGear {
  int64_t rmbPrice = 0;
  std::vector<OtInvestDay> list;
  FIELDS(rmbPrice, list)
};
using OtInvestConfig = std::vector<OtInvestGear>;

// Kind 11: per gear and day (from 1) the gifts on sale in turn; a day is a list of gifts or a
// table holding it as `giftCfg`.
struct OtGiftRow {
  int32_t index = 0;
  int64_t price = 0;
  int64_t oldPrice = 0;
  AwardList awards;
  FIELDS(index, price, oldPrice, awards)
};
struct OtGearGiftConfig {
  std::vector<std::vector<std::vector<OtGiftRow>>> gears;  // [gear][day] -> gifts
  static bool ReadJson(std::string_view json, OtGearGiftConfig& out, std::string& error);
};

// Kind 19: DiscountGiftRow (one row per gift and purchase tier), config/server/backstage_act_tables.h.
using OtTehuiConfig = std::vector<DiscountGiftRow>;
// Kind 20: TimelimitDiscountConfig, config/server/backstage_act_tables.h.

// Kind 35: an exchange: what it costs, what it gives and how often it may be made.
struct OtExchangeRow {
  AwardList consumes;
  AwardList awards;
  std::optional<int32_t> limit;
  FIELDS(consumes, awards, limit)
};
using OtExchangeConfig = std::vector<OtExchangeRow>;

// ---- records

// Kind 6.
struct OtShopItem {
  const OtShopRow* cfg = nullptr;
  int64_t needYb = 0;
  int32_t syNum = 0;  // left to buy, never below 0
  std::string viewname;
  int32_t act_type = 0;
};
struct OtDailyShopRecord {
  std::vector<OtShopItem> shopItemAry;
};

// Kind 10: per day i (element i - 1) 1 once its plan award is taken.
struct OtInvestRecord {
  static constexpr int kDays = 32;
  std::vector<int32_t> receiveList;
};

// Kind 11: the gift on sale (the last one once all are bought), or none for a gear or day the
// config lacks.
struct OtGearGiftRecord {
  const OtGiftRow* cfg = nullptr;
  bool isBuyAll = false;
  int32_t maxGiftCount = 0;
};

// Kind 19: each gift at the tier the player buys next.
struct OtTehuiItem {
  const DiscountGiftRow* cfg = nullptr;
  int32_t index = 0;
  int64_t originalYb = 0;
  int64_t yb = 0;  // the count of the first cost item
  std::string viewname;
  int32_t act_type = 0;
  int32_t canBuyNum = 0;
};
struct OtTehuiRecord {
  std::vector<OtTehuiItem> showItem;
};

// Kind 20: the goods on sale now, with what is left of each, and the whole pool as a preview.
struct OtDiscountItem {
  const DiscountGoodsRow* cfg = nullptr;
  int32_t hasNum = 0;  // left to buy, never below 0
  std::string viewname;
  int32_t act_type = 0;
};
struct OtDiscountRecord {
  std::vector<OtDiscountItem> showItem;
  std::vector<const DiscountGoodsRow*> previewItem;
  int64_t needYB = 0;
  int64_t freshCount = 0;
  int64_t freshTime = 0;
};

// Kind 35: each exchange with its exchange test at the build (1: the bag holds the costs and
// the limit is not reached).
struct OtExchangeItem {
  const OtExchangeRow* cfg = nullptr;
  int32_t remind = 0;
};
struct OtExchangeRecord {
  std::vector<OtExchangeItem> tConfig;
};

// The word-exchange page's test of one row: the bag holds every cost now, and the row's last
// build found it exchangeable.
bool GetCollectWordRemid(const OtExchangeItem& row);
