#pragma once
// GuanWeiData: the official post, as other features read it: its level (0 until the official
// post information has arrived; the official post feature stores it, tests set it), and the worn
// seal-equipment list that the two seal messages keep.
//
// The worn list holds the item id worn in each slot of EquipGuanWeiTypeIndex: slot s at element
// s (the first slot, 0, is unused), 0 for an empty slot; empty until the first whole list.
#include <cstdint>
#include <map>
#include <vector>

#include "base/singleton.h"

// One worn piece as the suit rules read it.
struct SiShengEquip {
  int32_t item_id = 0;
};

class GuanWeiData : public Singleton<GuanWeiData> {
 public:
  GuanWeiData() : Singleton(this, "[GuanWeiData]:Attempt to create singleton twice!") {}
  int getGuanWeiLevel() const { return level; }
  int level = 0;

  const std::vector<int32_t>& getGuanYinZb() const { return guan_yin_zb_; }
  // The whole list, as SCAllItemEquipList sends it.
  void SetAllItemEquipList(std::vector<int32_t> list) { guan_yin_zb_ = std::move(list); }
  // One slot (from 0); a slot beyond the stored list changes no entry. False for a slot below 0.
  bool SetItemEquip(int32_t slot, int32_t item_id);
  // The worn pieces of one equipment type, keyed by position from 1. For the joint-skill items
  // (itHeJiItem): positions 1 to 8 over the slots itHeJiPos1 to itHeJiPos8, every position
  // present (item id 0 when empty); the suit type is not used for them. Other types: empty.
  std::map<int, SiShengEquip> GetSiShengEquipList(int equip_type, int suit_type = 0) const;

 private:
  std::vector<int32_t> guan_yin_zb_;
};
