/*
 * Holds the devserver's guild state in memory and turns each guild request into reply frames and,
 * when the role's guild or post changes, a membership for the caller to pass on. Starting builds
 * the scripted guilds; Handle then picks a branch by message name and reads or changes that state.
 * A role's tie to its guild is held twice, as an entry in roles_ and as a row in the guild's
 * members, and Join and Leave change both together. GuildOf gives 0 for a role without a guild and
 * Find gives null for that id, which is how the branches tell such a role apart.
 */
#include "role_guild.h"

#include "frame.h"

#include <algorithm>
#include <cstdio>

#include "protocol/msg_registry.h"
#include "runtime/net/protocol_pool.h"

namespace {

// Builds the member row for scripted members and real roles alike, with the role id doubling as
// the object id. An online member gets login_time 0, an offline one the fixed 1000.
GuildMemberInfo Member(int64_t role_id, const std::string& name, int32_t level, int32_t prof, int64_t post,
                       int32_t online, int64_t capacity) {
  GuildMemberInfo m;
  m.role_id = role_id;
  m.obj_id = role_id;
  m.name = name;
  m.level = level;
  m.prof = prof;
  m.position = post;
  m.is_online = online;
  m.login_time = online ? 0 : 1000;
  m.capacity = capacity;
  return m;
}

// A player's name inside the event markup: the markup's special characters escaped.
std::string Markup(const std::string& text) {
  std::string out;
  for (char c : text) {
    // The backslash is escaped as well, so that an escape can be told from a backslash in the
    // name: a;b} becomes a\;b\} here. The test works byte by byte, which leaves Chinese names
    // whole, since no byte of a multi-byte UTF-8 character equals one of these four.
    if (c == '\\' || c == '{' || c == '}' || c == ';') out += '\\';
    out += c;
  }
  return out;
}

// Tests whether the message's registered type number lies between those of CSCreateGuildReq and
// CSGuildBossOperate, both included. Handle asks this first, so a branch for a message numbered
// outside the range would not be reached. An unregistered name gives a null info and so false.
bool IsGuildRequest(const std::string& name) {
  const protocol::MsgInfo* info = protocol::Messages().ByName(name);
  return info && info->type >= msg_type::CSCreateGuildReq && info->type <= msg_type::CSGuildBossOperate;
}

}  // namespace

