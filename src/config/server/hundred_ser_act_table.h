#pragma once
// HundredSerActConfig: the hundred-server activity's table, one module under the festival folder
// (Festival/HundredSerActConfig) that two features read. The hundred-server window reads its
// nine sub-activity type ids and their sections (login gift, surprise gift, continuous recharge,
// consumption ranking, fashion shop, bundle shop, boss collection and the two showcases); the
// festival framework's host view 3 reads the same table in its generic form
// (ActServerTableOfTyped): its own type keys, among them `lotteryType`, and its list keys.
//
// The load refuses a table that breaks what the window relies on: ten ranking places, type ids
// other than 0 and distinct (from each other and from `lotteryType`).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kHundredSerActConfig = "Festival/HundredSerActConfig";
}  // namespace server_path

struct HundredSurprisedGift {
  int64_t onceValue = 0;  // recharge that earns one gift (the unit of today_charge_count)
  AwardList showList;     // previewed on the page
  AwardList awards;       // the first is shown as the gift
  FIELDS(onceValue, showList, awards)
};
// One grade of the continuous recharge: the amount to recharge on each of its days and the
// awards by day (from 1).
struct HundredConRechargeGrade {
  int64_t needRecharge = 0;
  std::vector<AwardList> awards;
  FIELDS(needRecharge, awards)
};
struct HundredRankAward {
  int64_t needYb = 0;  // the least consumption that can hold the place
  AwardList award;
  FIELDS(needYb, award)
};
struct HundredConsumeRank {
  std::vector<HundredRankAward> rankAward;  // places 1 to 10
  HundredRankAward awards;                  // the participation award
  FIELDS(rankAward, awards)
};
struct HundredFashionRow {
  AwardList item;  // the first is the goods
  int64_t needYb = 0;
  int32_t index = 0;  // sent with a purchase
  FIELDS(item, needYb, index)
};
struct HundredGiftStep {
  int64_t originalYb = 0;
  int64_t needYb = 0;
  AwardList awards;
  FIELDS(originalYb, needYb, awards)
};
struct HundredBossJizi {
  int32_t index = 0;  // sent with an exchange
  ConsumeList needItems;
  AwardList awardItem;  // the first is the reward
  FIELDS(index, needItems, awardItem)
};
struct HundredFlushMon {
  AwardList award;
  FIELDS(award)
};

// Host view 3's cloud purchase: purchases a day, the price in gold, the purchase gifts, per prize
// tier its rewards and its number of winners, and the seconds before the end at which the draw
// opens.
struct HundredLotteryCfg {
  int32_t dayMaxBuyCount = 0;
  int64_t buyNeedYB = 0;
  AwardList buyAward;
  std::vector<AwardList> lotteryAwards;
  std::vector<int32_t> peopleNum;
  int64_t remSecOpenAward = 0;
  FIELDS(dayMaxBuyCount, buyNeedYB, buyAward, lotteryAwards, peopleNum, remSecOpenAward)
};

struct HundredSerActTable {
  // The hundred-server window's sub-activities.
  int32_t LoginGiftType = 0;
  int32_t SurprisedGiftType = 0;
  int32_t ConRechargeType = 0;
  int32_t ConsumeRankType = 0;
  int32_t FashionShopType = 0;
  int32_t GiftShopType = 0;
  int32_t BossJiziType = 0;
  int32_t XunbaoType = 0;
  int32_t FlushMonsterType = 0;
  AwardList loginGift;
  HundredSurprisedGift surprisedGift;
  std::vector<HundredConRechargeGrade> conRecharge;
  HundredConsumeRank consumeRank;
  std::vector<HundredFashionRow> fashionShop;
  std::vector<std::vector<HundredGiftStep>> giftShop;  // bundles, each a list of steps
  std::vector<HundredBossJizi> bossJizi;
  AwardList treasureShowCfg;
  HundredFlushMon flushMonCfg;
  // The festival host view 3's type keys and lists (of the lists its pages read the lottery).
  int32_t loginAwardType = 0;
  int32_t leijiRechargeType = 0;
  int32_t FlashsaleShopType = 0;
  int32_t flushMonType = 0;
  int32_t lotteryType = 0;
  AwardList loginGiftCfg, totalRechargeCfg, flashSaleCfg, monsterInvade;
  HundredLotteryCfg lotteryCfg;
  FIELDS(LoginGiftType, SurprisedGiftType, ConRechargeType, ConsumeRankType, FashionShopType, GiftShopType,
         BossJiziType, XunbaoType, FlushMonsterType, loginGift, surprisedGift, conRecharge, consumeRank, fashionShop,
         giftShop, bossJizi, treasureShowCfg, flushMonCfg, loginAwardType, leijiRechargeType, FlashsaleShopType,
         flushMonType, lotteryType, loginGiftCfg, totalRechargeCfg, flashSaleCfg, monsterInvade, lotteryCfg)

  static constexpr size_t kRankPlaces = 10;
  // The nine type ids in the window's order.
  std::vector<int32_t> TypeIds() const {
    return {LoginGiftType, SurprisedGiftType, ConRechargeType, ConsumeRankType, FashionShopType,
            GiftShopType,  BossJiziType,      XunbaoType,      FlushMonsterType};
  }
};

// What the load refuses: the reason, or nothing for a sound table.
std::optional<std::string> CheckHundredSerActTable(const HundredSerActTable& t);

// The loaded table; null until its module has loaded (or when it was refused).
extern TableGlobal<HundredSerActTable> HundredSerActConfig;
// The table, its module loaded now when the registry has it and nothing loaded it yet; null
// when there is none (no module, or the table was refused).
std::shared_ptr<const HundredSerActTable> HundredSerActTableNow();

void RegisterHundredSerActTable(ModuleRegistry& registry);
