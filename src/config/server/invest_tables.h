#pragma once
// The fund and heaven-gift tables:
// - ImageInvest/ImageInvestConfig (global ImageInvestConfig): the card-book fund's gears in gear
//   order (investConfig, gear 1 first), each with its price in yuan, its headline award and its
//   days in order (the day number, the day's item of the strip, its paid awards and its free
//   award);
// - OpenServiceGrowUpGift/InvestmentPlanCfg (global InvestmentPlanCfg): the turn-back fund: the
//   VIP level its tip names, its gold price (consume) and its rewards by day reached and by level
//   reached, each with two awards and its requirement (a day; a pair of numbers for a level:
//   circle and level);
// - HeavenGoodGift/HeavenGoodGiftConfig (global HeavenGoodGiftConfig): the heaven gift's families
//   in order (giftInfo), each with its offers in order (giftList): the awards and the price in
//   game-currency units (100 per yuan).
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kImageInvestConfig = "ImageInvest/ImageInvestConfig";
inline constexpr std::string_view kInvestmentPlanCfg = "OpenServiceGrowUpGift/InvestmentPlanCfg";
inline constexpr std::string_view kHeavenGoodGiftConfig = "HeavenGoodGift/HeavenGoodGiftConfig";
}  // namespace server_path

struct ImageInvestDayRow {
  int32_t index = 0;  // the day number, also the number of the day's picture
  AwardList showAwards;
  AwardList actAwards;
  AwardList freeAwards;
  FIELDS(index, showAwards, actAwards, freeAwards)
};
struct ImageInvestGearRow {
  int64_t rmbPrice = 0;  // yuan
  AwardList buyAwards;
  std::vector<ImageInvestDayRow> list;
  FIELDS(rmbPrice, buyAwards, list)
};
struct ImageInvestTable {
  std::vector<ImageInvestGearRow> investConfig;  // by gear, from 1
  FIELDS(investConfig)
};

struct InvestmentDayRow {
  int32_t index = 0;
  AwardList awards;
  int32_t InvestmentLimit = 0;  // the day reached
  FIELDS(index, awards, InvestmentLimit)
};
struct InvestmentLevelRow {
  int32_t index = 0;
  AwardList awards;
  std::vector<int32_t> InvestmentLimit;  // circle, level
  FIELDS(index, awards, InvestmentLimit)
};
struct InvestmentPlanTable {
  int32_t needVip = 0;
  ConsumeList consume;
  std::vector<InvestmentDayRow> dayList;
  std::vector<InvestmentLevelRow> levelList;
  FIELDS(needVip, consume, dayList, levelList)
};

struct HeavenGoodGiftOffer {
  AwardList awards;
  int64_t rmbCount = 0;  // game-currency units
  FIELDS(awards, rmbCount)
};
struct HeavenGoodGiftFamily {
  std::vector<HeavenGoodGiftOffer> giftList;  // by offer, from 1
  FIELDS(giftList)
};
struct HeavenGoodGiftTable {
  std::vector<HeavenGoodGiftFamily> giftInfo;  // by family, from 1
  FIELDS(giftInfo)
};

// Null until their module has loaded.
extern TableGlobal<ImageInvestTable> ImageInvestConfig;
extern TableGlobal<InvestmentPlanTable> InvestmentPlanCfg;
extern TableGlobal<HeavenGoodGiftTable> HeavenGoodGiftConfig;

void RegisterInvestTables(ModuleRegistry& registry);
