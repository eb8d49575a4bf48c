#pragma once
// GuildData: the model of the player's guild, made once by GuildCtrl (its `data`). It keeps what
// the guild messages bring: the guild record, the members in display order (and the same without
// the player), the server's guild list with its ranks and war state, the event log by page, the
// red envelope, join requests, recruiting, found players, the incoming queues the HUD tips take
// from, the activities' open states, and the guild activity part (guild boss and pao-dian windows,
// rankings and gains, guild_data_activity.cpp).
//
// The appliers get lists already decoded and move them in; getters hand out the live lists.
// Bad input never throws: an unknown member, an odd page index or option is logged and leaves
// the other lists as they are.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/guild_tables.h"
#include "protocol/guild_msg.h"

// One donation row: the currency's configuration row, drawn by an item cell as `id` × `count`,
// with the day's counts in units of `count`.
struct GuildGxRow : GuildDonateRow {
  int32_t id = 0;
  int64_t count = 0;
  int32_t is_bind = 0;
  double maxTimes = 0;
  double useTimes = 0;
  double remainTimes = 0;
};

class GuildData : public Singleton<GuildData> {
 public:
  // The guild boss request kinds (GuildCtrl's guild boss request).
  enum OpType : int32_t { REQ_RANK_INFO = 1, GOTO_FIGHT = 2, ForbAreaFight = 3 };
  // Each incoming queue holds at most this many records; a record beyond it is dropped.
  static constexpr size_t kMaxQueue = 100;

  GuildData();
  GuildData(const GuildData&) = delete;
  GuildData& operator=(const GuildData&) = delete;

  // ---- membership and the guild record ----
  // The one membership test: the role's ACTOR_GUILD_ID is above 0.
  static bool IsHaveGuild();
  // Resets the state the guild owns (not the activity gains and rest times).
  void InitGuildData();
  // A new default guild record each call.
  static GuildInfo CreateGuildInfo();
  // Stores `info`, or a default record when the message carried none, then its is_join_guild.
  void SetGuildInfo(std::optional<GuildInfo> info, int32_t is_join_guild);
  const GuildInfo& GetGuildInfo() const { return guild_info_; }
  int32_t GetGuild() const { return guild_info_.cur_guild_level; }
  const std::string& GetGuildName() const { return guild_info_.guild_name; }

  // ---- members ----
  const std::vector<GuildMemberInfo>& GetGuildMemberList() const { return member_list_; }
  const std::vector<GuildMemberInfo>& GetGuildMemberListWithoutMe() const { return member_list_without_me_; }
  void SetGuildMemberList(std::vector<GuildMemberInfo> list);
  void SortGuildMemberList();
  // Online first; of two online members the higher post; of two offline ones the later log-out;
  // then the higher fighting power.
  static bool SortGuildMemberFunc(const GuildMemberInfo& a, const GuildMemberInfo& b);
  void SetGuildMemberListWithoutMe();
  // opt_type 1 appends `data`, 2 removes the last member with its role_id; any value then sorts,
  // rebuilds and fires GUILDMEMBER_CHANGE.
  void ChangeGuildMemberList(int32_t opt_type, const GuildMemberInfo& data);
  // The first member with that role_id takes the values (log-out time now when it went offline).
  void FlushGuildMemberInfo(int64_t role_id, int32_t is_online, int32_t level, int64_t contribution,
                            int64_t position);
  void FlushGuildMemberPosition(int64_t role_id, int64_t position);

  // ---- the server's guild list ----
  // One page; page 1 starts the list again, the last page orders and ranks it.
  void SetGuildList(int64_t apply_cd, int32_t cur_page_index, int32_t max_page_num, std::vector<GuildListItem> list);
  bool CanApplyGuild() const;
  void UpdateGuildList(const std::vector<GuildWarItem>& on_war_list);
  // Adds `change` to every guild's war time; whether any guild is then still at war.
  bool FlushWarTime(int32_t change);
  const std::vector<GuildListItem>& GetGuildList() const { return guild_list_; }
  int32_t GetGuildTodayWarCount() const;
  int64_t GetApplyCd() const { return apply_cd_; }

