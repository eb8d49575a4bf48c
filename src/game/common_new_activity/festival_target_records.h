#pragma once
// The recharge and consumption target pages' data: the config rows their host windows hand the
// store and the page records their builders make (their sub-records stand with the other
// festival sub-records, protocol/festival_records.h, which the devserver shares).
// A page record's rows copy the config rows they stand for and add the fields the page draws
// (the row's place in its config list, its host window, its claim state).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "game/common_new_activity/festival_page_kinds.h"
#include "protocol/festival_records.h"

// ---- config rows ----

// A recharge target: the total that unlocks it and its awards.
struct RechargeTargetRow {
  int64_t needYB = 0;
  std::vector<AwardEntry> awards;
  FIELDS(needYB, awards)
};
// A consumption target.
struct ConsumeTargetRow {
  int64_t needYb = 0;
  std::vector<AwardEntry> awards;
  FIELDS(needYb, awards)
};
// A target list's config as its table holds it: one row list for the whole activity, or one
// row list per activity day (the windows that count activity days).
template <class Row>
struct FestivalTargetDays {
  bool by_day = false;
  std::vector<Row> rows;               // !by_day
  std::vector<std::vector<Row>> days;  // by_day
};
using RechargeTargetConfig = FestivalTargetDays<RechargeTargetRow>;
using ConsumeTargetConfig = FestivalTargetDays<ConsumeTargetRow>;

// A day of the daily recharge: today's amount needed, the shown worth and the day's awards.
struct DailyChargeDay {
  int64_t limitCount = 0;
  int64_t yaunbao = 0;
  std::vector<AwardEntry> awards;
  FIELDS(limitCount, yaunbao, awards)
};
using DailyChargeConfig = std::vector<DailyChargeDay>;

// One reward of the recharge gift: its recharge threshold and awards.
struct RechargeGiftReward {
  int64_t yaunbao = 0;
  std::vector<AwardEntry> awards;
  FIELDS(yaunbao, awards)
};
struct RechargeGiftConfig {
  std::optional<RechargeGiftReward> selfReCfg;
  std::optional<RechargeGiftReward> marryReCfg;
  FIELDS(selfReCfg, marryReCfg)
};

// The koi blessing: the recharge that earns one blessing, and a blessing's awards.
struct KoiBlessConfig {
  int64_t singleRe = 0;
  std::vector<AwardEntry> awards;
  FIELDS(singleRe, awards)
};

// A tier of the consecutive consumption (or recharge): its daily amount and one award list per
// day.
struct ContinueConsumeTier {
  int64_t needRecharge = 0;
  std::vector<std::vector<AwardEntry>> awards;
  FIELDS(needRecharge, awards)
};
using ContinueConsumeConfig = std::vector<ContinueConsumeTier>;

// A buy-gift pack: the total that unlocks it, the old and the paid price, its awards and the
// purchases allowed.
struct BuyGiftRow {
  int64_t needYb = 0;
  int64_t showYb = 0;
  int64_t buyneedYb = 0;
  std::vector<AwardEntry> awards;
  int32_t limit = 0;
  FIELDS(needYb, showYb, buyneedYb, awards, limit)
};
using BuyGiftConfig = std::vector<BuyGiftRow>;

// A single recharge amount: the amount, how often its award may be claimed, its awards.
struct SingleRechargeRow {
  int64_t yuanbao = 0;
  int32_t cangettimes = 0;
  std::vector<AwardEntry> awards;
  FIELDS(yuanbao, cangettimes, awards)
};
using SingleRechargeConfig = std::vector<SingleRechargeRow>;

// ---- page records ----

struct RechargeTargetItem {
  int64_t needYB = 0;
  std::vector<AwardEntry> awards;
  int index = 0;  // the row's place in its day's config list, from 1
  std::string viewname;
  int nStatus = 0;
};
struct DailyTotalRechargePageRecord {
  int64_t nDailyTotalRecharge = 0;
  std::vector<RechargeTargetItem> tAwardList;
};

struct DailyChargePageRecord {
  int64_t nRechargeNum = 0;
  int64_t nWorthNum = 0;
  int64_t nTodayCharge = 0;
  std::vector<AwardEntry> tAwards;
  int nStatus = 0;
};

struct RechargeGiftPageRecord {
  int64_t nMyRechargeNum = 0;
  int32_t nMyStatus = 0;
  int64_t nPartnerReNum = 0;
  int32_t nPartnerStatus = 0;
  std::optional<RechargeGiftReward> tRewardCfg1;
  std::optional<RechargeGiftReward> tRewardCfg2;
};

struct KoiBlessPageRecord {
  int32_t nGetCount = 0;
  int64_t nRechargeNum = 0;
  KoiBlessConfig tConfig;
};

struct ConsumeTargetItem {
  int64_t needYb = 0;
  std::vector<AwardEntry> awards;
  std::string view_name;
  int index = 0;
  int nStatus = 0;
};
struct DailyConsumePageRecord {
  int64_t nDailyConsume = 0;
  std::vector<ConsumeTargetItem> tListConsume;
};

