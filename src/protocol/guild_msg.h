#pragma once
// Guild: the guild's own messages and requests (membership, record and list, members and join
// requests, invitations, alliance requests and calls, the event log and red envelopes, the depot,
// donations and formation, the guild activities, the voice channel), and the help list and its
// notice. The records inside them are in protocol/guild_records.h.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "protocol/bag_msg.h"
#include "protocol/guild_records.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // guild (requests from 11001, server messages from 11051)
  CSGuildHelpReq = 11001,
  SCGuildHelpInfo = 11051,
  // the guild's own: requests from 11002, server messages from 11052
  CSCreateGuildReq = 11002,
  CSSubmitJoinGuildReq = 11003,
  CSGetGuildDetailedInfoReq = 11004,
  CSGetGuildList = 11005,
  CSSetGuildAffiche = 11006,
  CSGuildBidRank = 11007,
  CSUpgradeGuild = 11008,
  CSLeaveGuild = 11009,
  CSDeleteGuildReq = 11010,
  CSGuildDeclarationWar = 11011,
  CSSetGuildRelationship = 11012,
  CSGuildLeaguesAnswer = 11013,
  CSGetGuildMemberList = 11014,
  CSJoinGuildReqInfo = 11015,
  CSGuildAuditingResult = 11016,
  CSSetJoinHandle = 11017,
  CSSearchGuildQualifiedPlayer = 11018,
  CSInviteJoinGuildReq = 11019,
  CSGuildInviteAnswer = 11020,
  CSCallGuildMember = 11021,
  CSGuildCallAnswer = 11022,
  CSGuildExpelMember = 11023,
  CSGuildPositionChange = 11024,
  CSGuildLeaderYield = 11025,
  CSGetGuildEvents = 11026,
  CSSentRedEnvelope = 11027,
  CSRobRedEnvelope = 11028,
  CSGetGuildRedEnvelopeInfo = 11029,
  CSGetGuildStorageList = 11030,
  CSMoveToGuildStorageFromBag = 11031,
  CSMoveToBagFromGuildStorage = 11032,
  CSClearGuildStorage = 11033,
  CSGuildStorageClearReq = 11034,
  CSGuildStorageEquipRecycle = 11035,
  CSDelGuildStorageItem = 11036,
  CSGetGuildStorageRecord = 11037,
  CSDonateGuildBankroll = 11038,
  CSGetGuildArray = 11039,
  CSGuildBossReq = 11040,
  CSGuildSpeechOpen = 11041,
  CSGuildSpeechClose = 11042,
  CSGuildSpeechEnter = 11043,
  CSGuildSpeechExit = 11044,
  CSGuildTeamInviteReq = 11045,
  CSGuildBossOperate = 11046,
  SCGuildDetailedInfo = 11052,
  SCUpdateGuildInfo = 11053,
  SCCreateGuildResult = 11054,
  SCCurServerGuildList = 11055,
  SCGuildListUpdate = 11056,
  SCOnWarGuildList = 11057,
  SCGuildTitleResult = 11058,
  SCGEnterFubenReq = 11059,
  SCGuildMemberList = 11060,
  SCEditGuildMemberInfo = 11061,
  SCGuildMemberInfoChange = 11062,
  SCGuildPositionChange = 11063,
  SCFireSomeMemberResult = 11064,
  SCJoinGuildReqList = 11065,
  SCFeedbackSomebodyReqJoinGuild = 11066,
  SCJoinHandleResult = 11067,
  SCQualifiedInvitePlayer = 11068,
  SCJoinGuildInvite = 11069,
  SCGuildLeagueReq = 11070,
  SCOpenCallGuildMember = 11071,
  SCGuildEventList = 11072,
  SCGuildRedEnvelopeInfo = 11073,
  SCRobGuildEnvelopeResult = 11074,
  SCSentRedSingleLog = 11075,
  SCSentRedAllLog = 11076,
  SCGuildStorageItem = 11077,
  SCMoveToGuildStorageFromBag = 11078,
  SCGetGuildStorageClear = 11079,
  SCGuildDonateVal = 11080,
  SCTodayMyDonateCount = 11081,
  SCGetGuildMaxCon = 11082,
  SCGuildArrayList = 11083,
  SCGuildActivityInfo = 11084,
  SCGuildBossCount = 11085,
  SCGuildBossRankInfo = 11086,
  SCGuildBossChallengeInfo = 11087,
  SCGuildBossActState = 11088,
  SCGuildPaoDianInfo = 11089,
  SCGuildPaoDianState = 11090,
  SCGuildSpeechResult = 11091,
  SCGuildBossTeamInfo = 11092,
  SCGuildTeamInfo = 11093,
  SCGuildTeamSuccess = 11094,
  SCGuildTeamInvite = 11095,
  SCGuildTeamInviteInfo = 11096,
};
}  // namespace msg_type

