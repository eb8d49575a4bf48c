#pragma once
// Dungeons: entering and leaving them, their daily entries and rewards, the progress and the
// server-driven side panel while inside, and the team dungeons' team. The rankings are in
// fuben_rank_msg.h, the messages of single special dungeons in fuben_scenes_msg.h.
// Values the server sends as numbers or texts are LooseValue (see runtime/net/msg_codec.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/loose_value.h"

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  CSEnterTaskFubenReq = 6002,
  CSGEnterFubenReq = 6005,
  CSExitFubenAsk = 6008,
  CSDrawFubenAwardAsk = 6010,
  CSRecMaterialFubenReward = 6011,
  CSFastCompleteFuBenReq = 6012,
  CSCommonTimesRewardReq = 6013,
  CSFubenResultReq = 6014,
  CSGetFubenEnterInfo = 6015,
  CSComLeftViewOnClkBtn = 6016,
  CSMyTeamFubenInfoAsk = 6032,
  CSTeamFubenKickOutAsk = 6033,
  CSExitTeamFubenAsk = 6034,
  CSBraveMakingBreakthroughReq = 6035,
  SCEnterFubenInit = 6053,
  SCFubenMonsterNum = 6054,
  SCFuBenEnterTimers = 6055,
  SCFastCompleteFuBenRet = 6056,
  SCForceCloseCommonLeftViewRet = 6057,
  SCFuBenEnterInfo = 6058,
  SCFuBenExit = 6059,
  SCIntoMaterialFBDataInfo = 6060,
  SCFuBenKillMonsterInfo = 6061,
  SCKillMonsterNum = 6062,
  SCCommonLeftViewInfo = 6063,
  SCAutomaticFightingRet = 6068,
  SCFubenCountTime = 6083,
  SCMyTeamFuBenInfo = 6086,
  SCStrengthFbResult = 6087,
  SCMountEquipFbDiceInfo = 6088,
  SCYuanshuBattleInfo = 6089,
  SCBabyHomeInfo = 6090,
};
}  // namespace msg_type

// taskId: the task whose dungeon the role enters.
struct CSEnterTaskFubenReq {
  MSG_CLASS(CSEnterTaskFubenReq)
  int32_t taskId = 0;
  FIELDS(taskId)
};

// Enter a dungeon: index (0, or the boss row's index for the boss tabs that pass one), fuben_id.
struct CSGEnterFubenReq {
  MSG_CLASS(CSGEnterFubenReq)
  int32_t index = 0;
  int32_t fuben_id = 0;
  FIELDS(index, fuben_id)
};

// Leave the current dungeon: fuben_id.
struct CSExitFubenAsk {
  MSG_CLASS(CSExitFubenAsk)
  int32_t fuben_id = 0;
  FIELDS(fuben_id)
};

// Claim a dungeon's pass reward: fuben_id, draw_type (1 the normal claim, 2 the gold-priced one).
struct CSDrawFubenAwardAsk {
  MSG_CLASS(CSDrawFubenAwardAsk)
  int32_t fuben_id = 0;
  int32_t draw_type = 0;
  FIELDS(fuben_id, draw_type)
};

// Claim a material dungeon's reward: reward_type 1 normal, 2 double.
struct CSRecMaterialFubenReward {
  MSG_CLASS(CSRecMaterialFubenReward)
  int32_t reward_type = 1;
  FIELDS(reward_type)
};

// Fast completion of a dungeon: fuben_id, operatorType (how), awardReat (the reward multiple).
struct CSFastCompleteFuBenReq {
  MSG_CLASS(CSFastCompleteFuBenReq)
  int32_t fuben_id = 0;
  int32_t operatorType = 0;
  int32_t awardReat = 0;
  FIELDS(fuben_id, operatorType, awardReat)
};

// Buy extra reward times: n_index (the reward row), n_times (how many).
struct CSCommonTimesRewardReq {
  MSG_CLASS(CSCommonTimesRewardReq)
  int32_t n_index = 0;
  int32_t n_times = 0;
  FIELDS(n_index, n_times)
};

