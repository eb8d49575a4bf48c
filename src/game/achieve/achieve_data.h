#pragma once
// AchieveData: the achievement model, which also keeps the liveness tasks and prizes (achievement
// rows the liveness window shows) and the experience challenge's state.
//
// Built once, at the first call that needs them (not with the controller: the boot reads no
// achievement table): one pass over the achievement tables 0 to MaxAcheve makes the group lists,
// the liveness task list and the prize list (by the points each prize needs). The model keeps
// the tables it read, so ConfigManager dropping them when idle changes nothing here.
// The server's full state fills the flags and counts and sorts every group; single messages
// change one achievement or one count, and recount and re-sort its group alone.
//
// A claimable achievement (or liveness row) is one finished (finish 1) and not claimed
// (reward 0). Lookups answer a missing entry with a fresh default, never an error.
//
// Split by concern: achieve_data.cpp (flags, counts, groups), achieve_data_liveness.cpp,
// achieve_data_medal.cpp, achieve_data_experiment.cpp.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/achieve_tables.h"
#include "game/common/view_def.h"

struct ChallengeLevelRow;
struct ChallengeFubenConfigTable;
struct ChallengeMultipleRow;
struct SCAchieveInfo;
struct SCFinishOneAchieve;
struct SCAchieveFinishEventtRigger;
struct SCAchieveRewardResult;
struct SCAchieveBadgeList;
struct SCExperimentInfo;

// The achievement window's tabs (the liveness window's are in view_def.h).
namespace TabIndex {
inline constexpr int achieve_achievement = 1;
inline constexpr int achieve_medal = 2;
inline constexpr int achieve_office = 3;
}  // namespace TabIndex

// An achievement's flags: finished (0 or 1) and claimed (0, or the claim result that set it).
struct AchieveFlag {
  int32_t finish = 0;
  int32_t reward = 0;
};
// The progress of one achievement event.
struct AchieveEventCount {
  int64_t counts = 0;
};
// One row of an achievement group's list.
struct AchieveRecord {
  std::string name;
  int32_t index_id = 0;  // the achievement id
  int32_t event_id = 0;  // conds[1].eventId
  int32_t consume = 0;   // conds[1].count, the count needed
  int32_t finishs = 0;
  int32_t rewards = 0;
};
struct AchieveGroupOf {
  int32_t group = 0;
};

class AchieveData : public Singleton<AchieveData> {
 public:
  // The experience challenge's request kinds (CSExperimentReq nType).
  struct Exp_OpType {
    enum : int32_t { REQ_INFO = 0, REQ_ENTER = 1, REQ_GET_REWARD = 2, REQ_OUT = 3, REQ_GET_PASS_REWARD = 4, REQ_FUBEN_ENTER = 5 };
  };
  // The accumulated reward count never goes above this (the page shows it as a share of it).
  static constexpr int kMaxRewardTimes = 96;
  static constexpr int kMaxPassRewards = 4;
  static constexpr int kPageLevels = 10;
  static constexpr int kLastPageStart = 991;

  // The highest achievement id (AchieveParam.max); -1 without the table.
  static int MaxAcheve();
  // The number of AchieveGroups entries; groups run from 0 to Group.
  static int Group();

  AchieveData();
  ~AchieveData();
  AchieveData(const AchieveData&) = delete;
  AchieveData& operator=(const AchieveData&) = delete;

  // ---- lookups on the class
  static std::shared_ptr<const AchieveTable> GetAchieveConfig(int achieve_id);
  static std::shared_ptr<const AchieveEventTable> GetAchieveEventConfig();
  // The BadgeUpgrade row whose award is the item; null when none is.
  static const BadgeUpgradeRow* GetConfigData(int item_id);
  // The decoration slot for the medal tab; nothing for any other tab.
  static std::optional<int> GetEquipIndex(int tab_index);

  // ---- the appliers
  // Builds the lists from the achievement tables as they are now (again when called again).
  void SetTotalConfigAchieveData();
  void SetAchieveData(const SCAchieveInfo& msg);
  void SetSuccessData(const SCFinishOneAchieve& msg);
  void SetTouchEvent(const SCAchieveFinishEventtRigger& msg);
  void SetRewardResultData(const SCAchieveRewardResult& msg);
  void SetBadgeListData(const SCAchieveBadgeList& msg);
  void SetExperimentData(const SCExperimentInfo& msg);
  void SetExpPassLevel(int level) { nPassLevel = level; }

