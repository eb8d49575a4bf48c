#pragma once
// HundRedActivityData: the hundred-server activity's state as the server pushes it, and what the
// window's pages derive from it. The activity is closed until a state message opens it; the
// function-opening gate lets HundRedActivityView (and its HUD icon) show only while it is open.
// Records are kept by sub-activity (one member of HunRedActDataList per type id) until an info
// message replaces or clears them; nothing clears them when the activity closes.
//
// Every answer comes from memory and the table; nothing here sends a request or decides a claim:
// the server's next record does.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/hundred_ser_act_table.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "protocol/hund_red_activity_msg.h"

// A claim state of the activity's records.
enum class HundRedActDrawFlag { NoCanDrawFlag = 0, CanDrawFlag = 1, ArleadyDrawFlag = 2 };

namespace RemindName {
inline constexpr const char* HundRedActLoginAward = "HundRedActLoginAward";
inline constexpr const char* HundRedActSurpriseGift = "HundRedActSurpriseGift";
inline constexpr const char* HundRedActContinueRecharge = "HundRedActContinueRecharge";
inline constexpr const char* HundRedActConsumerRank = "HundRedActConsumerRank";
inline constexpr const char* HundRedActBossJiZi = "HundRedActBossJiZi";
}  // namespace RemindName

namespace RemindGroupName {
// The group of the window's HUD icon: its five reminders.
inline constexpr const char* HundRedActivityGroup = "HundRedActivityGroup";
}  // namespace RemindGroupName

class HundRedActivityData : public Singleton<HundRedActivityData> {
 public:
  // A ranking place: its number, its table row and the entry that holds it (none: empty).
  struct RankRow {
    int place = 0;
    HundredRankAward cfg;
    std::optional<HunRedRankEntry> entry;
  };
  // A fashion shop row with the purchases left (-1: unknown, no record).
  struct FashionRow {
    HundredFashionRow cfg;
    int32_t leftCount = -1;
  };
  // A boss-collection row of the model's own list, with whether the bag holds what it needs.
  struct BossJiziRow {
    HundredBossJizi cfg;
    int isEnought = 0;
  };

  HundRedActivityData();

  // ---- state
  void SetOverTime(int64_t end_time) { endTime = end_time; }
  // Whole seconds left: 0 without an end time, never below 0.
  int64_t GetRemainTime() const;
  void SetActState(int state) { isOpen = state != 0; }
  bool GetIsOpen() const { return isOpen; }

  // ---- records
  // Stores the record of sub-activity `type` from `records` (its member absent: clears it).
  void SetHundRedActivityData(int type, const HunRedActDataList& records);
  // The stored record of `type` alone in a list (empty when none is stored).
  HunRedActDataList GetHundRedActivityData(int type) const;
  const HunRedActDataList& GetAllRecords() const { return data_list; }
  void SetChargeCount(int64_t count) { charge_count = count; }

  // The table, or an empty one when it is absent; never null.
  static std::shared_ptr<const HundredSerActTable> GetHundRedActCfg();
  // The festival host window's lottery type of the same table (it asks for that record).
  static int GetLotteryType() { return GetHundRedActCfg()->lotteryType; }

  // ---- login gift
  int GetLoginGiftFetchFlag() const;
  int GetLoginRewardRedDot() const;

  // ---- surprise gift
  // Gifts claimable now: today's recharge over onceValue, rounded down (0 without a record, and
  // 0 for a table whose onceValue is not above 0).
  int64_t GetTime() const;
  int SetSurpriseGiftRedDot() const { return GetTime() > 0 ? 1 : 0; }

  // ---- continuous recharge
  std::vector<HundredConRechargeGrade> GetSuccessionRechargeCfg() const;
  // The grade chosen on the continuous-recharge page (1 until the page chooses one).
  int GetSuccessionRechargeSelectId() const;
  std::vector<int32_t> GetRechargetDrawList(int grade) const;
  bool IsRechargetDraw(int grade) const;
  int64_t GetSuccessionRechargeCount() const { return charge_count; }
  int IsSuccessionRechargeRemindRedDot() const;

  // ---- consumption ranking
  // The ten places; none without a ranking record.
  std::optional<std::vector<RankRow>> SetConsumeRankInfo() const;
  std::optional<int> GetCanGetState() const;
  int64_t GetConsumeRankCost() const;
  int SetConsumeRankCount() const;

  // ---- fashion shop
  std::vector<FashionRow> SetFashionMallConfig() const;

  // ---- bundle shop
  std::vector<int32_t> GetProfusionBugList() const;
  std::vector<std::vector<HundredGiftStep>> GetProfusionBugFlagList() const;
  int GetProfusionSelectIndex() const { return profusion_select_index; }
  void setProfusionSelectIndex(int n) { profusion_select_index = n; }

  // ---- boss collection
  int IsShowCollectBossRedDot() const;
  // The model's own copy of the exchange rows (made at the first call), each call setting
  // isEnought by the bag; the table itself never changes.
  const std::vector<BossJiziRow>& GetBossJiziData();
  // Whether a bag change of `item_id` concerns an exchange row.
  bool IsBossJiziItem(int item_id) const;

  HunRedActDataList data_list;
  int64_t endTime = 0;
  bool isOpen = false;
  int64_t charge_count = 0;
  int profusion_select_index = 1;
  std::optional<std::vector<BossJiziRow>> tempList;

 private:
  static bool HasNeededItems(const HundredBossJizi& row);

  FunOpenCheck fun_open_check_{ViewName::HundRedActivityView, [this] { return GetIsOpen(); }};
};
