/*
 * Holds the expedition hub's last server messages and answers questions from them and from the
 * config tables, which may not be set yet, so the lookups fall back to zero, false, an empty value
 * or nullopt. The siege setters do more than store: the view record is derived from the siege
 * state and match list of that moment, and the point statuses feed both a reminder and the last
 * tab of the reward popup. Tabs, table rows, layers and activity types count from 1 while the
 * lists behind them count from 0, so lookups check the range and then subtract one.
 */
#include "game/cross_expedition/cross_expedition_data.h"

#include <cmath>

#include "base/log.h"
#include "config/core/config_manager.h"
#include "config/tables/funopen_table.h"
#include "config/tables/table_paths.h"
#include "config/text/text_tables.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"

namespace {

// The getters below return references, so their empty answers need objects that outlive the call.
const std::vector<int32_t> kNoMatch;
const std::vector<MsgDemonBossRankRow> kNoRank;

// 0 stands for no scene; IsGcWarScene refuses that id.
int CurrentSceneId() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }

std::string ServerText(int32_t id) { return "s" + std::to_string(id); }

// Element 0 is the normal totem's radius and element 1 the special one's. A missing table or a
// list too short gives 0.
int RadiusAt(size_t i) {
  if (!CrossTotemConfig || CrossTotemConfig->totemRadius.size() <= i) return 0;
  return CrossTotemConfig->totemRadius[i];
}

}  // namespace

CrossExpeditionData::CrossExpeditionData()
    : Singleton(this, "[CrossExpeditionData]:Attempt to create singleton twice!") {}

// Before any match list has arrived this is an empty list, so callers can loop over it without a
// check.
const std::vector<int32_t>& CrossExpeditionData::GetMatchInfoData() const {
  return matchInfoData ? *matchInfoData : kNoMatch;
}

const std::vector<MsgDemonBossRankRow>& CrossExpeditionData::GetRankInfoData(int index) const {
  if (index == 1) return rankInfoData[0];
  if (index == 2) return rankInfoData[1];
  return kNoRank;
}

// Rows for an index other than 1 or 2 are dropped without a trace, matching the getter, which
// answers those with an empty list.
void CrossExpeditionData::SetRankInfoData(int index, std::vector<MsgDemonBossRankRow> rows) {
  if (index == 1) rankInfoData[0] = std::move(rows);
  else if (index == 2) rankInfoData[1] = std::move(rows);
}

// ---------------------------------------------------------------------------- totem

bool CrossExpeditionData::IsTotem(int monster_id) {
  // Id 0 is refused first, since a totem id left at 0 in the table would otherwise match it.
  if (!CrossTotemConfig || monster_id == 0) return false;
  return monster_id == CrossTotemConfig->normalTotemId || monster_id == CrossTotemConfig->specialTotemId;
}

bool CrossExpeditionData::IsCrossTotemFuBen(int scene_id) {
  return CrossTotemConfig && CrossTotemConfig->sceneId != 0 && scene_id == CrossTotemConfig->sceneId;
}

// Any id that is not the normal totem's gets the special radius, even an ordinary monster's, so
// check IsTotem before relying on the answer.
int CrossExpeditionData::GetTotemRange(int monster_id) {
  return monster_id == GetNormalTotemId() ? GetNormalTotemRad() : GetSpecialTotemRad();
}
int CrossExpeditionData::GetNormalTotemId() { return CrossTotemConfig ? CrossTotemConfig->normalTotemId : 0; }
int CrossExpeditionData::GetSpecialTotemId() { return CrossTotemConfig ? CrossTotemConfig->specialTotemId : 0; }
int CrossExpeditionData::GetNormalTotemRad() { return RadiusAt(0); }
int CrossExpeditionData::GetSpecialTotemRad() { return RadiusAt(1); }

// The record's percent field is a hold count measured against the table's time, not a percentage.
// With ZLTotemTime 11, a count of 5 gives 5 / 10 * 100 = 50 and a count of 10 gives 100. The
// result is not capped, so a count of 11 gives 110.
double CrossExpeditionData::GetHoldTotemPercent() const {
  const double percent = crossTotemInfo.holdPercentInfo ? crossTotemInfo.holdPercentInfo->percent : 0;
  const int hold = CrossTotemConfig ? CrossTotemConfig->ZLTotemTime : 0;
  // A hold of ZLTotemTime - 1 already fills the bar. A table whose hold time is 1 or less
  // would divide by zero or less: any hold then shows the bar full.
  if (hold <= 1) {
    // The flag keeps a getter that may be called often from filling the log; it is mutable because
    // the method is const.
    if (!hold_time_logged_) {
      hold_time_logged_ = true;
      ErrorLog("[CrossExpeditionData] CrossTotemConfig ZLTotemTime ", hold, " is below 2: the hold bar shows full or empty");
    }
    return percent > 0 ? 100 : 0;
  }
  return percent / (hold - 1) * 100;
}