RoleGuilds RoleGuilds::Starting() {
  RoleGuilds g;
  struct Seed {
    const char* name;
    int32_t level;
    const char* leader;
    const char* members[2];
  };
  const Seed seeds[] = {{"青龙会", 3, "龙啸天", {"白云", "清风"}},
                        {"逍遥阁", 5, "逍遥子", {"无涯", "听雨"}},
                        {"天下会", 2, "雄霸", {"秦霜", "聂风"}}};
  // One counter runs through all the seeds, which keeps the member ids distinct across guilds:
  // 800001 to 800003 in guild 101, 800004 to 800006 in 102 and 800007 to 800009 in 103.
  int64_t member_id = 800001;
  for (const Seed& s : seeds) {
    Guild guild;
    // next_id_ starts at kFirstGuild, so the seeds become 101, 102 and 103 in the order listed,
    // and 104 is left for the first guild a role creates.
    guild.id = g.next_id_++;
    guild.name = s.name;
    guild.level = s.level;
    guild.leader_name = s.leader;
    // The leader has to go in first: HandleBossTeam takes members.front() as the leader of the
    // team, and the boss team built below adds up members 0 and 1.
    guild.members.push_back(Member(member_id++, s.leader, 80, 1, kLeaderPost, 1, 90000));
    guild.members.push_back(Member(member_id++, s.members[0], 60, 2, kCommonPost, 1, 40000));
    guild.members.push_back(Member(member_id++, s.members[1], 55, 3, kCommonPost, 0, 30000));  // offline
    // Its time is the devserver's clock when the event is first told (time 0 until then).
    guild.events.push_back({"{wordcolor;ffff00;" + std::string(s.leader) + "}创建了帮会", 0});
    // Moving the guild leaves its integer id as it was, so guild.id can serve as the key in the
    // same call.
    g.guilds_.emplace(guild.id, std::move(guild));
  }
  // Guild 102 has two join requests, a red envelope of its leader with two parts left, two
  // pieces of equipment in its depot and one boss team, led by its leader with one member.
  Guild& second = g.guilds_.at(kFirstGuild + 1);
  second.join_reqs = {GuildJoinReqItem{810001, 810001, "求贤", 45, 1, 20000, 1200},
                      GuildJoinReqItem{810002, 810002, "问道", 38, 2, 15000, 1300}};
  second.envelope.sender_name = second.leader_name;
  second.envelope.left_num = 2;
  // CSRobRedEnvelope must name this id as its red_id. Each packet sent later raises it by one, so
  // the next is 5002.
  second.envelope.id = 5001;
  // There is no clock at this point, so only the duration is kept; Handle turns it into an end
  // time at the first CSGetGuildRedEnvelopeInfo.
  second.envelope_lasts = 3600;
  g.guilds_.at(kFirstGuild).war_state = 1;
  second.red_logs = {GuildRedLogItem{0, second.leader_name, 5, 1000}, GuildRedLogItem{1, "无涯", 0, 180}};
  // A mage's weapon, a piece for every profession and a warrior's weapon.
  for (auto [series, item] : {std::pair<int64_t, int32_t>{920001, 11021}, {920002, 11022}, {920003, 11011}}) {
    MsgItemRecord r;
    // TakeFromDepot finds a piece by its series, so each scripted one has its own.
    r.series = series;
    r.item_id = item;
    r.num = 1;
    second.depot.push_back(r);
  }
  // The guild boss rankings: the guilds by damage, and the players.
  SCGuildBossRankInfo guild_rank;
  guild_rank.nType = 1;
  // The rank and damage outside the list repeat its second row, that of guild 102. They are sent
  // as they stand to whoever asks, whatever guild the role is in.
  guild_rank.rank = 2;
  guild_rank.damge = 830000;
  guild_rank.rankList = {{1, "青龙会", 1200000}, {2, "逍遥阁", 830000}, {3, "天下会", 400000}, {4, "无名会", 1000}};
  g.boss_ranks_[1] = guild_rank;
  SCGuildBossRankInfo person_rank;
  person_rank.nType = 2;
  person_rank.rank = 0;
  person_rank.damge = 0;
  person_rank.rankList = {{1, "逍遥子", 520000}, {2, "无涯", 310000}};
  g.boss_ranks_[2] = person_rank;
  // The second value is the capacity of the leader and the first member together, 90000 + 40000 =
  // 130000.
  g.boss_teams_[second.id] = {GuildBossTeamItem{1, second.members[0].capacity + second.members[1].capacity, 2,
                                                second.leader_name}};
  return g;
}

