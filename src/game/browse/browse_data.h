#pragma once
// BrowseData: the last player looked up, as the lookup's answer gave it; an empty record before
// any answer. BrowseCtrl makes it and fills it; the lookup window and features that test another
// player's worn equipment read it.
//
// The model keeps its own copy of the answer's record (decoded messages are values here); the
// record, and what GetRoleInfo hands out, stay valid until the next answer replaces them. From
// the record it builds two maps: the worn pieces by worn slot (gridDataMap; of two pieces that
// name one slot the later in the list stays, a piece without a slot is left out) and the
// item-equipment pieces by position (itemEquipMap; an empty position, 0 or less, is left out).
// GetEquipList cuts one page of the lookup window out of them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "game/common/common_struct.h"
#include "protocol/browse_msg.h"
#include "runtime/models/obj_attr.h"

class BrowseData : public Singleton<BrowseData> {
 public:
  // The pages of the lookup window: the worn equipment of the four circle tiers, the four saints'
  // sets and the dragon emperor's.
  struct EquipType {
    enum : int { Circle1 = 1, Circle2 = 2, Circle3 = 3, Circle4 = 4, SS1 = 5, SS2 = 6, SS3 = 7, SS4 = 8, LH = 9 };
  };
  static bool IsCirclePage(int equip_type) { return equip_type >= EquipType::Circle1 && equip_type <= EquipType::Circle4; }
  static bool IsSpecialPage(int equip_type) { return equip_type >= EquipType::SS1 && equip_type <= EquipType::LH; }

  BrowseData() : Singleton(this, "[BrowseData] Attemp to create a singleton twice !") {}

  // Takes the record as the viewed player and builds both maps afresh on it.
  void SetRoleInfo(OtherRoleVo vo);
  const OtherRoleVo& GetRoleInfo() const { return roleInfo; }
  const OtherRoleVo& GetRoleVo() const { return roleInfo; }
  bool HasRoleInfo() const { return has_role_; }
  // The record's attribute value under an OBJ_ATTR number, 0 when the record has none.
  int64_t GetAttr(int key) const;
  int64_t GetAttr(OBJ_ATTR key) const { return GetAttr(static_cast<int>(key)); }
  const std::map<int, ItemRecord>& GetGridDataMap() const { return gridDataMap; }
  const std::map<int, ItemRecord>& GetItemEquipMap() const { return itemEquipMap; }

  // One page's pieces by cell position from 0 (a position with nothing is absent). An unknown
  // page, and any page before the first answer, is empty.
  std::map<int, ItemRecord> GetEquipList(int equip_type) const;
  // The worn slots or item-equipment positions of a page, cell 0 first; empty for an unknown page.
  static std::vector<int> PagePositions(int equip_type);
  // The item drawn greyed in an empty position n (from 1) of the white tiger, red bird and black
  // tortoise pages; 0 for any other page or position.
  static int SpecialDefaultItem(int equip_type, int n);

 private:
  OtherRoleVo roleInfo;
  std::map<int, ItemRecord> gridDataMap;
  std::map<int, ItemRecord> itemEquipMap;
  bool has_role_ = false;
};
