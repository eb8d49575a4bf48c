#pragma once
// GodEquipData: the god equipment's model, as far as the workshop's god-cast screen reads it:
// the god-cast strengthen record of each worn god position. The god-equipment controller fills
// the list from its strengthen information.
#include <map>
#include <vector>

#include "base/singleton.h"

struct GodCastStrengthRecord {
  int slot = 0;
  int strengthen_level = 0;
};

class GodEquipData : public Singleton<GodEquipData> {
 public:
  GodEquipData() : Singleton(this, "[GodEquipData] Attemp to create a singleton twice !") {}
  GodEquipData(const GodEquipData&) = delete;
  GodEquipData& operator=(const GodEquipData&) = delete;

  // Replaces the records (a later record of a slot replaces an earlier one).
  void SetStrengthList(const std::vector<GodCastStrengthRecord>& list) {
    strengthen_list_.clear();
    for (const GodCastStrengthRecord& r : list) strengthen_list_[r.slot] = r;
  }
  // The stored record of the position, or a record of level 0 for it.
  GodCastStrengthRecord GetOneGoldCastStrength(int worn_index) const {
    auto it = strengthen_list_.find(worn_index);
    return it == strengthen_list_.end() ? GodCastStrengthRecord{worn_index, 0} : it->second;
  }

 private:
  std::map<int, GodCastStrengthRecord> strengthen_list_;
};