// Branches on n_type and appends to the answer Handle passes in. role_team_ keeps a separate
// roster for each role, so a change made by one role does not show in another's, and boss_teams_,
// the list sent for kind 4, is not altered by creating, joining or removing.
void RoleGuilds::HandleBossTeam(const GuildRole& role, const nlohmann::json& f, Answer& a) {
  const int32_t kind = f.value("n_type", 0);
  const int64_t target = f.value("n_team_id", int64_t{0});
  const int64_t guild_id = GuildOf(role.role_id);
  // The last field is the id of the team's leader. Passing the role's own id makes it the leader,
  // passing another's makes it a member under that one.
  auto me = [&role](int64_t leader) {
    return GuildTeamMemberItem{role.role_id, role.prof, role.level, role.name, leader};
  };
  // Reads the roster at the moment of the call, so it has to be called after role_team_ is
  // changed. For a role with no team yet, operator[] adds an empty roster and the frame carries an
  // empty list.
  auto team_frame = [&] {
    SCGuildTeamInfo info;
    info.team_info_list = role_team_[role.role_id];
    return Frame(info);
  };
  if (kind == 1) {
    role_team_[role.role_id] = {me(role.role_id)};
    a.frames.push_back(Frame(SCGuildTeamSuccess{1}));
    a.frames.push_back(team_frame());
  } else if (kind == 2 || kind == 3) {
    // The role joins the guild's first scripted team (led by the guild's leader).
    std::vector<GuildTeamMemberItem> team;
    if (const Guild* g = Find(guild_id); g && !g->members.empty()) {
      const GuildMemberInfo& lead = g->members.front();
      team.push_back(GuildTeamMemberItem{lead.role_id, lead.prof, lead.level, lead.name, lead.role_id});
      team.push_back(me(lead.role_id));
    } else {
      // Without a guild, or in one with no members left, there is nobody to follow, so the role
      // leads a team of one, as after kind 1.
      team.push_back(me(role.role_id));
    }
    role_team_[role.role_id] = std::move(team);
    a.frames.push_back(Frame(SCGuildTeamSuccess{kind}));
    a.frames.push_back(team_frame());
  } else if (kind == 4) {
    SCGuildBossTeamInfo list;
    auto it = boss_teams_.find(guild_id);
    if (it != boss_teams_.end()) list.team_info_list = it->second;
    // Derived from the list so that the two agree; for a guild without scripted teams, or a role
    // without a guild, that is 0 and an empty list.
    list.team_info_count = static_cast<int32_t>(list.team_info_list.size());
    a.frames.push_back(Frame(list));
  } else if (kind == 6) {
    // A target that is not in the roster removes nothing, and the unchanged roster is still sent
    // as the answer.
    std::erase_if(role_team_[role.role_id], [&](const GuildTeamMemberItem& m) { return m.n_member_id == target; });
    a.frames.push_back(team_frame());
  } else {
    std::fprintf(stderr, "devserver: guild boss team request %d (team %lld) logged\n", kind,
                 static_cast<long long>(target));
  }
}

// The pointer leads into guilds_. A std::map does not move its elements, so it stays valid while
// other guilds are added or erased, until this guild itself is erased.
RoleGuilds::Guild* RoleGuilds::Find(int64_t guild_id) {
  auto it = guilds_.find(guild_id);
  return it == guilds_.end() ? nullptr : &it->second;
}

int64_t RoleGuilds::GuildOf(int64_t role_id) const {
  auto it = roles_.find(role_id);
  return it == roles_.end() ? 0 : it->second.guild_id;
}

std::string RoleGuilds::GuildNameOf(int64_t role_id) const {
  auto it = guilds_.find(GuildOf(role_id));
  return it == guilds_.end() ? std::string() : it->second.name;
}

// Puts the role into the guild in both places, roles_ and members. The guild is looked up before
// anything changes, so an unknown id leaves the role's present membership as it was.
std::optional<RoleGuilds::Membership> RoleGuilds::Join(const GuildRole& role, int64_t guild_id, int64_t post) {
  Guild* guild = Find(guild_id);
  if (!guild) {
    std::fprintf(stderr, "devserver: guild %lld asked for: no such guild\n", static_cast<long long>(guild_id));
    return std::nullopt;
  }
  // Takes the role out of its former guild, and also drops its old row when it joins the guild it
  // is already in, which would otherwise list it twice. `guild` stays valid, since Leave erases
  // rows and not guilds.
  Leave(role.role_id);
  const Membership m{guild_id, post > 0 ? post : kCommonPost};
  roles_[role.role_id] = m;
  guild->members.push_back(Member(role.role_id, role.name, role.level, role.prof, m.post, 1, 0));
  return m;
}

// The member row goes first, because GuildOf needs the roles_ entry that is erased after it. For a
// role without a guild nothing changes. The result is all zeros, meaning no guild and no post. The
// guild stays in guilds_ even when its last member has left.
RoleGuilds::Membership RoleGuilds::Leave(int64_t role_id) {
  if (Guild* guild = Find(GuildOf(role_id)))
    std::erase_if(guild->members, [&](const GuildMemberInfo& m) { return m.role_id == role_id; });
  roles_.erase(role_id);
  return Membership{};
}

