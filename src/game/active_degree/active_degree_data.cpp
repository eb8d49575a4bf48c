/*
 * Derives the vitality window's rows, totals and reminder count from the config tables and the
 * stored record. No derived result is cached: the list getters return fresh copies that a caller
 * may move from. When a table is unavailable they answer with 0, an empty list or nullopt.
 */
#include "game/active_degree/active_degree_data.h"

#include "base/log.h"
#include "config/text/text_tables.h"

int64_t ActiveDegreeData::GetMaxVitality() const {
  const auto table = LivenessActivityCfg.get();
  if (!table) return 0;
  int64_t sum = 0;
  for (const auto& [key, task] : table->livenessTask) sum += task.score.value_or(0);
  return sum;
}

std::vector<ActiveDegreeRewardRow> ActiveDegreeData::GetRewardGridData() const {
  std::vector<ActiveDegreeRewardRow> rows;
  const auto table = LivenessActivityCfg.get();
  if (!table) return rows;
  const int64_t vitality = GetNowVitality();
  const int32_t claimed = vitality_info_ ? vitality_info_->state_get : 0;
  int32_t k = 0;
  for (const LivenessLevelRow& level : table->livenessLevels) {
    ++k;
    ActiveDegreeRewardRow row;
    row.level = level;
    row.reward_index = k;
    // With claimed = 5 (binary 101), rows 1 and 3 are taken. The bound of 31 keeps the shift
    // within a 32-bit value, and later rows count as not taken.
    const bool taken = k <= 31 && ((claimed >> (k - 1)) & 1) != 0;
    // The level is tested before the claim bit, so a row above the current vitality gives 0 even
    // if its bit is set. At vitality 60 a level of 60 counts as reached.
    row.get_reward_flag = level.liveness > vitality ? 0 : taken ? 2 : 1;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<ActiveDegreeActivityRow> ActiveDegreeData::GetActivityGridData() const {
  const auto table = LivenessActivityCfg.get();
  if (!table) return {};
  std::map<int32_t, ActiveDegreeActivityRow> by_id;
  for (const auto& [key, task] : table->livenessTask) {
    if (!task.id) {
      DebugLog("[ActiveDegreeData] vitality task ", key, " has no id: not listed");
      continue;
    }
    ActiveDegreeActivityRow row;
    row.task = task;
    row.tag = key;
    row.title = Language::Instance ? Language::Instance->TextAt({"ActiveDegree", "ActivityTitleList", *task.id}) : std::string();
    if (vitality_info_) {
      auto done = vitality_info_->vitality_type.find(*task.id);
      if (done != vitality_info_->vitality_type.end()) row.finish_num = done->second.finish_target_time;
    }
    // Keying by number sorts the rows and keeps one per number: a later task with the same id
    // replaces the earlier one.
    by_id[*task.id] = std::move(row);
  }
  std::vector<ActiveDegreeActivityRow> rows;
  rows.reserve(by_id.size());
  for (auto& [id, row] : by_id) rows.push_back(std::move(row));
  return rows;
}

int ActiveDegreeData::GetActiveIconRemindNum() const {
  int n = 0;
  // Counting the same rows the window shows keeps the reminder in step with the visible claim
  // buttons.
  for (const ActiveDegreeRewardRow& row : GetRewardGridData())
    if (row.get_reward_flag == 1) ++n;
  return n;
}

std::optional<int32_t> ActiveDegreeData::GetNpcQuicklyTransportId(int32_t npc_id) const {
  const auto points = ChuansongPoint.get();
  if (!points) return std::nullopt;
  for (const ChuansongPointRow& p : *points)
    if (p.ncpid == npc_id) return p.id;
  return std::nullopt;
}
