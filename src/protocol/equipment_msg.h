#pragma once
// Equipment workshop: the workshop controller's requests (slot strengthening, tempering,
// imbuing, rebuild, decomposition, rebirth refining, soul, god-cast, gem inlay, the compose
// recipes, appraisal and wash, reincarnation equipment, spiritual equipment) and the server's
// answers, with the state messages that fill the workshop model.
//
// Numbering of the pieces: `slot` of a request is a worn slot (EquipIndex, the strengthen slot
// converted by EquipmentData::GetEquipIndex); `slot` of a state record is the model's own
// strengthen slot, 0 (weapon) .. 10 (shoes). Series values are the per-instance item ids of the
// item records.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "protocol/bag_msg.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // equipment workshop and gems (requests from 16001, server messages from 16051)
  CSEquipStrengthenInfoReq = 16001,
  CSEquipStrengthen = 16002,
  CSEquipCuiLian = 16003,
  CSEquipYuLing = 16004,
  CSEquipRebuildReq = 16005,
  CSEquipDecompose = 16006,
  CSLunhuiJingLingReq = 16007,
  CSSetSoulInfoReq = 16008,
  CSSetSoulPickReq = 16009,
  CSSetSoulTakeReq = 16010,
  CSGodEquipStrengthen = 16011,
  CSEquipInlayGemReq = 16012,
  CSEquipUnloadGemReq = 16013,
  CSEQCompose = 16014,
  CSEquipHorcruxesCompose = 16015,
  CSSetWraithstonCompound = 16016,
  CSEquipAppraisal = 16017,
  CSEquipAppraisalAttrReplace = 16018,
  CSEquipAppraisalAttrShift = 16019,
  CSReincarnEquipCompose = 16020,
  CSReincarnEquipAdvanced = 16021,
  CSEquipSpiritualCompose = 16022,
  CSEquipSpiritualSplit = 16023,
  CSEquipHuaShen = 16024,
  SCInlayResult = 16051,
  SCEquipAppraisalInfo = 16052,
  SCEquipAppraisalShiftInfo = 16053,
  SCReincarnationEquipComposeInfo = 16054,
  SCEquipDecompose = 16055,
  SCLunHuiJingLianData = 16056,
  SCLunHuiJingLianResult = 16057,
  SCEquipSoulItemData = 16058,
  SCEquipCuiLianResult = 16059,
  SCEquipYuLingResult = 16060,
  SCEquipSlotStrengthenInfo = 16061,
  SCEquipSlotStrengthenResult = 16062,
  SCEquipCuiLianInfo = 16063,
  SCEquipYuLingInfo = 16064,
  SCEquipHuaShenInfo = 16065,
  SCGetSetStoneList = 16066,
  SCEquipDurabilityChange = 16067,
  SCEquipRebuildInfo = 16068,
};
}  // namespace msg_type

// One position of a growth line: its strengthen slot (0 .. 10), its level and the experience
// gathered towards the next level.
struct MsgEquipSlotLevel {
  int32_t slot = 0;
  int32_t strengthen_level = 0;
  int32_t strengthen_exp = 0;
  FIELDS(slot, strengthen_level, strengthen_exp)
};

// One record of a decomposition: the bag item as the bag messages carry it, with dec_type, the
// item's decompose kind (DECOMPOSE_TYPE, 0 for an item without one).
struct MsgDecomposeRecord : MsgItemRecord {
  int32_t dec_type = 0;
  FIELDS(item_id, num, is_bind, series, quality, strengthen_level, star, durability, durability_max, hand_pos,
         smith_1, smith_2, smith_3, smith_4, smith_5, smith_count, lucky_value, use_time, expJadeValue,
         btStoreClass, deport_id, neicun_param, sharp, index, dec_type)
};

// ---- requests ----

// Asks for the state of every growth line of the workshop; sent when the main role's
// information arrives. The answer is each line's state message.
struct CSEquipStrengthenInfoReq {
  MSG_CLASS(CSEquipStrengthenInfoReq)
  NO_FIELDS()
};

