#pragma once
// MarsData: the fighting companion as the server reports it, and what its screens read of it.
//   - the roster: the companion records of the last list (id = row number in PetConfig, state,
//     fight count), which of them are shown, their activation conditions and condition text;
//   - the open test (the companion's icon bit) and the fight logic;
//   - body refining: the level, its attribute rows, grade and star, battle power, the cost of the
//     next level and the refining count of the reminder, the skills the level unlocks;
//   - special attributes and fight-god items with the paralysis value;
//   - appearance records and the set of items whose bag changes concern the companion;
//   - the holy beast, its soul furnaces and divine power, the life stones (the parts the
//     controller stores; their tabs read the rest);
//   - the illusions: their table lookups by illusion index, levels, the unlock test, the red
//     dot, the attribute sums of the all-attributes popup and the scene names of the models.
// Files: mars_data.cpp (roster, fight, refining rows, special attributes, appearance, consume
// items), mars_data_refine.cpp (refining cost, the illusion-and-refining message, skills),
// mars_data_lllusion.cpp (illusions),
// mars_data_holy_beast.cpp (holy beast, furnaces, divine power, the stored life-stone levels),
// mars_data_war_spirit.cpp (war spirit), mars_data_life_stone.cpp (life-stone positions).
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/singleton.h"
#include "config/server/companion_tables.h"
#include "game/bag/item_data.h"
#include "game/common/function_icon_flag.h"
#include "game/common/role_attr_format.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "protocol/mars_msg.h"

// Companion states.
namespace Mars_state {
inline constexpr int NONE = 0;   // not activated
inline constexpr int FIGHT = 1;  // fighting beside the player
inline constexpr int REST = 2;   // resting
}  // namespace Mars_state

// Kinds of an activation condition.
namespace Mars_cond_def {
inline constexpr int LOGIN = 0;   // login days
inline constexpr int VIP = 1;     // VIP grade
inline constexpr int YB = 2;      // gold held
inline constexpr int LEVEL = 3;   // role level
inline constexpr int MARSID = 4;  // another companion activated
}  // namespace Mars_cond_def

// How a row's conditions join.
namespace Mars_flat {
inline constexpr int OR = 0;
inline constexpr int AND = 1;
}  // namespace Mars_flat

// Operation codes of CSHolyBeastSysReq.
namespace HolyBeastSysOperType {
inline constexpr int ReqData = 1;         // ask for the state
inline constexpr int UpHBLevel = 2;       // raise the holy beast
inline constexpr int QuickFurnace = 3;    // finish a furnace at once
inline constexpr int DrwaFAward = 4;      // extract a furnace's reward
inline constexpr int UPDFLevel = 5;       // raise a divine-power position
inline constexpr int BuyFurnaceCount = 6; // buy refining times
inline constexpr int Abandon = 7;         // abandon a furnace's reward
}  // namespace HolyBeastSysOperType

// A special row of the main tab's attribute lists: a percentage with the fight-god item and the
// special-attribute item it comes from.
struct MarsSpecialAttrRow {
  double value = 0;
  int itemId = 0;
  int itemId_special = 0;
};
// One row of the main tab's attribute lists: a display row or a special row; the row render
// tells them apart by the kind it holds.
using MarsAttrRow = std::variant<AttrShowRow, MarsSpecialAttrRow>;

// A display row of the war-spirit and life-stone lists: the current value and the next level's
// (none at the top).
struct AttrShowNextRow {
  AttrShowRow attr;
  std::optional<AttrShowRow> next_attr;
};
// Pairs current row i with next row i (none past the end of the next rows or without them).
std::vector<AttrShowNextRow> PairAttrRows(const AttrShowList& cur, const std::optional<AttrShowList>& next);
// The profession's share of companion rows (RoleAttrFormat::FliteMarsAttrByJob's rule on each
// row's current record; the role's own profession without one).
std::vector<AttrShowNextRow> FliteMarsAttrByJob(std::vector<AttrShowNextRow> rows, std::optional<int64_t> prof = std::nullopt);

