#pragma once
// Bag: the role's bag items, the bag's item requests (use, split, merge, tidy, expand, the bag
// shop) and the worn equipment.
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // items, bag and storage
  CSUseItemReq = 3001,
  CSGetBagListReq = 3002,
  CSItemConfigReq = 3003,
  CSDeleteItemReq = 3004,
  CSDeleteLastItemReq = 3005,
  CSSplitItemReq = 3006,
  CSMergeItemReq = 3007,
  CSArrangeItemList = 3008,
  CSGetExpandBagCost = 3009,
  CSExpandBagReq = 3010,
  CSFillSourceReq = 3011,
  CSDiscardGoldReq = 3012,
  CSGetCanUpEquipReq = 3013,
  CSUsePerfectStrengthenTalisman = 3014,
  CSNpcShopBuy = 3015,
  CSUseItemGift = 3026,
  // the new-item popups' wear and compose requests
  CSFitOutEquip = 3051,
  CSMaterialyCompose = 3052,
  SCRoleBagItemList = 3101,
  SCItemConfig = 3102,
  SCDeleteOneItem = 3103,
  SCAddOneItemToBag = 3104,
  SCItemChangeNum = 3105,
  SCMergeItemResult = 3106,
  SCOneItemInfoChange = 3117,
  SCWornEquipList = 3118,
  SCWornEquipChange = 3119,
};
}  // namespace msg_type

// One bag, storage or worn item as the server sends it. series: the item instance id; index: the
// server slot (-1 when the item holds none); smith_1..5: packed attributes (type in bits 0-7,
// sign in bits 8-15, value from bit 16). The client's item record takes every field.
struct MsgItemRecord {
  int32_t item_id = 0;
  int64_t num = 0;
  int32_t is_bind = 0;
  int64_t series = 0;
  int32_t quality = 0;
  int32_t strengthen_level = 0;
  int32_t star = 0;
  int64_t durability = 0;
  int64_t durability_max = 0;
  int32_t hand_pos = 0;
  int64_t smith_1 = 0;
  int64_t smith_2 = 0;
  int64_t smith_3 = 0;
  int64_t smith_4 = 0;
  int64_t smith_5 = 0;
  int32_t smith_count = 0;
  int64_t lucky_value = 0;
  int64_t use_time = 0;
  int64_t expJadeValue = 0;
  int32_t btStoreClass = 0;
  int64_t deport_id = 0;
  int64_t neicun_param = 0;
  int64_t sharp = 0;
  int32_t index = -1;
  FIELDS(item_id, num, is_bind, series, quality, strengthen_level, star, durability, durability_max, hand_pos,
         smith_1, smith_2, smith_3, smith_4, smith_5, smith_count, lucky_value, use_time, expJadeValue,
         btStoreClass, deport_id, neicun_param, sharp, index)
};

// ---- requests ----

// Uses num of the item; is_hero 0 and target_role_name "" at every use; param: the option of
// items that offer one (the experience jade's extraction), else 0.
struct CSUseItemReq {
  MSG_CLASS(CSUseItemReq)
  int64_t series = 0;
  int32_t is_hero = 0;
  int64_t num = 1;
  std::string target_role_name;
  int64_t param = 0;
  FIELDS(series, is_hero, num, target_role_name, param)
};

// Wears a bag piece: series is the piece's instance, hand_pos the hand or side it goes to (0 for
// pieces worn in one place). The server moves it from the bag to the worn list (SCDeleteOneItem,
// SCWornEquipChange) and sends back what it replaced.
struct CSFitOutEquip {
  MSG_CLASS(CSFitOutEquip)
  int64_t series = 0;
  int32_t hand_pos = 0;
  FIELDS(series, hand_pos)
};

// Composes composeCount times the recipe at (composeType, composeSuit, composePosIndex): the
// recipe's composite type, its group's suitIndex and its posIndex. The materials leave the bag and
// the product arrives as item messages.
struct CSMaterialyCompose {
  MSG_CLASS(CSMaterialyCompose)
  int32_t composeType = 0;
  int32_t composeSuit = 0;
  int32_t composePosIndex = 0;
  int32_t composeCount = 1;
  FIELDS(composeType, composeSuit, composePosIndex, composeCount)
};

// Asks for the whole bag (answered by SCRoleBagItemList in one or more pages).
struct CSGetBagListReq {
  MSG_CLASS(CSGetBagListReq)
  NO_FIELDS()
};

// count: entries of item_list, the item ids asked for.
struct CSItemConfigReq {
  MSG_CLASS(CSItemConfigReq)
  int32_t count = 0;
  std::vector<int32_t> item_list;
  FIELDS(count, item_list)
};

struct CSDeleteItemReq {
  MSG_CLASS(CSDeleteItemReq)
  int64_t series = 0;
  FIELDS(series)
};

// n_parm_1: the item id; n_parm_2: the count of it in the bag (0 included).
struct CSDeleteLastItemReq {
  MSG_CLASS(CSDeleteLastItemReq)
  int32_t n_parm_1 = 0;
  int64_t n_parm_2 = 0;
  FIELDS(n_parm_1, n_parm_2)
};

struct CSSplitItemReq {
  MSG_CLASS(CSSplitItemReq)
  int64_t series = 0;
  int64_t split_num = 0;
  FIELDS(series, split_num)
};

struct CSMergeItemReq {
  MSG_CLASS(CSMergeItemReq)
  int64_t source_series = 0;
  int64_t target_series = 0;
  FIELDS(source_series, target_series)
};