// opType 0 with id 0 asks for the help list; other types act on the help of that id.
struct CSGuildHelpReq {
  MSG_CLASS(CSGuildHelpReq)
  int32_t opType = 0;
  int32_t id = 0;
  FIELDS(opType, id)
};

// One member's call for help: the caller (role id, level; `name` is player text), the boss
// called against (its monster id, 0 for a call to the caller's position), the scene and tile,
// and `time`, above 0 while the call stands (the list is ordered by it).
struct GuildHelpItem {
  int32_t id = 0;
  std::string name;
  int32_t level = 0;
  int32_t bossId = 0;
  int32_t sceneId = 0;
  int32_t posX = 0;
  int32_t posY = 0;
  int64_t time = 0;
  FIELDS(id, name, level, bossId, sceneId, posX, posY, time)
};

// type 0: the role's guild contribution and the open calls of the guild; type 1: a member has
// called for help (the notice); type 2: the thanks after a help, the role's count, the other
// side's count and the names whose first is the other side (`thankInfo` is player text).
struct SCGuildHelpInfo {
  MSG_CLASS(SCGuildHelpInfo)
  int32_t type = 0;
  std::vector<GuildHelpItem> helpList;
  int64_t guild_gx_num = 0;
  int64_t nValue = 0;
  int64_t oValue = 0;
  std::vector<std::string> thankInfo;
  FIELDS(type, helpList, guild_gx_num, nValue, oValue, thankInfo)
};

// ---- Server messages ----
// Names, notices and every *_name field are player text (scene_name is the server's text): a
// window passes them through EscapeRichText before they reach rich text. Times marked "message
// time" are in the unit of TimeCtrl::GetServerMiniTime.

// The player's guild record (absent: no guild, the model keeps its default) and whether the
// player has joined one.
struct SCGuildDetailedInfo {
  MSG_CLASS(SCGuildDetailedInfo)
  std::optional<GuildInfo> info;
  int32_t is_join_guild = 0;
  FIELDS(info, is_join_guild)
};

// The guild record changed: the client asks for it again.
struct SCUpdateGuildInfo {
  MSG_CLASS(SCUpdateGuildInfo)
  NO_FIELDS()
};

// The answer to a creation request; the membership itself arrives as the guild id attribute.
struct SCCreateGuildResult {
  MSG_CLASS(SCCreateGuildResult)
  int32_t result = 0;
  FIELDS(result)
};

// One page of the server's guilds: apply_cd the end of the player's apply cool-down (server
// Unix seconds, 0 none), the page's index (1-based) and the number of pages.
struct SCCurServerGuildList {
  MSG_CLASS(SCCurServerGuildList)
  int64_t apply_cd = 0;
  int32_t cur_page_index = 0;
  int32_t max_page_num = 0;
  std::vector<GuildListItem> list;
  FIELDS(apply_cd, cur_page_index, max_page_num, list)
};

// The guild list changed: the client asks for it again.
struct SCGuildListUpdate {
  MSG_CLASS(SCGuildListUpdate)
  NO_FIELDS()
};