// What a war-spirit skill shows at a level.
struct ZhanlingSkillText {
  std::string need;      // the requirement ("" past the top or before activation)
  std::string desc;
  bool past_top = false;
  std::string title;
};
using MarsAttrRows = std::vector<MarsAttrRow>;

// One parsed furnace text "end_time|monster_id|posIndex"; an idle furnace is all 0.
struct MarsFurnaceRecord {
  bool occupied = false;
  int64_t end_time = 0;  // the server's message time unit
  int monster_id = 0;
  int posIndex = 0;  // 0: no reward yet
};

// One companion skill as the refining level has reached it.
struct MarsSkillEntry {
  int skillType = 0;
  std::string skillName;
  int icon = 0;
  std::optional<bool> isActive;  // absent until an upgrade row of the type is reached
  int skillLv = 0;
  int needPetLv = 0;
  int activeSkillId = 0;
  int activeSkillLv = 0;
  AttrList petAttr;
  AttrList roleAttr;
};

// A skill level as the tips read it: an entry's reached level or an upgrade row.
struct MarsSkillStep {
  int skillLv = 0;
  int needPetLv = 0;  // the refining level it needs (a row's petLv)
  int activeSkillId = 0;
  int activeSkillLv = 0;
  AttrList petAttr;
  AttrList roleAttr;
  static MarsSkillStep Of(const MarsSkillEntry& e) {
    return {e.skillLv, e.needPetLv, e.activeSkillId, e.activeSkillLv, e.petAttr, e.roleAttr};
  }
  static MarsSkillStep Of(const PetSkillUpgradeRow& r) {
    return {r.skillLv, r.petLv, r.activeSkillId, r.activeSkillLv, r.petAttr, r.roleAttr};
  }
};

class MarsData : public Singleton<MarsData> {
 public:
  // The fixed consume item every companion set holds.
  static constexpr int kFightGodConsumeItem = 8721;
  // Special attribute 1 is paralysis; the paralysis rate's attribute kind.
  static constexpr int kMaBiSpecialIndex = 1;

  MarsData();
  ~MarsData();

  // ---- tables
  static const PetConfigTable* GetPetConfig();
  static const PetConfigRow* GetPetConfigRow(int row);
  // True when a PetConfig row has that monster id.
  static bool IsMars(int monster_id);

  // ---- roster
  bool IsMarOpen() const { return IsFunctionIconOpen(FunctionIconFlag::FightGodOpen); }
  void SetMarsList(const SCMarsList& msg);
  void OnMarsUpdate(const SCMarsUpdate& msg);
  const std::vector<MarsInfo>& GetPetState() const { return pet_data_list; }
  // The shown companions, in stored order.
  std::vector<MarsInfo> GetCanShowList() const;
  std::vector<MarsInfo> GetPetData() const { return GetCanShowList(); }
  // The first stored companion's state, 1 before any list.
  int GetPetCurState() const { return pet_data_list.empty() ? Mars_state::FIGHT : pet_data_list.front().state; }
  // (row number, row) of the first row with that monster id; (1, none) when none has it.
  static std::pair<int, const PetConfigRow*> GetMarsIndexById(int monster_id);
  MarsInfo GetMarsDataByIndex(int index) const;
  int GetMarsStateById(int monster_id) const;
  bool CanActive(int row) const;
  int HasActiveMars() const;
  std::string ShowLabelString(int row) const;
  int GetLoginDay() const { return login_day; }

  // ---- fight
  bool IsMarsFight() const;
  void SendMarsFight() const;
  // (free, price): without a shown companion (true, 0).
  std::pair<bool, int> IsMarsFightFree() const;

  // ---- body refining
  int GetLianTiLevel() const { return lianti_level; }
  static int GetMaxLevel();
  const AttrListF* GetCurAttrCfg() const;
  const AttrListF* GetNextAttrCfg() const;
  int64_t getCurZhanShenBat() const;
  int GetCurModelId() const;
  int64_t GetMarsTotalBattlePower() const { return mars_battle_power.value_or(0); }
  std::pair<int, int> GetGradeAndStar() const;
  // (cost record of the next level, full): full from level N - 1 of N on.
  std::pair<ConsumeEntry, bool> GetUpgradeConsume() const;
  int MarsLianTiNum();
  int GetMarsMainTiNum() const { return mars_main_mun; }
  void SetMarsLllusionData(const SCMarsLllusionOpInfo& msg);
  int GetMarsModelId();
  // The bag count of the next level's cost item; 0 when the cost has no id or no count.
  int64_t MarsLianTiBagNum() const;
  // The first shown companion's state (Mars_state); 0 when none is shown.
  int IsMarsMainActive() const;
  bool IsRemindRoleLevel() const { return false; }
  const std::vector<MarsLllusionData>& GetLllusionDataList() const { return lllusion_data_list; }

