#pragma once
// The military rank track's tables:
//   Cross/CrossMilitaryConfig  the rank targets, the rank shop's rows, the advance levels' items
//                              and costs by profession and slot, the amplify attributes, costs
//                              and suit tiers, the advance levels' cell effects and the amplify
//                              level from which the protection applies
//   Cross/JungLingEquipCfg     the four command tokens: their items, attributes, costs, suit
//                              tiers and cell effects
//   title/TitleAttrCfg         the attributes of the titles the tokens' suit gives
//   Cross/BattleTurntableConfig the points wheel: spins a day, points a spin, the reward
//                              libraries (library 1 is what the wheel shows), the military
//                              tasks and the total-spin gifts
// Lists are read by position from 1 (a profession, a slot, a level, a token).
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kCrossMilitaryConfig = "Cross/CrossMilitaryConfig";
inline constexpr std::string_view kJungLingEquipCfg = "Cross/JungLingEquipCfg";
inline constexpr std::string_view kTitleAttrCfg = "title/TitleAttrCfg";
inline constexpr std::string_view kBattleTurntableConfig = "Cross/BattleTurntableConfig";
}  // namespace server_path

// A material of a cost: the item and how many.
struct MilitaryMaterial {
  int32_t id = 0;
  int32_t count = 0;
  FIELDS(id, count)
};
using MilitaryMaterialList = std::vector<MilitaryMaterial>;

// A military rank's progress target: the rank shop's bar for ranks below `level` shows `value`.
struct MilitaryLevelRow {
  int32_t level = 0;
  int64_t value = 0;
  FIELDS(level, value)
};
// A rank shop row of grade LayOut: the goods (one award, or on grade 2 one per profession in
// profession order), the price (the first consume), how many may be bought in all and the rank
// it needs.
struct MilitaryShopRow {
  int32_t posIdx = 0;
  int32_t LayOut = 0;
  AwardList awards;
  ConsumeList consumes;
  int32_t maxCount = 0;
  int32_t NeedLevel = 0;
  FIELDS(posIdx, LayOut, awards, consumes, maxCount, NeedLevel)
};
// The item worn after an advance.
struct MilitaryAwardItem {
  int32_t id = 0;
  FIELDS(id)
};
// Reaching an advance level: its materials and the item worn after it (absent: none).
struct MilitaryLevelUpRow {
  MilitaryMaterialList consume;
  std::optional<MilitaryAwardItem> award;
  FIELDS(consume, award)
};
// Reaching an amplify level: the chance of success in percent, the materials, and the
// protection items (from LimitLevel on).
struct MilitaryStrongConsumeRow {
  int32_t prob = 0;
  MilitaryMaterialList consumes;
  MilitaryMaterialList proconsume;
  FIELDS(prob, consumes, proconsume)
};
// An amplify suit tier: the total amplify level over every slot it needs, and its attributes.
struct MilitaryStrongSuitRow {
  int32_t level = 0;
  AttrList attrs;
  FIELDS(level, attrs)
};
struct MilitaryStrongTable {
  std::vector<std::vector<AttrList>> StrongAttrCfg;                    // [slot][level]
  std::vector<std::vector<MilitaryStrongConsumeRow>> Strongconsumes;  // [slot][level]
  std::vector<MilitaryStrongSuitRow> StrongSuitAttr;
  FIELDS(StrongAttrCfg, Strongconsumes, StrongSuitAttr)
};
struct CrossMilitaryTable {
  std::vector<MilitaryLevelRow> LevelCfg;
  std::vector<MilitaryShopRow> ShopitemList;
  std::vector<std::vector<std::vector<int32_t>>> MilitaryEqLvCfg;            // [prof][level] -> item ids
  std::vector<std::vector<std::vector<MilitaryLevelUpRow>>> LevelUpCfg;     // [prof][slot][level]
  MilitaryStrongTable MilitaryStrong;
  std::vector<int32_t> JinJieEffectId;  // [level]
  std::optional<int32_t> LimitLevel;  // absent: protection never applies
  FIELDS(LevelCfg, ShopitemList, MilitaryEqLvCfg, LevelUpCfg, MilitaryStrong, JinJieEffectId, LimitLevel)
};

// Reaching a token level: its materials.
struct JunLingConsumeRow {
  MilitaryMaterialList consume;
  FIELDS(consume)
};
// A command-token suit tier: the lowest token level it needs and the title it gives.
struct JunLingSuitRow {
  int32_t level = 0;
  int32_t titleId = 0;
  FIELDS(level, titleId)
};
struct JungLingEquipTable {
  std::vector<int32_t> ItemIDList;                       // [token]
  std::vector<std::vector<AttrList>> AttrCfg;            // [token][level]
  std::vector<std::vector<JunLingConsumeRow>> Consume;   // [token][level]
  std::vector<JunLingSuitRow> SuitAttrCfg;
  std::vector<std::vector<int32_t>> EffIDList;           // [token][level]
  FIELDS(ItemIDList, AttrCfg, Consume, SuitAttrCfg, EffIDList)
};

// A reward of a wheel library: an award row, seen only by the sex and the profession it names
// (absent or 0: by everyone), and its weight in the server's draw.
struct TurntableLibRow {
  int32_t type = 0;
  int32_t id = 0;
  std::optional<int32_t> count;
  std::optional<int32_t> sex;
  std::optional<int32_t> job;
  std::optional<int32_t> prob;
  FIELDS(type, id, count, sex, job, prob)
};
struct TurntablePersonal {
  std::vector<std::vector<TurntableLibRow>> lib;  // [library]
  FIELDS(lib)
};
// A military task of the wheel: its target and its rewards (the first is shown).
struct TurntableQuestRow {
  int32_t questVal = 0;
  AwardList awards;
  FIELDS(questVal, awards)
};
// A total-spins gift: the spins made in total it needs and its rewards (the first is shown).
struct TurntableDrawRow {
  int32_t count = 0;
  AwardList awards;
  FIELDS(count, awards)
};
struct BattleTurntableTable {
  int32_t maxCnt = 0;
  int64_t onceMilitaryVal = 0;
  TurntablePersonal personal;
  std::vector<TurntableQuestRow> questTarget;  // in task order
  std::vector<TurntableDrawRow> drawAwards;    // in gift order
  FIELDS(maxCnt, onceMilitaryVal, personal, questTarget, drawAwards)
};

// The loaded globals; null until their modules have loaded.
extern TableGlobal<CrossMilitaryTable> CrossMilitaryConfig;
extern TableGlobal<JungLingEquipTable> JungLingEquipCfg;
// A title's attributes (title/TitleAttrCfg): the titles the command-token suit gives.
struct TitleAttrRow {
  int32_t titleId = 0;
  AttrList attrs;
  FIELDS(titleId, attrs)
};
using TitleAttrTable = std::vector<TitleAttrRow>;
extern TableGlobal<TitleAttrTable> TitleAttrCfg;
extern TableGlobal<BattleTurntableTable> BattleTurntableConfig;

void RegisterMilitaryTables(ModuleRegistry& registry);