struct ConsumeDayItem {
  std::vector<AwardEntry> awards;
  int64_t needRecharge = 0;
  int flag = 0;
  std::string viewname;
  int Day = 0;    // the tier's tab, from 1
  int index = 0;  // the day, from 1
  // A baby achievement task (the same page in host view 25): its text, its list's progress and
  // the list's kind; `needRecharge` is then the task's target and `index` the task.
  std::string desc;
  int64_t value = 0;
  int type = 0;
};
struct ContinueChargePageRecord {
  int64_t nRechargeNum = 0;                             // today's recharge
  std::vector<std::vector<ConsumeDayItem>> tAwardList;  // by tab
  std::vector<std::string> tTabGroup;
  std::vector<std::vector<int32_t>> tFlags;
};
struct ContinueConsumePageRecord {
  int64_t nConsumeNum = 0;
  std::vector<std::vector<ConsumeDayItem>> tAwardList;  // by tab
  std::vector<std::string> tTabGroup;
  std::vector<std::vector<int32_t>> tFlags;
};

struct BuyGiftItem {
  int nIndex = 0;
  int64_t nNeedYB = 0;
  int64_t nOldPrice = 0;
  int64_t nNewPrice = 0;
  std::vector<AwardEntry> tAwardList;
  int32_t nLimitTime = 0;
  int32_t nBuyTimes = 0;
  int64_t nConsumeNum = 0;
  std::string sViewName;
};
// The cards of a buy-gift page (the consumption and the recharge buy-gift).
struct BuyGiftPageRecord {
  std::optional<int64_t> nConsumeNum;
  std::vector<BuyGiftItem> tConsumeList;
};

// A single recharge card: its config place (the claim's number), amount, claims allowed,
// awards, the server's completed recharges and claims, its host window; `nStatus` 2 once every
// claim is taken (else 1) and `nState` -1 then (else 1), which orders the cards.
struct SingleRechargeCard {
  int nIndex = 0;
  int64_t nNeedYB = 0;
  int32_t nCanGetTimes = 0;
  std::vector<AwardEntry> tAwardList;
  int32_t nCompleteNum = 0;
  int32_t nReceiveNum = 0;
  std::string sViewName;
  int nStatus = 1;
  int nState = 1;
};
struct SingleRechargePageRecord {
  std::vector<SingleRechargeCard> tChargeDataList;
};

// ---- builders and red-dot counters ----

namespace festival_targets {

// The rows of the shown day of a target list: the list itself for a window without days (open
// day 0), else that day's list; past the last day the last list when `past_end_is_last`, else
// none; none for a negative day or a shape that does not fit the day.
template <class Row>
const std::vector<Row>* TargetDayRows(const FestivalTargetDays<Row>& c, int open_day, bool past_end_is_last);

FestivalPageRecord DailyTotalRecharge(const FestivalCall& call, const FestivalTargetListRecord* r, const RechargeTargetConfig* c);
int DailyTotalRechargeCount(const FestivalCall& call, const FestivalTargetListRecord* r, const RechargeTargetConfig* c);
FestivalPageRecord DailyCharge(const FestivalCall& call, const FestivalDailyChargeRecord* r, const DailyChargeConfig* c);
int DailyChargeCount(const FestivalCall& call, const FestivalDailyChargeRecord* r, const DailyChargeConfig* c);
FestivalPageRecord RechargeGift(const FestivalCall& call, const FestivalRechargeGiftRecord* r, const RechargeGiftConfig* c);
int RechargeGiftCount(const FestivalCall& call, const FestivalRechargeGiftRecord* r, const RechargeGiftConfig* c);
// Whether the own reward's threshold is reached, and the spouse's (which needs the own one too).
struct RechargeGiftReach {
  bool own = false;
  bool spouse = false;
};
RechargeGiftReach RechargeGiftReached(const RechargeGiftPageRecord& p);
FestivalPageRecord KoiSendBless(const FestivalCall& call, const FestivalKoiBlessRecord* r, const KoiBlessConfig* c);
int KoiSendBlessCount(const FestivalCall& call, const FestivalKoiBlessRecord* r, const KoiBlessConfig* c);
FestivalPageRecord DailyConsume(const FestivalCall& call, const FestivalTargetListRecord* r, const ConsumeTargetConfig* c);
int DailyConsumeCount(const FestivalCall& call, const FestivalTargetListRecord* r, const ConsumeTargetConfig* c);
FestivalPageRecord ContinueConsume(const FestivalCall& call, const FestivalContinueConsumeRecord* r, const ContinueConsumeConfig* c);
FestivalPageRecord ContinueCharge(const FestivalCall& call, const FestivalContinueConsumeRecord* r, const ContinueConsumeConfig* c);
int ContinueConsumeCount(const FestivalCall& call, const FestivalContinueConsumeRecord* r, const ContinueConsumeConfig* c);
FestivalPageRecord ConsumeBuyGift(const FestivalCall& call, const FestivalBuyGiftRecord* r, const BuyGiftConfig* c);
FestivalPageRecord RechargeBuyGift(const FestivalCall& call, const FestivalBuyGiftRecord* r, const BuyGiftConfig* c);
FestivalPageRecord SingleRecharge(const FestivalCall& call, const FestivalSingleRechargeRecord* r, const SingleRechargeConfig* c);
// 1 while a card has a completed recharge and claims left (the card's glow), else 0.
int SingleRechargeCount(const FestivalCall& call, const FestivalSingleRechargeRecord* r, const SingleRechargeConfig* c);

}  // namespace festival_targets
