#pragma once
// ActiveDegreeData: the daily vitality model, made by ActiveDegreeCtrl. It keeps the vitality
// record as the vitality message last set it, and nothing before: no message of this system
// stores one, so readers see no record (vitality 0, nothing done, no donations) unless a caller
// sets it. The window's rows are derived afresh on every read from the vitality table and the
// record.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/liveness_tables.h"

// Per task number: how often the task has been done today.
struct VitalityTypeRecord {
  int32_t finish_target_time = 0;
};

struct VitalityActivityInfo {
  int32_t information_id = 0;
  int32_t state_get = 0;  // bit k - 1: reward row k claimed
  int64_t vitality = 0;   // the day's vitality
  int32_t vitality_count = 0;
  std::map<int32_t, VitalityTypeRecord> vitality_type;  // by task number
  int32_t vitality_activity_icon_state = 0;
  int32_t guild_donate_times = 0;  // guild donations made today
};

// A reward row of the vitality window: the table's row, its position k and its state
// (0 not reached, 1 claimable, 2 claimed).
struct ActiveDegreeRewardRow {
  LivenessLevelRow level;
  int32_t reward_index = 0;
  int32_t get_reward_flag = 0;
};
// A task row: the table's row, its key, its title and how often it was done today.
struct ActiveDegreeActivityRow {
  LivenessTaskRow task;
  std::string tag;
  std::string title;
  int32_t finish_num = 0;
};

class ActiveDegreeData : public Singleton<ActiveDegreeData> {
 public:
  ActiveDegreeData() : Singleton(this, "[ActiveDegreeData] Attemp to create a singleton twice !") {}

  void SetVitalityAcitivityInfromation(const VitalityActivityInfo& info) { vitality_info_ = info; }
  const std::optional<VitalityActivityInfo>& GetVitalityAcitivityInfromation() const { return vitality_info_; }

  int64_t GetNowVitality() const { return vitality_info_ ? vitality_info_->vitality : 0; }
  // The sum of every task's score (a task without one adds 0).
  int64_t GetMaxVitality() const;
  std::vector<ActiveDegreeRewardRow> GetRewardGridData() const;
  // The task rows in the order of their numbers (a task without a number is left out).
  std::vector<ActiveDegreeActivityRow> GetActivityGridData() const;
  int GetActiveIconRemindNum() const;
  // The quick-transport point where that NPC stands, if any.
  std::optional<int32_t> GetNpcQuicklyTransportId(int32_t npc_id) const;

 private:
  std::optional<VitalityActivityInfo> vitality_info_;
};
