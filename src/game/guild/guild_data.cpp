/*
 * Stores guild data decoded from server messages and derives the answers other code asks for. Set
 * methods replace a part, Add methods append to the queues, and Flush methods change stored
 * entries in place. Member changes mostly run through one chain: sort member_list_, copy it
 * without the player, hand the online ones to GuildTeamData, then fire GUILDMEMBER_CHANGE. Guild
 * list pages gather in guild_list_ and get their order and ranks with the last page. Lookups test
 * the role, text, time and configuration singletons before use and fall back to 0, an empty text
 * or nothing.
 */
#include "game/guild/guild_data.h"

#include <algorithm>

#include "base/log.h"
#include "base/sort_tools.h"
#include "config/text/text_tables.h"
#include "game/guild/guild_consts.h"
#include "game/guild_team/guild_team_data.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/role_data.h"
#include "runtime/time_service.h"

namespace {

// Without a role this gives 0, so IsHaveGuild answers false and SetGuildMemberListWithoutMe finds
// no real id to leave out.
int64_t RoleAttr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

std::string GuildText(const TextKey& key, const TextKey& index) {
  return Language::Instance ? Language::Instance->TextAt({"Guild", key, index}) : std::string();
}

template <class T>
void AddToQueue(std::vector<T>& queue, const T& record, const char* what) {
  // The test comes before the append, so a queue holding 100 records refuses the 101st and keeps
  // the older ones. Room returns once the controller takes records from the front.
  if (queue.size() >= GuildData::kMaxQueue) {
    DebugLog("[GuildData] ", what, " queue full (", GuildData::kMaxQueue, "): record dropped");
    return;
  }
  queue.push_back(record);
}

}  // namespace

// The depot filter choices have no initialiser in the class, so this call is what gives them their
// entries.
GuildData::GuildData() : Singleton(this, "[GuildData]:Attempt to create singleton twice!") { InitGuildData(); }

bool GuildData::IsHaveGuild() { return RoleAttr(OBJ_ATTR::ACTOR_GUILD_ID) > 0; }

// Fires no event and does not touch the team's invite list. A new field that belongs to one guild
// has to be reset here too, or its value carries over to the next guild.
void GuildData::InitGuildData() {
  ResetGuildInfo();
  apply_cd_ = 0;
  guild_list_.clear();
  events_list_.clear();
  red_envelope_info_ = {};
  red_envelope_list_.clear();
  join_req_list_.clear();
  member_list_.clear();
  member_list_without_me_.clear();
  search_member_list_.clear();
  guild_league_req_t_.clear();
  call_guild_member_t_.clear();
  guild_invite_t_.clear();
  boss_fuben_count_ = 0;
  storage_list_.clear();
  guild_bag_list_.clear();
  // Refilled and not just cleared, so that indexes 0 to 4 exist right after a reset.
  storage_selct_list_ = {0, 1, 0, 1, 0};
  clear_id_ = 0;
  guild_array_level_list_.clear();
  recruit_ = {};
  guild_activity_list_.clear();
  guild_act_rank_info_.clear();
  today_donate_zs = 0;
  today_donate_jb = 0;
}

// Also initialises guild_info_ while the object is being built, so it must not read Language.
GuildInfo GuildData::BlankGuildInfo() {
  GuildInfo info;
  info.self_position = SOCIAL_MASK_DEF::GUILD_COMMON;
  info.leader_arms_id = 1;
  info.leader_clothes_id = 1;
  return info;
}

// Reads the notice text at once, unlike ResetGuildInfo, because the caller gets a finished record.
GuildInfo GuildData::CreateGuildInfo() {
  GuildInfo info = BlankGuildInfo();
  info.private_affiche = Language::Instance ? Language::Instance->Text("Guild", "Nothing") : std::string();
  return info;
}

void GuildData::ResetGuildInfo() {
  guild_info_ = BlankGuildInfo();
  // The text is owed only if Language exists at the time of the reset; otherwise the notice stays
  // as the blank record has it.
  affiche_pending_ = Language::Instance != nullptr;
}