  // ---- event log ----
  void SetEventsList(std::vector<GuildEventItem> list, int32_t page);
  // Nothing for a page never stored.
  const std::vector<GuildEventItem>* GetEventsList(int32_t page) const;
  // An event text's (role name, the event's words): the name inside the first "{wordcolor;xxxxxx;"
  // element up to its "}", the words after it (bytes). Two empty texts without the element or
  // its closing brace; nothing for an absent text.
  static std::optional<std::pair<std::string, std::string>> AnalyzeEventsContent(const std::optional<std::string>& content);

  // ---- red envelope, join requests, recruiting, search, boss count ----
  void SetRedEnvelopeInfo(const GuildRedEnvelopeInfo& msg);
  const GuildRedEnvelopeInfo& GetRedEnvelopeInfo() const { return red_envelope_info_; }
  void SetEnvelopeRecordList(std::vector<GuildRedLogItem> list) { red_envelope_list_ = std::move(list); }
  const std::vector<GuildRedLogItem>& GetEnvelopeRecordList() const { return red_envelope_list_; }
  // A single log record does not change the model.
  void AddRedLog(const GuildRedLogItem&) {}
  void SetJoinReqList(std::vector<GuildJoinReqItem> list) { join_req_list_ = std::move(list); }
  const std::vector<GuildJoinReqItem>& GetJoinReqList() const { return join_req_list_; }
  void SetRecruit(int32_t result, int64_t need_power) { recruit_ = GuildRecruitInfo{result, need_power}; }
  const GuildRecruitInfo& GetRecruit() const { return recruit_; }
  void SetSearchMemberList(std::vector<GuildSearchMemberItem> list) { search_member_list_ = std::move(list); }
  const std::vector<GuildSearchMemberItem>& GetSearchMemberList() const { return search_member_list_; }
  void SetGuildBossFuBenCount(int32_t count) { boss_fuben_count_ = count; }
  int32_t GetGuildBossFuBenCount() const { return boss_fuben_count_; }

  // ---- incoming queues (the controller takes records from their front) ----
  void AddGuildLeague(const GuildLeagueReq& msg);
  void AddCallGuildMember(const GuildMemberCall& msg);
  void AddGuildInvite(const GuildInvite& msg);
  std::vector<GuildLeagueReq>& GetGuildLeagueList() { return guild_league_req_t_; }
  std::vector<GuildMemberCall>& GetCallGuildMemberList() { return call_guild_member_t_; }
  std::vector<GuildInvite>& GetGuildInviteList() { return guild_invite_t_; }

  // ---- guild activities ----
  void SetGuildActivityData(const std::vector<GuildActivityItem>& activity_list);
  bool GetGuildActivityIsOpenByType(int32_t type) const;
  // The number of open activities (the activity reminder's count).
  int32_t GetHasGuildActivityOpen() const;

  // ---- posts and texts ----
  // Language.Guild.Relationship of the value, "--" when there is none.
  static std::string GetGuildRelationshipText(int32_t relationship);
  // Language.Guild.PositionName of the post value, "" when there is none.
  static std::string GetGuildPosition(int64_t position);
  std::string GetMyGuildPos() const { return GetGuildPosition(guild_info_.self_position); }
  int64_t GetMyGuildPosNum() const { return guild_info_.self_position; }
  // The lowest post the role holds, from GUILD_COMMON up to GUILD_LEADER; nothing for none.
  static std::optional<int64_t> GetSelfGuildPosition();
  // The leader and the assistant leader edit the notices.
  bool IsCanEditAffiche() const;

  // ---- configuration and flag ----
  static const GuildConfigTable* GetGuildCfg() { return GuildConfig.get(); }
  // The guildLevel row of the level; nothing without one.
  static const GuildLevelRow* GetGuildLevelCfgBylevel(int32_t level);
  // 0 without a row.
  static int64_t GetGuildUpgradeCoin(int32_t level);
  static int32_t GetGuildLeaveCD();
  // needExp of the guild's level; 0 without a row.
  int64_t GetGuildNextLevelNeedExp() const;
  // 1 + floor((cur_guild_level - 1) / 5): 0 for guild level 0.
  int32_t GetGuildFlagLevel() const;
  // The flag row of the level (level 1 when none is given), bounded to the rows; nothing
  // without rows.
  static const GuildFlagBufRow* GetGuildFlagCfg(std::optional<int32_t> level = std::nullopt);
  // The flag's model: GuildFlagModelIdBegin + level - 1 (level 1 when none is given).
  static int32_t GetGuildFlagShowId(std::optional<int32_t> level = std::nullopt);