// type: 0 asks for the strengthen state, 1 strengthens; slot: the worn slot; is_use_gold: 1 buys
// the missing material with ingots.
struct CSEquipStrengthen {
  MSG_CLASS(CSEquipStrengthen)
  int32_t type = 0;
  int32_t slot = 0;
  int32_t is_use_gold = 0;
  FIELDS(type, slot, is_use_gold)
};

// type: 0 asks for the temper state, 1 tempers; slot: the worn slot.
struct CSEquipCuiLian {
  MSG_CLASS(CSEquipCuiLian)
  int32_t type = 0;
  int32_t slot = 0;
  FIELDS(type, slot)
};

// Imbues the piece at the worn slot.
struct CSEquipYuLing {
  MSG_CLASS(CSEquipYuLing)
  int32_t slot = 0;
  FIELDS(slot)
};

// nType: 1 upgrades the rebuild level, 2 selects a row, 3 decomposes equipment; nParam: the row
// index (2) or the count of equipment (3), else 0; nData: the series of the equipment (3), else
// empty.
struct CSEquipRebuildReq {
  MSG_CLASS(CSEquipRebuildReq)
  int32_t nType = 0;
  int32_t nParam = 0;
  std::vector<int64_t> nData;
  FIELDS(nType, nParam, nData)
};

// Decomposes every record of the list.
struct CSEquipDecompose {
  MSG_CLASS(CSEquipDecompose)
  std::vector<MsgDecomposeRecord> tDecomposeList;
  FIELDS(tDecomposeList)
};

// Refines the rebirth equipment at refine position index (1 .. 10).
struct CSLunhuiJingLingReq {
  MSG_CLASS(CSLunhuiJingLingReq)
  int32_t index = 0;
  FIELDS(index)
};

// Asks for the soul state.
struct CSSetSoulInfoReq {
  MSG_CLASS(CSSetSoulInfoReq)
  NO_FIELDS()
};

// Puts the soul item llid (its series) on the soul position location.
struct CSSetSoulPickReq {
  MSG_CLASS(CSSetSoulPickReq)
  int32_t location = 0;
  int64_t llid = 0;
  FIELDS(location, llid)
};

// Takes the soul item off the soul position location.
struct CSSetSoulTakeReq {
  MSG_CLASS(CSSetSoulTakeReq)
  int32_t location = 0;
  FIELDS(location)
};

// type: always 1 (cast); index: the god equipment slot.
struct CSGodEquipStrengthen {
  MSG_CLASS(CSGodEquipStrengthen)
  int32_t type = 1;
  int32_t index = 0;
  FIELDS(type, index)
};

// Inlays the gem gem_series in hole inlay_hole_index of the equipment equip_series worn at
// equip_pos; holes and positions count from 0.
struct CSEquipInlayGemReq {
  MSG_CLASS(CSEquipInlayGemReq)
  int32_t inlay_hole_index = 0;
  int32_t equip_pos = 0;
  int64_t equip_series = 0;
  int64_t gem_series = 0;
  FIELDS(inlay_hole_index, equip_pos, equip_series, gem_series)
};

// Takes the gem out of hole inlay_hole_index of the equipment equip_series worn at equip_pos.
struct CSEquipUnloadGemReq {
  MSG_CLASS(CSEquipUnloadGemReq)
  int32_t inlay_hole_index = 0;
  int32_t equip_pos = 0;
  int64_t equip_series = 0;
  FIELDS(inlay_hole_index, equip_pos, equip_series)
};

// Composes the equipment recipe at (composeType, composeSuit, composeIndex) once.
struct CSEQCompose {
  MSG_CLASS(CSEQCompose)
  int32_t composeType = 0;
  int32_t composeSuit = 0;
  int32_t composeIndex = 0;
  FIELDS(composeType, composeSuit, composeIndex)
};

