#pragma once
// HeJiData: the joint-skill suits, computed from the worn seal list (GuanWeiData) and the suit
// rules of RoleRuleData; it keeps no state of its own.
//
// Positions 1 to 8 are the seal slots itHeJiPos1 to itHeJiPos8. An item fits position p when
// its config has type itHeJiItem and nGodDemonType = the slot of p.
//
// The suit grade is the shown suit's place in the suit list (1 for the first). Subtracting the
// first suit's id from the shown suit's id gives the same for consecutive ids and a wrong grade
// for any other numbering, so the place is used.
#include <cstdint>
#include <map>
#include <vector>

#include "base/singleton.h"
#include "config/server/suit_tables.h"
#include "game/bag/equip_data.h"
#include "game/guan_wei/guan_wei_data.h"
#include "game/role/role_rule_data.h"

// One worn slot as the tab's slots take it.
struct HeJiSlotData {
  bool frombody = true;
  int32_t item_id = 0;
};

// The shown suit row: the suit record, its active state and its grade.
struct HeJiSuitRowData {
  SuitRow suitCfg;
  RoleRuleData::SuitActiveState activeState;
  int suitGrade = 0;
};

// What GetHeJiSuitList answers.
struct HeJiSuitList {
  std::vector<HeJiSuitRowData> list;  // the one shown row (empty without suits)
  int grade = 0;                      // 0 without suits
  bool first_complete = false;        // the first suit of the list has every piece
};

class HeJiData : public Singleton<HeJiData> {
 public:
  static constexpr int kPositions = 8;
  static constexpr int SlotOf(int position) { return EquipGuanWeiTypeIndex::itHeJiPos1 + position - 1; }
  static constexpr int PositionOf(int slot) { return slot - EquipGuanWeiTypeIndex::itHeJiPos1 + 1; }

  HeJiData() : Singleton(this, "[HeJiData] Attemp to create a singleton twice !") {}

  HeJiSuitList GetHeJiSuitList() const;
  // The active state of the suit: from the first worn piece (in position order) of the suit
  // type; empty when nothing of the type is worn.
  RoleRuleData::SuitActiveState GetSuitActiveState(int suit_type, const std::map<int, SiShengEquip>& worn,
                                                   const SuitRow& suit) const;
  // The worn list from index 0 (position - 1); item id 0 for an empty slot.
  std::vector<HeJiSlotData> GetHeJiEquipList() const;
};