const GuildInfo& GuildData::GetGuildInfo() const {
  if (affiche_pending_) {
    // Cleared before the read, so the text is fetched at most once per reset. The record and the
    // flag are mutable because this const getter fills them in.
    affiche_pending_ = false;
    if (Language::Instance) guild_info_.private_affiche = Language::Instance->Text("Guild", "Nothing");
  }
  return guild_info_;
}

void GuildData::SetGuildInfo(std::optional<GuildInfo> info, int32_t is_join_guild) {
  // Must be cleared, or the next GetGuildInfo would overwrite the notice that came with this
  // record with the default text.
  affiche_pending_ = false;
  guild_info_ = info ? std::move(*info) : CreateGuildInfo();
  // Set after the assignment, which replaces the whole record, including a value stored earlier by
  // SetTodayDonateVal.
  guild_info_.is_join_guild = is_join_guild;
}

// ---- members ----

void GuildData::SetGuildMemberList(std::vector<GuildMemberInfo> list) {
  member_list_ = std::move(list);
  AfterMemberChange();
}

void GuildData::SortGuildMemberList() {
  if (!member_list_.empty()) std::stable_sort(member_list_.begin(), member_list_.end(), SortGuildMemberFunc);
}

bool GuildData::SortGuildMemberFunc(const GuildMemberInfo& a, const GuildMemberInfo& b) {
  // Only the value 1 counts as online. For two offline members with login_time 500 and 400, the
  // first leads even if its capacity is lower, since capacity decides only between equal times or,
  // when online, equal posts.
  const bool a_on = a.is_online == 1, b_on = b.is_online == 1;
  if (a_on != b_on) return a_on;
  if (a_on) {
    if (a.position != b.position) return a.position > b.position;
  } else if (a.login_time != b.login_time) {
    return a.login_time > b.login_time;
  }
  return a.capacity > b.capacity;
}

// Copies in the order of member_list_, so sort first when display order matters.
void GuildData::SetGuildMemberListWithoutMe() {
  const int64_t me = RoleAttr(OBJ_ATTR::ENTITY_ID);
  member_list_without_me_.clear();
  std::vector<GuildMemberInfo> online;
  for (const GuildMemberInfo& m : member_list_) {
    if (m.role_id == me) continue;
    member_list_without_me_.push_back(m);
    if (m.is_online == 1) online.push_back(m);
  }
  // The boss-team invite list is replaced after every rebuild, also by an empty list: otherwise
  // members who went offline would stay invitable.
  if (GuildTeamData::Instance) GuildTeamData::Instance->SetTeamCanInviteList(std::move(online));
}

// The order matters: the copy takes over the sorted order, and the event comes last so that
// listeners see both lists finished.
void GuildData::AfterMemberChange() {
  SortGuildMemberList();
  SetGuildMemberListWithoutMe();
  GlobalEventSystem::Fire(OtherEventType::GUILDMEMBER_CHANGE);
}

void GuildData::ChangeGuildMemberList(int32_t opt_type, const GuildMemberInfo& data) {
  // No check for a role_id already present: a second entry would be added. Removal then takes the
  // later of the two in the current order.
  if (opt_type == 1) {
    member_list_.push_back(data);
  } else if (opt_type == 2) {
    auto last = std::find_if(member_list_.rbegin(), member_list_.rend(),
                             [&](const GuildMemberInfo& m) { return m.role_id == data.role_id; });
    if (last != member_list_.rend()) {
      // A reverse iterator's base() points one past its element, so it is advanced once before the
      // conversion. With the match at index 2, last.base() is index 3 and std::next(last).base()
      // is index 2, the one to erase.
      member_list_.erase(std::next(last).base());
    } else {
      DebugLog("[GuildData] member to remove not in the list: ", data.role_id);
    }
  } else {
    DebugLog("[GuildData] unknown member change ", opt_type, " for ", data.role_id);
  }
  AfterMemberChange();
}

void GuildData::FlushGuildMemberInfo(int64_t role_id, int32_t is_online, int32_t level, int64_t contribution,
                                     int64_t position) {
  auto it = std::find_if(member_list_.begin(), member_list_.end(),
                         [&](const GuildMemberInfo& m) { return m.role_id == role_id; });
  if (it == member_list_.end()) {
    DebugLog("[GuildData] member update for one not in the list: ", role_id);
    return;
  }
  it->is_online = is_online;
  it->level = level;
  it->contribution = contribution;
  it->position = position;
  // For offline members login_time holds the log-out time, which the sort compares. Without
  // TimeService the old value stays.
  if (is_online == 0 && TimeService::Instance)
    it->login_time = static_cast<int64_t>(TimeService::Instance->GetServerMiniTime());
  // The sort may move members, so `it` may refer to somebody else after this call.
  AfterMemberChange();
}

