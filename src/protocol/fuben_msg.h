#pragma once
// Dungeons: every request the dungeon layer sends and every message it handles, from entering
// and leaving dungeons to the activity rankings, the special dungeons and team dungeons.
// Values the server sends as numbers or texts are LooseValue (see runtime/net/msg_codec.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/loose_value.h"

#include "base/fields.h"
#include "protocol/msg_types.h"

// request_type: 0 buy a summon, 1 summon the mage, 3 flush the monsters; index: the entry the
// request is for (1 for the experience dungeon's buttons).
struct CSExpFbReq {
  MSG_CLASS(CSExpFbReq)
  int32_t request_type = 1;
  int32_t index = 1;
  FIELDS(request_type, index)
};

// taskId: the task whose dungeon the role enters.
struct CSEnterTaskFubenReq {
  MSG_CLASS(CSEnterTaskFubenReq)
  int32_t taskId = 0;
  FIELDS(taskId)
};

// nType: the creator battle's request (CREATOR_RRQ_TYPE); nParam1: its parameter, 0 none.
struct CSAncientCreatorBattleReq {
  MSG_CLASS(CSAncientCreatorBattleReq)
  int32_t nType = 0;
  int32_t nParam1 = 0;
  FIELDS(nType, nParam1)
};

// storyType: the dungeon story's kind; operType: what the client did with it; param: the
// operation's parameter (0 none).
struct CSFubenStoryOperReq {
  MSG_CLASS(CSFubenStoryOperReq)
  int32_t storyType = 0;
  int32_t operType = 0;
  int32_t param = 0;
  FIELDS(storyType, operType, param)
};

// One boss of the cross camp battle: monsterId (its config id), bIsLife (1 alive), curHp, maxHp.
struct SCBattleBossInfo {
  MSG_CLASS(SCBattleBossInfo)
  int32_t monsterId = 0;
  int32_t bIsLife = 0;
  int64_t curHp = 0;
  int64_t maxHp = 0;
  FIELDS(monsterId, bIsLife, curHp, maxHp)
};

// n_type: the creator battle's return-to-city state (1: a return cast runs, 0 none).
struct SCCreatorBattleHuiChengType {
  MSG_CLASS(SCCreatorBattleHuiChengType)
  int32_t n_type = 0;
  FIELDS(n_type)
};

// ---- the dungeon layer's requests ----

// Enter a dungeon: index (0, or the boss row's index for the boss tabs that pass one), fuben_id.
struct CSGEnterFubenReq {
  MSG_CLASS(CSGEnterFubenReq)
  int32_t index = 0;
  int32_t fuben_id = 0;
  FIELDS(index, fuben_id)
};

// Enter the guild treasure dungeon.
struct CSGuildTreasureReq {
  MSG_CLASS(CSGuildTreasureReq)
  NO_FIELDS()
};

// Enter the guild defence dungeon.
struct CSGuildDefenseReq {
  MSG_CLASS(CSGuildDefenseReq)
  NO_FIELDS()
};

// Leave the current dungeon: fuben_id.
struct CSExitFubenAsk {
  MSG_CLASS(CSExitFubenAsk)
  int32_t fuben_id = 0;
  FIELDS(fuben_id)
};

