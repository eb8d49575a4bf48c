#include "game/skill/skill_ctrl.h"

#include "config/tables/guaji_table.h"
#include "protocol/scene_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"

SkillCtrl::SkillCtrl() : Singleton(this, "[SkillCtrl] attempt to create singleton twice!") {
  if (!SkillData::Instance) data = std::make_unique<SkillData>();
  SkillData::SetConfig(GetSkillTable());
  RegisterProtocol(&SkillCtrl::OnSkillList);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnMainRoleInfo(); });
}

SkillCtrl::~SkillCtrl() {
  data.reset();
  SkillData::SetConfig(nullptr);
}

void SkillCtrl::OnMainRoleInfo() {
  if (!SkillData::Instance || !GameVoManager::Instance) return;
  const MainRoleVo& vo = GameVoManager::Instance->GetMainRoleVo();
  SkillData::Instance->SetProf(static_cast<int>(vo[OBJ_ATTR::ACTOR_PROF]));
}

void SkillCtrl::OnSkillList(const SCSkillList& msg) {
  if (!SkillData::Instance) return;
  std::vector<SkillVo> skills;
  for (const SkillInfo& s : msg.skill_list) {
    if (!SkillData::GetSkillCfg(s.skill_id)) Log("[SkillCtrl] skill ", s.skill_id, " has no config");
    skills.push_back({s.skill_id, s.level, 0});
  }
  SkillData::Instance->SetSkillList(std::move(skills));
  Fire(OtherEventType::INIT_SKILL_LIST);
}
