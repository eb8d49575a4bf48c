/*
 * Holds the last values the battle's messages carried and works out percentages, shares and table
 * lookups for the views and the controller. A setter copies only the fields present in a message,
 * so a partial message leaves the others as they were. The table getters are static, fetch the
 * table on every call and fall back to fixed values while it is not loaded.
 */
#include "game/camp_flag/camp_flag_data.h"

#include <algorithm>
#include <cmath>

#include "config/server/scene_activity_tables.h"
#include "game/common/res_path.h"
#include "protocol/camp_flag_msg.h"

namespace {
constexpr int kDefaultFlagScore = 100;
}  // namespace

CampFlagData::CampFlagData() : Singleton(this, "[CampFlagData]:Attempt to create singleton twice!") {}

void CampFlagData::SetActLeftData(const SCFightFlagActLeft& msg) {
  if (msg.limitTime) limit_time_ = *msg.limitTime;
  if (msg.myScore) my_score_ = *msg.myScore;
  if (msg.enemyScore) enemy_score_ = *msg.enemyScore;
}

void CampFlagData::ResetActLeftData() {
  limit_time_ = 0;
  my_score_ = 0;
  enemy_score_ = 0;
}

void CampFlagData::SetActResultData(const SCFightFlagActResult& msg) {
  if (msg.resultNum) result_ = *msg.resultNum;
  // The result is kept outside the reset, so it can still be read after the time and scores are
  // zeroed.
  ResetActLeftData();
}

std::optional<CampFlagInfo> CampFlagData::GetFlagInfoIndex(std::optional<int> position) const {
  if (!position) return CampFlagInfo{};
  // With three records, positions 1 to 3 are valid. The lower bound is tested first, so a negative
  // position never reaches the unsigned cast.
  if (*position < 1 || static_cast<size_t>(*position) > flags_.size()) return std::nullopt;
  return flags_[*position - 1];
}

CampFlagInfo CampFlagData::GetFlagInfoId(int flag_id) const {
  for (const CampFlagInfo& f : flags_)
    if (f.flagId == flag_id) return f;
  return CampFlagInfo{};
}

int CampFlagData::GetTotalScore() {
  const auto cfg = CampFlagBattleConfig.get();
  return cfg ? cfg->endScore : 0;
}

int CampFlagData::GetFlagTotalScore() {
  const auto cfg = CampFlagBattleConfig.get();
  // Only a missing flagScore becomes 100; a 0 in the table is passed on, and GetFlagShares guards
  // its division against it.
  return cfg && cfg->flagScore ? *cfg->flagScore : kDefaultFlagScore;
}

int CampFlagData::GetActSceneId() {
  const auto cfg = CampFlagBattleConfig.get();
  return cfg ? cfg->activeSceneId : 0;
}

int CampFlagData::GetActivityLastTime() {
  const auto cfg = CampFlagBattleConfig.get();
  return cfg ? cfg->nActivityLastTime : 0;
}

int CampFlagData::GetScorePercent(int score) {
  const int total = GetTotalScore();
  // Without this a missing table would mean a division by zero. With a total of 200, a score of 45
  // gives 22.5 and so 22, and a score of 250 gives 125, held at 100.
  if (total <= 0) return 0;
  const double share = std::floor(static_cast<double>(score) / total * 100);
  return static_cast<int>(std::clamp(share, 0.0, 100.0));
}

std::pair<int, int> CampFlagData::GetFlagShares(const CampFlagInfo& flag) {
  const int total = GetFlagTotalScore();
  // Divided first, then scaled, as the bars always were: 29 / 100 * 100 lies just below 29.
  const double blue = total != 0 ? std::floor(static_cast<double>(flag.blueScore) / total * 100) : 0;
  const int b = static_cast<int>(blue);
  // Red is the remainder, not a score of its own, so the pair adds up to 100: 30 of 40 gives 75
  // and 25.
  return {b, 100 - b};
}

bool CampFlagData::IsFlag(int monster_id) { return GetFlagCfg(monster_id) != nullptr; }

const CampFlagRow* CampFlagData::GetFlagCfg(int flag_id) {
  const auto cfg = CampFlagBattleConfig.get();
  if (!cfg) return nullptr;
  for (const CampFlagRow& row : cfg->campFlag)
    if (row.flagId == flag_id) return &row;
  return nullptr;
}

std::tuple<int, int, int> CampFlagData::GetFlagPosInfo(int flag_id) {
  const CampFlagRow* row = GetFlagCfg(flag_id);
  if (!row || row->flagRange.empty()) return {0, 0, 0};
  const CampFlagRange& r = row->flagRange.front();
  return {r.pos.size() > 0 ? r.pos[0] : 0, r.pos.size() > 1 ? r.pos[1] : 0, r.radius};
}

std::string CampFlagData::GetProgressBarStyle(int style) {
  return ResPath::GetMainui(style == 2 ? "loading_hp" : "loading_mp");
}
