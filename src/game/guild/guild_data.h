#pragma once
// GuildData: the model of the player's guild, made once by GuildCtrl (its `data`). It keeps what
// the guild messages bring: the guild record, the members in display order (and the same without
// the player), the server's guild list with its ranks and war state, the event log by page, the
// red envelope, join requests, recruiting, found players, the incoming queues the HUD tips take
// from, the activities' open states, the depot with its filters and the daily donations
// (guild_data_depot.cpp), the personal formation (guild_data_array.cpp), and the guild activity
// part (guild boss and pao-dian windows, rankings and gains, guild_data_activity.cpp).
//
// The appliers get lists already decoded and move them in; getters hand out the live lists.
// Bad input never throws: an unknown member, an odd page index or option is logged and leaves
// the other lists as they are.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/guild_tables.h"
#include "config/tables/item_config.h"
#include "game/common/common_struct.h"
#include "protocol/guild_msg.h"

// The bag's item handle (the same alias as the item model's).
using ItemPtr = std::shared_ptr<const ItemRecord>;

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

// One position's attribute row of the formation tab: the current list and, for the selected
// position only, the next level's (each a one-element list, empty where there is none).
struct GuildArrayAttrRow {
  std::vector<AttrListF> attr;
  std::vector<AttrListF> nex_attr;
};

struct StdMonsterRow;
class GuildData : public Singleton<GuildData> {
 public:
  // The guild boss request kinds (GuildCtrl's guild boss request).
  enum OpType : int32_t { REQ_RANK_INFO = 1, GOTO_FIGHT = 2, ForbAreaFight = 3 };
  // Each incoming queue holds at most this many records; a record beyond it is dropped.
  static constexpr size_t kMaxQueue = 100;
  // The formation's positions, 1 to kArrayPositions.
  static constexpr int32_t kArrayPositions = 6;
  // The formation cost type paid in guild contribution.
  static constexpr int32_t kGuildConCostType = 55;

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
  // The default record's notice text is read at the first look at the record, not when the
  // data is made (so the language texts are not loaded at start-up for it).
  const GuildInfo& GetGuildInfo() const;
  int32_t GetGuild() const { return guild_info_.cur_guild_level; }
  const std::string& GetGuildName() const { return guild_info_.guild_name; }
  // The daily donation message writes the guild record's today_donate_val.
  void SetTodayDonateVal(int64_t value) { guild_info_.today_donate_val = value; }
  // The last voice channel answer (nothing reads it yet).
  void SetSpeechData(const SCGuildSpeechResult& msg) { speech_data_ = msg; }
  const SCGuildSpeechResult& GetSpeechData() const { return speech_data_; }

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
  // An expelled member: removes the first member with that role_id (the order stays), then
  // rebuilds the list without the player and fires GUILDMEMBER_CHANGE; false (nothing changed)
  // when no member has it.
  bool RemoveGuildMember(int64_t role_id);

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
  // The applications by level, lowest first (equal levels keep their order).
  void SortJoinReqList();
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
  void SetGuildActivityRankInfo(const SCGuildBossRankInfo& msg);
  // An empty record for a kind not stored.
  const SCGuildBossRankInfo& GetGuildActivityRankInfo(int32_t n_type) const;
  void SetGuildBossChallengeInfo(const SCGuildBossChallengeInfo& msg) { guild_boss_challenge_info_ = msg; }
  const SCGuildBossChallengeInfo& GetGuildBossChallengeInfo() const { return guild_boss_challenge_info_; }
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
  static int32_t GetActivityBossFubenId();
  // The tables' lists (empty without the table or the field) and rows (null without them).
  static std::vector<GuildTimeWindow> GetActivityOpenInfo();
  static AwardList GetActivityAwardReview();
  // The guild boss's monster row: the first id of monsterIdList.
  static const StdMonsterRow* GetActivityBossInfo();
  static std::vector<GuildTimeWindow> GetActivityPDOpenInfo(int /*ignored*/ = 0);
  // Seconds between two pao-dian gains; 0 without the table.
  static int32_t GetActivityPDInterval();
  // The Unix time at which the open pao-dian window ends (its end on the server's date), or
  // nothing while none is open.
  static std::optional<double> GetGuildPaoDianRemainTime();
  // The forbidden area's boss: the first monster of the first floor.
  static const StdMonsterRow* GetForbAreaBossInfo();
  static std::vector<GuildTimeWindow> GetForbAreaOpenInfo();
  static AwardList GetForbAreaAwardInfo();

