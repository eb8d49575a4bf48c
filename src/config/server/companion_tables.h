#pragma once
// The fighting companion's tables (server folder Mars, module paths of ours):
//   Mars/PetConfig               the companions by number from 1, their activation conditions,
//                                free calls, call price, model, appearance tag and skills
//   Mars/PetExerciseBodyConfig   body refining by level, the illusions by level, the special
//                                attributes and fight-god items, grade and appearance records,
//                                the illusion items and texts
//   Mars/PetSkillConfig          skill display rows and the skill upgrade rows
//   Mars/HolyBeastSysConfig      holy-beast levels, furnaces, their rewards and prices, essences
//   Mars/DivineForceCfg          divine-power positions by level with costs
//   Mars/WarriorSpiritConfig     war-spirit levels, life-stone positions, suits and item
//                                attributes, the life-stone recycle and exchange rows
// Each is read at its first use: nothing of the companion is needed at start.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kPetConfig = "Mars/PetConfig";
inline constexpr std::string_view kPetExerciseBodyConfig = "Mars/PetExerciseBodyConfig";
inline constexpr std::string_view kPetSkillConfig = "Mars/PetSkillConfig";
inline constexpr std::string_view kHolyBeastSysConfig = "Mars/HolyBeastSysConfig";
inline constexpr std::string_view kDivineForceCfg = "Mars/DivineForceCfg";
inline constexpr std::string_view kWarriorSpiritConfig = "Mars/WarriorSpiritConfig";
}  // namespace server_path

// ---- PetConfig

// One activation condition: type a Mars_cond_def kind, value its number.
struct PetCondRow {
  int32_t type = 0;
  int32_t value = 0;
  FIELDS(type, value)
};
struct PetSkillRef {
  int32_t id = 0;
  int32_t level = 0;
  FIELDS(id, level)
};
struct PetConfigRow {
  int32_t id = 0;  // the companion's monster id
  std::string name;
  std::optional<std::vector<PetCondRow>> cond;  // absent: never shown, never activated
  std::optional<int32_t> condFlag;              // Mars_flat; absent: OR
  int32_t fightTimes = 0;                       // free calls into fight
  int32_t moneyCount = 0;                       // the price of a call once those are used
  int32_t modelid = 0;
  int32_t tagValue = 0;
  std::vector<PetSkillRef> skill;
  FIELDS(id, name, cond, condFlag, fightTimes, moneyCount, modelid, tagValue, skill)
};
using PetConfigTable = std::vector<PetConfigRow>;  // row n is companion n

// ---- PetExerciseBodyConfig