  // ---- skills
  void InitPetSkillTypeCfg();
  void UpdatePetSkillList();
  const MarsSkillEntry* GetPetSkillList(int skill_type);
  const std::map<int, MarsSkillEntry>& GetPetSkillList();
  // The next step of a skill: the next level's row for an active skill (none at its top), the
  // entry itself for one not active, none for a type without an entry.
  std::optional<MarsSkillStep> GetPetSkillNextCfg(int skill_type);
  // The description of a skill step; "" without one.
  static std::string GetPetSkillTips(const std::optional<MarsSkillStep>& step);

  // ---- special attributes and fight-god items
  static const std::vector<PetSpecialAttrRow>* GetPetSpecialAttrCfgList();
  bool GetPetSpecialAttrState(int i) const;
  int64_t countPetSpecialBat() const;
  void InsertSpecialAttr(MarsAttrRows& list) const;
  static const std::vector<UseFightGodItemRow>* getFightGodCfg();
  static const UseFightGodItemRow* getFightGodItemCfg(int i);
  void storeFightGodItemInfo(const SCUseFightGodItem& msg) { marsSkillList = msg.marsSkillList; }
  const std::vector<MarsFightGodUse>& getMarsSkillList() const;
  std::vector<int> getUseTime() const;
  int64_t countFightItemBat() const;
  static std::optional<int> getPetConfigMaBiIndex();
  static double GetPetMaBiValue();
  static double getLevelMaBi(const AttrListF& list);
  double GetCurMaBiPercent() const;

  // ---- appearance
  static const std::vector<PetExerBodyTagRow>* GetModelCfg();
  static const std::vector<PetModelInfoRow>* GetModelInfoCfg();
  static int GetMarsActiveLv();
  // The grade's tag; none when the grade table is missing, 1 for a grade without a row.
  static std::optional<int> GetModelTagValue(int grade);
  static PetModelInfoRow GetModelInfo(int grade);
  // A copy of the tag's record (the default one when none has it) with isRole set.
  static PetModelInfoRow GetModelInfoByTagValue(std::optional<int> tag);
  // The illusion level row an item belongs to (its first level), or nothing.
  static std::optional<PetUnrealRow> GetMagicMarsDataByItemID(int item_id);

  // ---- consume items
  // Builds the set; the first question builds it too, so the tables it reads are not loaded
  // at start.
  void InitConsumeItemids();
  bool IsConsumeItemChange(int item_id);

  // ---- holy beast, furnaces, divine power, life stones
  void SetHolyBeastData(const SCHolyBeastData& msg);
  void SetHolyBeastHaveExpVal(int64_t value) { have_exp_val = value; }
  int GetHolyBeastHbLevel() const { return hb_level; }
  int64_t GetHolyBeastHaveExpVal() const { return have_exp_val; }
  int GetHolyBeastFreeTimes() const { return free_times; }
  int GetHolyBeastHaveBuyTimes() const { return have_buy_times; }
  const std::vector<std::string>& GetHolyBeastFurnaceList() const { return furnace_list; }
  const std::vector<int32_t>& GetHolyBeastShenLiLevelList() const { return shen_li_level_list; }
  // The divine-power level of a position (from 1); 0 for one the list lacks.
  int GetShenLiLevel(int position) const;
  // Parses one furnace text; a missing or non-numeric field reads 0 (with `log`, a line naming
  // the text: the message's handler logs each text once).
  static MarsFurnaceRecord ParseFurnace(const std::string& text, bool log = false);
  const std::vector<int64_t>& GetLianHuaTime() const { return lian_hua_time; }
  // Rebuilds the end times of the occupied furnaces, in furnace order.
  void RebuildLianHuaTime();
  void ClearLianHuaCount() { lian_hua_count = 0; }
  void UpdateHunLunRemind();
  // Recomputes the count of finished furnaces with a reward; logs each text that lacks a number.
  void UpdateHunLunRemind2();
  int ShowAllHunLuRed() const { return lian_hua_count + lian_hua_count_2; }
  int GetLianHuaCount() const { return lian_hua_count; }
  int GetLianHuaCount2() const { return lian_hua_count_2; }
  void SetMarsLiveStoneData(const std::vector<int32_t>& list) {
    tLiveStoneList = list;
    live_stone_received_ = true;
  }
  // The life-stone level of a body position (1..6); 0 for one the list lacks.
  int GetLiveStoneLevel(int position) const;

