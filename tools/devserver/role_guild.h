#pragma once
// The guilds as the devserver keeps them: three guilds of the server (ids 101 to 103, each with a
// leader and a few members of its own, one of them offline), an event log per guild, scripted
// join requests, a running red envelope with its records and depot items (one of them for
// another profession than the first) in guild 102 (empty in the others), each member's
// formation levels, scripted guild boss teams (one in guild 102), and the guild each role belongs to
// (none for a new role). No game rules beyond
// what the requests need: a join of a listed guild by a role without one succeeds at once, a
// creation makes the role leader of a new guild, a leave or a dissolve takes the role out.
// Membership reaches the client as the role's guild id and post attributes, which the game
// server sends (Handle says what changed).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/guild_msg.h"

struct GuildRole {
  int64_t role_id = 0;
  std::string name;
  int32_t level = 1;
  int32_t prof = 1;
};

class RoleGuilds {
 public:
  // The client's post bits (ACTOR_SOCIAL_MASK): a member and the leader.
  static constexpr int64_t kCommonPost = 1 << 1;
  static constexpr int64_t kLeaderPost = 1 << 4;
  static constexpr int64_t kFirstGuild = 101;
  static constexpr int32_t kGuildsPerPage = 2;
  static constexpr int32_t kEventsPerPage = 12;
  // The guild boss's and the pao-dian period's scene (GuildBossConfig.sceneId).
  static constexpr int32_t kGuildBossScene = 175;
  // The guild boss request kinds: a ranking (nType 1 guild, 2 personal), the fight.
  static constexpr int32_t kRankInfoOp = 1;
  static constexpr int32_t kGotoFightOp = 2;

  struct Guild {
    int64_t id = 0;
    std::string name;
    int32_t level = 1;
    std::string leader_name;
    std::vector<GuildMemberInfo> members;  // the guild's own (roles who join are added)
    std::vector<GuildEventItem> events;
    // Scripted lists the guild's pages show: join requests, the red envelope, the depot.
    std::vector<GuildJoinReqItem> join_reqs;
    SCGuildRedEnvelopeInfo envelope;
    // The scripted packet runs this long from the first time it is asked for (0: as set).
    int64_t envelope_lasts = 0;
    std::vector<GuildRedLogItem> red_logs;
    std::vector<MsgItemRecord> depot;
    int32_t clear_id = 0;
    // The guild list's war state (1: at war with guild 102); the time left comes with a pushed
    // war list.
    int32_t war_state = 0;
  };
  // A membership change: the guild id (0 none) and the post the role now has.
  struct Membership {
    int64_t guild_id = 0;
    int64_t post = 0;
  };
  struct Answer {
    std::vector<std::string> frames;
    std::optional<Membership> membership;
  };

  static RoleGuilds Starting();
  // The answer to a guild request (a request of the guild's range not named here is accepted
  // with a log line and no frame); nothing when `name` is not a guild request. guild_con: the
  // role's ACTOR_GUILD_CON.
  // now_mini: the server time in the message unit (packets end 60 s after they are sent).
  std::optional<Answer> Handle(const GuildRole& role, const std::string& name, const nlohmann::json& fields,
                               int64_t guild_con, int64_t now_mini = 0);
  // The depot moves, which the bag's side carries out: a bag item put into the role's guild
  // depot (false without a guild), a depot item taken out (nothing when the depot lacks it).
  bool PutInDepot(int64_t role_id, const MsgItemRecord& item);
  std::optional<MsgItemRecord> TakeFromDepot(int64_t role_id, int64_t series);
  // SCGuildStorageItem of the role's guild (empty without one).
  std::string DepotFrame(int64_t role_id) const;
  // The development control's join (post 0: a member) and leave; nothing, with a log line, for
  // an unknown guild.
  std::optional<Membership> Join(const GuildRole& role, int64_t guild_id, int64_t post);
  Membership Leave(int64_t role_id);
  int64_t GuildOf(int64_t role_id) const;
  // The name of the role's guild, "" without one.
  std::string GuildNameOf(int64_t role_id) const;
  // The role's donations of today (SCTodayMyDonateCount): after its information and after each
  // donation.
  std::string DonateFrame(int64_t role_id) const;

 private:
  Guild* Find(int64_t guild_id);
  std::vector<std::string> GuildListFrames() const;
  std::string DetailFrame(int64_t role_id) const;
  // The guild boss team requests: create, quick join, join, the team list, the time count, kick.
  void HandleBossTeam(const GuildRole& role, const nlohmann::json& fields, Answer& a);

  std::map<int64_t, Guild> guilds_;
  std::map<int64_t, Membership> roles_;  // role id -> its guild and post
  // The guild boss teams: each guild's scripted teams, and the members of each role's own team.
  std::map<int64_t, std::vector<GuildBossTeamItem>> boss_teams_;
  std::map<int64_t, std::vector<GuildTeamMemberItem>> role_team_;
  // Each role's formation levels, positions 1 to 6 (the scripted start for a new member).
  std::map<int64_t, std::vector<int32_t>> array_levels_;
  std::vector<int32_t>& ArrayOf(int64_t role_id);
  // Each role's donations today: gold (donate_zs) and coins (donate_yb) as sent.
  struct Donations {
    int64_t zs = 0;
    int64_t jb = 0;
  };
  std::map<int64_t, Donations> donations_;
  // The scripted guild boss rankings by kind.
  std::map<int32_t, SCGuildBossRankInfo> boss_ranks_;
  int64_t next_id_ = kFirstGuild;
};
