#pragma once
// SkillCtrl: the skill controller. It owns the skill model (SkillData), hands it the shipped
// skill table, gives it the main role's profession when the role's information arrives (its
// auto-battle lists follow), and fills the learned skills from SCSkillList.
#include <memory>

#include "game/common/base_controller.h"
#include "runtime/models/skill_data.h"

struct SCSkillList;

class SkillCtrl : public BaseController, public Singleton<SkillCtrl> {
 public:
  SkillCtrl();
  ~SkillCtrl() override;

  std::unique_ptr<SkillData> data;

 private:
  void OnSkillList(const SCSkillList& msg);
  void OnMainRoleInfo();
};