// Composes count soul vessels of the recipe at (suitIndex, index).
struct CSEquipHorcruxesCompose {
  MSG_CLASS(CSEquipHorcruxesCompose)
  int32_t suitIndex = 0;
  int32_t index = 0;
  int32_t count = 0;
  FIELDS(suitIndex, index, count)
};

// Composes count gems of the recipe at (type, suit, index).
struct CSSetWraithstonCompound {
  MSG_CLASS(CSSetWraithstonCompound)
  int32_t type = 0;
  int32_t suit = 0;
  int32_t index = 0;
  int32_t count = 1;
  FIELDS(type, suit, index, count)
};

// Appraises (or washes) the equipment equip_series: item_index, the appraisal item's kind;
// appr_index, the attribute line (0: every line); is_use_gold, 1 pays with ingots.
struct CSEquipAppraisal {
  MSG_CLASS(CSEquipAppraisal)
  int32_t item_index = 0;
  int32_t appr_index = 0;
  int32_t is_use_gold = 0;
  int64_t equip_series = 0;
  FIELDS(item_index, appr_index, is_use_gold, equip_series)
};

// The pending wash values of equip_series: opType 2 takes them, 1 gives them up.
struct CSEquipAppraisalAttrReplace {
  MSG_CLASS(CSEquipAppraisalAttrReplace)
  int64_t equip_series = 0;
  int32_t opType = 0;
  FIELDS(equip_series, opType)
};

// Moves the appraisal attributes of original_series onto target_series; is_use_gold, 1 pays with
// ingots.
struct CSEquipAppraisalAttrShift {
  MSG_CLASS(CSEquipAppraisalAttrShift)
  int64_t target_series = 0;
  int64_t original_series = 0;
  int32_t is_use_gold = 0;
  FIELDS(target_series, original_series, is_use_gold)
};

// Composes the reincarnation equipment at (suit_index, pos_index) from equip_series.
struct CSReincarnEquipCompose {
  MSG_CLASS(CSReincarnEquipCompose)
  int64_t equip_series = 0;
  int32_t suit_index = 0;
  int32_t pos_index = 0;
  FIELDS(equip_series, suit_index, pos_index)
};

// Advances the worn reincarnation equipment at (suit_index, pos_index).
struct CSReincarnEquipAdvanced {
  MSG_CLASS(CSReincarnEquipAdvanced)
  int32_t suit_index = 0;
  int32_t pos_index = 0;
  FIELDS(suit_index, pos_index)
};

// Joins the spiritual equipment twoSeries into oneSeries.
struct CSEquipSpiritualCompose {
  MSG_CLASS(CSEquipSpiritualCompose)
  int64_t oneSeries = 0;
  int64_t twoSeries = 0;
  FIELDS(oneSeries, twoSeries)
};

// Splits the spiritual equipment series.
struct CSEquipSpiritualSplit {
  MSG_CLASS(CSEquipSpiritualSplit)
  int64_t series = 0;
  FIELDS(series)
};

// ---- server messages ----

// A gem was inlaid or taken out; the gem state follows in the gem messages.
struct SCInlayResult {
  MSG_CLASS(SCInlayResult)
  NO_FIELDS()
};

// An appraisal or wash was done; operatorType 1 is taken for an appraisal (the appraisal panel
// then asks whether to keep the new line; the server's numbering is still to confirm). equip_series:
// the equipment; attr_list: its new packed attribute words by line from 1 (an appraisal writes
// line 1 only), waiting for the player to take or give them up.
struct SCEquipAppraisalInfo {
  MSG_CLASS(SCEquipAppraisalInfo)
  int32_t operatorType = 0;
  int64_t equip_series = 0;
  std::vector<int64_t> attr_list;
  FIELDS(operatorType, equip_series, attr_list)
};

// An appraisal shift was done.
struct SCEquipAppraisalShiftInfo {
  MSG_CLASS(SCEquipAppraisalShiftInfo)
  NO_FIELDS()
};