// Nullopt means that no totem-area record has arrived, which differs from a record whose attacker
// is 0. GetCurTotemOwner folds both cases into 0.
std::optional<int> CrossExpeditionData::GetCurTotemAttacker() const {
  if (!crossTotemInfo.holdPercentInfo) return std::nullopt;
  return crossTotemInfo.holdPercentInfo->attacker;
}

int CrossExpeditionData::GetCurTotemOwner() const {
  return crossTotemInfo.holdPercentInfo ? crossTotemInfo.holdPercentInfo->server : 0;
}

// Turns the table's minutes into seconds, as the countdown needs: 30 gives 1800.
int CrossExpeditionData::GetTotemTotalActTime() { return CrossTotemConfig ? CrossTotemConfig->actLastTime * 60 : 0; }

std::optional<std::string> CrossExpeditionData::GetTotemCountDownStr() const {
  return TotemCountDownAt(TimeCtrl::GetServerMiniTime());
}

// Works back from the end stamp, as the record holds no start. With an end of 10000 and a length
// of 1800 seconds the start is 8200; a readyTime of 300 puts the ready moment at 8500, so at 8440
// the first notice shows 60 seconds left.
std::optional<std::string> CrossExpeditionData::TotemCountDownAt(double now) const {
  if (!CrossTotemConfig) return std::nullopt;
  const CrossTotemTable& t = *CrossTotemConfig;
  const double start = static_cast<double>(crossTotemInfo.actEndStamp) - GetTotemTotalActTime();
  const double ready = start + t.readyTime;
  // Each caller has checked that now is not past the given moment, so the time left is never
  // negative. Without the language tables the bare time is returned.
  auto notice = [&](int k, double at) -> std::optional<std::string> {
    const std::string left = TimeUtil::FormatSecond(static_cast<int64_t>(std::floor(at - now)), 2);
    if (!Language::Instance) return left;
    return Language::Instance->FormatAt({"CrossExpedition", "TotemCountDown", static_cast<int64_t>(k)}, left);
  };
  if (now <= ready) return notice(1, ready);
  // The two refresh times each get a notice during the 180 seconds before them, ends included. The
  // first is tested first and wins if the windows overlap; outside both windows there is no
  // notice.
  if (t.bossRefreshTime.size() >= 1) {
    const double boss = start + t.bossRefreshTime[0];
    if (boss - 180 <= now && now <= boss) return notice(2, boss);
  }
  if (t.bossRefreshTime.size() >= 2) {
    const double totem = start + t.bossRefreshTime[1];
    if (totem - 180 <= now && now <= totem) return notice(3, totem);
  }
  return std::nullopt;
}

// The activity stays closed until the server's open-day count reaches 3, and also while OtherData
// does not exist.
bool CrossExpeditionData::IsCrossTotemOpen() {
  return OtherData::Instance && OtherData::Instance->GetOpenServerDays() >= 3;
}

// The open-day limit, the merge-day limit and the weekday must all pass. A missing table or row
// means closed, while a limit left out of the row counts as 0.
bool CrossExpeditionData::IsCrossBossOpen() {
  if (!ConfigManager::Instance || !OtherData::Instance || !TimeService::Instance) return false;
  auto table = ConfigManager::Instance->GetAutoConfig(table_path::kFunOpen).As<FunOpenTable>();
  if (!table) return false;
  auto it = table->open_limit_list.find("CrossExpeditionCrossBossLimit");
  if (it == table->open_limit_list.end()) return false;
  const OpenLimitRow& row = it->second;
  const int open_day = row.open_day ? *row.open_day : 0;
  const int merge_day = row.merge_day.value_or(0);
  if (open_day > OtherData::Instance->GetOpenServerDays()) return false;
  if (merge_day > OtherData::Instance->GetCombindDays(true)) return false;
  const int weekday = TimeService::Instance->ServerWeekday(TimeCtrl::GetServerTime());
  // The weekend falls on both ends of the week's numbering, so it cannot be tested as one range.
  return weekday == 6 || weekday == 0;
}

// Type 2 reads element 1. A type below 1 or past the list gives no awards.
AwardList CrossExpeditionData::GetActivityAwards(int activity_type) {
  if (!DemonBossConfig || activity_type < 1 || static_cast<size_t>(activity_type) > DemonBossConfig->activeAwards.size())
    return {};
  return DemonBossConfig->activeAwards[static_cast<size_t>(activity_type - 1)];
}

