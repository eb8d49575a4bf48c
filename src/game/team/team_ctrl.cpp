/*
 * Copies each party message into the team model and then announces the change, and sends the
 * create-party request, which carries no fields set here.
 */
#include "game/team/team_ctrl.h"

#include "protocol/task_msg.h"
#include "runtime/event_types.h"

TeamCtrl::TeamCtrl() : Singleton(this, "[TeamCtrl] Attemp to create a singleton twice !") {
  RegisterProtocol(&TeamCtrl::OnTeamInfo);
  RegisterProtocol<CSCreateTeamReq>();
}

TeamCtrl::~TeamCtrl() = default;

void TeamCtrl::OnTeamInfo(const SCTeamInfo& msg) {
  std::vector<TeamMemberVo> members;
  for (const auto& m : msg.members) {
    TeamMemberVo v;
    v.role_id = m.role_id;
    v.name = m.name;
    v.level = m.level;
    v.prof = m.prof;
    v.sex = m.sex;
    members.push_back(std::move(v));
  }
  data_->SetTeam({.team_id = msg.team_id, .leader_id = msg.leader_id}, std::move(members));
  // Fired after SetTeam, so that listeners reading the model find the new party.
  Fire(OtherEventType::TEAM_INFO_CHANGE);
}

void TeamCtrl::SendCreateTeamReq() {
  if (!ProtocolPool::Instance) return;
  ProtocolPool::Instance->GetProtocol<CSCreateTeamReq>().EncodeAndSend();
}
