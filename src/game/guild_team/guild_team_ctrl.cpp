/*
 * Carries the guild boss team messages between the server, the team model and the team window. An
 * incoming list is stored in the model before the window is flushed, because the window reads its
 * rows from the model and not from the message. Requests fill a message taken from the protocol
 * pool and send it, and do nothing without the pool.
 */
#include "game/guild_team/guild_team_ctrl.h"

#include "base/log.h"
#include "game/common/view_def.h"
#include "game/guild/guild_consts.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild_team/guild_team_data.h"
#include "game/guild_team/guild_team_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/view/view_manager.h"

GuildTeamCtrl::GuildTeamCtrl() : Singleton(this, "[GuildTeamCtrl] Attemp to create a singleton twice !") {
  data_ = std::make_unique<GuildTeamData>();
  view_ = std::make_unique<GuildTeamView>();
  // Registration comes last because the handlers use the model and the window without testing them
  // for null.
  RegisterAllProtocals();
}

GuildTeamCtrl::~GuildTeamCtrl() {
  // The window goes before the model, since its flushes read the model.
  if (view_) view_->DeleteMe();
  view_.reset();
  data_.reset();
}

void GuildTeamCtrl::RegisterAllProtocals() {
  if (!ProtocolPool::Instance || !GameNet::Instance) return;
  RegisterProtocol(&GuildTeamCtrl::OnGuildBossTeamInfo);
  RegisterProtocol(&GuildTeamCtrl::OnSCGuildTeamInfo);
  RegisterProtocol(&GuildTeamCtrl::OnSCGuildTeamSuccess);
  RegisterProtocol(&GuildTeamCtrl::OnSCGuildTeamInvite);
  RegisterProtocol(&GuildTeamCtrl::OnSCGuildTeamInviteInfo);
}

void GuildTeamCtrl::CSGuildTeamInviteReq(int32_t n_type, int64_t actor_id) {
  if (!ProtocolPool::Instance) return;
  // The leading :: selects the message type; inside the class the plain name means this method.
  auto& req = ProtocolPool::Instance->GetProtocol<::CSGuildTeamInviteReq>();
  req.n_type = n_type;
  req.n_actorId = actor_id;
  req.EncodeAndSend();
}

void GuildTeamCtrl::CSGuildBossOperateReq(int32_t n_type, int64_t team_id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSGuildBossOperate>();
  req.n_type = n_type;
  req.n_team_id = team_id;
  req.EncodeAndSend();
}

void GuildTeamCtrl::OpenTeamList() {
  // The window opens before the answer is there, so it shows the last stored teams until
  // OnGuildBossTeamInfo replaces them.
  view_->Open(TabIndex::guild_team_apply);
  CSGuildBossOperateReq(GuildBossAskType::DataAsk, 0);
}

void GuildTeamCtrl::OnGuildBossTeamInfo(const SCGuildBossTeamInfo& msg) {
  data_->SetTeamList(msg.team_info_list);
  // The count is a field of its own and decides whether the window shows its no-team text, so it
  // must be set before the flush.
  data_->SetTeamListCount(msg.team_info_count);
  view_->Flush(TabIndex::guild_team_apply, "all");
}

void GuildTeamCtrl::OnSCGuildTeamInfo(const SCGuildTeamInfo& msg) {
  data_->SetTeamNumberList(msg.team_info_list);
  view_->Open(TabIndex::guild_team_info);
  view_->Flush(TabIndex::guild_team_info, "all");
}

void GuildTeamCtrl::OnSCGuildTeamInviteInfo(const SCGuildTeamInviteInfo&) {
  GuildCtrl::GetGuildMemberList();
  view_->Open(TabIndex::guild_team_player);
  // This draws the invite list as it stands now; SetTeamCanInviteList redraws the tab when a new
  // list comes in.
  view_->Flush(TabIndex::guild_team_player, "all");
}

void GuildTeamCtrl::OnSCGuildTeamInvite(const SCGuildTeamInvite& msg) {
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->OnSCTeamBossToge(msg);
}

void GuildTeamCtrl::CloseBoth() {
  view_->Close();
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::Guild);
}

void GuildTeamCtrl::OnSCGuildTeamSuccess(const SCGuildTeamSuccess& msg) {
  switch (msg.nType) {
    case GuildBossAskType::CreateTeamAsk:
      CloseBoth();
      return;
    // Both ways into an existing team also pass 0 for the TEAM_BOSS_CALL tip, which creating a
    // team leaves alone.
    case GuildBossAskType::FastMatchAsk:
    case GuildBossAskType::IntoTeamAsk:
      CloseBoth();
      if (MainuiCtrl::Instance) MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::TEAM_BOSS_CALL, 0);
      return;
    default:
      DebugLog("[GuildTeamCtrl] success of a kind with nothing to do: ", msg.nType);
      return;
  }
}
