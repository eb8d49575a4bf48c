#pragma once
// GuildTeamCtrl: the guild boss teams. It makes the team model and the team window, registers the
// five team messages (the team list, the player's team, a success notice, an invitation and the
// leave to invite) and sends the two team requests.
#include <cstdint>
#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "protocol/guild_msg.h"

class GuildTeamData;
class GuildTeamView;

class GuildTeamCtrl : public BaseController, public Singleton<GuildTeamCtrl> {
 public:
  GuildTeamCtrl();
  ~GuildTeamCtrl() override;

  GuildTeamData* GetData() const { return data_.get(); }
  GuildTeamView* GetView() const { return view_.get(); }

  // n_type 1 invites the member actor_id; 0 with actor_id 0 invites every online member.
  static void CSGuildTeamInviteReq(int32_t n_type, int64_t actor_id);
  // n_type a GuildBossAskType; team_id a team id, a member's role id or 0.
  static void CSGuildBossOperateReq(int32_t n_type, int64_t team_id = 0);
  // Opens the window on the guild's teams and asks the server for them.
  void OpenTeamList();

 private:
  void RegisterAllProtocals();
  void OnGuildBossTeamInfo(const SCGuildBossTeamInfo& msg);
  void OnSCGuildTeamInfo(const SCGuildTeamInfo& msg);
  void OnSCGuildTeamSuccess(const SCGuildTeamSuccess& msg);
  void OnSCGuildTeamInvite(const SCGuildTeamInvite& msg);
  void OnSCGuildTeamInviteInfo(const SCGuildTeamInviteInfo& msg);
  // Closes the team window and the guild window.
  void CloseBoth();

  std::unique_ptr<GuildTeamData> data_;
  std::unique_ptr<GuildTeamView> view_;
};