// One refining level (row k is level k): consumes' first entry is the cost of reaching it.
struct ExerBodyRow {
  ConsumeList consumes;
  AttrListF petAttr;  // the paralysis rate is a fraction
  int64_t nBattlePower = 0;
  int32_t modelid = 0;
  FIELDS(consumes, petAttr, nBattlePower, modelid)
};
// One level of an illusion (row k is level k).
struct PetUnrealRow {
  ConsumeList consumes;   // row 1's first entry: the unlock item when equipStar is 0
  int32_t equipStar = 0;  // row 1: equipment stars that unlock the illusion instead
  AttrList roleAttr;
  AttrList petAttr;
  int32_t tagValue = 0;  // the model record the illusion shows
  int32_t modelID = 0;   // the monster model when the model record is no role
  std::string modelName;
  int64_t huanhuaBat = 0;
  FIELDS(consumes, equipStar, roleAttr, petAttr, tagValue, modelID, modelName, huanhuaBat)
};
// A special attribute (row 1 is paralysis). txt is a number written as text; txtValue is that
// number, read once at load (0 when the text is no number, which the load logs).
struct PetSpecialAttrRow {
  int32_t itemId = 0;
  std::string txt;
  int64_t nBattlePower = 0;
  AttrListF petAttr;
  double txtValue = 0;
  FIELDS(itemId, txt, nBattlePower, petAttr)
};
// A fight-god item: txt (and txtValue) what one use adds, nBattlePower the power of one use.
struct UseFightGodItemRow {
  int32_t itemId = 0;
  std::string txt;
  int64_t nBattlePower = 0;
  AttrListF attr;
  double txtValue = 0;
  FIELDS(itemId, txt, nBattlePower, attr)
};
// A grade: its appearance tag and its lowest refining level.
struct PetExerBodyTagRow {
  int32_t tagValue = 0;
  int32_t minLv = 0;
  int32_t modelid = 0;
  FIELDS(tagValue, minLv, modelid)
};
// An appearance record; the defaults are the appearance shown for a tag without a record.
struct PetModelInfoRow {
  int32_t tagValue = 1;
  int32_t modelid = 35;
  int32_t swingid = 0;
  int32_t titleid = 0;
  int32_t weaponid = 17;
  int32_t roleid = 0;  // above 0: a role model
  std::string name;
  double marsScale = 1;
  bool isRole = false;  // not in the table: set by the lookup that hands out a copy
  FIELDS(tagValue, modelid, swingid, titleid, weaponid, roleid, name, marsScale)
};
struct PetExerciseBodyTable {
  std::vector<ExerBodyRow> ExerBodyCfg;
  std::vector<std::vector<PetUnrealRow>> PetUnrealCfg;  // illusion index, then level
  std::vector<PetSpecialAttrRow> PetSpecialAttr;
  std::vector<UseFightGodItemRow> UseFightGodItem;
  std::optional<std::vector<PetExerBodyTagRow>> petExerBodyTagInfo;
  std::vector<PetModelInfoRow> petTagToModelInfo;
  int32_t petActiveLevel = 0;
  KeyedRows<int32_t, int32_t> itemMap;  // illusion item -> illusion index
  KeyedRows<int32_t, std::string> buffDesc;  // illusion index -> description (rich text)
  FIELDS(ExerBodyCfg, PetUnrealCfg, PetSpecialAttr, UseFightGodItem, petExerBodyTagInfo, petTagToModelInfo,
         petActiveLevel, itemMap, buffDesc)
};

// ---- PetSkillConfig

struct PetSkillShowRow {
  int32_t skillType = 0;
  std::string skillName;
  int32_t icon = 0;
  FIELDS(skillType, skillName, icon)
};
// One skill level; a row of skillType 0 ends the table.
struct PetSkillUpgradeRow {
  int32_t skillType = 0;
  int32_t skillLv = 0;
  int32_t petLv = 0;  // the refining level it needs
  int32_t activeSkillId = 0;
  int32_t activeSkillLv = 0;
  AttrList petAttr;
  AttrList roleAttr;
  FIELDS(skillType, skillLv, petLv, activeSkillId, activeSkillLv, petAttr, roleAttr)
};
struct PetSkillTable {
  int32_t SkillMaxType = 0;
  std::vector<PetSkillShowRow> ClienShow;
  std::vector<PetSkillUpgradeRow> UpgradeConfig;
  FIELDS(SkillMaxType, ClienShow, UpgradeConfig)
};

// ---- HolyBeastSysConfig

struct HolyBeastBaseRow {
  int64_t needExp = 0;     // experience that raises the beast to this level
  int32_t furnaceNum = 0;  // furnaces owned at this level
  FIELDS(needExp, furnaceNum)
};
struct FurnaceAwardRow {
  int32_t posIndex = 0;
  int32_t id = 0;
  int32_t count = 0;
  FIELDS(posIndex, id, count)
};
struct FurnaceAwardLib {
  std::vector<FurnaceAwardRow> lib;
  FIELDS(lib)
};
struct CountOnly {
  int32_t count = 0;
  FIELDS(count)
};
struct FurnaceQuickCompletion {
  int32_t onceTime = 0;  // seconds one step buys
  CountOnly onceConsume;
  FIELDS(onceTime, onceConsume)
};
struct FurnaceCfgRow {
  std::vector<FurnaceAwardLib> awardsLib;
  FurnaceQuickCompletion quickCompletion;
  CountOnly buyConsume;
  FIELDS(awardsLib, quickCompletion, buyConsume)
};
struct HolyBeastSysTable {
  int32_t holyBeastMaxLevel = 0;
  std::vector<HolyBeastBaseRow> HolyBeastBaseInfo;  // by level from 1
  std::vector<AttrList> HolyBeastLevelCfg;          // by level from 1
  int32_t initFurnaceNum = 0;
  FurnaceCfgRow FurnaceCfg;
  KeyedRows<int32_t, int32_t> clientShowItemList;  // essence item -> mark (2: one-key use)
  FIELDS(holyBeastMaxLevel, HolyBeastBaseInfo, HolyBeastLevelCfg, initFurnaceNum, FurnaceCfg, clientShowItemList)
};

