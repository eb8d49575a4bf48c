#pragma once
// The requests and messages of the dungeons with rules of their own: the experience,
// tower-defence, treasure, demon-sealing tower, guard, mount-equipment, wing-god and baby-home
// dungeons, the guild dungeons' entries, the creator and camp battles, and the dungeon stories.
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
  // dungeons (requests from 6001, server messages from 6051)
  CSExpFbReq = 6001,
  CSAncientCreatorBattleReq = 6003,
  CSFubenStoryOperReq = 6004,
  CSGuildTreasureReq = 6006,
  CSGuildDefenseReq = 6007,
  CSExitTszc = 6009,
  CSTafangStartReq = 6017,
  CSShowMarsStory = 6018,
  CSWityWarPlotFubenReq = 6019,
  CSSendTreasureLand = 6022,
  CSReqFengmoTaOp = 6025,
  CSBuyExepFuBenReq = 6026,
  CSMountEquipFbRollingDice = 6027,
  CSGuardFuBenBuyCount = 6028,
  CSWingGodFubenCardReq = 6029,
  CSReqBabyHomeOperate = 6031,
  SCBattleBossInfo = 6051,
  SCCreatorBattleHuiChengType = 6052,
  SCWityWarPlotInfo = 6069,
  SCSendTreasureLand = 6070,
  SCGetFengMoTaInfo = 6071,
  SCTreasureFbInfo = 6072,
  SCShowMarsStory = 6073,
  SCGuardFuBenInfo = 6077,
  SCRideFuBenInfo = 6078,
  SCWingGodInfo = 6079,
  SCStoryIndexInfo = 6081,
  SCMergeAttackGuide = 6085,
};
}  // namespace msg_type

// request_type: 0 buy a summon, 1 summon the mage, 3 flush the monsters; index: the entry the
// request is for (1 for the experience dungeon's buttons).
struct CSExpFbReq {
  MSG_CLASS(CSExpFbReq)
  int32_t request_type = 1;
  int32_t index = 1;
  FIELDS(request_type, index)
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

// Leave the Yuanshu battle scene.
struct CSExitTszc {
  MSG_CLASS(CSExitTszc)
  NO_FIELDS()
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

// Ask for the treasure-land record (answered by SCSendTreasureLand).
struct CSSendTreasureLand {
  MSG_CLASS(CSSendTreasureLand)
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

// The baby-home field: nType (1 buy, 2 act on a mature animal, 3 feed), nParam1, nParam2.
struct CSReqBabyHomeOperate {
  MSG_CLASS(CSReqBabyHomeOperate)
  int32_t nType = 0;
  int32_t nParam1 = 0;
  int32_t nParam2 = 0;
  FIELDS(nType, nParam1, nParam2)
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

// A story: nStoryIndex (a number, or a text holding one).
struct SCStoryIndexInfo {
  MSG_CLASS(SCStoryIndexInfo)
  LooseValue nStoryIndex;
  FIELDS(nStoryIndex)
};

// Show the combined-attack skill guide.
struct SCMergeAttackGuide {
  MSG_CLASS(SCMergeAttackGuide)
  NO_FIELDS()
};

// The messages of this header, each named once: fuben_scenes_msg.cpp registers them and fuben_scenes_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define FUBEN_SCENES_MESSAGES(X) \
  X(CSExpFbReq) X(CSAncientCreatorBattleReq) X(CSFubenStoryOperReq) X(SCBattleBossInfo) \
  X(SCCreatorBattleHuiChengType) X(CSGuildTreasureReq) X(CSGuildDefenseReq) X(CSExitTszc) X(CSTafangStartReq) \
  X(CSShowMarsStory) X(CSWityWarPlotFubenReq) X(CSSendTreasureLand) X(CSReqFengmoTaOp) X(CSBuyExepFuBenReq) \
  X(CSMountEquipFbRollingDice) X(CSGuardFuBenBuyCount) X(CSWingGodFubenCardReq) X(CSReqBabyHomeOperate) \
  X(SCWityWarPlotInfo) X(SCSendTreasureLand) X(SCGetFengMoTaInfo) X(SCTreasureFbInfo) X(SCShowMarsStory) \
  X(SCGuardFuBenInfo) X(SCRideFuBenInfo) X(SCWingGodInfo) X(SCStoryIndexInfo) X(SCMergeAttackGuide)
FUBEN_SCENES_MESSAGES(MSG_CODEC_EXTERN)
