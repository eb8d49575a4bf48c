// AchieveData: the experience challenge's figures from its state and ChallengeFubenConfig.
#include <algorithm>
#include <cmath>

#include "config/server/fuben_cfg_tables.h"
#include "game/achieve/achieve_data.h"
#include "game/equipment/equipment_data.h"
#include "game/time/time_ctrl.h"
#include "game/wraithstone/wraithstone_data.h"
#include "protocol/achieve_msg.h"
#include "runtime/models/role_data.h"

namespace {
int64_t Attr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
// Both bounds count as inside, so {6, 10} holds 6 and 10. A range with fewer than two numbers
// holds no level.
bool Holds(const std::vector<int32_t>& range, int level) { return range.size() >= 2 && range[0] <= level && level <= range[1]; }
}  // namespace

void AchieveData::SetExperimentData(const SCExperimentInfo& msg) {
  nPassLevel = msg.nPassLevel;
  nRewardLevel = msg.nRewardLevel;
  nLastRewardTime = msg.nLastRewardTime;
}

std::shared_ptr<const ChallengeFubenConfigTable> AchieveData::GetExperimentCfg() { return ChallengeFubenConfig.shared(); }

std::optional<int> AchieveData::GetExpRefreshTime() {
  const ChallengeFubenConfigTable* cfg = ChallengeFubenConfig.get();
  return cfg ? cfg->oneRewardTime : std::nullopt;
}

const std::vector<ChallengeMultipleRow>* AchieveData::GetExpMultipleCfg() {
  const ChallengeFubenConfigTable* cfg = ChallengeFubenConfig.get();
  return cfg ? &cfg->multipleInfo : nullptr;
}

std::optional<int> AchieveData::GetExpMaxLevel() {
  const ChallengeFubenConfigTable* cfg = ChallengeFubenConfig.get();
  return cfg ? cfg->maxLevel : std::nullopt;
}

const std::vector<ChallengeLevelRow>* AchieveData::GetExpTotalLevelCfg() {
  const ChallengeFubenConfigTable* cfg = ChallengeFubenConfig.get();
  return cfg ? &cfg->levelCfg : nullptr;
}

// The first row whose range holds the level wins. The second value is the row's position counted
// from 1, so 0 is free to mean that no row matched or the table is absent.
std::pair<const ChallengeLevelRow*, int> AchieveData::GetExpLevelCfg(int level) {
  const ChallengeFubenConfigTable* cfg = ChallengeFubenConfig.get();
  if (!cfg) return {nullptr, 0};
  for (size_t i = 0; i < cfg->levelCfg.size(); ++i)
    if (Holds(cfg->levelCfg[i].levelInte, level)) return {&cfg->levelCfg[i], static_cast<int>(i + 1)};
  return {nullptr, 0};
}

// The kind ids come from a config table, hence the chain of comparisons. A cond_type of 0 leaves
// before them and so cannot match a kind. A missing model or an unknown kind also reads as 0.
int64_t AchieveData::GetExpPlayerData(int cond_type) {
  const ChalFBCondTypeTable* kinds = ChalFBCondType.get();
  if (!kinds || cond_type == 0) return 0;
  if (cond_type == kinds->LevelType) return Attr(OBJ_ATTR::CREATURE_LEVEL);
  if (cond_type == kinds->CircleType) return Attr(OBJ_ATTR::ACTOR_CIRCLE);
  if (cond_type == kinds->CapacityType) return Attr(OBJ_ATTR::ACTOR_BATTLE_POWER);
  if (cond_type == kinds->EquipQHType) return EquipmentData::Instance ? EquipmentData::Instance->GetEquipStrengthLevel() : 0;
  if (cond_type == kinds->WingLvType) return Attr(OBJ_ATTR::ACTOR_WING_LV);
  // The gem model exists only with the gem controller.
  if (cond_type == kinds->DiamondLvType) return WraithstoneData::Instance ? WraithstoneData::Instance->GetStoneTotalLevel() : 0;
  if (cond_type == kinds->RideLvType) return Attr(OBJ_ATTR::ACTOR_RIDE_LEVEL);
  return 0;
}