// ---- DivineForceCfg

struct DivineForceTable {
  int32_t typeCount = 0;
  std::vector<int32_t> maxLevel;                    // by position
  std::vector<std::vector<AttrList>> levelCfg;      // position, then level
  std::vector<std::vector<ConsumeList>> consumesCfg;  // position, then level
  FIELDS(typeCount, maxLevel, levelCfg, consumesCfg)
};

// ---- WarriorSpiritConfig

struct SpiritSkillLevelRow {
  int32_t nLevel = 0;
  FIELDS(nLevel)
};
struct WarriorSpiritLevelTable {
  std::vector<ConsumeList> consumes;  // by level from 1; its length is the top level
  std::vector<AttrList> fightGodAttr;
  std::vector<AttrList> actorAttr;
  std::vector<SpiritSkillLevelRow> warriorSpiritAppendSkillLevels;
  FIELDS(consumes, fightGodAttr, actorAttr, warriorSpiritAppendSkillLevels)
};
struct LiftStonePosRow {
  AttrList attr;
  ConsumeList consumes;
  FIELDS(attr, consumes)
};
struct LiftStoneSuitRow {
  int32_t level = 0;
  AttrList attr;
  FIELDS(level, attr)
};
struct LiftStoneEquipAttrRow {
  int32_t itemId = 0;
  AttrList attr;
  FIELDS(itemId, attr)
};
struct LifeStoneRecycleGain {
  int64_t addMoney = 0;
  int64_t addPoint = 0;
  FIELDS(addMoney, addPoint)
};
struct LifeStoneMarketRow {
  int32_t index = 0;
  AwardList award;
  int64_t needPoint = 0;
  int32_t limit = 0;  // 0: no limit
  FIELDS(index, award, needPoint, limit)
};
struct LifeStoneEquipRecycleTable {
  std::vector<std::vector<int32_t>> RecycleBtn;  // {first level, last level}
  KeyedRows<int32_t, KeyedRows<int32_t, LifeStoneRecycleGain>> RecycleCfg;  // kind, then item level
  int32_t MaxEquipGrade = 0;
  std::vector<LifeStoneMarketRow> ItemMarket;
  FIELDS(RecycleBtn, RecycleCfg, MaxEquipGrade, ItemMarket)
};
struct WarriorSpiritTable {
  WarriorSpiritLevelTable WarriorSpiritLevelConfig;
  std::vector<std::vector<LiftStonePosRow>> LiftStonePosConfig;  // position, then level
  std::vector<LiftStoneSuitRow> LiftStonePosSuitConfig;
  std::vector<LiftStoneEquipAttrRow> LiftStoneEquipAttrConfig;
  LifeStoneEquipRecycleTable LifeStoneEquipRecycle;
  FIELDS(WarriorSpiritLevelConfig, LiftStonePosConfig, LiftStonePosSuitConfig, LiftStoneEquipAttrConfig,
         LifeStoneEquipRecycle)
};

// The loaded globals; null until their modules have loaded.
extern TableGlobal<PetConfigTable> PetConfig;
extern TableGlobal<PetExerciseBodyTable> PetExerciseBodyConfig;
extern TableGlobal<PetSkillTable> PetSkillConfig;
extern TableGlobal<HolyBeastSysTable> HolyBeastSysConfig;
extern TableGlobal<DivineForceTable> DivineForceCfg;
extern TableGlobal<WarriorSpiritTable> WarriorSpiritConfig;

// A number written as text ("5", "0.5"); 0 for a text that is no number.
bool ParseTxtNumber(std::string_view text, double& out);
// Reads every txt of the refining table into its txtValue, logging each that is no number with
// its table, row and text (the load's step; tests run it on fixtures).
void ReadTxtValues(PetExerciseBodyTable& t);

void RegisterCompanionTables(ModuleRegistry& registry);
// The companion modules, for the list of global modules.
inline constexpr std::string_view kCompanionModules[] = {
    server_path::kPetConfig,          server_path::kPetExerciseBodyConfig, server_path::kPetSkillConfig,
    server_path::kHolyBeastSysConfig, server_path::kDivineForceCfg,        server_path::kWarriorSpiritConfig};