  // ---- achievements
  AchieveFlag GetAwardType(int achieve_id) const;
  AchieveEventCount GetEventCount(int event_id) const;
  // The group tabs' names: position k holds group k - 1's; at most nine.
  std::vector<std::string> GetAchieveNameList() const;
  // The group's records in display order (the stored list); empty for an unknown group.
  const std::vector<AchieveRecord>& GetAchieveListData(int group) const;
  const std::vector<std::shared_ptr<const AchieveTable>>& GetGroupData(int group) const;
  const std::vector<int>& GetSignNum() const { return data_number_tab; }
  const std::vector<int>& GetMinIndex() const { return data_index_tab; }
  // 1 when any group has a claimable achievement.
  int GetAchievementData() const;
  int GetChangQiData() const { return GroupFlag(0); }
  int GetLoadingData() const { return GroupFlag(1); }
  int GetGrowUpData() const { return GroupFlag(2); }
  int GetXYCMData() const { return GroupFlag(3); }
  int GetCopterData() const { return GroupFlag(4); }
  int GetStrenthenData() const { return GroupFlag(5); }
  int GetJadeData() const { return GroupFlag(6); }
  int GetGemData() const { return GroupFlag(7); }
  int GetWingData() const { return GroupFlag(8); }
  int GroupFlag(int group) const;
  // Without an id the request becomes 0; with one, the first of groups 1..Group holding it.
  void SetTabbarIndex(std::optional<int> achieve_id = std::nullopt);
  int GetTabbarIndex() const { return tabbar_index; }

  // ---- liveness
  // The task rows in display order (sorted in place); empty for the limited tab.
  const std::vector<const AchieveRow*>& GetLivenessList(int tab_index);
  // The prize rows by the points each needs.
  const std::vector<const AchieveRow*>& GetLivenessPrizeList() const;
  // 1 when a prize is claimable.
  int GetLivenessNum() const;
  // The points a prize row needs (the first of its event row's first condition's params).
  int GetPrizeNeedPoints(const AchieveRow& row) const;

  // ---- medal
  std::pair<int, int> GetMedalLevel() const;
  int GetMedalIndex() const;
  bool IsActived() const { return GetMedalLevel().first > 0; }
  static std::shared_ptr<const BadgeConfigTable> GetMedalConfig();
  static const BadgeLevelRow* GetMedalLevelConfig(int step);
  static std::string GetMedalName(int level);
  // 1 when the medal can be activated or upgraded now.
  int GetMedalData() const;

  // ---- experience challenge
  int GetExpPassLevel() const { return nPassLevel; }
  int GetRewardLevel() const { return nRewardLevel; }
  int64_t GetExpLastRewardTime() const { return nLastRewardTime; }
  void SetExpCurBattleIndex(int level) { nCurBattleIndex = level; }
  int GetExpCurBattleIndex() const { return nCurBattleIndex; }
  static std::shared_ptr<const ChallengeFubenConfigTable> GetExperimentCfg();
  static std::optional<int> GetExpRefreshTime();
  static const std::vector<ChallengeMultipleRow>* GetExpMultipleCfg();
  static std::optional<int> GetExpMaxLevel();
  static const std::vector<ChallengeLevelRow>* GetExpTotalLevelCfg();
  // The first band of levelCfg holding the level, with its position (from 1); (null, 0) when
  // none does or the table is missing.
  static std::pair<const ChallengeLevelRow*, int> GetExpLevelCfg(int level);
  // The role's value for an entry-condition kind; 0 for a kind we do not know.
  static int64_t GetExpPlayerData(int cond_type);
  static int GetMaxShowHour();
  double GetExpRealTime() const;
  int GetExpRewardTimes() const;
  AwardList GetExpOnceReward() const;
  AwardList GetExpRewardList() const;
  std::vector<int> GetExpItemDataList() const;
  int GetExpMultipleConsume() const;
  std::vector<int> GetExpPassRewardList() const;
  int GetExperimentNum() const;

  // ---- the hint popup's countdown
  void SetRemainTime(int seconds) { remain_time = seconds; }
  int GetRemainTime() { return --remain_time; }

  // ---- state
  std::unordered_map<int, AchieveFlag> reward_flag_t;
  std::unordered_map<int, AchieveEventCount> achieve_id_need;
  // By group; empty until the first full state.
  std::vector<int> data_number_tab;
  std::vector<int> data_index_tab;
  std::vector<int32_t> badge_list;
  int32_t badge_id = 0;
  int nPassLevel = 0;
  int nRewardLevel = 0;
  int64_t nLastRewardTime = 0;
  int nCurBattleIndex = 0;
  int remain_time = 0;
  int tabbar_index = 0;

 private:
  // Copies the flags into the group's records, counts its claimable ones and sorts it.
  int RecountGroup(int group);
  void RecountOne(int achieve_id);
  // An id from 0 to MaxAcheve whose table had a row when the lists were built.
  bool IsKnownId(int achieve_id) const;
  // Builds the lists below at the first call that reads them. The model itself is never const:
  // the lists are what its tables say, so a const reader may build them.
  void EnsureConfig() const {
    if (!config_read_) const_cast<AchieveData*>(this)->SetTotalConfigAchieveData();
  }

  bool config_read_ = false;
  std::vector<std::vector<AchieveRecord>> achieve_data;  // by group
  std::vector<std::vector<std::shared_ptr<const AchieveTable>>> single_group_config;  // by group
  std::unordered_map<int, AchieveGroupOf> total_group;
  std::vector<const AchieveRow*> active_list;
  std::vector<const AchieveRow*> active_prize;
  // The tables the lists were built from, kept alive for the rows pointed at above.
  std::vector<std::shared_ptr<const AchieveTable>> tables_;
  std::shared_ptr<const AchieveEventTable> event_table_;
  std::vector<bool> has_table_;  // by id
};