// The war state of guilds (by name) towards the player's guild.
struct SCOnWarGuildList {
  MSG_CLASS(SCOnWarGuildList)
  std::vector<GuildWarItem> on_war_list;
  FIELDS(on_war_list)
};

struct SCGuildTitleResult {
  MSG_CLASS(SCGuildTitleResult)
  int32_t result = 0;
  FIELDS(result)
};

// The player enters a guild dungeon: the guild window closes.
struct SCGEnterFubenReq {
  MSG_CLASS(SCGEnterFubenReq)
  NO_FIELDS()
};

// The guild's members (the player among them).
struct SCGuildMemberList {
  MSG_CLASS(SCGuildMemberList)
  std::vector<GuildMemberInfo> list;
  FIELDS(list)
};

// opt_type 1: `data` joined; 2: `data` left.
struct SCEditGuildMemberInfo {
  MSG_CLASS(SCEditGuildMemberInfo)
  int32_t opt_type = 0;
  GuildMemberInfo data;
  FIELDS(opt_type, data)
};

// A member's state (position a SOCIAL_MASK_DEF post).
struct SCGuildMemberInfoChange {
  MSG_CLASS(SCGuildMemberInfoChange)
  int64_t role_id = 0;
  int32_t is_online = 0;
  int32_t level = 0;
  int64_t contribution = 0;
  int64_t position = 0;
  FIELDS(role_id, is_online, level, contribution, position)
};

struct SCGuildPositionChange {
  MSG_CLASS(SCGuildPositionChange)
  int64_t role_id = 0;
  int64_t position = 0;
  FIELDS(role_id, position)
};

// A member was expelled (absent: nobody).
struct SCFireSomeMemberResult {
  MSG_CLASS(SCFireSomeMemberResult)
  std::optional<int64_t> role_id;
  FIELDS(role_id)
};

// The join requests to the player's guild.
struct SCJoinGuildReqList {
  MSG_CLASS(SCJoinGuildReqList)
  std::vector<GuildJoinReqItem> join_req_list;
  FIELDS(join_req_list)
};

// Somebody asked to join: the client asks for the join requests again.
struct SCFeedbackSomebodyReqJoinGuild {
  MSG_CLASS(SCFeedbackSomebodyReqJoinGuild)
  NO_FIELDS()
};

// The recruiting setting: result 1 recruiting, need_power the fighting-power threshold (0 none).
struct SCJoinHandleResult {
  MSG_CLASS(SCJoinHandleResult)
  int32_t result = 0;
  int64_t need_power = 0;
  FIELDS(result, need_power)
};

// The players found for an invitation.
struct SCQualifiedInvitePlayer {
  MSG_CLASS(SCQualifiedInvitePlayer)
  std::vector<GuildSearchMemberItem> player_list;
  FIELDS(player_list)
};

// An invitation into guild_id by the player obj_id (role_name), with the guild's members.
struct SCJoinGuildInvite {
  MSG_CLASS(SCJoinGuildInvite)
  int64_t guild_id = 0;
  int64_t obj_id = 0;
  std::string guild_name;
  std::string role_name;
  int32_t cur_member_num = 0;
  int32_t guild_total_num = 0;
  FIELDS(guild_id, obj_id, guild_name, role_name, cur_member_num, guild_total_num)
};

// An alliance request from guild_id, sent by role_id (role_name).
struct SCGuildLeagueReq {
  MSG_CLASS(SCGuildLeagueReq)
  int64_t guild_id = 0;
  int64_t role_id = 0;
  std::string guild_name;
  std::string role_name;
  int32_t cur_member_num = 0;
  int32_t max_member_num = 0;
  FIELDS(guild_id, role_id, guild_name, role_name, cur_member_num, max_member_num)
};

// A member (role_name) calls the guild to a place of scene_id; call_type names the call.
struct SCOpenCallGuildMember {
  MSG_CLASS(SCOpenCallGuildMember)
  int32_t call_type = 0;
  std::string role_name;
  int32_t scene_id = 0;
  std::string scene_name;
  int32_t x = 0;
  int32_t y = 0;
  FIELDS(call_type, role_name, scene_id, scene_name, x, y)
};

