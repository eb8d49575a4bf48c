#pragma once
// SkillData: the main role's learned skills and the skill-use state the auto-battle reads: the
// skill configs (the shipped skill table, handed in by the skill controller), cooldown ends on
// the frame clock, the auto-battle skill lists of the role's profession, and the skills waiting
// for the role to stand or to be ready.
//
// Ours rather than the system's: the table's shape (SkillTableData), the common cooldown of
// `common_cd` seconds started by every skill that shares it, the range of a skill being its
// `distance`, and the two hooks by which the auto-battle controller (a feature above this
// model) carries out OnSelectAtkObj and RealUseSkill: without the controller they do nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/fields.h"
#include "base/singleton.h"

class SceneObj;

namespace SKILL_SPELL_TYPE {
inline constexpr int NONE = 0;
inline constexpr int TARGET = 1;  // needs a target
inline constexpr int AREA = 2;    // aimed at a tile
inline constexpr int SELF = 3;    // cast on the role itself
}  // namespace SKILL_SPELL_TYPE

// One level of a skill: what it does at that level.
// The effect records of a skill level: each entry of actRange holds acts, each act the results
// {resultType, value} it applies.
struct SkillActResult {
  int32_t resultType = 0;
  int32_t value = 0;
  FIELDS(resultType, value)
};
struct SkillAct {
  std::vector<SkillActResult> results;
  FIELDS(results)
};
struct SkillActRange {
  std::vector<SkillAct> acts;
  FIELDS(acts)
};

struct SkillLvCfg {
  int32_t level = 0;
  std::string desc;
  std::vector<SkillActRange> actRange;
  FIELDS(level, desc, actRange)
};

// One skill's config.
struct SkillCfg {
  int32_t id = 0;
  std::string name;
  int32_t skillSpellType = SKILL_SPELL_TYPE::TARGET;
  int32_t rangeType = 0;  // 2: lines only (row, column, diagonals), else a square
  int32_t distance = 1;   // tiles
  double cd = 1;          // seconds
  bool isNotShareComomCd = false;
  bool isUseFriendOrSelf = false;
  bool autoUse = true;  // used by the auto-battle unless the player switched it off
  int32_t clientIndex = 0;
  bool hasGuaJiLock = false;  // a tap on the skill bar switches its automatic use instead of casting
  int32_t iconId = 0;         // the skill bar's picture "skill_00<iconId>"
  int32_t prof = 0;           // the profession it belongs to; 0 every profession
  std::vector<SkillLvCfg> levels;  // level 1 first
  FIELDS(id, name, skillSpellType, rangeType, distance, cd, isNotShareComomCd, isUseFriendOrSelf, autoUse, clientIndex,
         hasGuaJiLock, iconId, prof, levels)
};

// The auto-battle lists of one profession (see GetSkillGuaJiData). Entries of BUFF_SKILL are
// {skill, buff group}; of PRI_FIRST_LIST {skill} or {skill, buff group}; MANY_TARGET is
// {skill, enabled, poison buff group}; ONE_TARGET {skill, enabled}.
struct SkillGuaJiLists {
  int32_t prof = 0;
  std::vector<std::vector<int32_t>> BUFF_SKILL;
  std::vector<std::vector<int32_t>> PRI_FIRST_LIST;
  std::vector<int32_t> PRI_LIST;
  std::vector<int32_t> MANY_TARGET;
  std::vector<int32_t> ONE_TARGET;
  FIELDS(prof, BUFF_SKILL, PRI_FIRST_LIST, PRI_LIST, MANY_TARGET, ONE_TARGET)
};

// The shipped skill table (module scripts/config/config_skill).
struct SkillTableData {
  std::vector<SkillCfg> skills;
  std::vector<SkillGuaJiLists> guaji;
  double common_cd = 0.5;
  int32_t Prof3BuffSkillId = 0;
  int32_t HeJiSkillId = 0;  // the companion's joint skill
  FIELDS(skills, guaji, common_cd, Prof3BuffSkillId, HeJiSkillId)
};

struct SkillVo {
  int skill_id = 0;
  int level = 0;
  double cd_end_time = 0;  // frame clock
};

class SkillData : public Singleton<SkillData> {
 public:
  SkillData();
  ~SkillData();
  SkillData(const SkillData&) = delete;
  SkillData& operator=(const SkillData&) = delete;