// The bag's tidy-up.
struct CSArrangeItemList {
  MSG_CLASS(CSArrangeItemList)
  NO_FIELDS()
};

struct CSGetExpandBagCost {
  MSG_CLASS(CSGetExpandBagCost)
  int32_t expand_num = 0;
  FIELDS(expand_num)
};

struct CSExpandBagReq {
  MSG_CLASS(CSExpandBagReq)
  int32_t expand_num = 0;
  FIELDS(expand_num)
};

struct CSFillSourceReq {
  MSG_CLASS(CSFillSourceReq)
  int64_t drugs_series = 0;
  int64_t source_series = 0;
  FIELDS(drugs_series, source_series)
};

struct CSDiscardGoldReq {
  MSG_CLASS(CSDiscardGoldReq)
  int64_t num = 0;
  FIELDS(num)
};

struct CSGetCanUpEquipReq {
  MSG_CLASS(CSGetCanUpEquipReq)
  NO_FIELDS()
};

struct CSUsePerfectStrengthenTalisman {
  MSG_CLASS(CSUsePerfectStrengthenTalisman)
  int64_t equip_series = 0;
  int64_t talisman_series = 0;
  int32_t equip_pos = 0;
  FIELDS(equip_series, talisman_series, equip_pos)
};

// Buys item_count of item_id from NPC store npc_stord_id (1 is the bag shop).
struct CSNpcShopBuy {
  MSG_CLASS(CSNpcShopBuy)
  int32_t item_id = 0;
  int32_t item_count = 1;
  int32_t npc_stord_id = 1;
  FIELDS(item_id, item_count, npc_stord_id)
};

// Opens a choose-one gift: index is the chosen reward's place in the gift's reward list, nCount
// the number of gift items to open.
struct CSUseItemGift {
  MSG_CLASS(CSUseItemGift)
  int32_t item_id = 0;
  int32_t index = 0;
  int32_t nCount = 1;
  FIELDS(item_id, index, nCount)
};

// ---- server messages ----

// One page of the whole bag: nCurPage of nAllPage (from 1). The pages of one list are put
// together before the bag takes them.
struct SCRoleBagItemList {
  MSG_CLASS(SCRoleBagItemList)
  int32_t nCurPage = 1;
  int32_t nAllPage = 1;
  std::vector<MsgItemRecord> item_list;
  FIELDS(nCurPage, nAllPage, item_list)
};

// Item configs come from the local tables; the message is not acted on.
struct SCItemConfig {
  MSG_CLASS(SCItemConfig)
  NO_FIELDS()
};

struct SCDeleteOneItem {
  MSG_CLASS(SCDeleteOneItem)
  int64_t series = 0;
  FIELDS(series)
};

// reason: why the item came (ItemGetType).
struct SCAddOneItemToBag {
  MSG_CLASS(SCAddOneItemToBag)
  MsgItemRecord equip;
  int32_t reason = 0;
  FIELDS(equip, reason)
};

// num: the item's new count.
struct SCItemChangeNum {
  MSG_CLASS(SCItemChangeNum)
  int64_t series = 0;
  int64_t num = 0;
  FIELDS(series, num)
};

struct SCMergeItemResult {
  MSG_CLASS(SCMergeItemResult)
  NO_FIELDS()
};

// The new state of one item, worn or in the bag.
struct SCOneItemInfoChange {
  MSG_CLASS(SCOneItemInfoChange)
  MsgItemRecord equip;
  FIELDS(equip)
};

// Everything the main role wears: after the main role's information. slot: the worn slot.
struct MsgWornEquip {
  int32_t slot = 0;
  MsgItemRecord equip;
  FIELDS(slot, equip)
};
struct SCWornEquipList {
  MSG_CLASS(SCWornEquipList)
  std::vector<MsgWornEquip> equip_list;
  FIELDS(equip_list)
};

// One worn slot changed: taken_off 1 when the slot is empty now (equip is then not read).
// reason: 1 put on, 2 the worn piece raised in place; 0 (an older server) is read as 1.
struct SCWornEquipChange {
  MSG_CLASS(SCWornEquipChange)
  int32_t slot = 0;
  int32_t taken_off = 0;
  MsgItemRecord equip;
  int32_t reason = 0;
  FIELDS(slot, taken_off, equip, reason)
};

// The messages of this header, each named once: bag_msg.cpp registers them and bag_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define BAG_MESSAGES(X) \
  X(CSUseItemReq) X(CSFitOutEquip) X(CSMaterialyCompose) X(CSGetBagListReq) X(CSItemConfigReq) \
  X(CSDeleteItemReq) X(CSDeleteLastItemReq) X(CSSplitItemReq) X(CSMergeItemReq) X(CSArrangeItemList) \
  X(CSGetExpandBagCost) X(CSExpandBagReq) X(CSFillSourceReq) X(CSDiscardGoldReq) X(CSGetCanUpEquipReq) \
  X(CSUsePerfectStrengthenTalisman) X(CSNpcShopBuy) X(CSUseItemGift) X(SCRoleBagItemList) X(SCItemConfig) \
  X(SCDeleteOneItem) X(SCAddOneItemToBag) X(SCItemChangeNum) X(SCMergeItemResult) X(SCOneItemInfoChange) \
  X(SCWornEquipList) X(SCWornEquipChange)
BAG_MESSAGES(MSG_CODEC_EXTERN)
