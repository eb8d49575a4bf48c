// The guild activity part of GuildData: the guild boss's and the pao-dian period's gates and
// daily windows (on the server's wall clock), their rankings, result, gains and time left.
#include "base/log.h"
#include "game/boss/boss_data.h"
#include "game/guild/guild_data.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"
#include "runtime/time_service.h"

// Without a guild boss configuration nothing matches, not even id 0, although
// GetActivityBossFubenId answers 0 in that case.
bool GuildData::IsActivityBossFubenId(int fuben_id) const {
  return GuildBossConfig && GuildBossConfig->fubenId == fuben_id;
}


// Covers the lasting conditions: role level, days since the server opened, and membership of a
// guild. The daily window is not looked at here; IsGuildBossOpen answers that separately.
bool GuildData::IsActivityOpen() {
  const auto cfg = GuildBossConfig.get();
  if (!cfg || !RoleData::Instance) return false;
  if (RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) < cfg->limitLevel) return false;
  // Without OtherData the day count is 0, so a configuration that asks for at least one day keeps
  // the activity shut.
  const int days = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  if (days < cfg->openServerDay) return false;
  return IsHaveGuild();
}

bool GuildData::GetIsActivityBossScene(int32_t scene_id) {
  return GuildBossConfig && GuildBossConfig->sceneId == scene_id;
}

// Compares minutes since midnight and returns a copy of the first window that holds the time. The
// start is included and the end is not: a window of {20, 0} to {20, 30} covers minutes 1200 to
// 1229, so 20:29 is inside and 20:30 is outside.
std::optional<GuildTimeWindow> GuildData::OpenWindowAt(const std::vector<GuildTimeWindow>& windows, int hour,
                                                       int minute) {
  const int now = hour * 60 + minute;
  for (const GuildTimeWindow& w : windows) {
    // Callers index the returned window without checking its sizes again, so an incomplete one
    // must be skipped here. The windows after it are still tried.
    if (w.size() < 2 || w[0].size() < 2 || w[1].size() < 2) {
      DebugLog("[GuildData] activity window without its start and end");
      continue;
    }
    const int start = w[0][0] * 60 + w[0][1];
    const int end = w[1][0] * 60 + w[1][1];
    if (start <= now && now < end) return w;
  }
  return std::nullopt;
}

// Gives the window itself rather than a yes or no, so a caller can read its end. Empty means
// closed, no configuration or no time service.
std::optional<GuildTimeWindow> GuildData::IsGuildBossOpen() {
  const auto cfg = GuildBossConfig.get();
  if (!cfg) return std::nullopt;
  if (!TimeService::Instance) return std::nullopt;
  const TimeService::Calendar t = TimeService::Instance->ServerCalendar(TimeService::Instance->GetServerTime());
  return OpenWindowAt(cfg->actTimeRange, t.hour, t.minute);
}

std::optional<GuildTimeWindow> GuildData::IsGuildPaoDianOpen() {
  const auto cfg = GuildBossConfig.get();
  if (!cfg) return std::nullopt;
  if (!TimeService::Instance) return std::nullopt;
  const TimeService::Calendar t = TimeService::Instance->ServerCalendar(TimeService::Instance->GetServerTime());
  return OpenWindowAt(cfg->guildPaoDian.openTime, t.hour, t.minute);
}

// One entry is kept per nType; a later message of the same type replaces the earlier one whole.
void GuildData::SetGuildActivityRankInfo(const SCGuildBossRankInfo& msg) { guild_act_rank_info_[msg.nType] = msg; }

const SCGuildBossRankInfo& GuildData::GetGuildActivityRankInfo(int32_t n_type) const {
  // The result is a reference, so the answer for a type that has not arrived must outlive the
  // call.
  static const SCGuildBossRankInfo kNone;
  auto it = guild_act_rank_info_.find(n_type);
  return it == guild_act_rank_info_.end() ? kNone : it->second;
}

int32_t GuildData::GetActivityBossFubenId() { return GuildBossConfig ? GuildBossConfig->fubenId : 0; }

std::vector<GuildTimeWindow> GuildData::GetActivityOpenInfo() {
  return GuildBossConfig ? GuildBossConfig->actTimeRange : std::vector<GuildTimeWindow>{};
}

AwardList GuildData::GetActivityAwardReview() { return GuildBossConfig ? GuildBossConfig->awardReview : AwardList{}; }

// The first monster in the configured list stands for the boss; an empty list gives null.
const StdMonsterRow* GuildData::GetActivityBossInfo() {
  const auto cfg = GuildBossConfig.get();
  if (!cfg || cfg->monsterIdList.empty()) return nullptr;
  return BossData::GetStdMonster(cfg->monsterIdList.front());
}

// The argument is ignored: whatever is passed, the same list of windows comes back.
std::vector<GuildTimeWindow> GuildData::GetActivityPDOpenInfo(int) {
  return GuildBossConfig ? GuildBossConfig->guildPaoDian.openTime : std::vector<GuildTimeWindow>{};
}

int32_t GuildData::GetActivityPDInterval() { return GuildBossConfig ? GuildBossConfig->guildPaoDian.interval : 0; }

// The result is the moment the open window ends, on the clock of ServerDayStart, not a duration:
// an end of 22:30 gives the day's start plus 79200 + 1800 = 81000. A caller that wants the time
// left has to subtract the current server time.
std::optional<double> GuildData::GetGuildPaoDianRemainTime() {
  const std::optional<GuildTimeWindow> open = IsGuildPaoDianOpen();
  if (!open || !TimeService::Instance) return std::nullopt;
  // The window was checked to hold both pairs; its end falls on the server's own date.
  const std::vector<int32_t>& end = (*open)[1];
  const double day = TimeService::Instance->ServerDayStart(TimeService::Instance->GetServerTime());
  return day + end[0] * 3600.0 + end[1] * 60.0;
}

// Takes the first monster of the first floor. Both lists are tested for being empty before front()
// is used on them.
const StdMonsterRow* GuildData::GetForbAreaBossInfo() {
  const auto cfg = GuildForbAreaCfg.get();
  if (!cfg || cfg->floor.empty() || cfg->floor.front().monster.empty()) return nullptr;
  return BossData::GetStdMonster(cfg->floor.front().monster.front().id);
}

std::vector<GuildTimeWindow> GuildData::GetForbAreaOpenInfo() {
  return GuildForbAreaCfg ? GuildForbAreaCfg->actTimeRange : std::vector<GuildTimeWindow>{};
}

AwardList GuildData::GetForbAreaAwardInfo() { return GuildForbAreaCfg ? GuildForbAreaCfg->clientShowAward : AwardList{}; }