  // The skill table; nothing before it was handed in.
  static void SetConfig(std::shared_ptr<const SkillTableData> table);
  // Where the table comes from: `load` runs at the first read of the table, so the boot does not
  // read it. A SetConfig meanwhile replaces it.
  static void SetConfigSource(std::function<std::shared_ptr<const SkillTableData>()> load);
  static const SkillCfg* GetSkillCfg(int skill_id);
  // The skill's row of that level; null without a config or such a level.
  static const SkillLvCfg* GetSkillLvCfg(int skill_id, int level);
  // The highest level the skill's config lists; 0 without a config.
  static int GetSkillMaxLevel(int skill_id);
  static int Prof3BuffSkillId();

  // The whole list (the login's list); it announces nothing.
  void SetSkillList(std::vector<SkillVo> skills);
  // Learns or updates one skill; a new skill or a new level fires UPGRADE_SKILL after it is
  // stored (a cooldown-only change fires nothing).
  void SetSkill(const SkillVo& skill);
  // The skill is learned at the highest level its config lists.
  bool IsSkillMaxLevel(int skill_id) const;
  // The key of the joint skill's switch in the saved automatic-skill settings (ours: a client
  // index that no skill of the table uses).
  static constexpr int HeJiSkillClientIndex = 10;
  const SkillVo* GetSkill(int skill_id) const;
  bool HasLearnSkill(int skill_id) const { return GetSkill(skill_id) != nullptr; }
  // Any skill learned.
  bool HasLearnSkill() const { return !skills_.empty(); }
  const std::vector<SkillVo>& GetSkillList() const { return skills_; }

  // The lists of the main role's profession (set by SetProf); the switches of the group and
  // single skills start as the table has them.
  SkillGuaJiLists& GetSkillGuaJiData() { return guaji_; }
  void SetProf(int prof);
  // Learned, with a config, and neither its cooldown nor (when it shares it) the common
  // cooldown runs: (usable, range in tiles). Range 0 without a config.
  std::pair<bool, int> CanUseSkill(int skill_id) const;
  bool GetSkillAuto(int skill_id) const;
  void SetSkillAuto(int skill_id, bool on);
  // The skill's slot on the skill bar (its config's clientIndex), 0 without a config.
  int GetSkillClientIndex(int skill_id) const;
  // A skill of the main role's profession (or of every profession); false without a config.
  bool GetIsProfSkill(int skill_id) const;
  int GetSkillIconId(int skill_id) const;
  bool IsLeranSkill(int skill_id) const { return HasLearnSkill(skill_id); }
  static int GetHeJiSkillId();
  double GetSkillCD(int skill_id) const;
  double GetGlobalCD() const { return global_cd_end_; }
  // A request for the skill went out: its cooldown and the common one start.
  void OnUseSkill(int skill_id);

  // The skill waiting for the role to stand; below 0 none.
  int GetCurUseSkillId() const { return cur_use_skill_id_; }
  void SetCurUseSkillId(int id) { cur_use_skill_id_ = id; }
  int GetCurReadySkillId() const { return cur_ready_skill_id_; }
  void SetCurReadySkillId(int id) { cur_ready_skill_id_ = id; }  // -1 clears
  // Uses the skill now through the auto-battle controller; the waiting skill is cleared. False,
  // and nothing used, without the controller or the skill's config, or while its cooldown runs.
  bool RealUseSkill(int skill_id, bool clear_waiting = true);
  // The auto-battle's target of this step: its automatic attack starts; nothing without one.
  void OnSelectAtkObj(SceneObj* target);

  // Gathering: the frame-clock time the current gather ends; 0 when not gathering.
  void SetGatherTime(double end_time) { gather_end_time_ = end_time; }
  double GetGatherEndTime() const { return gather_end_time_; }

  // A new skill's icon has flown to its place on the HUD (the feature-opened tips report it).
  void SetSkillFlyEnd(int skill_id) { fly_end_skill_id_ = skill_id; }
  int GetSkillFlyEnd() const { return fly_end_skill_id_; }

  // Installed by the auto-battle controller while it lives.
  static inline std::function<void(SceneObj*)> attack_target_hook;
  static inline std::function<void(int)> use_skill_hook;

 private:
  // True when the skill is new or its level changed.
  bool Store(const SkillVo& skill);
  std::vector<SkillVo> skills_;
  SkillGuaJiLists guaji_;
  std::unordered_map<int, bool> auto_off_;
  double global_cd_end_ = 0;
  int cur_use_skill_id_ = -1;
  int cur_ready_skill_id_ = -1;
  double gather_end_time_ = 0;
  int fly_end_skill_id_ = 0;
};