// The row chosen in the special result dialog: nIndex (from 1).
struct CSFubenResultReq {
  MSG_CLASS(CSFubenResultReq)
  int32_t nIndex = 0;
  FIELDS(nIndex)
};

// Ask for the day's entry counts; answered by SCFuBenEnterInfo.
struct CSGetFubenEnterInfo {
  MSG_CLASS(CSGetFubenEnterInfo)
  NO_FIELDS()
};

// A numbered button of a server-driven side panel: viewType (ViewType of CommonLeftViewConfig),
// btnIndex (from 1).
struct CSComLeftViewOnClkBtn {
  MSG_CLASS(CSComLeftViewOnClkBtn)
  int32_t viewType = 0;
  int32_t btnIndex = 0;
  FIELDS(viewType, btnIndex)
};

// Ask for my team-dungeon team (answered by SCMyTeamFuBenInfo).
struct CSMyTeamFubenInfoAsk {
  MSG_CLASS(CSMyTeamFubenInfoAsk)
  NO_FIELDS()
};

// The captain removes a member: teamId (of the stored team), actorId.
struct CSTeamFubenKickOutAsk {
  MSG_CLASS(CSTeamFubenKickOutAsk)
  int32_t teamId = 0;
  int64_t actorId = 0;
  FIELDS(teamId, actorId)
};

// Leave a team dungeon.
struct CSExitTeamFubenAsk {
  MSG_CLASS(CSExitTeamFubenAsk)
  NO_FIELDS()
};

// A dungeon started: fuben_id, fuben_name, fuben_left_time (seconds left, counted on the server's
// Unix time from arrival), fuben_info (free-form extra keys, numbers or texts, e.g. the challenge
// dungeon's `Level` and `left_award_num`).
struct SCEnterFubenInit {
  MSG_CLASS(SCEnterFubenInit)
  int32_t fuben_id = 0;
  std::string fuben_name;
  int32_t fuben_left_time = 0;
  LooseMap fuben_info;
  FIELDS(fuben_id, fuben_name, fuben_left_time, fuben_info)
};

// The current dungeon's monster count: fuben_id, cur_monster_num.
struct SCFubenMonsterNum {
  MSG_CLASS(SCFubenMonsterNum)
  int32_t fuben_id = 0;
  int32_t cur_monster_num = 0;
  FIELDS(fuben_id, cur_monster_num)
};

// Entries left of one dungeon: fuben_id, rest_times.
struct SCFuBenEnterTimers {
  MSG_CLASS(SCFuBenEnterTimers)
  int32_t fuben_id = 0;
  int32_t rest_times = 0;
  FIELDS(fuben_id, rest_times)
};

// After a fast completion: fuben_id, rest_times (entries left), isFastCompleteFuBen (1 done).
struct SCFastCompleteFuBenRet {
  MSG_CLASS(SCFastCompleteFuBenRet)
  int32_t fuben_id = 0;
  int32_t rest_times = 0;
  int32_t isFastCompleteFuBen = 0;
  FIELDS(fuben_id, rest_times, isFastCompleteFuBen)
};

// Close the common side panel (its record stays).
struct SCForceCloseCommonLeftViewRet {
  MSG_CLASS(SCForceCloseCommonLeftViewRet)
  NO_FIELDS()
};

// One dungeon's daily entries: fuben_id, fuben_type (FubenType), rest_enter_times,
// total_enter_times.
struct MsgFubenEnterRecord {
  int32_t fuben_id = 0;
  int32_t fuben_type = 0;
  int32_t rest_enter_times = 0;
  int32_t total_enter_times = 0;
  FIELDS(fuben_id, fuben_type, rest_enter_times, total_enter_times)
};

// Every dungeon's daily entries, in the server's order.
struct SCFuBenEnterInfo {
  MSG_CLASS(SCFuBenEnterInfo)
  std::vector<MsgFubenEnterRecord> fuben_list;
  FIELDS(fuben_list)
};

// The player left a dungeon.
struct SCFuBenExit {
  MSG_CLASS(SCFuBenExit)
  NO_FIELDS()
};