bool GuildData::RemoveGuildMember(int64_t role_id) {
  auto it = std::find_if(member_list_.begin(), member_list_.end(),
                         [&](const GuildMemberInfo& m) { return m.role_id == role_id; });
  if (it == member_list_.end()) {
    DebugLog("[GuildData] expelled member not in the list: ", role_id);
    return false;
  }
  member_list_.erase(it);
  // Erasing keeps the rest in order, so the sort is skipped and just the last two steps of
  // AfterMemberChange run.
  SetGuildMemberListWithoutMe();
  GlobalEventSystem::Fire(OtherEventType::GUILDMEMBER_CHANGE);
  return true;
}

// Writes the post into member_list_ alone: it does not sort, rebuild the copy without the player
// or fire the event.
void GuildData::FlushGuildMemberPosition(int64_t role_id, int64_t position) {
  for (GuildMemberInfo& m : member_list_) {
    if (m.role_id == role_id) {
      m.position = position;
      return;
    }
  }
  DebugLog("[GuildData] post update for a member not in the list: ", role_id);
}

// ---- the server's guild list ----

void GuildData::SetGuildList(int64_t apply_cd, int32_t cur_page_index, int32_t max_page_num,
                             std::vector<GuildListItem> list) {
  apply_cd_ = apply_cd;
  // Pages are expected from 1 upwards. With three pages, page 1 clears and fills, page 2 appends,
  // and page 3 appends, then sorts and ranks.
  if (cur_page_index == 1) guild_list_.clear();
  if (cur_page_index > max_page_num) DebugLog("[GuildData] guild list page ", cur_page_index, " beyond ", max_page_num);
  for (GuildListItem& g : list) guild_list_.push_back(std::move(g));
  // Until the last page arrives the list is partial and its order and ranks are not final.
  if (cur_page_index != max_page_num) return;
  std::stable_sort(guild_list_.begin(), guild_list_.end(), [](const GuildListItem& a, const GuildListItem& b) {
    if (a.guild_level != b.guild_level) return a.guild_level > b.guild_level;
    if (a.guild_member_num != b.guild_member_num) return a.guild_member_num > b.guild_member_num;
    return a.guild_id > b.guild_id;
  });
  // Ranks are places in the sorted list, from 1, and replace any rank that came with the items. A
  // level 5 guild with 20 members ranks above a level 5 guild with 18; the guild id settles full
  // ties.
  for (size_t i = 0; i < guild_list_.size(); ++i) guild_list_[i].guild_rank = static_cast<int32_t>(i + 1);
}

bool GuildData::CanApplyGuild() const {
  // apply_cd_ is a server time, with 0 for no wait. The comparison is strict: with 1000 stored,
  // applying is refused at 1000 and allowed at 1001. Without TimeService a stored wait keeps
  // blocking.
  return apply_cd_ == 0 || (TimeService::Instance && apply_cd_ < TimeService::Instance->GetServerTime());
}

// Guilds are matched by name. Those not in on_war_list keep their old values, and if a name
// appears twice the later entry wins.
void GuildData::UpdateGuildList(const std::vector<GuildWarItem>& on_war_list) {
  for (GuildListItem& g : guild_list_) {
    for (const GuildWarItem& w : on_war_list) {
      if (w.guild_name != g.guild_name) continue;
      g.relationship = w.relationship;
      g.war_left_time = w.war_left_time;
    }
  }
}

bool GuildData::FlushWarTime(int32_t change) {
  bool any = false;
  // Runs to the end even after a war is found, because each guild's time must be adjusted. Times 5
  // and 1 with change -1 become 4 and 0, and the result is true.
  for (GuildListItem& g : guild_list_) {
    g.war_left_time += change;
    if (g.war_left_time > 0) any = true;
  }
  return any;
}

