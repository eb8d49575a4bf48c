#pragma once
// The fighting companion and the mounts: the companion list with each companion's state and
// fight count, its refining level, appearance and illusions, the holy beast with its furnaces
// and divine power, the life stones, the war-spirit exchange shop, skill cooldown and attribute
// rows; the companion requests; and the ride equipment.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/number_or_list.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // companion and mounts (requests from 8001, server messages from 8051)
  CSSetMarsState = 8001,
  CSMarsOperate = 8002,
  CSMarsSkillUse = 8003,
  CSGetMarsList = 8006,
  CSMarsLianTiOperate = 8007,
  CSMarsLllusionOperate = 8008,
  CSHolyBeastSysReq = 8009,
  CSWarriorSpiritOperate = 8010,
  CSMarsZhanlingAttr = 8011,
  SCMarsList = 8051,
  SCMarsUpdate = 8052,
  SCMarsLllusionOpInfo = 8053,
  SCMarsPromptBox = 8054,
  SCHolyBeastData = 8055,
  SCMarsLiveStoneLevel = 8056,
  SCMarsLiveStoneStoneShop = 8057,
  SCMarsZhanlingAttr = 8058,
  SCMarsSkillCdTime = 8059,
  SCUseFightGodItem = 8060,
};
}  // namespace msg_type

// One companion: id is its row number in the companion table (from 1); state 0 not activated,
// 1 fighting, 2 resting; fight_times the calls into fight so far (set against the row's free
// calls).
struct MarsInfo {
  int32_t id = 0;
  int32_t state = 0;
  int32_t fight_times = 0;
  FIELDS(id, state, fight_times)
};

// Every companion of the role, one per companion row in row order; login_day is the login-day
// count that login conditions of activation test.
struct SCMarsList {
  MSG_CLASS(SCMarsList)
  int32_t login_day = 0;
  std::vector<MarsInfo> mars_list;
  FIELDS(login_day, mars_list)
};

// One companion's new state and fight count (the record of SCMarsList).
struct SCMarsUpdate {
  MSG_CLASS(SCMarsUpdate)
  int32_t id = 0;
  int32_t state = 0;
  int32_t fight_times = 0;
  FIELDS(id, state, fight_times)
};

// One illusion: level 0 while not gained; state 0 not gained, 1 gained.
struct MarsLllusionData {
  int32_t level = 0;
  int32_t state = 0;
  FIELDS(level, state)
};

// The companion's refining and appearance. mars_level (the refining level, 0 before
// activation), model_id (the tag of the worn appearance) and lllusion_data_list (one record per
// illusion row in row order) are sent only when they change: absent, the stored value stays.
// mars_battle_power is the total battle power (absent reads 0); isUpLevel is non-zero when the
// message reports a raise or an activation.
struct SCMarsLllusionOpInfo {
  MSG_CLASS(SCMarsLllusionOpInfo)
  std::optional<int32_t> mars_level;
  std::optional<int32_t> model_id;
  std::optional<std::vector<MarsLllusionData>> lllusion_data_list;
  int64_t mars_battle_power = 0;
  int32_t isUpLevel = 0;
  FIELDS(mars_level, model_id, lllusion_data_list, mars_battle_power, isUpLevel)
};

// A prompt the client accepts and does not read.
struct SCMarsPromptBox {
  MSG_CLASS(SCMarsPromptBox)
  NO_FIELDS()
};

// The holy beast, its soul furnaces and divine power. hb_level and have_exp_val: level and
// experience held; free_times, total_buy_times, have_buy_times: furnace use counters;
// furnace_list: one text per furnace, "" when idle, else "end_time|monster_id|posIndex" (end
// time in the server's message time unit, award position 0 for none); shen_li_level_list:
// divine-power levels by position; is_new_add_furnace 1 when a furnace was just added.
struct SCHolyBeastData {
  MSG_CLASS(SCHolyBeastData)
  int32_t hb_level = 0;
  int64_t have_exp_val = 0;
  int32_t free_times = 0;
  int32_t total_buy_times = 0;
  int32_t have_buy_times = 0;
  std::vector<std::string> furnace_list;
  std::vector<int32_t> shen_li_level_list;
  int32_t is_new_add_furnace = 0;
  FIELDS(hb_level, have_exp_val, free_times, total_buy_times, have_buy_times, furnace_list, shen_li_level_list,
         is_new_add_furnace)
};

// Life-stone levels by body position 1 to 6.
struct SCMarsLiveStoneLevel {
  MSG_CLASS(SCMarsLiveStoneLevel)
  std::vector<int32_t> tLiveStoneList;
  FIELDS(tLiveStoneList)
};