// One page of the event log (contents are the server's rich text).
struct SCGuildEventList {
  MSG_CLASS(SCGuildEventList)
  std::vector<GuildEventItem> record_list;
  int32_t page_index = 0;
  FIELDS(record_list, page_index)
};

// The guild's current red envelope.
struct SCGuildRedEnvelopeInfo {
  MSG_CLASS(SCGuildRedEnvelopeInfo)
  std::string sender_name;
  int32_t left_num = 0;
  int64_t over_time = 0;  // message time
  int64_t id = 0;
  FIELDS(sender_name, left_num, over_time, id)
};

// result 1: the envelope was taken.
struct SCRobGuildEnvelopeResult {
  MSG_CLASS(SCRobGuildEnvelopeResult)
  int32_t result = 0;
  FIELDS(result)
};

struct SCSentRedSingleLog {
  MSG_CLASS(SCSentRedSingleLog)
  GuildRedLogItem log;
  FIELDS(log)
};

struct SCSentRedAllLog {
  MSG_CLASS(SCSentRedAllLog)
  std::vector<GuildRedLogItem> red_log_list;
  FIELDS(red_log_list)
};

// The depot's items (the bag's item records).
struct SCGuildStorageItem {
  MSG_CLASS(SCGuildStorageItem)
  std::vector<MsgItemRecord> item_list;
  FIELDS(item_list)
};

// The depot changed: the client asks for it again.
struct SCMoveToGuildStorageFromBag {
  MSG_CLASS(SCMoveToGuildStorageFromBag)
  NO_FIELDS()
};

// The depot's automatic clearing setting (a clearEquipLvList id, 0 none).
struct SCGetGuildStorageClear {
  MSG_CLASS(SCGetGuildStorageClear)
  int32_t clear_id = 0;
  FIELDS(clear_id)
};

struct SCGuildDonateVal {
  MSG_CLASS(SCGuildDonateVal)
  int64_t donate_val = 0;
  FIELDS(donate_val)
};

// Today's donations: the value, coins and gold.
struct SCTodayMyDonateCount {
  MSG_CLASS(SCTodayMyDonateCount)
  int64_t today_donate_val = 0;
  int64_t today_donate_jb = 0;
  int64_t today_donate_zs = 0;
  FIELDS(today_donate_val, today_donate_jb, today_donate_zs)
};

// The contribution limit was reached (max_con in units of 1).
struct SCGetGuildMaxCon {
  MSG_CLASS(SCGetGuildMaxCon)
  int64_t max_con = 0;
  FIELDS(max_con)
};

// The formation: type 2 answers an upgrade; the levels of positions 1..6 and the contribution.
struct SCGuildArrayList {
  MSG_CLASS(SCGuildArrayList)
  int32_t type = 0;
  std::vector<int32_t> guild_array_level_list;
  int64_t guild_con = 0;
  FIELDS(type, guild_array_level_list, guild_con)
};

// The guild activities' states ({type, status} pairs).
struct SCGuildActivityInfo {
  MSG_CLASS(SCGuildActivityInfo)
  std::vector<GuildActivityItem> activity_list;
  FIELDS(activity_list)
};

struct SCGuildBossCount {
  MSG_CLASS(SCGuildBossCount)
  int32_t boss_count = 0;
  FIELDS(boss_count)
};

// One guild boss ranking of kind nType: the player's rank (0 none) and damage, then the list.
struct SCGuildBossRankInfo {
  MSG_CLASS(SCGuildBossRankInfo)
  int32_t nType = 0;
  int32_t rank = 0;
  int64_t damge = 0;
  std::vector<GuildActRankRow> rankList;
  FIELDS(nType, rank, damge, rankList)
};

// The guild boss result: the kind, the player's rank and damage and the rewards.
struct SCGuildBossChallengeInfo {
  MSG_CLASS(SCGuildBossChallengeInfo)
  int32_t nType = 0;
  int32_t rank = 0;
  int64_t damge = 0;
  std::vector<GuildAwardItem> award_list;
  FIELDS(nType, rank, damge, award_list)
};

