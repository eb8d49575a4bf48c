#pragma once
// The cloud purchase pages' data: their configs, the page records their builders make and the
// builders (festival_kinds_cloud_purchase.cpp). The server picks the numbers, charges the gold
// and keeps the daily limit; the records only show what it sent.
#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "game/common_new_activity/festival_page_kinds.h"
#include "protocol/festival_records.h"

// A cloud purchase's config: purchases a day, the price in gold, the purchase gifts, per prize
// tier its rewards and its number of winners, and the seconds before the event's end at which
// the draw opens.
struct CloudPurchaseConfig {
  int32_t dayMaxBuyCount = 0;
  int64_t buyNeedYB = 0;
  std::vector<AwardEntry> buyAward;
  std::vector<std::vector<AwardEntry>> lotteryAwards;
  std::vector<int32_t> peopleNum;
  int64_t remSecOpenAward = 0;
  FIELDS(dayMaxBuyCount, buyNeedYB, buyAward, lotteryAwards, peopleNum, remSecOpenAward)
};
// The second cloud purchase: one config per open day.
using CloudPurchaseTwoConfig = std::vector<CloudPurchaseConfig>;

struct CloudPurchasePageRecord {
  int32_t nCurBuyCount = 0;  // purchases left today
  std::vector<std::string> tMyBuyNumber;
  std::vector<std::string> tWinNumber;  // per tier, its numbers joined with ","
  CloudPurchaseConfig tConfig;          // empty without a record or a config
};
struct CloudPurchaseTwoPageRecord {
  int32_t nCurBuyCount = 0;
  std::string tMyBuyNumber;  // the numbers joined with ","
  CloudPurchaseConfig tConfig;
};

namespace festival_cloud_purchase {
// The pieces of `text` between "|", empty pieces left out.
std::vector<std::string> SplitNumbers(const std::string& text);
// Per tier (in `people` order) the next people[k] winning numbers joined with ",", "" for a tier
// that gets none.
std::vector<std::string> TierNumbers(const std::string& win_text, const std::vector<int32_t>& people);
FestivalPageRecord CloudPurchase(const FestivalCall& call, const FestivalCloudPurchaseRecord* r, const CloudPurchaseConfig* c);
FestivalPageRecord CloudPurchaseTwo(const FestivalCall& call, const FestivalCloudPurchaseRecord* r, const CloudPurchaseTwoConfig* c);
}  // namespace festival_cloud_purchase