// A material-type dungeon started: fuben_id, fuben_type (the progress panel's dungeon kind, a
// view type), restTime (seconds of play left at arrival, counted on the device clock).
struct SCIntoMaterialFBDataInfo {
  MSG_CLASS(SCIntoMaterialFBDataInfo)
  int32_t fuben_id = 0;
  int32_t fuben_type = 0;
  int32_t restTime = 0;
  FIELDS(fuben_id, fuben_type, restTime)
};

// Kills for the progress panel: kill_count.
struct SCFuBenKillMonsterInfo {
  MSG_CLASS(SCFuBenKillMonsterInfo)
  int32_t kill_count = 0;
  FIELDS(kill_count)
};

// Kills for the task tracker: kill_num.
struct SCKillMonsterNum {
  MSG_CLASS(SCKillMonsterNum)
  int32_t kill_num = 0;
  FIELDS(kill_num)
};

// The server-driven side panel's record: viewType (ViewType of CommonLeftViewConfig), openState
// (CommonLeftViewStatusType), params / otherParam / skillParam (numbers or texts whose meaning
// depends on the view type), remainTime (seconds left at arrival, counted on the device clock
// against scTime, which the client adds on arrival and which is not on the wire), addImg (image
// name, x, y), awardIndex (the award row shown), isShowGetAward and isShowFubenPass (1: show the
// claim button, the pass stamp).
struct MsgCommonLeftViewInfo {
  int32_t viewType = 0;
  int32_t openState = 0;
  LooseList params;
  LooseList otherParam;
  LooseList skillParam;
  int32_t remainTime = 0;
  LooseList addImg;
  int32_t awardIndex = 0;
  int32_t isShowGetAward = 0;
  int32_t isShowFubenPass = 0;
  FIELDS(viewType, openState, params, otherParam, skillParam, remainTime, addImg, awardIndex, isShowGetAward,
         isShowFubenPass)
};

// info: the record; nil from a broken server (logged and ignored).
struct SCCommonLeftViewInfo {
  MSG_CLASS(SCCommonLeftViewInfo)
  std::optional<MsgCommonLeftViewInfo> info;
  FIELDS(info)
};

// Switch the automatic battle on (after 1 s).
struct SCAutomaticFightingRet {
  MSG_CLASS(SCAutomaticFightingRet)
  NO_FIELDS()
};

// The full-screen countdown: count_time (whole seconds; 0 or below ends it).
struct SCFubenCountTime {
  MSG_CLASS(SCFubenCountTime)
  int32_t count_time = 0;
  FIELDS(count_time)
};

// A member of my dungeon team: actor_id, actor_name, actor_job (profession), actor_combat
// (fighting power), actor_online (1 online), captain_name.
struct MsgTeamFubenMember {
  int64_t actor_id = 0;
  std::string actor_name;
  int32_t actor_job = 0;
  int64_t actor_combat = 0;
  int32_t actor_online = 0;
  std::string captain_name;
  FIELDS(actor_id, actor_name, actor_job, actor_combat, actor_online, captain_name)
};

// My dungeon team: teamId, captainId (the captain's actor id, 0 none), memberInfo.
struct MsgTeamFubenRecord {
  int32_t teamId = 0;
  int64_t captainId = 0;
  std::vector<MsgTeamFubenMember> memberInfo;
  FIELDS(teamId, captainId, memberInfo)
};

struct SCMyTeamFuBenInfo {
  MSG_CLASS(SCMyTeamFuBenInfo)
  MsgTeamFubenRecord myTeamFuben_list;
  FIELDS(myTeamFuben_list)
};

// The challenge dungeon's request: op 3 leaves it.
struct CSBraveMakingBreakthroughReq {
  MSG_CLASS(CSBraveMakingBreakthroughReq)
  int32_t op = 0;
  FIELDS(op)
};

// A level of the challenge dungeon ended: result is a STRENFTH_FB_STATE (0 died, 1 out of time,
// 2 the level passed, 3 the last level passed).
struct SCStrengthFbResult {
  MSG_CLASS(SCStrengthFbResult)
  int32_t result = 0;
  FIELDS(result)
};