// Integer division drops the part hour: a maxTime of 5400 seconds gives 1.
int AchieveData::GetMaxShowHour() {
  const ChallengeFubenConfigTable* cfg = ChallengeFubenConfig.get();
  if (!cfg || !cfg->maxTime) return 0;
  return *cfg->maxTime / 3600;
}

double AchieveData::GetExpRealTime() const { return TimeCtrl::GetServerMiniTime() - static_cast<double>(nLastRewardTime); }

// Counts the whole refresh periods since the last claim: 3700 seconds with a period of 600 give 6.
// Without a passed level, a positive period or elapsed time the count is 0, which also keeps the
// division from a zero divisor.
int AchieveData::GetExpRewardTimes() const {
  if (nPassLevel <= 0) return 0;
  const double elapsed = GetExpRealTime();
  const std::optional<int> one = GetExpRefreshTime();
  if (elapsed <= 0 || !one || *one <= 0) return 0;
  const double times = std::floor(elapsed / *one);
  // The cap is tested while the value is still a double, because casting a double beyond the range
  // of int is undefined.
  return times >= kMaxRewardTimes ? kMaxRewardTimes : static_cast<int>(times);
}

AwardList AchieveData::GetExpOnceReward() const {
  const ChallengeLevelRow* row = GetExpLevelCfg(nPassLevel).first;
  return row ? row->timesAwards : AwardList{};
}

// One period's awards are multiplied by the number of periods, so a count of 20 over 6 periods
// becomes 120. The scaling works on the list returned by value, not on the config row.
AwardList AchieveData::GetExpRewardList() const {
  const int times = GetExpRewardTimes();
  if (times == 0) return {};
  AwardList list = GetExpOnceReward();
  for (AwardEntry& a : list) a.count *= times;
  return list;
}

std::vector<int> AchieveData::GetExpItemDataList() const {
  std::vector<int> levels;
  const std::vector<ChallengeLevelRow>* rows = GetExpTotalLevelCfg();
  if (!rows) return levels;
  // Finds the first level of the page of five: a passed level of 7 gives 6, while 5 already gives
  // 6 and 4 gives 1.
  const int start_level = nPassLevel / 5 * 5 + 1;
  int start = GetExpLevelCfg(start_level).second;
  const std::optional<int> max_level = GetExpMaxLevel();
  // kLastPageStart serves here both as a level to compare with and as a row position to start
  // from. It is also the fallback when no row holds start_level.
  if (start == 0 || (nPassLevel >= kLastPageStart && max_level && nPassLevel <= *max_level)) start = kLastPageStart;
  for (int pos = start; pos <= start + kPageLevels && static_cast<int>(levels.size()) < kPageLevels; ++pos) {
    const ChallengeLevelRow* row = Nth(*rows, pos);
    if (!row || row->levelInte.size() < 2) continue;
    // The 64-bit counter lets the loop end even when the upper bound is the largest 32-bit value.
    for (int64_t l = row->levelInte[0]; l <= row->levelInte[1] && static_cast<int>(levels.size()) < kPageLevels; ++l)
      levels.push_back(static_cast<int>(l));
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

int AchieveData::GetExpMultipleConsume() const {
  const std::vector<ChallengeMultipleRow>* rows = GetExpMultipleCfg();
  if (!rows) return 0;
  for (const ChallengeMultipleRow& r : *rows)
    if (Holds(r.levelInte, nPassLevel)) return r.needYb;
  return 0;
}

// Lists the passed levels above the last rewarded one, in rising order and cut at kMaxPassRewards.
// With nRewardLevel 3 and nPassLevel 6 it gives 4, 5 and 6, as far as the cap allows.
std::vector<int> AchieveData::GetExpPassRewardList() const {
  std::vector<int> levels;
  if (nRewardLevel >= nPassLevel) return levels;
  // The subtraction is done in 64 bits so that two distant int values cannot overflow before the
  // cap applies.
  const int n = static_cast<int>(std::min<int64_t>(kMaxPassRewards, int64_t{nPassLevel} - nRewardLevel));
  for (int i = 1; i <= n; ++i) levels.push_back(nRewardLevel + i);
  return levels;
}

// A flag rather than a sum: 1 if either the timed awards or the pass rewards have an entry.
int AchieveData::GetExperimentNum() const { return !GetExpRewardList().empty() || !GetExpPassRewardList().empty() ? 1 : 0; }
