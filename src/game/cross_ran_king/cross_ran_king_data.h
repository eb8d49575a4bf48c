#pragma once
// CrossRanKingData: the charge ranking carnival as the server last told it — open or closed and
// its end, the carnival's day, and the records of its nine sub-activities that the window's
// pages show — plus the six reminder counts. The rows come from CrossGoldRankActConfig; every
// claim, draw and purchase is the server's decision, so nothing here checks one.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "config/server/cross_gold_rank_table.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "protocol/recharge_activity_msg.h"

namespace RemindName {
inline constexpr const char* CrossRanKingLogin = "CrossRanKingLogin";
inline constexpr const char* CrossRanKingCharge = "CrossRanKingCharge";
inline constexpr const char* CrossRanKingContinueCharge = "CrossRanKingContinueCharge";
inline constexpr const char* CrossRanKingTotalCharge = "CrossRanKingTotalCharge";
// The wishing tree: draws left, a reached milestone unclaimed, or items in the draw warehouse.
inline constexpr const char* CrossRanKingChristmas = "CrossRanKingChristmas";
inline constexpr const char* CrossRanKingLiveness = "CrossRanKingLiveness";
}  // namespace RemindName

namespace RemindGroupName {
// The HUD icon's group: the six carnival reminders.
inline constexpr const char* CrossRanKingGroup = "CrossRanKingGroup";
}  // namespace RemindGroupName

// The carnival's sub-activities by type id: the info message's nType and the request's n_type.
namespace CrossRanKingType {
inline constexpr int32_t Login = 1;
inline constexpr int32_t FirstCharge = 2;
inline constexpr int32_t ContinueCharge = 3;
inline constexpr int32_t TotalCharge = 4;
inline constexpr int32_t CrossChargeRank = 5;
inline constexpr int32_t WishingTree = 6;
inline constexpr int32_t ShenMiShop = 7;
inline constexpr int32_t DailySurprised = 8;
inline constexpr int32_t HuoYueDaLi = 9;
inline constexpr int32_t kCount = 9;
}  // namespace CrossRanKingType

// A cumulative-recharge row with its button state (ACT_ENUM) and its type id.
struct CrossRanKingTotalAward {
  int32_t index = 0;
  int32_t zs = 0;
  AwardList awards;
  int nStatus = 0;
  int32_t act_type = CrossRanKingType::TotalCharge;
};

// The cumulative recharge: every TotalChargeCfg row in table order and the amount recharged.
struct CrossRanKingTotalRecord {
  std::vector<CrossRanKingTotalAward> tAwardList;
  int64_t nDailyTotalRecharge = 0;
};

// A wishing-tree milestone: its position, the draws it needs, its awards, its claim tag (1
// claimed) and the draw count it was measured against.
struct CrossRanKingMilestone {
  int index = 0;
  int32_t count = 0;
  AwardList awards;
  int32_t status = 0;
  int64_t nActorCount = 0;
};

// The wishing tree as the page shows it: the draw count, showcase, draw cost (kept, not shown),
// milestones, the bar in percent, the draws left and the warehouse flag.
struct CrossRanKingChristmasRecord {
  int64_t nActorCount = 0;
  AwardList tClientShowLib;
  ConsumeList nDrawCost;
  std::vector<CrossRanKingMilestone> tSortData;
  double nPerCont = 0;
  int64_t nRestCnt = 0;
  int32_t nStoreFlag = 0;
};

// Client states of a liveness task.
namespace CrossRanKingLivenessFlag {
inline constexpr int NotReached = 0;
inline constexpr int CanClaim = 1;
inline constexpr int Claimed = 2;
}  // namespace CrossRanKingLivenessFlag

// A liveness task paired with its HuoYueDaLiCfg row: target and awards, progress, client flag.
struct CrossRanKingLivenessItem {
  HuoYueRow config;
  int64_t itemCount = 0;
  int flag = CrossRanKingLivenessFlag::NotReached;
  int32_t type = 0;
};

// One reward row of the ranking with the player who holds it (none: nobody reached it).
struct CrossRanKingRankPlace {
  CrossRankRow row;
  std::optional<CrossRanKingRankEntry> occupant;
};

class CrossRanKingData {
 public:
  // The table; null until it has loaded.
  const CrossGoldRankActTable* GetCfg() const { return CrossGoldRankActConfig.get(); }

  void SetOverTime(int64_t end) { end_time = end; }
  int64_t GetOverTime() const { return end_time; }
  void SetActState(int32_t state) { isOpen = state != 0; }
  bool GetIsOpen() const { return isOpen; }
  // Seconds to the end on the server's message clock: 0 without an end, never below 0.
  int64_t GetRemainTime() const;