// The mount-equipment dungeon's dice board: throw_num (the face of the throw just made, 1 to 6;
// 0 when the report carries no new throw), count (the throws made so far). It answers every
// CSMountEquipFbRollingDice that asks for the state or throws.
struct SCMountEquipFbDiceInfo {
  MSG_CLASS(SCMountEquipFbDiceInfo)
  int32_t throw_num = 0;
  int32_t count = 0;
  FIELDS(throw_num, count)
};

// One row of the Yuanshu battle's points ranking.
struct MsgYuanshuRankRow {
  std::string name;
  int32_t jifen = 0;
  FIELDS(name, jifen)
};

// The Yuanshu battle: the player's place and points, the seconds left and the points ranking in
// the order shown. It starts the battle's side panel and refreshes it.
struct SCYuanshuBattleInfo {
  MSG_CLASS(SCYuanshuBattleInfo)
  int32_t my_rank = 0;
  int32_t my_jifen = 0;
  int32_t sy_time = 0;
  std::vector<MsgYuanshuRankRow> rank;
  FIELDS(my_rank, my_jifen, sy_time, rank)
};

// An animal of the baby-home field: the item that shows it and the server time (in the unit of
// the server's mini time) at which it is mature; without one it counts as mature.
struct MsgBabyFeedRecord {
  int32_t nMonsterId = 0;
  std::optional<double> nMatureTime;
  FIELDS(nMonsterId, nMatureTime)
};

// A fodder of the baby-home field: its item and the amount held.
struct MsgBabyFodderRecord {
  int32_t id = 0;
  int32_t num = 0;
  FIELDS(id, num)
};

// The baby-home field: the animals, the fodders and the pasture's level.
struct SCBabyHomeInfo {
  MSG_CLASS(SCBabyHomeInfo)
  std::vector<MsgBabyFeedRecord> tBabyFeedList;
  std::vector<MsgBabyFodderRecord> tBabyFodderList;
  int32_t nBabyPastureLevel = 0;
  FIELDS(tBabyFeedList, tBabyFodderList, nBabyPastureLevel)
};

// The messages of this header, each named once, in 2 parts: part k is registered by
// fuben_msg.cpp, fuben_msg_2.cpp, ... and its codec compiled in fuben_msg_codec.cpp, fuben_msg_codec_2.cpp, ...;
// every other user of this header only calls the codec.
#define FUBEN_MESSAGES_1(X) \
  X(CSEnterTaskFubenReq) X(CSGEnterFubenReq) X(CSExitFubenAsk) X(CSDrawFubenAwardAsk) \
  X(CSRecMaterialFubenReward) X(CSFastCompleteFuBenReq) X(CSCommonTimesRewardReq) X(CSFubenResultReq) \
  X(CSGetFubenEnterInfo) X(CSComLeftViewOnClkBtn) X(CSMyTeamFubenInfoAsk) X(CSTeamFubenKickOutAsk) \
  X(CSExitTeamFubenAsk) X(SCEnterFubenInit) X(SCFubenMonsterNum) X(SCFuBenEnterTimers)
#define FUBEN_MESSAGES_2(X) \
  X(SCFastCompleteFuBenRet) X(SCForceCloseCommonLeftViewRet) X(SCFuBenEnterInfo) X(SCFuBenExit) \
  X(SCIntoMaterialFBDataInfo) X(SCFuBenKillMonsterInfo) X(SCKillMonsterNum) X(SCCommonLeftViewInfo) \
  X(SCAutomaticFightingRet) X(SCFubenCountTime) X(SCMyTeamFuBenInfo) X(CSBraveMakingBreakthroughReq) \
  X(SCStrengthFbResult) X(SCMountEquipFbDiceInfo) X(SCYuanshuBattleInfo) X(SCBabyHomeInfo)
#define FUBEN_MESSAGES(X) FUBEN_MESSAGES_1(X) FUBEN_MESSAGES_2(X)
FUBEN_MESSAGES(MSG_CODEC_EXTERN)
