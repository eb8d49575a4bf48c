#pragma once
// ChargeEveryDayData: the five daily recharge families as the server last sent them, and what
// the window and the reminders derive from them:
// - daily grades: the grade list DailyChargeConfig[every_day_type].charge[every_day_index], each
//   grade claimable once today's recharge reaches its yb and claimed once its entry is 1 or more;
// - recharge gifts: the twelve grades of CumulativeChargeCfg by the accumulated recharge;
// - three-day recharge: one award list per day recharged (its day d claimed on bit d of the
//   message's word, bit 0 unused);
// - single gear recharge: the gears of one day's list (its tab and count stay off);
// - multi-stage recharge: per stage, the day rows of consecutive recharge at that stage's amount.
// Configured rows are copied before the model adds its fields; the tables stay as loaded.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/recharge_gift_tables.h"
#include "config/server/recharge_reward_tables.h"
#include "protocol/charge_msg.h"

namespace RemindName {
inline constexpr const char* ChargeEveryDay = "ChargeEveryDay";
inline constexpr const char* ChargeEveryDayLoginmind = "ChargeEveryDayLoginmind";
inline constexpr const char* RechargeGift = "RechargeGift";
inline constexpr const char* ThreeDayCharge = "ThreeDayCharge";
inline constexpr const char* SingleCharge = "SingleCharge";
inline constexpr const char* MultiStageCharge = "MultiStageCharge";
}  // namespace RemindName

class ChargeEveryDayData : public Singleton<ChargeEveryDayData> {
 public:
  static constexpr size_t kGiftGrades = 12;

  // A daily grade row: the configured row with its position and state.
  struct GradeRow {
    int index = 0;
    int state = 0;
    int64_t yb = 0;
    AwardList awards;
  };
  // A three-day day or a single gear, with its position and states.
  struct HaoLiRow {
    int index = 0;
    int ChargeState = 0;
    int GetState = 0;
    int32_t actType = 0;
    int64_t yb = 0;  // the gear's yuanbao (single gear)
    AwardList awards;
  };
  // The copy of a three-day or single gear message, with its two lists (entry i for day or gear
  // i at position i - 1) when it was open.
  struct HaoLiCopy {
    SCNewRechargeGiftInfo msg;
    bool has_lists = false;
    std::vector<int> nChargeList, nGetList;
  };
  // A multi-stage day row with its claimed flag (none while the stage has no flag list) and its
  // position after sorting.
  struct MultiRow {
    int32_t index = 0;
    std::map<int32_t, AwardList> awards;
    std::optional<int> get_state;
    int tempIndex = 0;
  };

  ChargeEveryDayData();

  // ---- messages ----
  void SetEveryDayChargeData(const SCEveryDayChargeDataRet& msg);
  void SetRechargeGiftInfo(const RechargeGiftRecord& ary);
  void HandleTDayChargeData(const SCNewRechargeGiftInfo& msg);
  void HandleSingleChargeData(const SCNewRechargeGiftInfo& msg);
  // `now` is the frame clock at the message's arrival.
  void SetMultiStageChargeInfo(const SCMultiStageChargeInfo& msg, double now);

  // ---- daily grades ----
  // The grade list sorted unclaimed first, then by yb; nothing when the set or list is missing.
  std::optional<std::vector<GradeRow>> GetEveryDayChargeGradeConfig() const;
  int64_t GetEveryDayChargeCount() const { return every_day_charge_count; }
  int GetEveryDayChargeRemindNum() const;

  // ---- recharge gifts ----
  const std::vector<CumulativeChargeRow>* GetCfg() const;
  int64_t GetVal() const;
  // 0 unreached, 1 claimable, 2 claimed, for grade i (from 1).
  int GetGfitState(int i) const;
  bool IsRGOpen() const;
  int GetRechargeGiftRedNum() const;
  int GetLeftRed(int selected) const;
  int GetRightRed(int selected) const;
  int GetShowItem() const;

  // ---- three-day and single gear ----
  bool IsTDCOpen() const;
  bool IsSCOpen() const { return false; }
  int GetThreeDayRedNum() const;
  int GetSingleChargeRedNum() const;
  std::vector<HaoLiRow> GetTDayChargeGradeConfig() const;
  std::vector<HaoLiRow> GetSingleChargeGradeConfig() const;

  // ---- multi-stage ----
  bool IsMultiChargeOpen() const { return remind_time.value_or(0) != 0; }
  std::string GetActivityCloseTimeLab(double now) const;
  std::vector<MultiRow> GetCurListByIndex(int stage) const;
  std::vector<int> GetCurRewardFlag(int stage) const;
  std::optional<int32_t> GetContinueChargeDay(int stage) const;
  std::vector<int> GetMultiTodayState() const { return today_state.value_or(std::vector<int>{}); }
  int64_t GetMultiTodayCharge() const { return today_charge.value_or(0); }
  int64_t GetCurStage(int stage) const;
  // The row's awards at the current award column; nothing when the row has none there.
  std::optional<AwardList> GetShowAwards(const MultiRow& row) const;
  void StoreCurIndex(int index) { cur_index = index; }
  int GetCurIndex() const { return cur_index.value_or(1); }
  const std::vector<int>& GetMultiRemind() const { return multi_charge_remind; }
  // Rebuilds the per-stage record and returns the number of stages with a claim ready.
  int GetMultiChargeRemindNum();

  // ---- login flag ----
  int GetIsFirstLogin() const { return isLogin; }
  void SetIsFirstLogin(int value);

  // The state, named as the server names it.
  int32_t every_day_cur_grade = 1;
  int32_t every_day_type = 1;
  int32_t every_day_index = 1;
  int64_t every_day_charge_count = 0;
  std::vector<int32_t> every_day_grade_list;
  std::optional<RechargeGiftRecord> giftInfo;
  std::optional<HaoLiCopy> tday_charge_data;
  std::optional<HaoLiCopy> single_charge_data;
  std::optional<double> remind_time;  // on the frame clock
  std::optional<int32_t> award_index;
  std::optional<int64_t> today_charge;
  std::optional<std::vector<int>> today_state;
  std::map<int, std::vector<int>> reward_flag;  // by stage
  std::vector<int32_t> continue_charge;
  std::optional<int> cur_index;
  std::vector<int> multi_charge_remind;
  int isLogin = 0;

 private:
  std::vector<int32_t> GiftStates() const;
  static std::vector<HaoLiRow> OrderHaoLi(std::vector<HaoLiRow> rows, bool by_yb);
};

// Bit `i` of the word counted from bit 0 (the three-day and single gear lists read bit i for
// entry i, so bit 0 is never read); an i outside 0 to 31 reads 0.
int BitOfWordFromZero(uint32_t word, int i);