std::string CrossExpeditionData::GetActivityOpenTimeStr(int activity_type) {
  if (!DemonBossConfig || activity_type < 1 || static_cast<size_t>(activity_type) > DemonBossConfig->opentime.size())
    return {};
  return DemonBossConfig->opentime[static_cast<size_t>(activity_type - 1)];
}

// ---------------------------------------------------------------------------- siege

bool CrossExpeditionData::IsGcWarScene(int scene_id) {
  // Without the test for 0, a scene id left at 0 in the table would make having no scene count as
  // the siege.
  if (!CrossGuildHcWarConfig || scene_id == 0) return false;
  return scene_id == CrossGuildHcWarConfig->huangGongId || scene_id == CrossGuildHcWarConfig->brakmoorId;
}

bool CrossExpeditionData::IsGcWarSceneId() { return IsGcWarScene(CurrentSceneId()); }

std::optional<std::string> CrossExpeditionData::GetStormcityOpenTime() const {
  if (!CrossGuildHcWarViewInfo) return std::nullopt;
  return CrossGuildHcWarViewInfo->msg.openTime;
}

int CrossExpeditionData::GetStormcityPlayLv() { return CrossGuildHcWarConfig ? CrossGuildHcWarConfig->openLevel : 0; }

std::vector<CrossGuildHcWarPointRow> CrossExpeditionData::GetPointAwardCfg() {
  return CrossGuildHcWarConfig ? CrossGuildHcWarConfig->pointAwards : std::vector<CrossGuildHcWarPointRow>{};
}

// Reads the statuses worked out when the last points message was stored, so it needs no table
// lookup of its own.
bool CrossExpeditionData::IsCanGetPointAward() const {
  if (!CrossGuildHcWarInfo) return false;
  for (int s : CrossGuildHcWarInfo->nAwardStatusList)
    if (s == 2) return true;
  return false;
}

// A row without a stored status reads as below target, so it is never offered as claimable.
int CrossExpeditionData::GetCrossGuildHcWarAwardStatus(int row_index) const {
  if (!CrossGuildHcWarInfo || row_index < 1 || static_cast<size_t>(row_index) > CrossGuildHcWarInfo->nAwardStatusList.size())
    return 1;
  return CrossGuildHcWarInfo->nAwardStatusList[static_cast<size_t>(row_index - 1)];
}

// Statuses are worked out once here, against the point-award table as it stands now. If that table
// is not set, the list stays empty and each row reads as 1.
void CrossExpeditionData::SetCrossGuildHcWarInfo(const SCCrossGuildHcWarInfo& msg) {
  CrossGuildHcWarInfoRecord rec;
  rec.msg = msg;
  const std::vector<CrossGuildHcWarPointRow> rows = GetPointAwardCfg();
  for (size_t i = 0; i < rows.size(); ++i) {
    // Row i (from 1) reads bit i; bit 0 is unused. Rows past the flag's bits read 0.
    const size_t bit = i + 1;
    // The bound on bit comes first because shifting a 64-bit value by 64 or more is undefined.
    const bool claimed = bit < 64 && ((static_cast<uint64_t>(msg.nAwardFlag) >> bit) & 1u) != 0;
    // Claimed is tested before the points, so a claimed row never returns to claimable. A flag of
    // 6 has bits 1 and 2 set, so rows 1 and 2 are 3; with 500 points an unclaimed row with target
    // 400 is 2 and one with target 600 is 1.
    rec.nAwardStatusList.push_back(claimed ? 3 : msg.nPoint >= rows[i].targetVal ? 2 : 1);
  }
  CrossGuildHcWarInfo = std::move(rec);
  // The last tab's cached rows hold the old statuses and must go. The city tabs do not depend on
  // this message and stay cached.
  stormcity_reward_cache_.erase(GetStormcityRewardTabNum());
}

