/*
 * Feeds the skill model and sends skill requests. The constructor makes the model if there is
 * none, sets its table source and subscribes to the skill list message and the main role event.
 * Incoming data goes through SkillData::Instance, while UpSkillReq and IsUseSkillBook are static
 * and need no controller.
 */
#include "game/skill/skill_ctrl.h"

#include "config/core/config_global.h"
#include "config/tables/guaji_table.h"
#include "config/tables/item_config.h"
#include "config/text/text_tables.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/ui/system_hint.h"
#include "protocol/scene_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/role_data.h"

SkillCtrl::SkillCtrl() : Singleton(this, "[SkillCtrl] attempt to create singleton twice!") {
  // When a SkillData already exists, data stays null and this controller owns no model, so the
  // handlers use SkillData::Instance.
  if (!SkillData::Instance) data = std::make_unique<SkillData>();
  SkillData::SetConfigSource([] { return GetSkillTable(); });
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

// A skill without config is logged but still listed. The event fires after the model is filled, so
// its listeners read the new list.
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

void SkillCtrl::UpSkillReq(int skill_id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSUpSkillReq>();
  req.skill_id = skill_id;
  req.EncodeAndSend();
}

bool SkillCtrl::IsUseSkillBook(const ItemConfigRecord* cfg) {
  if (!cfg || cfg->type != ItemType::itSkillItem) return false;
  auto hint = [](const char* key) {
    if (SystemHint::Instance && Language::Instance) SystemHint::Instance->FloatingTopRightText(Language::Instance->Text("Tip", key));
  };
  auto skill = Config.SkillBoolConfig.find(cfg->id);
  if (skill == Config.SkillBoolConfig.end()) {
    hint("SkillBook");
    return true;
  }
  // The first transfer-job condition decides and later ones are ignored; 0 means no restriction. A
  // book with value 2 is refused for a role whose value is 1.
  int64_t prof = 0;
  if (cfg->conds)
    for (const ItemUseCond& c : *cfg->conds)
      if (c.cond == UseCondition::ucTransferJob) {
        prof = c.value;
        break;
      }
  // Without RoleData the role counts as 0, so a book that names a profession is refused.
  const int64_t own = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB) : 0;
  if (prof == 0 || prof == own) {
    UpSkillReq(skill->second);
  } else {
    hint("ProfErr");
  }
  return true;
}