  // ---- war spirit (mars_data_war_spirit.cpp)
  // The level is the role's ACTOR_WARRIORSPIRIT_LV (0 without a role); the worn life stones are
  // EquipData's slots itWarriorSpiritPosOne..Six. Nothing of it is kept here.
  static int GetZhanLingLevel();
  // The number of rows of the level costs.
  static int GetZhanLingMaxLevel();
  // Seconds of the war-spirit skill's cooldown left: ACTOR_FIGHT_GOD_APPENDAGE_CD minus the
  // server's message time.
  static double GetZhanLingCdTime();
  // The cost of reaching level `level`; nothing above the top (or below 1).
  static const ConsumeList* GetWarriorSpiritLevelCost(int level);
  static const AttrList* GetWarriorSpiritFightGodAttr(int level);
  static const AttrList* GetWarriorSpiritActorAttr(int level);
  // Display rows of the level's companion and role attributes: level 0 shows level 1 at zero,
  // the next level's row beside each row while the next level exists. Every profession's
  // records are kept (the tab keeps the role's with FliteMarsAttrByJob).
  static std::vector<AttrShowNextRow> GetWarriorSpiritFightAttrShow(int level);
  static std::vector<AttrShowNextRow> GetWarriorSpiritActorAttrShow(int level);
  // (item level, kind) of an item: (-1, -1) for one that is no life stone, (-1, kind) for a
  // life stone without a level condition.
  static std::pair<int, int> GetZhanLingLifeStoneLevel(int item_id);
  // The lowest item level over the six worn stones, capped at 100; an empty slot makes it 0.
  static int GetZhanlingLifeStoneSuitLevel();
  // Skill 1's level: the leading rows of the append-skill levels the war-spirit level reaches.
  static int GetZhanlingSkillOneLevel();
  // The level of a war-spirit skill type (RoleSkinSkillTips::SkillType::ZhanlingBegin + 0..2);
  // 0 for any other type.
  static int GetZhanlingSkillLevelByType(int skill_type);
  // The texts of a skill at a level; nothing without a level or for a type outside the three.
  static std::optional<ZhanlingSkillText> GetZhanlingSkillDesc(int skill_type, std::optional<int> level,
                                                               bool is_next = false);
  // 1 when the bag holds the next level's first cost item; 0 at the top.
  static int GetMarsZhanlingRenmind();

  // ---- life stones (mars_data_life_stone.cpp)
  const std::vector<int32_t>& GetMarsLiveStoneData() const { return tLiveStoneList; }
  int GetMarsLiveStoneBodyLevel(int position) const { return GetLiveStoneLevel(position); }
  // The lowest stored position level capped at the last suit row's level; 0 before the first
  // level message (the model holds no levels then, and no suit is complete).
  int GetMarsLiveStoneBodySuitLevel() const;
  static const LiftStonePosRow* GetLifeStoneRow(int position, int level);
  static AttrList GetLifeStoneAttr(int position, int level);
  static int GetLifeStoneMaxLevel(int position);
  // Nothing above the position's top level.
  static const ConsumeList* GetLifeStoneStrongCost(int position, int level);
  static std::vector<AttrShowNextRow> GetLifeStoneAttrShow(int position, int level);
  // (current suit row, next suit row) for a level; both empty without the table.
  static std::pair<const LiftStoneSuitRow*, const LiftStoneSuitRow*> GetLifeStoneSuitConfig(int level);
  static std::optional<int> GetLifeStoneBodyIndex(int item_id);
  // (true, attributes) for an item with an attribute row, else (false, empty).
  std::pair<bool, AttrList> GetItemMarsAttrByItemId(int item_id);
  int GetMarsLifeStoneRenmind() const;