// The guild boss's time left (seconds).
struct SCGuildBossActState {
  MSG_CLASS(SCGuildBossActState)
  int32_t nRestTime = 0;
  FIELDS(nRestTime)
};

// The pao-dian period's gains so far: experience and guild funds.
struct SCGuildPaoDianInfo {
  MSG_CLASS(SCGuildPaoDianInfo)
  int64_t addValue = 0;
  int64_t addCoin = 0;
  FIELDS(addValue, addCoin)
};

// The pao-dian period's time left (seconds).
struct SCGuildPaoDianState {
  MSG_CLASS(SCGuildPaoDianState)
  int32_t nRestTime = 0;
  FIELDS(nRestTime)
};

// A guild voice channel operation's answer (type a GUILD_SPEECH_TYPE, result 1 done).
struct SCGuildSpeechResult {
  MSG_CLASS(SCGuildSpeechResult)
  int32_t type = 0;
  int32_t result = 0;
  FIELDS(type, result)
};

// ---- Requests ----
// Names and notices the player types are sent as typed; the server checks rights and limits.

// cost_type 1 and the typed name.
struct CSCreateGuildReq {
  MSG_CLASS(CSCreateGuildReq)
  int32_t cost_type = 0;
  std::string guild_name;
  FIELDS(cost_type, guild_name)
};

struct CSSubmitJoinGuildReq {
  MSG_CLASS(CSSubmitJoinGuildReq)
  int64_t guild_id = 0;
  FIELDS(guild_id)
};

struct CSGetGuildDetailedInfoReq {
  MSG_CLASS(CSGetGuildDetailedInfoReq)
  NO_FIELDS()
};

struct CSGetGuildList {
  MSG_CLASS(CSGetGuildList)
  NO_FIELDS()
};

// type 1 and the notice text.
struct CSSetGuildAffiche {
  MSG_CLASS(CSSetGuildAffiche)
  int32_t type = 0;
  std::string content;
  FIELDS(type, content)
};

struct CSGuildBidRank {
  MSG_CLASS(CSGuildBidRank)
  NO_FIELDS()
};

struct CSUpgradeGuild {
  MSG_CLASS(CSUpgradeGuild)
  NO_FIELDS()
};

struct CSLeaveGuild {
  MSG_CLASS(CSLeaveGuild)
  NO_FIELDS()
};

struct CSDeleteGuildReq {
  MSG_CLASS(CSDeleteGuildReq)
  NO_FIELDS()
};

struct CSGuildDeclarationWar {
  MSG_CLASS(CSGuildDeclarationWar)
  int64_t guild_id = 0;
  FIELDS(guild_id)
};

// relationship a GUILD_RELATIONSHIP_OPT.
struct CSSetGuildRelationship {
  MSG_CLASS(CSSetGuildRelationship)
  int32_t relationship = 0;
  int64_t guild_id = 0;
  FIELDS(relationship, guild_id)
};

// answer 1 accept, 2 refuse; leader_role_id the requester.
struct CSGuildLeaguesAnswer {
  MSG_CLASS(CSGuildLeaguesAnswer)
  int32_t answer = 0;
  int64_t guild_id = 0;
  int64_t leader_role_id = 0;
  FIELDS(answer, guild_id, leader_role_id)
};

struct CSGetGuildMemberList {
  MSG_CLASS(CSGetGuildMemberList)
  NO_FIELDS()
};

struct CSJoinGuildReqInfo {
  MSG_CLASS(CSJoinGuildReqInfo)
  NO_FIELDS()
};

// result 1 accept, 0 refuse the request of obj_id / role_id.
struct CSGuildAuditingResult {
  MSG_CLASS(CSGuildAuditingResult)
  int64_t obj_id = 0;
  int32_t result = 0;
  int64_t role_id = 0;
  FIELDS(obj_id, result, role_id)
};

