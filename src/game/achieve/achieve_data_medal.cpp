// AchieveData: the medal, from the role's medal attribute and the medal table.
#include "game/achieve/achieve_data.h"
#include "game/common/common_func.h"
#include "runtime/models/role_data.h"

namespace {
int64_t Attr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
}  // namespace

// The attribute packs two 16-bit numbers, the level in the upper half and the star in the lower.
// 196610 is 3 * 65536 + 2, so it gives level 3, star 2.
std::pair<int, int> AchieveData::GetMedalLevel() const {
  const uint64_t v = static_cast<uint64_t>(Attr(OBJ_ATTR::ACTOR_MEDAL_LEVEL));
  return {static_cast<int>((v >> 16) & 0xFFFFu), static_cast<int>(v & 0xFFFFu)};
}

// Flattens level and star into one step: with starToLvl at 10, level 3 star 2 is step 22. Level 0
// would give a step below the first, so GetMedalData checks the level before using this.
int AchieveData::GetMedalIndex() const {
  const auto [level, star] = GetMedalLevel();
  const int per_level = BadgeConfig ? BadgeConfig->starToLvl : 0;
  return (level - 1) * per_level + star;
}

std::shared_ptr<const BadgeConfigTable> AchieveData::GetMedalConfig() { return BadgeConfig.shared(); }

const BadgeLevelRow* AchieveData::GetMedalLevelConfig(int step) {
  const BadgeConfigTable* cfg = BadgeConfig.get();
  return cfg ? Nth(cfg->leveldetail, step) : nullptr;
}

std::string AchieveData::GetMedalName(int level) {
  const BadgeConfigTable* cfg = BadgeConfig.get();
  if (!cfg) return {};
  auto it = cfg->medal.find(level);
  if (it == cfg->medal.end() || it->second.empty()) return {};
  return it->second.front();
}

// Returns 1 when a medal can be gained or raised. A role with a medal must meet the costs stored
// in its current step's row, not the next one's.
int AchieveData::GetMedalData() const {
  const BadgeConfigTable* cfg = BadgeConfig.get();
  if (!cfg) return 0;
  const int level = GetMedalLevel().first;
  if (level > 0) {
    const int step = GetMedalIndex();
    const BadgeLevelRow* cur = GetMedalLevelConfig(step);
    // The last step has no upgrade, however many points and coin the role holds.
    if (!cur || !GetMedalLevelConfig(step + 1)) return 0;
    return cur->needexp <= Attr(OBJ_ATTR::ACTOR_ACHIEVE_VALUE) &&
                   cur->needcoin <= CommonFunc::CheckMoneyCount(OBJ_ATTR::ACTOR_BIND_COIN)
               ? 1
               : 0;
  }
  // Without a medal the role needs the opening level, in which a circle weighs 1000 levels: circle
  // 2 at level 80 compares as 2080.
  return Attr(OBJ_ATTR::ACTOR_CIRCLE) * 1000 + Attr(OBJ_ATTR::CREATURE_LEVEL) >= cfg->openLvl ? 1 : 0;
}