// A reincarnation equipment compose or advance was done.
struct SCReincarnationEquipComposeInfo {
  MSG_CLASS(SCReincarnationEquipComposeInfo)
  NO_FIELDS()
};

// The decomposition's answer: m_nResult above 0 when it was done.
struct SCEquipDecompose {
  MSG_CLASS(SCEquipDecompose)
  int32_t m_nResult = 0;
  FIELDS(m_nResult)
};

// The rebirth refine state: jinglian_list[p - 1] is the refine level of position p (1 .. 10).
// Sent at login and after every refine, after its SCLunHuiJingLianResult.
struct SCLunHuiJingLianData {
  MSG_CLASS(SCLunHuiJingLianData)
  std::vector<int32_t> jinglian_list;
  FIELDS(jinglian_list)
};

// The rebirth refine's answer: result 1 when the refine succeeded.
struct SCLunHuiJingLianResult {
  MSG_CLASS(SCLunHuiJingLianResult)
  int32_t result = 0;
  FIELDS(result)
};

// The soul state: soul_list[p - 1] is the item id of the soul worn at position p (1 .. 11),
// 0 for none. Sent for the info request, at login and after every pick or take.
struct SCEquipSoulItemData {
  MSG_CLASS(SCEquipSoulItemData)
  std::vector<int32_t> soul_list;
  FIELDS(soul_list)
};

// The temper's answer: result 1 when it succeeded; count: entries of data_list, the tempered
// positions with their new levels.
struct SCEquipCuiLianResult {
  MSG_CLASS(SCEquipCuiLianResult)
  int32_t result = 0;
  int32_t count = 0;
  std::vector<MsgEquipSlotLevel> data_list;
  FIELDS(result, count, data_list)
};

// The imbue's answer: result 1 with the changed positions (`count` of them, at most those
// carried), anything else a refusal.
struct SCEquipYuLingResult {
  MSG_CLASS(SCEquipYuLingResult)
  int32_t result = 0;
  int32_t count = 0;
  std::vector<MsgEquipSlotLevel> data_list;
  FIELDS(result, count, data_list)
};

// The slot strengthening state: one record per strengthened slot; a slot without a record is at
// level 0.
struct SCEquipSlotStrengthenInfo {
  MSG_CLASS(SCEquipSlotStrengthenInfo)
  std::vector<MsgEquipSlotLevel> strengthen_list;
  FIELDS(strengthen_list)
};

// The slot strengthening's answer: result 1 when it succeeded; count: entries of data_list, the
// strengthened slots with their new levels.
struct SCEquipSlotStrengthenResult {
  MSG_CLASS(SCEquipSlotStrengthenResult)
  int32_t result = 0;
  int32_t count = 0;
  std::vector<MsgEquipSlotLevel> data_list;
  FIELDS(result, count, data_list)
};

// The slot tempering state: one record per tempered slot; a slot without a record is at level 0.
struct SCEquipCuiLianInfo {
  MSG_CLASS(SCEquipCuiLianInfo)
  std::vector<MsgEquipSlotLevel> cuilian_list;
  FIELDS(cuilian_list)
};

// The imbue state: one record per imbued position; a position without a record is at level 0.
struct SCEquipYuLingInfo {
  MSG_CLASS(SCEquipYuLingInfo)
  std::vector<MsgEquipSlotLevel> yuling_list;
  FIELDS(yuling_list)
};

// The transformation line: type 1 raises position param (1 .. 6) by a level; type 2 displays
// (param 1) or hides (param 0) the transformation appearance.
struct CSEquipHuaShen {
  MSG_CLASS(CSEquipHuaShen)
  int32_t type = 0;
  int32_t param = 0;
  FIELDS(type, param)
};

