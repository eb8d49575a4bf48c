#pragma once
// The guild's records as the server sends them inside the guild messages (protocol/guild_msg.h)
// and as the guild model keeps them.
#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"

// ---- The guild's records (the guild model keeps them as the server sends them) ----
// Names and notice texts (guild_affiche, public_affiche, private_affiche,
// voice_channel_declaration, every *_name) are player text: a window passes them through
// EscapeRichText before they reach rich text. Times marked "message time" are in the unit of the
// messages' time fields (TimeCtrl::GetServerMiniTime).

// The player's own guild. The model's default record (GuildData::CreateGuildInfo) sets the
// post and the private notice; the other defaults are these.
struct GuildInfo {
  int32_t collect_times = 0;
  int64_t contribution = 0;
  int32_t cur_guild_level = 0;
  int32_t cur_member_num = 0;
  int32_t exorcism_times = 0;
  std::string founder_name;
  std::string guild_QQ_id;
  std::string guild_affiche;
  int64_t guild_bankroll = 0;
  int64_t guild_exp = 0;
  int64_t guild_flag_exp = 0;
  int32_t guild_flag_level = 0;
  int32_t guild_join_handle = 0;
  int32_t guild_max_level = 0;
  std::string guild_name;
  int32_t guild_rank = 0;
  int32_t guild_title_id = 0;
  int32_t leader_arms_id = 1;
  int32_t leader_clothes_id = 1;
  std::string leader_name;
  int64_t leader_role_id = 0;
  int32_t max_member_num = 0;
  int64_t personal_guild_integral = 0;
  int32_t personal_guild_integral_rank = 0;
  std::string public_affiche;
  int64_t today_donate_val = 0;
  int32_t transportation_times = 0;
  std::string voice_channel_declaration;
  std::string voice_channel_id;
  int32_t voice_channel_type = 0;
  int64_t self_position = 0;  // a SOCIAL_MASK_DEF post
  std::string private_affiche;
  int64_t next_leader_time = 0;  // message time
  int32_t war_state = 0;
  int32_t war_left_time = 0;
  int32_t is_join_guild = 0;
  FIELDS(collect_times, contribution, cur_guild_level, cur_member_num, exorcism_times, founder_name, guild_QQ_id,
         guild_affiche, guild_bankroll, guild_exp, guild_flag_exp, guild_flag_level, guild_join_handle,
         guild_max_level, guild_name, guild_rank, guild_title_id, leader_arms_id, leader_clothes_id, leader_name,
         leader_role_id, max_member_num, personal_guild_integral, personal_guild_integral_rank, public_affiche,
         today_donate_val, transportation_times, voice_channel_declaration, voice_channel_id, voice_channel_type,
         self_position, private_affiche, next_leader_time, war_state, war_left_time, is_join_guild)
};

// One member of the player's guild.
struct GuildMemberInfo {
  int64_t role_id = 0;
  int64_t obj_id = 0;
  std::string name;
  int32_t level = 0;
  int32_t circle = 0;
  int32_t prof = 0;
  int64_t capacity = 0;  // fighting power
  int64_t position = 0;  // a SOCIAL_MASK_DEF post
  int32_t is_online = 0;  // 1 online
  int64_t login_time = 0;  // last log-out, message time
  int64_t contribution = 0;
  FIELDS(role_id, obj_id, name, level, circle, prof, capacity, position, is_online, login_time, contribution)
};

// One guild of the server's list; `guild_rank` is written by the model once the list is whole.
struct GuildListItem {
  int64_t guild_id = 0;
  std::string guild_name;
  int32_t guild_level = 0;
  int32_t guild_member_num = 0;
  std::string leader_name;
  int32_t today_war_count = 0;
  int32_t war_state = 0;  // 1 at war
  int32_t war_left_time = 0;  // seconds of war left
  int32_t relationship = 0;  // GUILD_RELATIONSHIP
  int32_t guild_rank = 0;
  FIELDS(guild_id, guild_name, guild_level, guild_member_num, leader_name, today_war_count, war_state,
         war_left_time, relationship, guild_rank)
};