// The recruiting setting: result 1 on, need_power the threshold (0 none).
struct CSSetJoinHandle {
  MSG_CLASS(CSSetJoinHandle)
  int32_t result = 0;
  int64_t need_power = 0;
  FIELDS(result, need_power)
};

struct CSSearchGuildQualifiedPlayer {
  MSG_CLASS(CSSearchGuildQualifiedPlayer)
  std::string player_name;
  FIELDS(player_name)
};

struct CSInviteJoinGuildReq {
  MSG_CLASS(CSInviteJoinGuildReq)
  int64_t obj_id = 0;
  std::string role_name;
  FIELDS(obj_id, role_name)
};

// answer 1 accept, 0 refuse.
struct CSGuildInviteAnswer {
  MSG_CLASS(CSGuildInviteAnswer)
  int32_t answer = 0;
  int64_t guild_id = 0;
  int64_t obj_id = 0;
  FIELDS(answer, guild_id, obj_id)
};

// obj_id: the called member's role_id.
struct CSCallGuildMember {
  MSG_CLASS(CSCallGuildMember)
  int32_t call_type = 0;
  int64_t obj_id = 0;
  std::string role_name;
  FIELDS(call_type, obj_id, role_name)
};

// Going to a call's place.
struct CSGuildCallAnswer {
  MSG_CLASS(CSGuildCallAnswer)
  int32_t scene_id = 0;
  int32_t x = 0;
  int32_t y = 0;
  FIELDS(scene_id, x, y)
};

struct CSGuildExpelMember {
  MSG_CLASS(CSGuildExpelMember)
  int64_t role_id = 0;
  FIELDS(role_id)
};

struct CSGuildPositionChange {
  MSG_CLASS(CSGuildPositionChange)
  int64_t role_id = 0;
  int64_t position = 0;
  FIELDS(role_id, position)
};

struct CSGuildLeaderYield {
  MSG_CLASS(CSGuildLeaderYield)
  int64_t role_id = 0;
  FIELDS(role_id)
};

struct CSGetGuildEvents {
  MSG_CLASS(CSGetGuildEvents)
  int32_t page_index = 0;
  int32_t page_item_count = 0;
  FIELDS(page_index, page_item_count)
};

struct CSSentRedEnvelope {
  MSG_CLASS(CSSentRedEnvelope)
  int64_t gold_num = 0;
  int32_t num = 0;
  FIELDS(gold_num, num)
};

struct CSRobRedEnvelope {
  MSG_CLASS(CSRobRedEnvelope)
  int64_t red_id = 0;
  FIELDS(red_id)
};

struct CSGetGuildRedEnvelopeInfo {
  MSG_CLASS(CSGetGuildRedEnvelopeInfo)
  NO_FIELDS()
};

struct CSGetGuildStorageList {
  MSG_CLASS(CSGetGuildStorageList)
  NO_FIELDS()
};

// item_guid: the bag item's series.
struct CSMoveToGuildStorageFromBag {
  MSG_CLASS(CSMoveToGuildStorageFromBag)
  int64_t item_guid = 0;
  FIELDS(item_guid)
};

// item_guid: the depot item's series.
struct CSMoveToBagFromGuildStorage {
  MSG_CLASS(CSMoveToBagFromGuildStorage)
  int64_t item_guid = 0;
  int32_t operator_type = 0;
  FIELDS(item_guid, operator_type)
};

// clear_level: a clearEquipLvList id.
struct CSClearGuildStorage {
  MSG_CLASS(CSClearGuildStorage)
  int32_t clear_level = 0;
  FIELDS(clear_level)
};

struct CSGuildStorageClearReq {
  MSG_CLASS(CSGuildStorageClearReq)
  int32_t clear_id = 0;
  FIELDS(clear_id)
};

// equip_t: the series of the bag items to recycle.
struct CSGuildStorageEquipRecycle {
  MSG_CLASS(CSGuildStorageEquipRecycle)
  std::vector<int64_t> equip_t;
  FIELDS(equip_t)
};