// Finds the player's own guild by name, so the count is 0 while the received pages do not contain
// it.
int32_t GuildData::GetGuildTodayWarCount() const {
  for (const GuildListItem& g : guild_list_)
    if (g.guild_name == guild_info_.guild_name) return g.today_war_count;
  return 0;
}

// ---- event log ----

void GuildData::SetEventsList(std::vector<GuildEventItem> list, int32_t page) { events_list_[page] = std::move(list); }

// The pointer goes into the map: storing other pages leaves it valid, storing the same page
// changes what it shows, and InitGuildData invalidates it.
const std::vector<GuildEventItem>* GuildData::GetEventsList(int32_t page) const {
  auto it = events_list_.find(page);
  return it == events_list_.end() ? nullptr : &it->second;
}

std::optional<std::pair<std::string, std::string>> GuildData::AnalyzeEventsContent(
    const std::optional<std::string>& content) {
  if (!content) return std::nullopt;
  static constexpr std::string_view kElement = "{wordcolor;";
  // Six colour characters and a semicolon, skipped by count without being checked.
  static constexpr size_t kColourAndSemicolon = 7;
  const std::string& text = *content;
  const size_t at = text.find(kElement);
  if (at == std::string::npos) return std::pair<std::string, std::string>{};
  // For "{wordcolor;00ff00;Ann} joined" the element starts at 0 and the name at 0 + 11 + 7 = 18.
  // The brace is at 21, giving "Ann" and " joined". Text before the element is dropped.
  const size_t name_start = at + kElement.size() + kColourAndSemicolon;
  if (name_start > text.size()) return std::pair<std::string, std::string>{};
  const size_t close = text.find('}', name_start);
  if (close == std::string::npos) return std::pair<std::string, std::string>{};
  return std::pair{text.substr(name_start, close - name_start), text.substr(close + 1)};
}

// ---- red envelope and queues ----

void GuildData::SetRedEnvelopeInfo(const GuildRedEnvelopeInfo& msg) {
  // Copies these fields one by one, so any other field of the stored record keeps its value.
  red_envelope_info_.sender_name = msg.sender_name;
  red_envelope_info_.left_num = msg.left_num;
  red_envelope_info_.over_time = msg.over_time;
  red_envelope_info_.id = msg.id;
}

void GuildData::AddGuildLeague(const GuildLeagueReq& msg) { AddToQueue(guild_league_req_t_, msg, "alliance request"); }
void GuildData::AddCallGuildMember(const GuildMemberCall& msg) { AddToQueue(call_guild_member_t_, msg, "member call"); }
void GuildData::AddGuildInvite(const GuildInvite& msg) { AddToQueue(guild_invite_t_, msg, "invitation"); }

// ---- guild activities ----

void GuildData::SetGuildActivityData(const std::vector<GuildActivityItem>& activity_list) {
  // The message is taken as the full set: a type it leaves out counts as not open, and for a
  // repeated type the last status stays.
  guild_activity_list_.clear();
  for (const GuildActivityItem& a : activity_list) guild_activity_list_[a.type] = a.status;
}

bool GuildData::GetGuildActivityIsOpenByType(int32_t type) const {
  auto it = guild_activity_list_.find(type);
  return it != guild_activity_list_.end() && it->second == GUILD_ACTIVITY_STATUS::OPEN;
}

int32_t GuildData::GetHasGuildActivityOpen() const {
  return static_cast<int32_t>(std::count_if(guild_activity_list_.begin(), guild_activity_list_.end(),
                                            [](const auto& kv) { return kv.second == GUILD_ACTIVITY_STATUS::OPEN; }));
}

// ---- posts and texts ----

std::string GuildData::GetGuildRelationshipText(int32_t relationship) {
  // A missing Language gives an empty text as well, so that case also shows "--".
  const std::string text = GuildText("Relationship", relationship);
  return text.empty() ? std::string("--") : text;
}

std::string GuildData::GetGuildPosition(int64_t position) { return GuildText("PositionName", position); }

