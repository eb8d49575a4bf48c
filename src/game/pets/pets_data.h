#pragma once
// PetsData: the pet model, as far as the item kind names and displays ask it: the equipment slot
// index of a pet equipment item, the magic pet an item shows and the pet shapes' models. The pet
// feature fills it; without the model no slot, pet or shape is known.
#include <map>
#include <optional>
#include <utility>

#include "base/singleton.h"

// The server-exported PetEquipConfig as far as others read it: the moon-spirit companion's
// monster id (0: none known).
struct PetEquipConfigTable {
  int PetYueLingId = 0;
};
inline PetEquipConfigTable PetEquipConfig;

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
  // Item id -> magicid of the magic pet it shows; magicid -> the shape's monster model.
  void SetMagicPets(std::map<int, int> by_item) { magic_pets_ = std::move(by_item); }
  void SetPetShapes(std::map<int, int> model_by_magic) { shapes_ = std::move(model_by_magic); }
  std::optional<int> GetMagicPetsDataByItemID(int item_id) const {
    auto it = magic_pets_.find(item_id);
    return it == magic_pets_.end() ? std::nullopt : std::optional<int>(it->second);
  }
  std::optional<int> GetPetsShapeData(int magicid) const {
    auto it = shapes_.find(magicid);
    return it == shapes_.end() ? std::nullopt : std::optional<int>(it->second);
  }

 private:
  std::map<int, int> equip_index_;
  std::map<int, int> magic_pets_, shapes_;
};