  // ---- holy beast rules (HolyBeastSysConfig; a missing table reads as empty)
  static int GetMaxShengShouLevel();
  static const HolyBeastBaseRow* GetShengShouCfgByLevel(int level);
  // A level's attributes; level 0 has level 1's types at value 0 (same order), a level above
  // the top none.
  static AttrList GetShengShouAttrByLevel(int level);
  // Furnaces owned at a level: initFurnaceNum at 0, the level's furnaceNum, 0 without a row.
  static int GetHunLuNumByLevel(int level);
  // The bag records of the essence items, in the bag's order.
  static std::vector<ItemPtr> GetShengShouItemBag();
  static bool IsOneKeyUseJingHua(int item_id);
  // 1 when the held experience reaches the next level's need; 0 at the top.
  int ShowShengShouRed() const;

  // ---- furnace rules
  static int GetMaxHunLuCount();
  // The holy-beast level that opens a furnace position (from 1).
  static int GetHunLuNeedLevel(int position);
  bool IsActiveHunLuByPos(int position) const { return hb_level >= GetHunLuNeedLevel(position); }
  // The first reward record of that posIndex across the libraries; none when none has it.
  static std::optional<FurnaceAwardRow> GetHunLuReward(int posIndex);
  // The price of finishing a furnace with that many seconds left: whole steps of onceTime.
  static int64_t GetQuickLianHuaCfg(int64_t seconds);
  static int GetExtractConsume();

  // ---- divine power rules (DivineForceCfg)
  static int GetShengLiTypeCount();
  static int GetMaxShengLiLevelByPos(int position);
  // A position's attributes at a level; level 0 has the profession's level-1 entries at value 0
  // (all of them when none is the profession's), a level above the top none.
  static AttrList GetShengLiAttrByPosLevel(int position, int level);
  // The cost of rising to a level, clamped at the position's top; none without a row.
  static const ConsumeList* GetShengLiConsumeByPosLevel(int position, int level);
  bool ShowShenLiRedByPos(int position) const;
  int ShowAllShenLiRed() const;