std::optional<int64_t> GuildData::GetSelfGuildPosition() {
  if (!RoleData::Instance) return std::nullopt;
  // Posts are single bits, and the shift moves to the next one: a range from 4 to 32 would test 4,
  // 8, 16 and 32. GUILD_COMMON must be above 0, since shifting 0 would never end the loop.
  for (int64_t post = SOCIAL_MASK_DEF::GUILD_COMMON; post <= SOCIAL_MASK_DEF::GUILD_LEADER; post <<= 1)
    if (RoleData::Instance->IsSocialMask(post)) return post;
  return std::nullopt;
}

// Asks the role's social mask and not self_position in the guild record; without a role the answer
// is false.
bool GuildData::IsCanEditAffiche() const {
  return RoleData::Instance && (RoleData::Instance->IsSocialMask(SOCIAL_MASK_DEF::GUILD_LEADER) ||
                                RoleData::Instance->IsSocialMask(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER));
}

// ---- configuration and flag ----

const GuildLevelRow* GuildData::GetGuildLevelCfgBylevel(int32_t level) {
  // The returned row belongs to the configuration table, so callers must not free it.
  if (!GuildConfig) return nullptr;
  auto it = GuildConfig->guildLevel.find(level);
  return it == GuildConfig->guildLevel.end() ? nullptr : &it->second;
}

int64_t GuildData::GetGuildUpgradeCoin(int32_t level) {
  // A missing table and a missing row both give 0, which a caller cannot tell apart from a
  // configured cost of 0.
  if (!GuildConfig) return 0;
  auto it = GuildConfig->guildUpgrade.find(level);
  return it == GuildConfig->guildUpgrade.end() ? 0 : it->second.needGuildCoin;
}

int32_t GuildData::GetGuildLeaveCD() { return GuildConfig ? GuildConfig->global.leftTimeLimit : 0; }

int64_t GuildData::GetGuildNextLevelNeedExp() const {
  const GuildLevelRow* row = GetGuildLevelCfgBylevel(guild_info_.cur_guild_level);
  return row ? row->needExp : 0;
}

const GuildFlagBufRow* GuildData::GetGuildFlagCfg(std::optional<int32_t> level) {
  if (!GuildConfig || GuildConfig->GuildFlagBufs.empty()) return nullptr;
  const auto& rows = GuildConfig->GuildFlagBufs;
  const int32_t count = static_cast<int32_t>(rows.size());
  // The empty table was ruled out above, so count is at least 1, as std::clamp needs. With 8 rows,
  // level 0 gives index 0 and level 12 gives index 7.
  const int32_t at = std::clamp(level.value_or(GUILD_FLAG_CFG::INIT_LEVEL), 1, count);
  return &rows[static_cast<size_t>(at - 1)];
}

int32_t GuildData::GetGuildFlagShowId(std::optional<int32_t> level) {
  const int32_t begin = GuildConfig ? GuildConfig->global.GuildFlagModelIdBegin : 0;
  // The level is not bounded here, unlike in GetGuildFlagCfg. With a begin id of 1000, level 3
  // gives 1002.
  return begin + level.value_or(GUILD_FLAG_CFG::INIT_LEVEL) - 1;
}


int32_t GuildData::GetGuildFlagLevel() const {
  // Floor division: guild level 0 (no guild) gives 0, where `/` would round toward zero to 1.
  const int32_t steps = guild_info_.cur_guild_level - GUILD_FLAG_CFG::INIT_LEVEL;
  // With a start level of 1 and a step of 5, guild level 5 gives 4 / 5 = 0 and flag level 1, and
  // guild level 6 gives 5 / 5 = 1 and flag level 2. Level 0 takes the negative branch: -((1 + 4) /
  // 5) = -1, so flag level 0.
  const int32_t floor_div = steps >= 0 ? steps / GUILD_FLAG_CFG::LEVEL_UP_STEP
                                       : -((-steps + GUILD_FLAG_CFG::LEVEL_UP_STEP - 1) / GUILD_FLAG_CFG::LEVEL_UP_STEP);
  return GUILD_FLAG_CFG::INIT_LEVEL + floor_div;
}

// SetJoinReqList stores the requests as they come, so call this after it when level order is
// needed.
void GuildData::SortJoinReqList() {
  std::stable_sort(join_req_list_.begin(), join_req_list_.end(), SortTools::KeyLowerSorter(&GuildJoinReqItem::level));
}
