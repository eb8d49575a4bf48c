/*
 * Keeps each invite cool-down as an end time on the frame clock, so the time left is worked out on
 * request and nothing has to be ticked down. Replacing the invite list leaves these times alone,
 * so a member who leaves the list and comes back is still in cool-down. The invite tab is redrawn
 * when the list is replaced or a cool-down starts.
 */
#include "game/guild_team/guild_team_data.h"

#include <algorithm>
#include <cmath>

#include "game/common/view_def.h"
#include "runtime/status.h"
#include "runtime/view/view_manager.h"

namespace {
void FlushInviteTab() {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::GuildTeam, TabIndex::guild_team_player, "all");
}
}  // namespace

GuildTeamData::GuildTeamData() : Singleton(this, "[GuildTeamData] Attemp to create a singleton twice !") {}

void GuildTeamData::SetTeamCanInviteList(std::vector<GuildMemberInfo> list) {
  t_team_can_invite_list = std::move(list);
  FlushInviteTab();
}

double GuildTeamData::GetCDTime(int64_t role_id) const {
  auto it = t_guild_team_time.find(role_id);
  return it == t_guild_team_time.end() ? Status::NowTime : it->second;
}

void GuildTeamData::SetTeamInviteTime(int64_t role_id) {
  const double now = Status::NowTime;
  const bool listed = std::any_of(t_team_can_invite_list.begin(), t_team_can_invite_list.end(),
                                  [&](const GuildMemberInfo& m) { return m.role_id == role_id; });
  auto it = t_guild_team_time.find(role_id);
  // An end equal to now counts as over: a cool-down started at 100 ends at 160, and a new one may
  // start at 160.
  const bool ended = it == t_guild_team_time.end() || it->second <= now;
  if (listed && ended) {
    t_guild_team_time[role_id] = now + t_team_inivite_time;
    FlushInviteTab();
    return;
  }
  if (it == t_guild_team_time.end() && !t_team_can_invite_list.empty()) t_guild_team_time[role_id] = now;
}

int64_t GuildTeamData::RemainingCD(int64_t role_id) const {
  // Rounding goes down: 59.9 s left gives 59, and 0.4 s gives 0.
  return static_cast<int64_t>(std::floor(GetCDTime(role_id) - Status::NowTime));
}
