/*
 * Combines the shared skill table with the role's own skills to decide what can be cast and when.
 * The table sits in one static index and can be loaded on first read, while learned skills,
 * auto-use choices and the shared cooldown belong to the SkillData object. Cooldowns are kept as
 * end times on the Status::NowTime clock. RealUseSkill hands a cast to use_skill_hook, and
 * OnUseSkill is the separate step that starts the cooldowns. The table or its source must be set
 * before SetProf, which copies its lists only once.
 */
#include "runtime/models/skill_data.h"

#include <algorithm>
#include <functional>

#include "base/log.h"
#include "runtime/event_types.h"
#include "runtime/status.h"

namespace {
struct ConfigIndex {
  std::shared_ptr<const SkillTableData> table;
  // Points into table->skills, so the entries hold only while `table` keeps that same table alive.
  std::unordered_map<int, const SkillCfg*> by_id;
  std::function<std::shared_ptr<const SkillTableData>()> load;  // the table's source until its first read
};
ConfigIndex& Raw() {
  static ConfigIndex index;
  return index;
}
ConfigIndex& Index() {
  ConfigIndex& index = Raw();
  if (index.load) {
    // The source is taken out before it runs, so a config read during the load does not start it
    // again. A null result is not retried either.
    auto load = std::move(index.load);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    index.load = nullptr;
    SkillData::SetConfig(load());
  }
  return index;
}
}  // namespace

SkillData::SkillData() : Singleton(this, "[SkillData] Attempt to create a singleton twice!") {}

SkillData::~SkillData() = default;

void SkillData::SetConfig(std::shared_ptr<const SkillTableData> table) {
  ConfigIndex& index = Raw();
  index.load = nullptr;
  // The pointers are dropped before the table they point into is released. Config pointers handed
  // out earlier may dangle after this call too.
  index.by_id.clear();
  index.table = std::move(table);
  if (!index.table) return;
  for (const SkillCfg& cfg : index.table->skills) index.by_id[cfg.id] = &cfg;
}

void SkillData::SetConfigSource(std::function<std::shared_ptr<const SkillTableData>()> load) {
  // Has to come first: SetConfig clears `load` and would wipe a source stored before it.
  SetConfig(nullptr);
  Raw().load = std::move(load);
}

const SkillCfg* SkillData::GetSkillCfg(int skill_id) {
  const ConfigIndex& index = Index();
  auto it = index.by_id.find(skill_id);
  return it == index.by_id.end() ? nullptr : it->second;
}

const SkillLvCfg* SkillData::GetSkillLvCfg(int skill_id, int level) {
  const SkillCfg* cfg = GetSkillCfg(skill_id);
  if (!cfg) return nullptr;
  for (const SkillLvCfg& lv : cfg->levels)
    if (lv.level == level) return &lv;
  return nullptr;
}

int SkillData::GetSkillMaxLevel(int skill_id) {
  const SkillCfg* cfg = GetSkillCfg(skill_id);
  int top = 0;
  if (cfg)
    for (const SkillLvCfg& lv : cfg->levels) top = std::max(top, lv.level);
  return top;
}

int SkillData::Prof3BuffSkillId() { return Index().table ? Index().table->Prof3BuffSkillId : 0; }
int SkillData::GetHeJiSkillId() { return Index().table ? Index().table->HeJiSkillId : 0; }

void SkillData::SetSkillList(std::vector<SkillVo> skills) {
  skills_.clear();
  for (const auto& s : skills) Store(s);  // keeps ids unique
}

void SkillData::SetSkill(const SkillVo& skill) {
  // Fires for a new skill or a changed level, not when only other fields differ. SetSkillList
  // calls Store directly and fires nothing.
  if (Store(skill)) GlobalEventSystem::Fire(OtherEventType::UPGRADE_SKILL);
}

bool SkillData::Store(const SkillVo& skill) {
  for (auto& s : skills_) {
    if (s.skill_id == skill.skill_id) {
      const bool new_level = s.level != skill.level;
      s = skill;
      return new_level;
    }
  }
  skills_.push_back(skill);
  return true;
}