struct CSDelGuildStorageItem {
  MSG_CLASS(CSDelGuildStorageItem)
  int64_t item_guid = 0;
  FIELDS(item_guid)
};

struct CSGetGuildStorageRecord {
  MSG_CLASS(CSGetGuildStorageRecord)
  NO_FIELDS()
};

// Gold in donate_zs or coins in donate_yb (the other 0).
struct CSDonateGuildBankroll {
  MSG_CLASS(CSDonateGuildBankroll)
  int64_t donate_zs = 0;
  int64_t donate_yb = 0;
  FIELDS(donate_zs, donate_yb)
};

// nType 1 asks for the formation, 2 raises position nIndex.
struct CSGetGuildArray {
  MSG_CLASS(CSGetGuildArray)
  int32_t nType = 0;
  int32_t nIndex = 0;
  FIELDS(nType, nIndex)
};

// opType a GuildData::OpType; nType the ranking kind of REQ_RANK_INFO.
struct CSGuildBossReq {
  MSG_CLASS(CSGuildBossReq)
  int32_t opType = 0;
  int32_t nType = 0;
  FIELDS(opType, nType)
};

// The four voice channel operations, each with a GUILD_SPEECH_TYPE.
struct CSGuildSpeechOpen {
  MSG_CLASS(CSGuildSpeechOpen)
  int32_t type = 0;
  FIELDS(type)
};

struct CSGuildSpeechClose {
  MSG_CLASS(CSGuildSpeechClose)
  int32_t type = 0;
  FIELDS(type)
};

struct CSGuildSpeechEnter {
  MSG_CLASS(CSGuildSpeechEnter)
  int32_t type = 0;
  FIELDS(type)
};

struct CSGuildSpeechExit {
  MSG_CLASS(CSGuildSpeechExit)
  int32_t type = 0;
  FIELDS(type)
};

// ---- Guild boss teams ----

// The guild's boss teams and how many there are.
struct SCGuildBossTeamInfo {
  MSG_CLASS(SCGuildBossTeamInfo)
  std::vector<GuildBossTeamItem> team_info_list;
  int32_t team_info_count = 0;
  FIELDS(team_info_list, team_info_count)
};

// The members of the player's boss team.
struct SCGuildTeamInfo {
  MSG_CLASS(SCGuildTeamInfo)
  std::vector<GuildTeamMemberItem> team_info_list;
  FIELDS(team_info_list)
};

// A boss team request of kind nType (a GuildBossAskType) succeeded.
struct SCGuildTeamSuccess {
  MSG_CLASS(SCGuildTeamSuccess)
  int32_t nType = 0;
  FIELDS(nType)
};

// An invitation into the team `n_team_id` led by `s_leader_name` (player text).
struct SCGuildTeamInvite {
  MSG_CLASS(SCGuildTeamInvite)
  int32_t n_team_id = 0;
  std::string s_leader_name;
  FIELDS(n_team_id, s_leader_name)
};

// The server lets the player invite: the client asks for the members and opens the invite tab.
struct SCGuildTeamInviteInfo {
  MSG_CLASS(SCGuildTeamInviteInfo)
  NO_FIELDS()
};

// n_type 1 invites the member n_actorId; 0 with n_actorId 0 invites every online member.
struct CSGuildTeamInviteReq {
  MSG_CLASS(CSGuildTeamInviteReq)
  int32_t n_type = 0;
  int64_t n_actorId = 0;
  FIELDS(n_type, n_actorId)
};

// n_type a GuildBossAskType; n_team_id a team id, a member's role id or 0.
struct CSGuildBossOperate {
  MSG_CLASS(CSGuildBossOperate)
  int32_t n_type = 0;
  int64_t n_team_id = 0;
  FIELDS(n_type, n_team_id)
};