// The war-spirit exchange shop: shopIndexLimit entry k (from 1) is the count bought of the
// exchange row whose index is k; shopPoint the player's exchange points.
struct SCMarsLiveStoneStoneShop {
  MSG_CLASS(SCMarsLiveStoneStoneShop)
  std::vector<int32_t> shopIndexLimit;
  int64_t shopPoint = 0;
  FIELDS(shopIndexLimit, shopPoint)
};

// One attribute amount: type a game attribute kind.
struct MarsAttrRecord {
  int32_t type = 0;
  int64_t value = 0;
  FIELDS(type, value)
};

// The war spirit's attribute rows for the role attribute tip.
struct SCMarsZhanlingAttr {
  MSG_CLASS(SCMarsZhanlingAttr)
  std::vector<MarsAttrRecord> tSuitAttrLevel;
  FIELDS(tSuitAttrLevel)
};

// The war-spirit skill's cooldown in seconds.
struct SCMarsSkillCdTime {
  MSG_CLASS(SCMarsSkillCdTime)
  int32_t cd_time = 0;
  FIELDS(cd_time)
};

// One fight-god item: times it has been used.
struct MarsFightGodUse {
  int32_t useTime = 0;
  FIELDS(useTime)
};

// One record per fight-god item row of the refining table, in row order.
struct SCUseFightGodItem {
  MSG_CLASS(SCUseFightGodItem)
  std::vector<MarsFightGodUse> marsSkillList;
  FIELDS(marsSkillList)
};

// Asks for the companion list.
struct CSGetMarsList {
  MSG_CLASS(CSGetMarsList)
  NO_FIELDS()
};

// Switches a companion between fighting and resting: id is its row number minus 1 (0: the
// first). The answer SCMarsUpdate carries the new state.
struct CSSetMarsState {
  MSG_CLASS(CSSetMarsState)
  int32_t id = 0;
  FIELDS(id)
};

// A companion operation: 0 asks for the whole companion state, 1 refines (activates at level 0).
struct CSMarsOperate {
  MSG_CLASS(CSMarsOperate)
  int32_t opType = 0;
  FIELDS(opType)
};

// A body-refining operation.
struct CSMarsLianTiOperate {
  MSG_CLASS(CSMarsLianTiOperate)
  int32_t opType = 0;
  FIELDS(opType)
};

// An illusion operation: opType 1 raises or activates illusion opIndex; 2 wears (opIndex the
// illusion with operViewType 2, a grade's first level with operViewType 1) or takes off
// (opIndex 0).
struct CSMarsLllusionOperate {
  MSG_CLASS(CSMarsLllusionOperate)
  int32_t opType = 0;
  int32_t opIndex = 0;
  int32_t operViewType = 0;
  FIELDS(opType, opIndex, operViewType)
};

// A holy-beast, soul-furnace or divine-power operation: nType the operation, index a furnace
// number or divine-power position.
struct CSHolyBeastSysReq {
  MSG_CLASS(CSHolyBeastSysReq)
  int32_t nType = 0;
  int32_t index = 0;
  FIELDS(nType, index)
};

// A war-spirit operation: nOperType 1 upgrade (index 0), 2 strengthen a life-stone position
// (1..6), 3 recycle (index the list of item series), 4 buy an exchange row (its index), 5 ask
// for the exchange shop (0).
struct CSWarriorSpiritOperate {
  MSG_CLASS(CSWarriorSpiritOperate)
  int32_t nOperType = 0;
  NumberOrList nOperIndex;
  FIELDS(nOperType, nOperIndex)
};

// Asks for the war spirit's attribute rows.
struct CSMarsZhanlingAttr {
  MSG_CLASS(CSMarsZhanlingAttr)
  NO_FIELDS()
};

// The war-spirit skill is used.
struct CSMarsSkillUse {
  MSG_CLASS(CSMarsSkillUse)
  NO_FIELDS()
};

// The messages of this header, each named once: mars_msg.cpp registers them and mars_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define MARS_MESSAGES(X) \
  X(SCMarsList) X(SCMarsUpdate) X(SCMarsLllusionOpInfo) X(SCMarsPromptBox) X(SCHolyBeastData) \
  X(SCMarsLiveStoneLevel) X(SCMarsLiveStoneStoneShop) X(SCMarsZhanlingAttr) X(SCMarsSkillCdTime) \
  X(SCUseFightGodItem) X(CSGetMarsList) X(CSSetMarsState) X(CSMarsOperate) X(CSMarsLianTiOperate) \
  X(CSMarsLllusionOperate) X(CSHolyBeastSysReq) X(CSWarriorSpiritOperate) X(CSMarsZhanlingAttr) \
  X(CSMarsSkillUse)
MARS_MESSAGES(MSG_CODEC_EXTERN)