  // ---- the guild activity (guild_data_activity.cpp) ----
  // The role may take part: level, open-server day and a guild.
  static bool IsActivityOpen();
  static bool GetIsActivityBossScene(int32_t scene_id);
  // The window of the day open at the server's hour and minute, or nothing.
  static std::optional<GuildTimeWindow> IsGuildBossOpen();
  static std::optional<GuildTimeWindow> IsGuildPaoDianOpen();
  // The open one of `windows` at hour:minute (start inclusive, end exclusive).
  static std::optional<GuildTimeWindow> OpenWindowAt(const std::vector<GuildTimeWindow>& windows, int hour, int minute);
  void SetGuildActivityRankInfo(const GuildActRankInfo& msg);
  // An empty record for a kind not stored.
  const GuildActRankInfo& GetGuildActivityRankInfo(int32_t n_type) const;
  void SetGuildBossChallengeInfo(const GuildBossChallengeInfo& msg) { guild_boss_challenge_info_ = msg; }
  const GuildBossChallengeInfo& GetGuildBossChallengeInfo() const { return guild_boss_challenge_info_; }
  void SetGuildBossActState(int32_t n_rest_time) { guild_boss_rest_time = n_rest_time; }
  void SetGuildPaoDianInfo(int64_t add_value, int64_t add_coin) { guild_pd_info_ = {add_value, add_coin}; }
  // (experience gained, guild funds gained).
  std::pair<int64_t, int64_t> GetGuildPaoDianInfo() const { return guild_pd_info_; }
  void SetGuildPaoDianState(int32_t n_rest_time) { guild_pd_rest_time = n_rest_time; }
  // The guild boss's and the pao-dian period's time left, as last reported.
  int32_t guild_boss_rest_time = 0;
  int32_t guild_pd_rest_time = 0;

  // fubenId of GuildBossConfig.
  bool IsActivityBossFubenId(int fuben_id) const;

  // ---- daily donations (guild_data_depot.cpp) ----
  // Gold and coins donated today (the daily donation message writes them).
  int64_t today_donate_zs = 0;
  int64_t today_donate_jb = 0;
  // Builds the two donation rows (gold, then coins) the first time, then recounts both.
  void SetGuildGxDataList();
  // Nothing before the first build.
  const std::vector<GuildGxRow>* GetGuildGxDataList() const { return gx_rows_ ? &*gx_rows_ : nullptr; }

 private:
  void AfterMemberChange();

  GuildInfo guild_info_ = CreateGuildInfo();
  int64_t apply_cd_ = 0;
  std::vector<GuildListItem> guild_list_;
  std::map<int32_t, std::vector<GuildEventItem>> events_list_;
  GuildRedEnvelopeInfo red_envelope_info_;
  std::vector<GuildRedLogItem> red_envelope_list_;
  std::vector<GuildJoinReqItem> join_req_list_;
  std::vector<GuildMemberInfo> member_list_;
  std::vector<GuildMemberInfo> member_list_without_me_;
  std::vector<GuildSearchMemberItem> search_member_list_;
  std::vector<GuildLeagueReq> guild_league_req_t_;
  std::vector<GuildMemberCall> call_guild_member_t_;
  std::vector<GuildInvite> guild_invite_t_;
  int32_t boss_fuben_count_ = 0;
  GuildRecruitInfo recruit_;
  std::map<int32_t, int32_t> guild_activity_list_;
  std::map<int32_t, GuildActRankInfo> guild_act_rank_info_;
  // The activity part's own, kept through InitGuildData.
  GuildBossChallengeInfo guild_boss_challenge_info_;
  std::pair<int64_t, int64_t> guild_pd_info_{0, 0};
  // Built once for the run.
  std::optional<std::vector<GuildGxRow>> gx_rows_;
};
