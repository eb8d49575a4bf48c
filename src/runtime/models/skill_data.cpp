#include "runtime/models/skill_data.h"

#include "base/log.h"

SkillData::SkillData() : Singleton(this, "[SkillData] Attempt to create a singleton twice!") {}

SkillData::~SkillData() = default;

void SkillData::SetSkillList(std::vector<SkillVo> skills) {
  skills_.clear();
  for (const auto& s : skills) SetSkill(s);  // keeps ids unique
}

void SkillData::SetSkill(const SkillVo& skill) {
  for (auto& s : skills_) {
    if (s.skill_id == skill.skill_id) {
      s = skill;
      return;
    }
  }
  skills_.push_back(skill);
}

const SkillVo* SkillData::GetSkill(int skill_id) const {
  for (const auto& s : skills_)
    if (s.skill_id == skill_id) return &s;
  return nullptr;
}
