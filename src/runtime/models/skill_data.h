#pragma once
// SkillData: the main role's learned skills and the skill-use state the auto-battle loop reads.
// Skill configuration lookups live with the skill tables, not here.
#include <cstdint>
#include <vector>

#include "base/singleton.h"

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

  void SetSkillList(std::vector<SkillVo> skills);
  // Learns or updates one skill.
  void SetSkill(const SkillVo& skill);
  const SkillVo* GetSkill(int skill_id) const;
  bool HasLearnSkill(int skill_id) const { return GetSkill(skill_id) != nullptr; }
  const std::vector<SkillVo>& GetSkillList() const { return skills_; }

  // The skill waiting for the role to stand; below 0 none.
  int GetCurUseSkillId() const { return cur_use_skill_id_; }
  void SetCurUseSkillId(int id) { cur_use_skill_id_ = id; }
  int GetCurReadySkillId() const { return cur_ready_skill_id_; }
  void SetCurReadySkillId(int id) { cur_ready_skill_id_ = id; }  // -1 clears

  // Gathering: the frame-clock time the current gather ends; 0 when not gathering.
  void SetGatherTime(double end_time) { gather_end_time_ = end_time; }
  double GetGatherEndTime() const { return gather_end_time_; }

 private:
  std::vector<SkillVo> skills_;
  int cur_use_skill_id_ = -1;
  int cur_ready_skill_id_ = -1;
  double gather_end_time_ = 0;
};
