#pragma once
// The experience trial's tables and the two it reads from its neighbours:
//   lilian/ExperienceConfig   the trial's layers (idle yield, pass awards, challenge condition,
//                             boss, reward box), the award period, the accrual cap, the
//                             condition texts and types, and the trial dungeon's id
//   wing/Wounts               the wing levels (name, star) the wing condition names
//   vip/MembershipConfig      the membership's extra share of the trial's experience yield (ours)
// All are table globals: their modules load on the first read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kExperienceConfig = "lilian/ExperienceConfig";
inline constexpr std::string_view kWounts = "wing/Wounts";
inline constexpr std::string_view kMembershipConfig = "vip/MembershipConfig";
}  // namespace server_path

// One layer; its position in LayerConfig is its number, from 1. hangupAward: the yield per award
// period once this layer is the highest passed (up to two); awards: given for passing it (up to
// three); challengeCond: {condition type, condition value}; showBox 1: the layer list marks it
// with a reward box.
struct ExperienceLayerRow {
  AwardList hangupAward;
  AwardList awards;
  std::vector<int32_t> challengeCond;
  int32_t monsterId = 0;
  int32_t showBox = 0;
  FIELDS(hangupAward, awards, challengeCond, monsterId, showBox)
};
// The condition types the client names.
struct ExperienceCondTypes {
  int32_t levelCond = 1;
  int32_t wingCond = 4;
  int32_t equipGradeCond = 7;
  FIELDS(levelCond, wingCond, equipGradeCond)
};
// A condition type's format text; type 4 has a pair (wing without star, wing with star) in
// texts, the others one text in text.
struct ExperienceCondTip {
  int32_t type = 0;
  std::string text;
  std::vector<std::string> texts;
  FIELDS(type, text, texts)
};
struct ExperienceConfigTable {
  std::vector<ExperienceLayerRow> LayerConfig;
  int32_t awardGetTime = 0;  // seconds of one award period
  int64_t hangUpTime = 0;    // the longest accrual, in message time units
  std::vector<ExperienceCondTip> ChallengeCondTips;
  ExperienceCondTypes ChallengeCondType;
  int32_t fubenId = 0;  // the trial dungeon
  FIELDS(LayerConfig, awardGetTime, hangUpTime, ChallengeCondTips, ChallengeCondType, fubenId)

  // The row of a layer (from 1), or null.
  const ExperienceLayerRow* Layer(int layer) const {
    return layer >= 1 && static_cast<size_t>(layer) <= LayerConfig.size() ? &LayerConfig[static_cast<size_t>(layer) - 1] : nullptr;
  }
  const ExperienceCondTip* CondTip(int type) const {
    for (const auto& t : ChallengeCondTips)
      if (t.type == type) return &t;
    return nullptr;
  }
};

// A wing level's row: its position in Levels is the level, from 1.
struct WountsLevelRow {
  std::string wingname;
  int32_t star = 0;
  FIELDS(wingname, star)
};
struct WountsTable {
  std::vector<WountsLevelRow> Levels;
  FIELDS(Levels)
};

struct MembershipConfigTable {
  int32_t exerciseExpRate = 0;  // percent added to the trial's experience yield for members
  FIELDS(exerciseExpRate)
};

extern TableGlobal<ExperienceConfigTable> ExperienceConfig;
extern TableGlobal<WountsTable> Wounts;
extern TableGlobal<MembershipConfigTable> MembershipConfig;

void RegisterLilianTables(ModuleRegistry& registry);
