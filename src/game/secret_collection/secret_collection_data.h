#pragma once
// SecretCollectionData: the secret collection's worn pieces, as far as the quick-equip popup asks:
// the piece worn at a slot of a page, whether a slot of a collection type wears, and the page an
// item belongs to. The collection feature fills it; empty, nothing is worn.
#include <map>
#include <set>
#include <utility>

#include "game/common/common_struct.h"

class SecretCollectionData {
 public:
  // The piece worn at (page, slot), or null.
  const ItemRecord* GetEquipByIndex(int page, int slot) const {
    auto it = worn.find({page, slot});
    return it == worn.end() ? nullptr : &it->second;
  }
  bool IsWearIngEquipByslot(int collection_type, int slot) const { return wearing.count({collection_type, slot}) > 0; }
  // The page of the item (1 for items of no other page).
  int GetSecretIndex(int item_id) const {
    auto it = secret_index.find(item_id);
    return it == secret_index.end() ? 1 : it->second;
  }

  std::map<std::pair<int, int>, ItemRecord> worn;  // (page, slot) -> piece
  std::set<std::pair<int, int>> wearing;           // (collection type, slot)
  std::map<int, int> secret_index;                 // item id -> page
};