// Leave the Yuanshu battle scene.
struct CSExitTszc {
  MSG_CLASS(CSExitTszc)
  NO_FIELDS()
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

// Start the tower-defence dungeon's waves.
struct CSTafangStartReq {
  MSG_CLASS(CSTafangStartReq)
  NO_FIELDS()
};

// The companion story pair: the first story has ended.
struct CSShowMarsStory {
  MSG_CLASS(CSShowMarsStory)
  NO_FIELDS()
};

// The city-war plot: operType (1 the prompt was confirmed).
struct CSWityWarPlotFubenReq {
  MSG_CLASS(CSWityWarPlotFubenReq)
  int32_t operType = 0;
  FIELDS(operType)
};

// Ask for the camp-war ranking.
struct CSFactionBattleList {
  MSG_CLASS(CSFactionBattleList)
  NO_FIELDS()
};

// Ask for the xi-ling dungeon's ranking.
struct CSGetXLHJRankInfo {
  MSG_CLASS(CSGetXLHJRankInfo)
  NO_FIELDS()
};

// Ask for the treasure-land record (answered by SCSendTreasureLand).
struct CSSendTreasureLand {
  MSG_CLASS(CSSendTreasureLand)
  NO_FIELDS()
};

// Ask for the holy-land ranking.
struct CSShengYuRankingReq {
  MSG_CLASS(CSShengYuRankingReq)
  NO_FIELDS()
};

// Ask for the sky-city ranking.
struct CSReqFkcRank {
  MSG_CLASS(CSReqFkcRank)
  NO_FIELDS()
};

// The demon-sealing tower: nType (1 the panel's button, 0 the dice result, 2 a new floor),
// nIndex (the dice result, else 0).
struct CSReqFengmoTaOp {
  MSG_CLASS(CSReqFengmoTaOp)
  int32_t nType = 0;
  int32_t nIndex = 0;
  FIELDS(nType, nIndex)
};

// The practice dungeon: type (1 next wave, 2 buy a wave package, 3 and 6 use the skill, 5 buy
// it), index (the package or skill).
struct CSBuyExepFuBenReq {
  MSG_CLASS(CSBuyExepFuBenReq)
  int32_t type = 0;
  int32_t index = 0;
  FIELDS(type, index)
};

// The mount-equipment dungeon's dice board: ntype (0, 1 with the selected cell, 2), index.
struct CSMountEquipFbRollingDice {
  MSG_CLASS(CSMountEquipFbRollingDice)
  int32_t ntype = 0;
  int32_t index = 0;
  FIELDS(ntype, index)
};

// Buy one guard-dungeon entry.
struct CSGuardFuBenBuyCount {
  MSG_CLASS(CSGuardFuBenBuyCount)
  NO_FIELDS()
};

// The wing-god card choice: nType, nIndex.
struct CSWingGodFubenCardReq {
  MSG_CLASS(CSWingGodFubenCardReq)
  int32_t nType = 0;
  int32_t nIndex = 0;
  FIELDS(nType, nIndex)
};

// The heaven-lords contest: n_type (1 a ranking), n_parm_1 (1 personal, 2 guild).
struct CSTianYuLordsReq {
  MSG_CLASS(CSTianYuLordsReq)
  int32_t n_type = 0;
  int32_t n_parm_1 = 0;
  FIELDS(n_type, n_parm_1)
};

// The baby-home field: nType (1 buy, 2 act on a mature animal, 3 feed), nParam1, nParam2.
struct CSReqBabyHomeOperate {
  MSG_CLASS(CSReqBabyHomeOperate)
  int32_t nType = 0;
  int32_t nParam1 = 0;
  int32_t nParam2 = 0;
  FIELDS(nType, nParam1, nParam2)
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

// ---- the dungeon layer's server messages ----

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

// A ranking row of the world boss and the guild rankings, stored as it came: txt_rank_1 (place),
// txt_rank_2 (name; for the guild defence the pass time in seconds, 0 not passed), txt_rank_3
// (the ranked value), funben_id (the guild defence's rows: the dungeon).
struct MsgFubenRankRow {
  LooseValue txt_rank_1;
  LooseValue txt_rank_2;
  LooseValue txt_rank_3;
  int32_t funben_id = 0;
  FIELDS(txt_rank_1, txt_rank_2, txt_rank_3, funben_id)
};

// The activity world boss's damage ranking: hurt_info (rows), myIndex (my place, 0 not ranked),
// remainTime (seconds left), myHurt (my damage), scTime (the frame clock at arrival, seconds: the
// client writes it when the message arrives, whatever the server sent).
struct SCWorldBossHurtInfo {
  MSG_CLASS(SCWorldBossHurtInfo)
  std::vector<MsgFubenRankRow> hurt_info;
  int32_t myIndex = 0;
  int32_t remainTime = 0;
  int64_t myHurt = 0;
  double scTime = 0;
  FIELDS(hurt_info, myIndex, remainTime, myHurt, scTime)
};

// The camp-war ranking: my_rank, my_point, faction_battle_list (positional rows {rank, name,
// points, ...}, numbers or texts).
struct SCFactionBattleList {
  MSG_CLASS(SCFactionBattleList)
  int32_t my_rank = 0;
  int64_t my_point = 0;
  std::vector<LooseList> faction_battle_list;
  FIELDS(my_rank, my_point, faction_battle_list)
};

// The xi-ling dungeon's ranking: my_rank, my_point, rank_list (positional rows).
struct SCXLHJRankList {
  MSG_CLASS(SCXLHJRankList)
  int32_t my_rank = 0;
  int64_t my_point = 0;
  std::vector<LooseList> rank_list;
  FIELDS(my_rank, my_point, rank_list)
};

// The holy-land ranking: ranking_list (positional rows).
struct SCShengYuRanking {
  MSG_CLASS(SCShengYuRanking)
  std::vector<LooseList> ranking_list;
  FIELDS(ranking_list)
};

// Switch the automatic battle on (after 1 s).
struct SCAutomaticFightingRet {
  MSG_CLASS(SCAutomaticFightingRet)
  NO_FIELDS()
};

// The city-war plot: type (1 walk to its entrance, 2 the prompt).
struct SCWityWarPlotInfo {
  MSG_CLASS(SCWityWarPlotInfo)
  int32_t type = 0;
  FIELDS(type)
};

// The treasure-land record: fuben_id (its entry row), index_list (the award rows it offers).
struct SCSendTreasureLand {
  MSG_CLASS(SCSendTreasureLand)
  int32_t fuben_id = 0;
  std::vector<int32_t> index_list;
  FIELDS(fuben_id, index_list)
};

// The demon-sealing tower's dice: count (the throw), interlayer (the floor).
struct SCGetFengMoTaInfo {
  MSG_CLASS(SCGetFengMoTaInfo)
  int32_t count = 0;
  int32_t interlayer = 0;
  FIELDS(count, interlayer)
};

// The secret-treasure dungeon: is_open_view (1 show the panel, else close it), item_list_index
// (its treasure library), item_open_num (chests opened), open_item_id (the treasure map that
// opened it), item_flag (32 bits, one per chest), end_time (the server's end time, kept as sent).
struct SCTreasureFbInfo {
  MSG_CLASS(SCTreasureFbInfo)
  int32_t is_open_view = 0;
  int32_t item_list_index = 0;
  int32_t item_open_num = 0;
  int32_t open_item_id = 0;
  uint32_t item_flag = 0;
  int64_t end_time = 0;
  FIELDS(is_open_view, item_list_index, item_open_num, open_item_id, item_flag, end_time)
};

// Play the companion story pair.
struct SCShowMarsStory {
  MSG_CLASS(SCShowMarsStory)
  NO_FIELDS()
};

// The guild speed ranking: all_rank_info (rows), my_rank, my_kill, scTime (the frame clock at
// arrival, written by the client).
struct SCGuildSpeedRankInfo {
  MSG_CLASS(SCGuildSpeedRankInfo)
  std::vector<MsgFubenRankRow> all_rank_info;
  int32_t my_rank = 0;
  int64_t my_kill = 0;
  double scTime = 0;
  FIELDS(all_rank_info, my_rank, my_kill, scTime)
};

// The guild treasure ranking: all_rank_info, my_rank, my_jifen (my points), scTime (as above).
struct SCGuildtreasureInfo {
  MSG_CLASS(SCGuildtreasureInfo)
  std::vector<MsgFubenRankRow> all_rank_info;
  int32_t my_rank = 0;
  int64_t my_jifen = 0;
  double scTime = 0;
  FIELDS(all_rank_info, my_rank, my_jifen, scTime)
};

// The guild defence ranking: all_rank_info, my_rank, my_jifen, scTime (as above).
struct SCGuildDefenseInfo {
  MSG_CLASS(SCGuildDefenseInfo)
  std::vector<MsgFubenRankRow> all_rank_info;
  int32_t my_rank = 0;
  int64_t my_jifen = 0;
  double scTime = 0;
  FIELDS(all_rank_info, my_rank, my_jifen, scTime)
};

// The guard dungeon: residue_time (entries left), residue_buy_time (purchases left).
struct SCGuardFuBenInfo {
  MSG_CLASS(SCGuardFuBenInfo)
  int32_t residue_time = 0;
  int32_t residue_buy_time = 0;
  FIELDS(residue_time, residue_buy_time)
};

// The mount-equipment dungeon: residue_time (entries left).
struct SCRideFuBenInfo {
  MSG_CLASS(SCRideFuBenInfo)
  int32_t residue_time = 0;
  FIELDS(residue_time)
};

// The wing-god trial's card draw: freeCount (free draws left), cards (the card values shown).
struct MsgWingGodInfo {
  int32_t freeCount = 0;
  std::vector<int32_t> cards;
  FIELDS(freeCount, cards)
};

struct SCWingGodInfo {
  MSG_CLASS(SCWingGodInfo)
  MsgWingGodInfo tInfo;
  FIELDS(tInfo)
};

// A creator-battle participant: sUserName, nCampID (CREATOR_CAMP_ID), nKillCount, nPower.
struct MsgCreatorBattleRankRow {
  std::string sUserName;
  int32_t nCampID = 0;
  int32_t nKillCount = 0;
  int64_t nPower = 0;
  FIELDS(sUserName, nCampID, nKillCount, nPower)
};

// The creator battle's participants, in the server's order.
struct SCCreatorBattleRankInfo {
  MSG_CLASS(SCCreatorBattleRankInfo)
  std::vector<MsgCreatorBattleRankRow> tRankList;
  FIELDS(tRankList)
};

// A story: nStoryIndex (a number, or a text holding one).
struct SCStoryIndexInfo {
  MSG_CLASS(SCStoryIndexInfo)
  LooseValue nStoryIndex;
  FIELDS(nStoryIndex)
};

// A sky-city ranking row: name, jf (points).
struct MsgFkcRankRow {
  std::string name;
  int64_t jf = 0;
  FIELDS(name, jf)
};

// The sky-city ranking, in ranking order.
struct SCFkcRankInfo {
  MSG_CLASS(SCFkcRankInfo)
  std::vector<MsgFkcRankRow> info;
  FIELDS(info)
};

// The full-screen countdown: count_time (whole seconds; 0 or below ends it).
struct SCFubenCountTime {
  MSG_CLASS(SCFubenCountTime)
  int32_t count_time = 0;
  FIELDS(count_time)
};

// The heaven-lords contest: my place and points.
struct MsgTianYuLordsMyRank {
  int32_t myRank = 0;
  int64_t myPoint = 0;
  FIELDS(myRank, myPoint)
};
// A heaven-lords ranking row: name, point.
struct MsgTianYuLordsRankRow {
  std::string name;
  int64_t point = 0;
  FIELDS(name, point)
};

// A heaven-lords ranking: nRankType (1 personal, 2 guild), myRankInfo, tRankList.
struct SCTianYuLordsRankInfo {
  MSG_CLASS(SCTianYuLordsRankInfo)
  int32_t nRankType = 0;
  MsgTianYuLordsMyRank myRankInfo;
  std::vector<MsgTianYuLordsRankRow> tRankList;
  FIELDS(nRankType, myRankInfo, tRankList)
};

// Show the combined-attack skill guide.
struct SCMergeAttackGuide {
  MSG_CLASS(SCMergeAttackGuide)
  NO_FIELDS()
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