  // ---- depot (guild_data_depot.cpp) ----
  // Stores the depot's items in depot order.
  void SetGuildStorageList(std::vector<ItemPtr> list);
  // Item type ascending (an item without a configuration counts as type 0), item id descending,
  // count ascending, unbound first.
  void SortStorageList();
  const std::vector<ItemPtr>& GetStorageList() const { return storage_list_; }
  static int32_t GetGuildMaxDepotBagCount(int32_t /*guild_level*/) { return 350; }
  // The bag items that can be put in (unbound, earning contribution), in grid order; also kept
  // as guild_bag_list. An item without a configuration is skipped with a log line.
  const std::vector<ItemPtr>& GetDonateEquipList();
  const std::vector<ItemPtr>& GetGuildBagList() const { return guild_bag_list_; }
  // Contribution earned by putting the item in / paid to take it out; 0 without a matching row.
  static int64_t GetDonateEquipValue(const ItemConfigRecord* cfg);
  static int64_t GetDonateEquipCost(const ItemConfigRecord* cfg);
  // The items meeting a level-or-circle id (below 1000 a level, else circle * 1000), in order.
  static std::vector<ItemPtr> FilterEquipmentLevel(const std::vector<ItemPtr>& list, int32_t id);
  // The items for the profession id (0 keeps all), in order.
  static std::vector<ItemPtr> FilterEquipmentPro(const std::vector<ItemPtr>& list, int32_t id);
  // The chosen row of a depot filter box (GUILD_STORAGE_CHOICE).
  void SetStorageSelctList(int32_t index, int32_t choice);
  int32_t GetStorageSelctList(int32_t choice) const;
  void SetClearId(int32_t id) { clear_id_ = id; }
  int32_t GetClearId() const { return clear_id_; }
  bool IsClear() const { return clear_id_ > 0; }
  // The series of the items to recycle for a level-or-circle id, over `list` (the bag's
  // equipment when none is given).
  static std::vector<int64_t> GetRecycleListData(int32_t id, const std::vector<ItemPtr>* list = nullptr);
  // Whether an item falls under the needed circle (above 0) or, without one, the needed level.
  static bool GetRecycleBagType(int item_id, int32_t circle, int32_t level);
  // The highest lowest-level bound of the put-in rows open by the server day; 0 for none.
  static int32_t GetGuildIputInId();
  // The depot's level lists without the levels already covered by GetGuildIputInId.
  static std::vector<GuildDepotLevelRow> GetClearEquipLvList();
  static std::vector<GuildDepotLevelRow> GetEquipLvList();

  // ---- formation (guild_data_array.cpp) ----
  // Stores the levels of positions 1..6 (a longer list keeps the first six) and the contribution.
  void SetGuildArrayData(std::vector<int32_t> levels, int64_t guild_con);
  const std::vector<int32_t>& GetGuildArrayLevelList() const { return guild_array_level_list_; }
  // 0 before the first formation message; InitGuildData keeps it.
  int64_t GetGuildCon() const { return guild_con_; }
  std::vector<GuildArrayAttrRow> GetGuildArrayAttrByPosAll(int32_t select_pos) const;
  // The level's list; level 0 the level-1 list at zero; empty without a row.
  static AttrListF GetGuildArrayAttrByPosLevel(int32_t pos, int32_t level);
  // The level's cost row, or the position's level-1 row; nothing without either.
  static const GuildZhenFaConsumeRow* GetGuildArrayConsumeByPosLevel(int32_t pos, int32_t level);
  bool ShowGuildArrayRedByPos(int32_t pos) const;
  // 1 when any position can be raised now.
  int32_t ShowAllGuildArrayRed() const;
  // The lowest position level; -1 before any.
  int32_t GetMinGuildArrayLevel() const;
  // (current suit row, next suit row) for the lowest level; nothing without the table.
  struct SuitRows {
    const GuildZhenFaSuitRow* current = nullptr;
    const GuildZhenFaSuitRow* next = nullptr;
  };
  static std::optional<SuitRows> GetGuildArraySuitConfig(int32_t lowest_level);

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

  // The default record without its notice text; ResetGuildInfo marks the text to be read.
  static GuildInfo BlankGuildInfo();
  void ResetGuildInfo();

  mutable GuildInfo guild_info_ = BlankGuildInfo();
  // The default record's notice text is still to be read (GetGuildInfo reads it).
  mutable bool affiche_pending_ = false;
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
  SCGuildSpeechResult speech_data_;
  int32_t boss_fuben_count_ = 0;
  std::vector<ItemPtr> storage_list_;
  std::vector<ItemPtr> guild_bag_list_;
  std::vector<int32_t> storage_selct_list_;
  int32_t clear_id_ = 0;
  std::vector<int32_t> guild_array_level_list_;
  int64_t guild_con_ = 0;  // kept through InitGuildData
  GuildRecruitInfo recruit_;
  std::map<int32_t, int32_t> guild_activity_list_;
  std::map<int32_t, SCGuildBossRankInfo> guild_act_rank_info_;
  // The activity part's own, kept through InitGuildData.
  SCGuildBossChallengeInfo guild_boss_challenge_info_;
  std::pair<int64_t, int64_t> guild_pd_info_{0, 0};
  // Built once for the run.
  std::optional<std::vector<GuildGxRow>> gx_rows_;
};