// Builds all the pages at once, in order of guild id, one frame to a page.
std::vector<std::string> RoleGuilds::GuildListFrames() const {
  std::vector<std::string> frames;
  // Rounds up: three guilds at two to a page give (3 + 2 - 1) / 2 = 2 pages. With no guilds it is
  // still 1, matching the empty page sent at the end.
  const int32_t pages =
      std::max<int32_t>(1, static_cast<int32_t>((guilds_.size() + kGuildsPerPage - 1) / kGuildsPerPage));
  SCCurServerGuildList page;
  page.apply_cd = 0;
  page.max_page_num = pages;
  page.cur_page_index = 1;
  for (const auto& [id, g] : guilds_) {
    GuildListItem item;
    item.guild_id = id;
    item.guild_name = g.name;
    item.guild_level = g.level;
    item.guild_member_num = static_cast<int32_t>(g.members.size());
    item.leader_name = g.leader_name;
    item.war_state = g.war_state;
    page.list.push_back(std::move(item));
    if (static_cast<int32_t>(page.list.size()) == kGuildsPerPage) {
      frames.push_back(Frame(page));
      page.list.clear();
      ++page.cur_page_index;
    }
  }
  // Sends the page left partly filled, such as guild 103 alone on page 2. When the last page came
  // out full nothing is left over, and with no guilds at all one empty page goes out as the
  // answer.
  if (!page.list.empty() || frames.empty()) frames.push_back(Frame(page));
  return frames;
}

std::string RoleGuilds::DonateFrame(int64_t role_id) const {
  SCTodayMyDonateCount msg;
  auto it = donations_.find(role_id);
  if (it != donations_.end()) {
    msg.today_donate_zs = it->second.zs;
    msg.today_donate_jb = it->second.jb;
  }
  // The build tab counts in bound-coin units: every gold portion counts as one unit.
  msg.today_donate_val = msg.today_donate_zs;
  return Frame(msg);
}

std::string RoleGuilds::DetailFrame(int64_t role_id) const {
  SCGuildDetailedInfo msg;
  auto r = roles_.find(role_id);
  // The end of guilds_ stands for both misses, a role without an entry and an entry whose guild is
  // not there. Either way the message goes out with its defaults.
  auto g = r == roles_.end() ? guilds_.end() : guilds_.find(r->second.guild_id);
  if (g == guilds_.end()) return Frame(msg);
  GuildInfo info;
  info.guild_name = g->second.name;
  info.cur_guild_level = g->second.level;
  info.cur_member_num = static_cast<int32_t>(g->second.members.size());
  info.max_member_num = 50;
  info.leader_name = g->second.leader_name;
  // No founder is kept apart from the leader, so the one name fills both fields.
  info.founder_name = g->second.leader_name;
  info.self_position = r->second.post;
  info.leader_arms_id = 1;
  info.leader_clothes_id = 1;
  msg.info = std::move(info);
  msg.is_join_guild = 1;
  return Frame(msg);
}

// try_emplace adds a list only for a role not seen before, and `fresh` marks that case, so levels
// raised earlier are not reset. The reference leads into array_levels_, so an increment made
// through it is kept.
std::vector<int32_t>& RoleGuilds::ArrayOf(int64_t role_id) {
  auto [it, fresh] = array_levels_.try_emplace(role_id);
  if (fresh) it->second = {3, 10, 0, 21, 1, 0};
  return it->second;
}

bool RoleGuilds::PutInDepot(int64_t role_id, const MsgItemRecord& item) {
  Guild* g = Find(GuildOf(role_id));
  if (!g) return false;
  g->depot.push_back(item);
  return true;
}

