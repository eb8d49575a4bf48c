#pragma once
// GuildTeamData: the guild boss team model, made once by GuildTeamCtrl. It keeps the guild's teams
// from the last team list, the members of the player's team, the guild members the player may
// invite (the guild model hands the online ones over after every member list rebuild) and each
// invited member's cool-down end on the frame clock, kept for the whole run.
#include <cstdint>
#include <map>
#include <vector>

#include "base/singleton.h"
#include "protocol/guild_records.h"

class GuildTeamData : public Singleton<GuildTeamData> {
 public:
  // The invite cool-down per member, in seconds.
  static constexpr double t_team_inivite_time = 60;

  GuildTeamData();
  GuildTeamData(const GuildTeamData&) = delete;
  GuildTeamData& operator=(const GuildTeamData&) = delete;

  void SetTeamList(std::vector<GuildBossTeamItem> list) { t_team_list = std::move(list); }
  const std::vector<GuildBossTeamItem>& GetTeamList() const { return t_team_list; }
  void SetTeamListCount(int32_t count) { t_team_count = count; }
  int32_t GetTeamListCount() const { return t_team_count; }
  void SetTeamNumberList(std::vector<GuildTeamMemberItem> list) { t_team_number_list = std::move(list); }
  const std::vector<GuildTeamMemberItem>& GetTeamNumberList() const { return t_team_number_list; }
  // Stores the list and redraws the invite tab.
  void SetTeamCanInviteList(std::vector<GuildMemberInfo> list);
  const std::vector<GuildMemberInfo>& GetTeamCanInviteList() const { return t_team_can_invite_list; }

  // The stored cool-down end, or the frame time now when there is none.
  double GetCDTime(int64_t role_id) const;
  // A listed member out of cool-down starts one (now + 60 s) and the invite tab redraws; a role
  // id without an entry gets one at now (no cool-down) while the list is not empty; nothing else.
  void SetTeamInviteTime(int64_t role_id);
  // Whole seconds left of the member's cool-down (0 or below: none).
  int64_t RemainingCD(int64_t role_id) const;

 private:
  std::vector<GuildBossTeamItem> t_team_list;
  int32_t t_team_count = 0;
  std::vector<GuildTeamMemberItem> t_team_number_list;
  std::vector<GuildMemberInfo> t_team_can_invite_list;
  std::map<int64_t, double> t_guild_team_time;
};