// A guild's war state towards the player's guild.
struct GuildWarItem {
  std::string guild_name;
  int32_t relationship = 0;
  int32_t war_left_time = 0;
  FIELDS(guild_name, relationship, war_left_time)
};

struct GuildJoinReqItem {
  int64_t obj_id = 0;
  int64_t role_id = 0;
  std::string role_name;
  int32_t level = 0;
  int32_t prof = 0;
  int64_t power = 0;
  int64_t time = 0;  // message time
  FIELDS(obj_id, role_id, role_name, level, prof, power, time)
};

// A player found for an invitation.
struct GuildSearchMemberItem {
  std::string role_name;
  int32_t level = 0;
  int32_t prof = 0;
  FIELDS(role_name, level, prof)
};

struct GuildEventItem {
  std::string content;  // rich text made by the server
  int64_t time = 0;  // message time
  FIELDS(content, time)
};

struct GuildRedLogItem {
  int32_t log_type = 0;
  std::string name;
  int32_t num = 0;
  int64_t money = 0;
  FIELDS(log_type, name, num, money)
};

struct GuildRedEnvelopeInfo {
  int64_t id = 0;
  int32_t left_num = 0;  // envelopes left to take
  int64_t over_time = 0;  // message time when it expires
  std::string sender_name;
  FIELDS(id, left_num, over_time, sender_name)
};

struct GuildRecruitInfo {
  int32_t result = 0;  // 1 recruiting
  int64_t need_power = 0;  // fighting-power threshold, 0 none
  FIELDS(result, need_power)
};

// The incoming queues' records.
struct GuildLeagueReq {
  int64_t guild_id = 0;
  int64_t role_id = 0;
  std::string guild_name;
  std::string role_name;
  int32_t cur_member_num = 0;
  int32_t max_member_num = 0;
  FIELDS(guild_id, role_id, guild_name, role_name, cur_member_num, max_member_num)
};

struct GuildMemberCall {
  int32_t call_type = 0;
  std::string role_name;
  int32_t scene_id = 0;
  std::string scene_name;
  int32_t x = 0;
  int32_t y = 0;
  FIELDS(call_type, role_name, scene_id, scene_name, x, y)
};

struct GuildInvite {
  int64_t guild_id = 0;
  int64_t obj_id = 0;
  std::string guild_name;
  std::string role_name;
  int32_t cur_member_num = 0;
  int32_t guild_total_num = 0;
  FIELDS(guild_id, obj_id, guild_name, role_name, cur_member_num, guild_total_num)
};

// One activity's state.
struct GuildActivityItem {
  int32_t type = 0;  // GUILD_ACTIVITY_TYPE
  int32_t status = 0;  // GUILD_ACTIVITY_STATUS
  FIELDS(type, status)
};

// One guild boss team: its id, the team's fighting power, its members now and its leader (player
// text).
struct GuildBossTeamItem {
  int32_t n_team_id = 0;
  int64_t n_total_power = 0;
  int32_t n_member_num = 0;
  std::string s_leader_name;
  FIELDS(n_team_id, n_total_power, n_member_num, s_leader_name)
};

// One member of the player's boss team: role id, profession, the value shown in the level
// column, name (player text) and the role id of the team's leader.
struct GuildTeamMemberItem {
  int64_t n_member_id = 0;
  int32_t n_member_job = 0;
  int32_t n_member_num = 0;
  std::string s_member_name;
  int64_t n_leader_id = 0;
  FIELDS(n_member_id, n_member_job, n_member_num, s_member_name, n_leader_id)
};

// ---- The guild activity's records ----
struct GuildActRankRow {
  int32_t rank = 0;
  std::string name;  // player text
  int64_t damge = 0;
  FIELDS(rank, name, damge)
};

// One reward of the guild boss result: type 0 an item (`id`), another value an award kind.
struct GuildAwardItem {
  int32_t type = 0;
  int32_t id = 0;
  int64_t count = 0;
  int32_t bind = 0;
  FIELDS(type, id, count, bind)
};