  // ---- illusions (mars_data_lllusion.cpp)
  // An illusion index is the position (from 1) of an illusion in PetUnrealCfg; the server's
  // list holds one record per index in the same order. An index without an illusion gives the
  // defaults each lookup names; one without a server record counts as level 0, state 0.
  static const std::vector<std::vector<PetUnrealRow>>* GetPetUnrealCfg();
  // The level rows of illusion i; null when there is none.
  static const std::vector<PetUnrealRow>* GetLllusionRows(int i);
  // The illusion indexes the tab lists, in table order: those whose unlock item (row 1's first
  // cost id) is exempt by ItemOpenLimit.Lllusion, and every one from its openDay on.
  static std::vector<int> GetPetUnrealCfgTwo();
  const std::vector<MarsLllusionData>& GetLllusionLevelList() const { return lllusion_data_list; }
  void SetLllusionLevelList(std::vector<MarsLllusionData> list) { lllusion_data_list = std::move(list); }
  // The server's record of illusion i; null without one.
  const MarsLllusionData* GetLllusionRecord(int i) const;
  int GetLllusionLevel(int i) const;
  int GetLllusionState(int i) const;
  // Row 1's costs when the illusion is unlocked by item; none when by stars or without it.
  static std::optional<ConsumeList> GetLllusionComsumeCfg(int i);
  // Row 1's equipStar; 0 without the illusion.
  static int getRoleZbStarLvFromConfig(int i);
  // The unlock test: not activated, and the worn stars reach equipStar or the bag holds the
  // unlock item's count (1 when the record has none).
  bool CanActiveLllusion(int i) const;
  // 1 at the first server record with state 0 whose illusion can be activated, else 0. The
  // whole server list counts, also illusions the day filter hides.
  int MarsLllusionNum() const;
  // The first index of the server list not activated that can be activated; 1 when none.
  int GetMarFirstCanActive() const;
  // roleAttr (isRole) or petAttr of the current level's row; empty at level 0 or without it.
  AttrList GetLllusionCurAttrCfg(int i, bool isRole) const;
  // The same of row min(level + 1, rows); none without the illusion.
  std::optional<AttrList> GetLllusionNextAttrCfg(int i, bool isRole) const;
  // The same of row 1; empty without the illusion.
  static AttrList GetLllusionOneAttrCfg(int i, bool isRole);
  // (first cost of row k, full) for k = level + 1, k = rows and full from rows <= k on;
  // (none, true) without the illusion.
  std::pair<std::optional<ConsumeEntry>, bool> GetLllusionUpgradeConsume(int i = 1) const;
  // The bag count of that cost's item; 0 when the cost lacks an id or a count.
  int64_t MarsLllusionBagNum(int i) const;
  // The model record of row 1's tagValue (the default record for a tag without one); none
  // without the illusion.
  static std::optional<PetModelInfoRow> GetLllusionModelid(int i);
  // tagValue of row min(level + 1, rows); 0 without the illusion.
  int GetLllusionImgId(int i) const;
  static std::optional<int64_t> getHuanHuaCurBatNumber(int i);
  // buffDesc[i]; "" without one.
  static std::string GetBuffDesc(int i);
  void SetlllusionCurSelected(int i) { lllusion_cur_selected = i; }
  int GetlllusionCurSelected() const { return lllusion_cur_selected; }
  // The all-attributes sums, by attribute kind (AddAttrs): the role attributes of every
  // illusion's current level, and the companion attributes of those levels with the refining
  // level's. A level without a row adds nothing.
  AttrList AllRoleLllusionAttr() const;
  AttrListF AllPetLllusionAttr() const;
  // The name the companion bears in the scene for a monster model: PetConfig row 1's name for
  // its model id, else the modelName of a level row with that modelID (an illusion's first
  // such row; the last illusion that has one); none when none has it.
  static std::optional<std::string> GetMarsLllusionName(int monster_id);
  // The name of a model record with that tag; "" when none.
  static std::string GetLllusionSceneName(int tag);
  // marsScale of the first model record with that model id; none when none has it.
  static std::optional<double> GetLllusionSceneScale(int modelid);
  // True when the first grade row with that model id names a StdMonster row of the humanoid race.
  static bool IsHumanoidPet(int pet_id);
  // PetConfig row 1's model id; 0 without it.
  static int GetMarsModelPetId();
  // The worn equipment's star total (the star feature's; 0 without it).
  static int64_t GetEquipStars();

 private:
  bool CondHolds(const PetCondRow& c) const;

  std::vector<MarsInfo> pet_data_list;
  int login_day = 0;
  int lianti_level = 0;
  std::optional<int64_t> mars_battle_power;
  std::set<int> consumeItemids;
  bool consume_built_ = false;
  int mars_model_id = 189;
  std::vector<MarsLllusionData> lllusion_data_list;
  int lllusion_cur_selected = 1;
  int mars_main_mun = 0;
  std::map<int, MarsSkillEntry> pet_skill_list;
  std::map<int, std::map<int, PetSkillUpgradeRow>> pet_skill_type_cfg;
  int hb_level = 0;
  int64_t have_exp_val = 0;
  int free_times = 0;
  int total_buy_times = 0;
  int have_buy_times = 0;
  std::vector<std::string> furnace_list;
  std::vector<int32_t> shen_li_level_list;
  std::vector<int64_t> lian_hua_time;
  int lian_hua_count = 0;
  int lian_hua_count_2 = 0;
  std::vector<int32_t> tLiveStoneList;
  bool live_stone_received_ = false;
  std::map<int, AttrList> item_attr_cache_;  // life-stone item id -> attributes
  std::optional<std::vector<MarsFightGodUse>> marsSkillList;
  FunOpenCheck fun_open_check_{ViewName::Mars, [this] { return IsMarOpen(); }};
};