bool SkillData::IsSkillMaxLevel(int skill_id) const {
  const SkillVo* s = GetSkill(skill_id);
  const int top = GetSkillMaxLevel(skill_id);
  // top is 0 for a skill without level rows; without the `top > 0` test any level would pass as
  // the maximum.
  return s && top > 0 && s->level >= top;
}

const SkillVo* SkillData::GetSkill(int skill_id) const {
  for (const auto& s : skills_)
    if (s.skill_id == skill_id) return &s;
  return nullptr;
}

void SkillData::SetProf(int prof) {
  // Reset first, so a profession without a row gets default lists and not the previous one's. prof
  // is still set, as GetIsProfSkill reads it.
  guaji_ = SkillGuaJiLists{};
  guaji_.prof = prof;
  if (const auto& table = Index().table) {
    for (const SkillGuaJiLists& lists : table->guaji) {
      if (lists.prof == prof) {
        guaji_ = lists;
        break;
      }
    }
  }
}

std::pair<bool, int> SkillData::CanUseSkill(int skill_id) const {
  const SkillCfg* cfg = GetSkillCfg(skill_id);
  if (!cfg) return {false, 0};
  const SkillVo* skill = GetSkill(skill_id);
  if (!skill) return {false, cfg->distance};
  const double now = Status::NowTime;
  // An end time equal to now is over: 50 blocks at 49.9 but not at 50.
  if (skill->cd_end_time > now) return {false, cfg->distance};
  if (!cfg->isNotShareComomCd && global_cd_end_ > now) return {false, cfg->distance};
  return {true, cfg->distance};
}

bool SkillData::GetSkillAuto(int skill_id) const {
  const SkillCfg* cfg = GetSkillCfg(skill_id);
  if (!cfg || !cfg->autoUse) return false;
  auto it = auto_off_.find(skill_id);
  // auto_off_ stores the on state, and a skill without an entry counts as on.
  return it == auto_off_.end() || it->second;
}

void SkillData::SetSkillAuto(int skill_id, bool on) { auto_off_[skill_id] = on; }

bool SkillData::GetIsProfSkill(int skill_id) const {
  const SkillCfg* cfg = GetSkillCfg(skill_id);
  return cfg && (cfg->prof == 0 || cfg->prof == guaji_.prof);
}

int SkillData::GetSkillIconId(int skill_id) const {
  const SkillCfg* cfg = GetSkillCfg(skill_id);
  return cfg ? cfg->iconId : 0;
}

int SkillData::GetSkillClientIndex(int skill_id) const {
  const SkillCfg* cfg = GetSkillCfg(skill_id);
  return cfg ? cfg->clientIndex : 0;
}

double SkillData::GetSkillCD(int skill_id) const {
  const SkillVo* skill = GetSkill(skill_id);
  // This is the end time on the clock, not the time left.
  return skill ? skill->cd_end_time : 0;
}

void SkillData::OnUseSkill(int skill_id) {
  const SkillCfg* cfg = GetSkillCfg(skill_id);
  if (!cfg) return;
  const double now = Status::NowTime;
  for (auto& s : skills_)
    if (s.skill_id == skill_id) s.cd_end_time = now + cfg->cd;
  // At time 100 with cd 8 and common_cd 1, this skill is blocked until 108 and others sharing the
  // cooldown until 101.
  if (!cfg->isNotShareComomCd && Index().table) global_cd_end_ = now + Index().table->common_cd;
}

bool SkillData::RealUseSkill(int skill_id, bool clear_waiting) {
  // Happens even when the cast is refused below.
  if (clear_waiting) cur_use_skill_id_ = -1;
  // Refused without the controller, without a config, or while the skill's cooldown runs.
  if (!use_skill_hook || !GetSkillCfg(skill_id) || GetSkillCD(skill_id) > Status::NowTime) return false;
  use_skill_hook(skill_id);
  return true;
}

void SkillData::OnSelectAtkObj(SceneObj* target) {
  if (!target) return;
  if (attack_target_hook) attack_target_hook(target);
}
