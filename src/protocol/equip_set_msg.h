#pragma once
// Special equipment sets and slot growth: requests and the three-countries state.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "protocol/bag_msg.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // special equipment sets and slot growth (requests from 10001, server messages from 10051)
  CSPutOnItemEquip = 10001,
  // the official post: a level up, and the seal slots' take-off and fight requests
  CSGuanWeiDataReq = 10002,
  CSTookOffItemEquip = 10003,
  CSTakeOffAllEquip = 10004,
  CSEquipFight = 10005,
  // the quick-equip popup's wear requests of the special systems
  CSAddWingHunshiReq = 10021,
  CSXianjianEquipOn = 10022,
  CSThreeCountriesReq = 10023,
  CSSecretCollectionReq = 10024,
  CSGmTuLongEquipReq = 10025,
  // the three-countries equipment: whether it is open, its open country tabs and worn pieces
  SCThreeCountriesState = 10051,
  // the sword equipment: the whole worn set
  SCXianjianEquipInfo = 10052,
  // the worn seal-equipment list: whole, and one slot
  SCAllItemEquipList = 10053,
  SCItemEquipList = 10054,
  // the official post level, and which seal groups fight
  SCGuanWeiInfo = 10055,
  SCIsFightAndNum = 10056,
};
}  // namespace msg_type

// Puts on a piece of any item-equipment family (seals, four saints, dragon emperor, joint skill,
// element avatars, wings, moon elf, season tokens, zodiac): series is the item's instance; the
// server wears it in the slot its config names.
struct CSPutOnItemEquip {
  MSG_CLASS(CSPutOnItemEquip)
  int64_t series = 0;
  FIELDS(series)
};

// The item-equipment list, whole: the item id worn in each slot of EquipGuanWeiTypeIndex, slot s
// at element s (0: empty).
struct SCAllItemEquipList {
  MSG_CLASS(SCAllItemEquipList)
  std::vector<int32_t> equip_list;
  FIELDS(equip_list)
};

// One slot of the item-equipment list: slot counted from 0, itemid 0 = emptied.
struct SCItemEquipList {
  MSG_CLASS(SCItemEquipList)
  int32_t slot = 0;
  int32_t itemid = 0;
  FIELDS(slot, itemid)
};

// Raises the official post one level (from level 0: activates it). No fields.
struct CSGuanWeiDataReq {
  MSG_CLASS(CSGuanWeiDataReq)
  NO_FIELDS()
};

// Takes off the worn item-equipment piece of that item id.
struct CSTookOffItemEquip {
  MSG_CLASS(CSTookOffItemEquip)
  int32_t itemid = 0;
  FIELDS(itemid)
};

// Takes off every seal of one seal group (index 1 to 5).
struct CSTakeOffAllEquip {
  MSG_CLASS(CSTakeOffAllEquip)
  int32_t index = 0;
  FIELDS(index)
};

// Sets a seal group (index 1 to 5) fighting (isFight 1) or stops it (0).
struct CSEquipFight {
  MSG_CLASS(CSEquipFight)
  int32_t index = 0;
  int32_t isFight = 0;
  FIELDS(index, isFight)
};

// The official post level: 0 while not activated, else 1 up to the level table's rows.
struct SCGuanWeiInfo {
  MSG_CLASS(SCGuanWeiInfo)
  int32_t level = 0;
  FIELDS(level)
};

// Which seal groups fight: bit g - 1 of isFightFlag set means group g fights (bit 0 first, 32
// bits). A message without the flags changes none of them.
struct SCIsFightAndNum {
  MSG_CLASS(SCIsFightAndNum)
  std::optional<uint32_t> isFightFlag;
  FIELDS(isFightFlag)
};

// Puts a wing soul stone into the wings: item_id is the stone's item.
struct CSAddWingHunshiReq {
  MSG_CLASS(CSAddWingHunshiReq)
  int32_t item_id = 0;
  FIELDS(item_id)
};

// The sword equipment: op_type 0 with a grade in series makes that grade's mount the current
// mount; op_type 1 puts on the piece of that instance.
struct CSXianjianEquipOn {
  MSG_CLASS(CSXianjianEquipOn)
  int32_t op_type = 1;
  int64_t series = 0;
  FIELDS(op_type, series)
};

// The three-countries equipment: op_type 1 puts on the piece of that instance.
struct CSThreeCountriesReq {
  MSG_CLASS(CSThreeCountriesReq)
  int32_t op_type = 1;
  int64_t series = 0;
  FIELDS(op_type, series)
};

// The secret collection: op_type 1 puts on the piece of that instance.
struct CSSecretCollectionReq {
  MSG_CLASS(CSSecretCollectionReq)
  int32_t op_type = 1;
  int64_t series = 0;
  FIELDS(op_type, series)
};

// The god shield: op_type 2 with pos, the shield piece's position code (its nGodDemonType), asks
// the server to put its look on.
struct CSGmTuLongEquipReq {
  MSG_CLASS(CSGmTuLongEquipReq)
  int32_t op_type = 2;
  int32_t pos = 0;
  FIELDS(op_type, pos)
};

// The three-countries equipment system: whether it is open, the countries (1 to 4) whose tab is
// open, each country's worn pieces by position (from 1), and each country's equipment score
// (the score the QunXiong bosses of that country ask for; a country not listed scores 0).
struct SCThreeCountriesState {
  MSG_CLASS(SCThreeCountriesState)
  bool is_open = false;
  std::vector<int32_t> open_tabs;
  std::map<int32_t, std::map<int32_t, MsgItemRecord>> equip_list;
  std::map<int32_t, int32_t> equip_score;
  FIELDS(is_open, open_tabs, equip_list, equip_score)
};

// One worn sword piece: its grade (from 1), its slot (1 to 8) and the piece's item.
struct XianjianEquipRecord {
  int32_t grade = 0;
  int32_t slot = 0;
  int32_t activeItemId = 0;
  FIELDS(grade, slot, activeItemId)
};

// The sword equipment: every worn piece of every grade (the whole set each time).
struct SCXianjianEquipInfo {
  MSG_CLASS(SCXianjianEquipInfo)
  std::vector<XianjianEquipRecord> tEquipList;
  FIELDS(tEquipList)
};

// The messages of this header, each named once: equip_set_msg.cpp registers them and equip_set_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define EQUIP_SET_MESSAGES(X) \
  X(CSPutOnItemEquip) X(CSAddWingHunshiReq) X(CSXianjianEquipOn) X(CSThreeCountriesReq) \
  X(CSSecretCollectionReq) X(CSGmTuLongEquipReq) X(SCThreeCountriesState) X(SCAllItemEquipList) \
  X(SCItemEquipList) X(SCXianjianEquipInfo) X(CSGuanWeiDataReq) X(CSTookOffItemEquip) X(CSTakeOffAllEquip) \
  X(CSEquipFight) X(SCGuanWeiInfo) X(SCIsFightAndNum)
EQUIP_SET_MESSAGES(MSG_CODEC_EXTERN)
