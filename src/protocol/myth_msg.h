#pragma once
// The myth: the result of a battle on its tower, the store's purchase counts, the immortal
// swords' levels, the awakening and attach-soul levels of the season equipment, and the requests
// to enter the tower, buy from the store, awaken a special position and attach soul.
#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // myth tower: shares the area's first block (15001 is multi_guaji_msg.h's)
  SCMythBattleCallBack = 15052,
  // the myth's own block: requests from 15201, server messages from 15251
  CSReqMythGoTo = 15201,
  CSBuyItemMythShop = 15202,
  CSShenQiJueXingEquip = 15203,
  CSMythEquipMohua = 15204,
  SCMythShopBuyData = 15251,
  SCMythXianJianInfo = 15252,
  SCShenHuaEquipJueXingInfo = 15253,
  SCMythEquipMoHuaInfo = 15254,
};
}  // namespace msg_type

// curr_floor: the highest floor cleared after the battle; yl_result: 0 lost, 1 won, 2 (also a
// message without it) a report of the floor alone.
struct SCMythBattleCallBack {
  MSG_CLASS(SCMythBattleCallBack)
  int32_t curr_floor = 0;
  int32_t yl_result = 2;
  FIELDS(curr_floor, yl_result)
};

// A purchase from the myth store: the store kind, the row's id and how many (each 0 when not
// given). The tournament's score shop sends it with its row's index.
struct CSBuyItemMythShop {
  MSG_CLASS(CSBuyItemMythShop)
  int32_t buy_type = 0;
  int32_t buy_id = 0;
  int32_t buy_count = 0;
  FIELDS(buy_type, buy_id, buy_count)
};

// Enter the tower's next floor (every field 0).
struct CSReqMythGoTo {
  MSG_CLASS(CSReqMythGoTo)
  int32_t n_type = 0;
  int32_t n_index = 0;
  int32_t n_modeType = 0;
  FIELDS(n_type, n_index, n_modeType)
};

// Raise the awakening of a season's special position.
struct CSShenQiJueXingEquip {
  MSG_CLASS(CSShenQiJueXingEquip)
  int32_t equipType = 0;
  int32_t nIndex = 0;
  FIELDS(equipType, nIndex)
};

// Attach soul: type 1 raises (n_page, n_index): a season and a position index 1 to 15.
struct CSMythEquipMohua {
  MSG_CLASS(CSMythEquipMohua)
  int32_t type = 0;
  int32_t n_page = 0;
  int32_t n_index = 0;
  FIELDS(type, n_page, n_index)
};

// One store row's purchase count.
struct MsgMythShopBuy {
  int32_t id = 0;
  int32_t count = 0;
  FIELDS(id, count)
};
struct SCMythShopBuyData {
  MSG_CLASS(SCMythShopBuyData)
  std::vector<MsgMythShopBuy> shopBuyData;
  FIELDS(shopBuyData)
};

// The immortal swords' levels: element n - 1 is sword n's.
struct SCMythXianJianInfo {
  MSG_CLASS(SCMythXianJianInfo)
  std::vector<int32_t> t_level_list;
  FIELDS(t_level_list)
};

// The awakening levels: element s - 1 is season s's list, whose element k - 1 is part key k's.
struct SCShenHuaEquipJueXingInfo {
  MSG_CLASS(SCShenHuaEquipJueXingInfo)
  std::vector<std::vector<int32_t>> equip_info;
  FIELDS(equip_info)
};

// The attach-soul levels: the whole table (b_isAll 1) or one change at (nPage, nIndex);
// level_list is by page, then position index (elements from 0 for 1) in both cases.
struct SCMythEquipMoHuaInfo {
  MSG_CLASS(SCMythEquipMoHuaInfo)
  int32_t b_isAll = 0;
  int32_t nPage = 0;
  int32_t nIndex = 0;
  std::vector<std::vector<int32_t>> level_list;
  FIELDS(b_isAll, nPage, nIndex, level_list)
};

// The messages of this header, each named once: myth_msg.cpp registers them and myth_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define MYTH_MESSAGES(X)                                                                              \
  X(SCMythBattleCallBack) X(CSBuyItemMythShop) X(CSReqMythGoTo) X(CSShenQiJueXingEquip) X(CSMythEquipMohua) \
      X(SCMythShopBuyData) X(SCMythXianJianInfo) X(SCShenHuaEquipJueXingInfo) X(SCMythEquipMoHuaInfo)
MYTH_MESSAGES(MSG_CODEC_EXTERN)