// The messages of this header, each named once, in 4 parts: part k is registered by
// guild_msg.cpp, guild_msg_2.cpp, ... and its codec compiled in guild_msg_codec.cpp, guild_msg_codec_2.cpp, ...;
// every other user of this header only calls the codec.
#define GUILD_MESSAGES_1(X) \
  X(CSGuildHelpReq) X(SCGuildHelpInfo) X(CSCreateGuildReq) X(CSSubmitJoinGuildReq) X(CSGetGuildDetailedInfoReq) \
  X(CSGetGuildList) X(CSSetGuildAffiche) X(CSGuildBidRank) X(CSUpgradeGuild) X(CSLeaveGuild) \
  X(CSDeleteGuildReq) X(CSGuildDeclarationWar) X(CSSetGuildRelationship) X(CSGuildLeaguesAnswer) \
  X(CSGetGuildMemberList) X(CSJoinGuildReqInfo) X(CSGuildAuditingResult) X(CSSetJoinHandle) \
  X(CSSearchGuildQualifiedPlayer) X(CSInviteJoinGuildReq) X(CSGuildInviteAnswer) X(CSCallGuildMember) \
  X(CSGuildCallAnswer)
#define GUILD_MESSAGES_2(X) \
  X(CSGuildExpelMember) X(CSGuildPositionChange) X(CSGuildLeaderYield) X(CSGetGuildEvents) X(CSSentRedEnvelope) \
  X(CSRobRedEnvelope) X(CSGetGuildRedEnvelopeInfo) X(CSGetGuildStorageList) X(CSMoveToGuildStorageFromBag) \
  X(CSMoveToBagFromGuildStorage) X(CSClearGuildStorage) X(CSGuildStorageClearReq) X(CSGuildStorageEquipRecycle) \
  X(CSDelGuildStorageItem) X(CSGetGuildStorageRecord) X(CSDonateGuildBankroll) X(CSGetGuildArray) \
  X(CSGuildBossReq) X(CSGuildSpeechOpen) X(CSGuildSpeechClose) X(CSGuildSpeechEnter) X(CSGuildSpeechExit) \
  X(SCGuildDetailedInfo)
#define GUILD_MESSAGES_3(X) \
  X(SCUpdateGuildInfo) X(SCCreateGuildResult) X(SCCurServerGuildList) X(SCGuildListUpdate) X(SCOnWarGuildList) \
  X(SCGuildTitleResult) X(SCGEnterFubenReq) X(SCGuildMemberList) X(SCEditGuildMemberInfo) \
  X(SCGuildMemberInfoChange) X(SCGuildPositionChange) X(SCFireSomeMemberResult) X(SCJoinGuildReqList) \
  X(SCFeedbackSomebodyReqJoinGuild) X(SCJoinHandleResult) X(SCQualifiedInvitePlayer) X(SCJoinGuildInvite) \
  X(SCGuildLeagueReq) X(SCOpenCallGuildMember) X(SCGuildEventList) X(SCGuildRedEnvelopeInfo) \
  X(SCRobGuildEnvelopeResult) X(SCSentRedSingleLog)
#define GUILD_MESSAGES_4(X) \
  X(SCSentRedAllLog) X(SCGuildStorageItem) X(SCMoveToGuildStorageFromBag) X(SCGetGuildStorageClear) \
  X(SCGuildDonateVal) X(SCTodayMyDonateCount) X(SCGetGuildMaxCon) X(SCGuildArrayList) X(SCGuildActivityInfo) \
  X(SCGuildBossCount) X(SCGuildBossRankInfo) X(SCGuildBossChallengeInfo) X(SCGuildBossActState) \
  X(SCGuildPaoDianInfo) X(SCGuildPaoDianState) X(SCGuildSpeechResult) X(CSGuildTeamInviteReq) \
  X(CSGuildBossOperate) X(SCGuildBossTeamInfo) X(SCGuildTeamInfo) X(SCGuildTeamSuccess) X(SCGuildTeamInvite) \
  X(SCGuildTeamInviteInfo)
#define GUILD_MESSAGES(X) GUILD_MESSAGES_1(X) GUILD_MESSAGES_2(X) GUILD_MESSAGES_3(X) GUILD_MESSAGES_4(X)
GUILD_MESSAGES(MSG_CODEC_EXTERN)