// The siege state and match list are read as they stand now; a later change to either leaves this
// record as it is until the next call.
void CrossExpeditionData::SetCrossGuildHcWarViewInfo(const SCCrossGuildHcWarViewInfo& msg) {
  CrossGuildHcWarViewRecord rec;
  rec.msg = msg;
  const int64_t own = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SHOW_SERVER_ID) : 0;
  // A holder decides the status even while the siege is open. Winning goes by server, not guild:
  // any guild of the role's own server counts as WIN.
  if (msg.serverId > 0) {
    rec.opStr = "s." + std::to_string(msg.serverId) + " " + msg.guildName;
    rec.fightStatus = msg.serverId == own ? FightStatus::WIN : FightStatus::LOST;
  } else if (IsStormcityOpen()) {
    rec.fightStatus = FightStatus::FIGHT;
  }
  const std::vector<int32_t>& match = GetMatchInfoData();
  // With no holder, all matched servers are listed. Otherwise one server is shown: the first other
  // one after a win, the role's own after a loss. For own 12 and a match of 12, 15, 18, a win
  // shows "s15" and a loss "s12"; a win with no other server in the list falls back to "s12".
  if (rec.fightStatus == 0 || rec.fightStatus == FightStatus::FIGHT) {
    for (int32_t id : match) rec.rankInfo.push_back(ServerText(id));
  } else {
    int64_t shown = own;
    if (rec.fightStatus == FightStatus::WIN)
      for (int32_t id : match)
        if (id != own) {
          shown = id;
          break;
        }
    rec.rankInfo.push_back(ServerText(static_cast<int32_t>(shown)));
  }
  CrossGuildHcWarViewInfo = std::move(rec);
}

// ---------------------------------------------------------------------------- reminders

int CrossExpeditionData::GetStormcityRemindNum() const { return IsStormcityOpen() || IsCanGetPointAward() ? 1 : 0; }

// This class never clears isFirstLogin, so the reminder stays at 1 while the village is open until
// outside code sets it to false.
int CrossExpeditionData::GetCrossVillageRemindNum() const { return GetIsCrossVillageOpen() && isFirstLogin ? 1 : 0; }

// The flag is tested first, which skips the table and calendar checks once the sub-tab has been
// looked at.
int CrossExpeditionData::GetCrossBossRemindNum() const { return isFirstLogin1 && IsCrossBossOpen() ? 1 : 0; }

// ---------------------------------------------------------------------------- the rank popup

CrossActivityAwardInfoRecord CrossExpeditionData::GetActivityAwardInfo(int award_type) {
  // The counts must agree with the tabs GetRankData knows: two rankings and two award lists for
  // the weekly type, three award lists for the other. An unknown type gets no tabs.
  switch (award_type) {
    case CrossActivityAwardType::EveryWeek: return {4, "tab_pop_"};
    case CrossActivityAwardType::Rank: return {3, "tab_pop_award_"};
    default: return {};
  }
}

int CrossExpeditionData::GetActivityBossTierNum() {
  return DemonBossConfig ? static_cast<int>(DemonBossConfig->bossList.size()) : 0;
}