  void SetOpenDay(int32_t day) { nOpenDay = day; }
  int32_t GetOpenDay() const { return nOpenDay; }
  void SetLoginGiftFetchFlag(int32_t flag) { login_gift_fetch_flag = flag; }
  int32_t GetLoginGiftFetchFlag() const { return login_gift_fetch_flag; }
  void SetDailyRechargeDrawFlag(int32_t flag) { daily_recharge_fetch_flag = flag; }
  int32_t GetDailyRechargeDrawFlag() const { return daily_recharge_fetch_flag; }

  void SetContinueChargeData(int32_t get_day, int32_t charge_day) {
    cur_get_day = get_day;
    cur_charge_day = charge_day;
  }
  // A day's GameEnum server state: claimed up to cur_get_day, claimable on cur_charge_day, not
  // reached after it. A day between the two has no state (the claim request names no day, so
  // only the current day can ever be claimed).
  std::optional<int> GetContinueChargeFlag(int32_t day) const;

  // Rebuilds the cumulative record whole from the message's record.
  void GetCommonDailyTotalRecharge(const CrossRanKingRecharge& record);
  const CrossRanKingTotalRecord& GetTotalRecord() const { return data_recharge; }

  void SetConsumeRankList(const CrossRanKingRankList& record) { consume_rank_list = record; }
  const CrossRanKingRankList& GetConsumeRankList() const { return consume_rank_list; }
  // The ranking's reward rows in table order, each with the ranked player that holds it.
  std::vector<CrossRanKingRankPlace> SetConsumeRankInfo() const;
  int64_t GetConsumeRankCost() const { return consume_rank_list.myRankVal; }
  // The rank the main role's amount earns (0: not ranked or below every row).
  int GetMyConsumeRankName() const;
  std::vector<CrossRankRow> ConsumeRankRankAwardCfg() const;

  // Builds the wishing-tree record; without the message's record or the table nothing changes.
  void GetCommonChristmas(const std::optional<CrossRanKingChristmas>& record);
  const std::optional<CrossRanKingChristmasRecord>& GetChristmasRecord() const { return data_christmas; }
  // The draw's particle flight for an operation result: result 1 flies from the draw scratch's
  // start to its end, 1, 3 or 5 particles for draw buttons 1, 2, 3; any other result nothing.
  void StartEffect(int result) const;
  // Items left in the draw warehouse: the record's store flag and the wishing-tree recount (no
  // window flush). Nothing before a record has been built.
  void SetChristmasStoreFlag(int count);

  void SetLimitShopList(const std::vector<CrossRanKingBought>& list) { limit_shop_list = list; }
  const std::vector<CrossRanKingBought>& GetLimitShopList() const { return limit_shop_list; }
  const ShenMiShopRow* GetOneLimitShopCfgByIndex(int32_t index) const;
  void SetDiscountsCountList(const std::vector<CrossRanKingBought>& list) { discounts_count_list = list; }
  // The tier the slot offers next: its bought count plus 1 (1 for a slot without a record).
  int32_t GetDiscountsIndex(int32_t slot) const;

  // Pairs the received tasks with the table's rows; without either nothing changes.
  void GetCommonLiveness(const std::optional<std::vector<CrossRanKingLivenessTask>>& list);
  const std::vector<CrossRanKingLivenessItem>& GetLivenessList() const { return data_liveness; }

  // A derived record by kind: 1 the cumulative record, 2 the wishing-tree record (none until
  // built), 3 the liveness list; any other kind nothing.
  using DataInfo = std::variant<std::monostate, const CrossRanKingTotalRecord*, const CrossRanKingChristmasRecord*,
                                const std::vector<CrossRanKingLivenessItem>*>;
  DataInfo GetDataInfo(int kind) const;

  int GetLoginNum() const { return login_gift_fetch_flag == 0 ? 1 : 0; }
  int GetChargeNum() const { return daily_recharge_fetch_flag == 1 ? 1 : 0; }
  int GetContinueChargeNum() const;
  int GetTotalRechargeRemidNum() const;
  int GetChristmasNum() const;
  int GetLivenessNum() const;

 private:
  bool isOpen = false;
  int64_t end_time = 0;
  int32_t nOpenDay = 0;
  int32_t login_gift_fetch_flag = 0;
  int32_t daily_recharge_fetch_flag = 0;
  int32_t cur_get_day = 0;
  int32_t cur_charge_day = 0;
  CrossRanKingTotalRecord data_recharge;
  std::optional<CrossRanKingChristmasRecord> data_christmas;
  std::vector<CrossRanKingLivenessItem> data_liveness;
  CrossRanKingRankList consume_rank_list;
  std::vector<CrossRanKingBought> limit_shop_list;
  std::vector<CrossRanKingBought> discounts_count_list;

  FunOpenCheck fun_open_check_{ViewName::CrossRanKingView, [this] { return GetIsOpen(); }};
};