// The transformation state: one record per raised position (slot 1 .. 6), the suit level and
// the display flag (above 0: displayed).
struct SCEquipHuaShenInfo {
  MSG_CLASS(SCEquipHuaShenInfo)
  std::vector<MsgEquipSlotLevel> tLevelList;
  int32_t level = 0;
  int32_t flag = 0;
  FIELDS(tLevelList, level, flag)
};

// The rebuild commands' ticks, one per command in command order: 1 ticked, anything else not.
// Sent at login and after every toggle.
struct SCEquipRebuildInfo {
  MSG_CLASS(SCEquipRebuildInfo)
  std::vector<int32_t> status_list;
  FIELDS(status_list)
};

// One inlaid set stone: the stone item and its stone slot from 0 (0 .. 2).
struct MsgSetStone {
  int32_t item_id = 0;
  int32_t pos = 0;
  FIELDS(item_id, pos)
};

// The set stones of one fly-heaven slot: `location` is the worn slot minus 1, as the set-stone
// requests count it.
struct MsgSetStoneSlot {
  int32_t location = 0;
  std::vector<MsgSetStone> stones;
  FIELDS(location, stones)
};

// The inlaid set stones of the fly-heaven slots; sent with the gem list.
struct SCGetSetStoneList {
  MSG_CLASS(SCGetSetStoneList)
  std::vector<MsgSetStoneSlot> set_stone_list;
  FIELDS(set_stone_list)
};

// A piece's durability_max changed: on fly-heaven equipment that is its spirit level.
struct SCEquipDurabilityChange {
  MSG_CLASS(SCEquipDurabilityChange)
  int64_t series = 0;
  int64_t durability_max = 0;
  FIELDS(series, durability_max)
};

// The messages of this header, each named once, in 2 parts: part k is registered by
// equipment_msg.cpp, equipment_msg_2.cpp, ... and its codec compiled in equipment_msg_codec.cpp, equipment_msg_codec_2.cpp, ...;
// every other user of this header only calls the codec.
#define EQUIPMENT_MESSAGES_1(X) \
  X(CSEquipStrengthenInfoReq) X(CSEquipStrengthen) X(CSEquipCuiLian) X(CSEquipYuLing) X(CSEquipRebuildReq) \
  X(CSEquipDecompose) X(CSLunhuiJingLingReq) X(CSSetSoulInfoReq) X(CSSetSoulPickReq) X(CSSetSoulTakeReq) \
  X(CSGodEquipStrengthen) X(CSEquipInlayGemReq) X(CSEquipUnloadGemReq) X(CSEQCompose) \
  X(CSEquipHorcruxesCompose) X(CSSetWraithstonCompound) X(CSEquipAppraisal) X(CSEquipAppraisalAttrReplace) \
  X(CSEquipAppraisalAttrShift) X(CSReincarnEquipCompose) X(CSReincarnEquipAdvanced)
#define EQUIPMENT_MESSAGES_2(X) \
  X(CSEquipSpiritualCompose) X(CSEquipSpiritualSplit) X(SCInlayResult) X(SCEquipAppraisalInfo) \
  X(SCEquipAppraisalShiftInfo) X(SCReincarnationEquipComposeInfo) X(SCEquipDecompose) X(SCLunHuiJingLianData) \
  X(SCLunHuiJingLianResult) X(SCEquipSoulItemData) X(SCEquipCuiLianResult) X(SCEquipYuLingResult) \
  X(SCEquipSlotStrengthenInfo) X(SCEquipSlotStrengthenResult) X(SCEquipCuiLianInfo) X(SCEquipYuLingInfo) \
  X(CSEquipHuaShen) X(SCEquipHuaShenInfo) X(SCEquipRebuildInfo) X(SCGetSetStoneList) X(SCEquipDurabilityChange)
#define EQUIPMENT_MESSAGES(X) EQUIPMENT_MESSAGES_1(X) EQUIPMENT_MESSAGES_2(X)
EQUIPMENT_MESSAGES(MSG_CODEC_EXTERN)