namespace {

// Only the rank range and the awards are filled; server, name and points keep their defaults,
// which is why the reader needs the rank-award type.
std::vector<CrossActivityRankRow> AwardRows(const std::vector<DemonBossConsignRow>& rows) {
  std::vector<CrossActivityRankRow> out;
  for (const DemonBossConsignRow& r : rows) {
    CrossActivityRankRow row;
    row.rankIdx = r.rankIdx;
    row.awards = r.awards;
    out.push_back(std::move(row));
  }
  return out;
}

// The totem's award lists are one a rank place: each row covers its own place.
std::vector<CrossActivityRankRow> PlaceRows(const std::vector<AwardList>& lists) {
  std::vector<CrossActivityRankRow> out;
  for (size_t i = 0; i < lists.size(); ++i) {
    CrossActivityRankRow row;
    row.rankIdx = {static_cast<int32_t>(i + 1), static_cast<int32_t>(i + 1)};
    row.awards = lists[i];
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace

// Each call with a valid award type and tab overwrites the rank-award type, even when the result
// is empty. Read GetRankAwardType after the call whose rows are being shown, before another one
// changes it.
std::vector<CrossActivityRankRow> CrossExpeditionData::GetRankData(int award_type, int tab, int layer, int activity_type) {
  if (award_type <= 0 || tab <= 0) return {};
  rank_award_type_ = CrossActivityAwardType::Rank;
  const bool totem = activity_type == CrossActivityType::CrossTotem;
  if (award_type == CrossActivityAwardType::EveryWeek) {
    if (tab == 1 || tab == 2) {
      rank_award_type_ = CrossActivityAwardType::EveryWeek;
      std::vector<CrossActivityRankRow> out;
      if (!totem) {
        for (const MsgDemonBossRankRow& r : GetRankInfoData(tab)) out.push_back({r.serverId, r.playerName, r.point, {}, {}});
      } else if (tab == 1) {
        for (const MsgTotemPersonalRow& r : crossTotemInfo.personalRankInfo.rankList) out.push_back({r.serverId, r.name, r.score, {}, {}});
      } else {
        // Server rows carry no player name, and nullopt tells them apart from a personal row whose
        // name is empty.
        for (const MsgTotemServerRow& r : crossTotemInfo.serverRankInfo.rankList) out.push_back({r.serverId, std::nullopt, r.score, {}, {}});
      }
      return out;
    }
    if (totem) {
      if (!CrossTotemConfig) return {};
      // Tab 3 holds the personal awards; any later tab reads the server awards.
      return PlaceRows(tab == 3 ? CrossTotemConfig->personalAwards : CrossTotemConfig->serverAwards);
    }
    if (!DemonBossConfig) return {};
    return AwardRows(tab == 3 ? DemonBossConfig->actorStarAwards : DemonBossConfig->serverStarAwards);
  }
  // The activity type plays no part here: these tabs come from the demon-boss table even for the
  // totem.
  if (award_type == CrossActivityAwardType::Rank && DemonBossConfig) {
    // Layers count from 1, so 0 or less becomes 1 and reads element 0. A layer past the list gives
    // no rows.
    if (layer <= 0) layer = 1;
    const std::vector<std::vector<DemonBossConsignRow>>* field = tab == 1   ? &DemonBossConfig->actorHurtAwards
                                                                 : tab == 2 ? &DemonBossConfig->serverHurtAwards
                                                                 : tab == 3 ? &DemonBossConfig->serverConsignAwards
                                                                            : nullptr;
    if (!field || static_cast<size_t>(layer) > field->size()) return {};
    return AwardRows((*field)[static_cast<size_t>(layer - 1)]);
  }
  return {};
}

// ---------------------------------------------------------------------------- the siege reward popup

int CrossExpeditionData::GetStormcityRewardTabNum() {
  // The consign list sets the number of cities, and one tab for the point awards follows: 4 cities
  // give 5 tabs. Without the table that one tab is still counted.
  return (CrossGuildHcWarConfig ? static_cast<int>(CrossGuildHcWarConfig->guildConsignAwards.size()) : 0) + 1;
}

CrossActivityAwardInfoRecord CrossExpeditionData::GetStormcityAwardInfo() { return {GetStormcityRewardTabNum(), "tab_popEx_"}; }

// The reference stays valid while other tabs are built, since map entries do not move. One to the
// point-award tab ends at the next SetCrossGuildHcWarInfo, which erases that entry, so fetch it
// again afterwards.
const std::vector<CrossStormcityRewardRow>& CrossExpeditionData::GetStormcityRewardData(int tab) const {
  static const std::vector<CrossStormcityRewardRow> kNone;
  const int tabs = GetStormcityRewardTabNum();
  // Leaving here while the table is missing stores nothing, so a call made after it is set still
  // builds the rows.
  if (tab < 1 || tab > tabs || !CrossGuildHcWarConfig) return kNone;
  auto cached = stormcity_reward_cache_.find(tab);
  if (cached != stormcity_reward_cache_.end()) return cached->second;
  const CrossGuildHcWarTable& cfg = *CrossGuildHcWarConfig;
  std::vector<CrossStormcityRewardRow> rows;
  const Language* lang = Language::Instance;
  if (tab < tabs) {
    const std::string city = lang ? lang->TextAt({"CrossExpedition", "StormcityRewardCityNameList", int64_t{tab}}) : "";
    const std::vector<AwardList>* fields[] = {&cfg.guildConsignAwards, &cfg.guildLeaderAwards, &cfg.guildMemberAwards};
    for (int k = 1; k <= 3; ++k) {
      const std::vector<AwardList>& field = *fields[k - 1];
      CrossStormcityRewardRow row;
      row.name = city + (lang ? lang->TextAt({"CrossExpedition", "StormcityRewardNameList", int64_t{k}}) : "");
      // The tab count follows the consign list alone, so the leader and member lists may be
      // shorter; such a row keeps its name with no awards.
      if (static_cast<size_t>(tab) <= field.size()) row.award_list = field[static_cast<size_t>(tab - 1)];
      rows.push_back(std::move(row));
    }
  } else {
    for (size_t i = 0; i < cfg.pointAwards.size(); ++i) {
      CrossStormcityRewardRow row;
      row.award_list = cfg.pointAwards[i].awards;
      // The status is copied into the row, which is why new points must drop this tab from the
      // cache.
      row.status = GetCrossGuildHcWarAwardStatus(static_cast<int>(i + 1));
      row.name = lang ? lang->Format("CrossExpedition", "StormcityPointReward", cfg.pointAwards[i].targetVal) : "";
      rows.push_back(std::move(row));
    }
  }
  return stormcity_reward_cache_[tab] = std::move(rows);
}