std::optional<MsgItemRecord> RoleGuilds::TakeFromDepot(int64_t role_id, int64_t series) {
  Guild* g = Find(GuildOf(role_id));
  if (!g) return std::nullopt;
  auto it = std::find_if(g->depot.begin(), g->depot.end(), [series](const MsgItemRecord& r) { return r.series == series; });
  if (it == g->depot.end()) return std::nullopt;
  // Copied out before the erase, which invalidates the iterator. Should two records share a
  // series, the one put in first is taken.
  MsgItemRecord out = *it;
  g->depot.erase(it);
  return out;
}

std::string RoleGuilds::DepotFrame(int64_t role_id) const {
  SCGuildStorageItem msg;
  auto r = roles_.find(role_id);
  auto g = r == roles_.end() ? guilds_.end() : guilds_.find(r->second.guild_id);
  if (g != guilds_.end()) msg.item_list = g->second.depot;
  return Frame(msg);
}

// An answer without frames means the request was taken and there is nothing to send, while nullopt
// means it is no guild request. A missing field reads as the default given to f.value, but a field
// of the wrong JSON type makes it throw.
std::optional<RoleGuilds::Answer> RoleGuilds::Handle(const GuildRole& role, const std::string& name,
                                                     const nlohmann::json& f, int64_t guild_con, int64_t now_mini) {
  if (!IsGuildRequest(name)) return std::nullopt;
  Answer a;
  const int64_t current = GuildOf(role.role_id);
  if (name == "CSGetGuildList") {
    a.frames = GuildListFrames();
  } else if (name == "CSSubmitJoinGuildReq" || (name == "CSGuildInviteAnswer" && f.value("answer", 0) == 1)) {
    // Accepting an invitation (answer 1) joins just as a request from the list does, with no audit
    // in between. Other answers fall to the next branch and are only logged.
    const int64_t guild_id = f.value("guild_id", int64_t{0});
    if (current > 0) {
      std::fprintf(stderr, "devserver: %s for guild %lld by a role already in guild %lld\n", name.c_str(),
                   static_cast<long long>(guild_id), static_cast<long long>(current));
    } else {
      // Join returns nothing for an unknown guild, and the answer then carries no membership
      // change.
      a.membership = Join(role, guild_id, kCommonPost);
    }
  } else if (name == "CSGuildInviteAnswer") {
    std::fprintf(stderr, "devserver: invitation to guild %lld refused\n",
                 static_cast<long long>(f.value("guild_id", int64_t{0})));
  } else if (name == "CSCreateGuildReq") {
    if (current > 0) {
      std::fprintf(stderr, "devserver: guild creation by a role already in guild %lld\n", static_cast<long long>(current));
      a.frames.push_back(Frame(SCCreateGuildResult{0}));
    } else {
      Guild guild;
      guild.id = next_id_++;
      guild.name = f.value("guild_name", std::string());
      guild.level = 1;
      guild.leader_name = role.name;
      guild.events.push_back({"{wordcolor;ffff00;" + Markup(role.name) + "}创建了帮会", now_mini});
      guilds_.emplace(guild.id, std::move(guild));
      // The guild must be in guilds_ before Join looks it up. next_id_ has moved on by now, so the
      // new guild's id is one less: the first creation takes 104 and leaves 105. Join also adds
      // the creator's member row, as the new guild starts with none.
      a.membership = Join(role, next_id_ - 1, kLeaderPost);
      a.frames.push_back(Frame(SCCreateGuildResult{1}));
    }
  } else if (name == "CSLeaveGuild") {
    a.membership = Leave(role.role_id);
  } else if (name == "CSDeleteGuildReq" || name == "CSUpgradeGuild") {
    // Only the guild's leader disbands or upgrades it.
    auto r = roles_.find(role.role_id);
    Guild* g = r == roles_.end() ? nullptr : Find(r->second.guild_id);
    // g is null whenever r is the end iterator, so the test stops before r is dereferenced.
    if (!g || r->second.post != kLeaderPost) {
      std::fprintf(stderr, "devserver: %s refused: role %lld does not lead a guild\n", name.c_str(),
                   static_cast<long long>(role.role_id));
    } else if (name == "CSDeleteGuildReq") {
      // Kept as a copy because g no longer points to a guild after the erase. The entries of all
      // the guild's roles go with it, or GuildOf would still return the id of a guild that is
      // gone.
      const int64_t gone = g->id;
      for (auto it = roles_.begin(); it != roles_.end();) it = it->second.guild_id == gone ? roles_.erase(it) : std::next(it);
      guilds_.erase(gone);
      a.membership = Membership{};
    } else {
      ++g->level;
      a.frames.push_back(DetailFrame(role.role_id));
    }
  } else if (name == "CSDonateGuildBankroll") {
    const int64_t zs = f.value("donate_zs", int64_t{0}), yb = f.value("donate_yb", int64_t{0});
    std::fprintf(stderr, "devserver: guild donation donate_zs %lld donate_yb %lld\n", static_cast<long long>(zs),
                 static_cast<long long>(yb));
    // operator[] starts a role at zero and later donations add up, so 5 and then 3 give 8. The
    // frame is built after both sums and shows the totals.
    Donations& d = donations_[role.role_id];
    d.zs += zs;
    d.jb += yb;
    a.frames.push_back(DonateFrame(role.role_id));
  } else if (name == "CSGuildAuditingResult") {
    if (Guild* g = Find(current)) {
      const int64_t obj_id = f.value("obj_id", int64_t{0});
      auto it = std::find_if(g->join_reqs.begin(), g->join_reqs.end(),
                             [obj_id](const GuildJoinReqItem& r) { return r.obj_id == obj_id; });
      if (it != g->join_reqs.end()) {
        // Result 1 adds the applicant to the member list, without an entry in roles_; another
        // result only refuses. The request is removed in both cases, after its values have been
        // read through `it`.
        if (f.value("result", 0) == 1)
          g->members.push_back(Member(it->role_id, it->role_name, it->level, it->prof, kCommonPost, 1, it->power));
        g->join_reqs.erase(it);
      }
    }
  } else if (name == "CSSetJoinHandle") {
    a.frames.push_back(Frame(SCJoinHandleResult{f.value("result", 0), f.value("need_power", int64_t{0})}));
  } else if (name == "CSGuildBossReq" && f.value("opType", 0) == kRankInfoOp) {
    // Starting fills kinds 1 and 2; another kind gets no frame. A CSGuildBossReq with a different
    // opType does not come here but ends in the last branch, which logs it.
    auto it = boss_ranks_.find(f.value("nType", 0));
    if (it != boss_ranks_.end()) a.frames.push_back(Frame(it->second));
  } else if (name == "CSGetGuildDetailedInfoReq") {
    a.frames.push_back(DetailFrame(role.role_id));
  } else if (name == "CSGetGuildMemberList") {
    SCGuildMemberList msg;
    if (const Guild* g = Find(current)) msg.list = g->members;
    a.frames.push_back(Frame(msg));
  } else if (name == "CSJoinGuildReqInfo") {
    SCJoinGuildReqList msg;
    if (const Guild* g = Find(current)) msg.join_req_list = g->join_reqs;
    a.frames.push_back(Frame(msg));
  } else if (name == "CSGetGuildRedEnvelopeInfo") {
    Guild* g = Find(current);
    // The duration is used up once: the first request sets the end to now_mini + 3600 and clears
    // the field, so later requests show the same end instead of pushing it back.
    if (g && g->envelope_lasts > 0) {
      g->envelope.over_time = now_mini + g->envelope_lasts;
      g->envelope_lasts = 0;
    }
    a.frames.push_back(Frame(g ? g->envelope : SCGuildRedEnvelopeInfo{}));
    if (g) a.frames.push_back(Frame(SCSentRedAllLog{g->red_logs}));
  } else if (name == "CSSentRedEnvelope") {
    // A new packet of the role's replaces the guild's; the client's amounts are taken as sent.
    if (Guild* g = Find(current)) {
      const int64_t gold = f.value("gold_num", int64_t{0});
      const int32_t count = f.value("num", 0);
      g->envelope.sender_name = role.name;
      g->envelope.left_num = count;
      g->envelope.over_time = now_mini + 60;
      // A rob request that still names the former packet no longer matches and gets result 0.
      ++g->envelope.id;
      // Clears a scripted duration not yet used; otherwise the next information request would
      // replace the end time set just above.
      g->envelope_lasts = 0;
      g->red_logs.insert(g->red_logs.begin(), GuildRedLogItem{0, role.name, count, gold});
      a.frames.push_back(Frame(g->envelope));
      a.frames.push_back(Frame(SCSentRedAllLog{g->red_logs}));
    }
  } else if (name == "CSRobRedEnvelope") {
    Guild* g = Find(current);
    if (g && g->envelope.left_num > 0 && f.value("red_id", int64_t{0}) == g->envelope.id) {
      // With two parts left, two requests succeed and the third is answered with result 0.
      --g->envelope.left_num;
      g->red_logs.insert(g->red_logs.begin(), GuildRedLogItem{1, role.name, 0, 100});
      a.frames.push_back(Frame(SCRobGuildEnvelopeResult{1}));
      a.frames.push_back(Frame(SCSentRedAllLog{g->red_logs}));
    } else {
      a.frames.push_back(Frame(SCRobGuildEnvelopeResult{0}));
    }
  } else if (name == "CSGetGuildStorageList") {
    a.frames.push_back(DepotFrame(role.role_id));
  } else if (name == "CSClearGuildStorage" || name == "CSGuildStorageClearReq") {
    // Setting a clearing level answers with it; the switch's request turns clearing off.
    Guild* g = Find(current);
    const int32_t level = name == "CSClearGuildStorage" ? f.value("clear_level", 0) : 0;
    if (g) g->clear_id = level;
    a.frames.push_back(Frame(SCGetGuildStorageClear{level}));
  } else if (name == "CSGetGuildArray") {
    std::vector<int32_t>& levels = ArrayOf(role.role_id);
    SCGuildArrayList msg;
    msg.type = f.value("nType", 0) == 2 ? 2 : 1;
    const int32_t pos = f.value("nIndex", 0);
    // nIndex counts from 1: for a new role, type 2 with nIndex 3 raises the third level from 0 to
    // 1. An index outside the list changes nothing, and the levels are sent as they are. The range
    // is tested before the cast, which would turn a negative index into a huge one.
    if (msg.type == 2 && pos >= 1 && pos <= static_cast<int32_t>(levels.size())) ++levels[static_cast<size_t>(pos - 1)];
    msg.guild_array_level_list = levels;
    msg.guild_con = guild_con;
    a.frames.push_back(Frame(msg));
  } else if (name == "CSGetGuildEvents") {
    SCGuildEventList msg;
    msg.page_index = f.value("page_index", 1);
    if (Guild* g = Find(current)) {
      // Pages count from 1, so page 1 starts at event 0 and page 2 at event 12. A page of 0 or
      // less reads as the first, and one past the end gives an empty list.
      const size_t from = static_cast<size_t>(std::max(0, msg.page_index - 1)) * kEventsPerPage;
      for (size_t i = from; i < g->events.size() && i < from + kEventsPerPage; ++i) {
        // Written into the stored event and not just the reply, so that later requests show the
        // same time.
        if (g->events[i].time == 0) g->events[i].time = now_mini;
        msg.record_list.push_back(g->events[i]);
      }
    }
    a.frames.push_back(Frame(msg));
  } else if (name == "CSGuildBossOperate") {
    HandleBossTeam(role, f, a);
  } else if (name == "CSGuildTeamInviteReq") {
    std::fprintf(stderr, "devserver: guild boss team invitation %d of %lld logged\n", f.value("n_type", 0),
                 static_cast<long long>(f.value("n_actorId", int64_t{0})));
  } else {
    std::fprintf(stderr, "devserver: guild request %s accepted\n", name.c_str());
  }
  return a;
}
