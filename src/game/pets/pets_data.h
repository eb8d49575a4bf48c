#pragma once
// PetsData: the pet model, as far as the item kind names ask it: the equipment slot index of a
// pet equipment item. The pet feature fills it; without the model no slot is known.
#include <map>
#include <optional>
#include <utility>

#include "base/singleton.h"

class PetsData : public Singleton<PetsData> {
 public:
  PetsData() : Singleton(this, "[PetsData] Attempt to create a singleton twice!") {}
  PetsData(const PetsData&) = delete;
  PetsData& operator=(const PetsData&) = delete;

  void SetEquipIndexes(std::map<int, int> by_item) { equip_index_ = std::move(by_item); }
  std::optional<int> GetPetsEquipIndexByItemID(int item_id) const {
    auto it = equip_index_.find(item_id);
    if (it == equip_index_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::map<int, int> equip_index_;
};
