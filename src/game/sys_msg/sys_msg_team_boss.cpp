// The guild boss team invitation: one HUD call tip for the latest invitation; its click opens the
// alert naming the inviting leader (player text, escaped), whose confirm asks to enter the team.
// The tip stays until a join succeeds (the team controller removes it).
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/guild/guild_consts.h"
#include "game/guild_team/guild_team_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "protocol/guild_msg.h"
#include "runtime/ui/rich_text_util.h"

void SysMsgCtrl::OnSCTeamBossToge(const SCGuildTeamInvite& msg) {
  team_boss_team_id_ = msg.n_team_id;
  team_boss_leader_ = msg.s_leader_name;
  if (MainuiCtrl::Instance)
    MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::TEAM_BOSS_CALL, 1, [this](MainUiIcon*) { OnClickTeamBossTip(); });
}

void SysMsgCtrl::OnClickTeamBossTip() {
  if (!team_boss_alert_) team_boss_alert_ = std::make_unique<Alert>();
  const int32_t team_id = team_boss_team_id_;
  const std::string text = Language::Instance ? Language::Instance->Format("Guild", "TeamBossInvite",
                                                                           RichTextUtil::EscapeRichText(team_boss_leader_))
                                              : std::string();
  team_boss_alert_->SetLableString(text);
  team_boss_alert_->SetOkFunc(
      [team_id] { GuildTeamCtrl::CSGuildBossOperateReq(GuildBossAskType::IntoTeamAsk, team_id); });
  team_boss_alert_->SetCancelFunc(nullptr);
  if (!team_boss_alert_->IsOpen()) team_boss_alert_->Open();
}
