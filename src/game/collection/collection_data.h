#pragma once
// CollectionData: the collection model, as far as the item kinds and displays ask it: the
// dragon-soul items (their position and display index, the display model by sex) and the
// identify-treasure groups.
#include <utility>

class CollectionData {
 public:
  // The first dragon-soul position item.
  static constexpr int StartItemID = 5301;

  // Position from 1 of a dragon-soul position item; 0 for another item or without the table.
  static int GetGragonSoulIndexByItemID(int item_id);
  // (group, position), both from 1, of an identify-treasure material; (1, 1) when it is in no group.
  static std::pair<int, int> GetTreasureIndexByItemID(int item_id);
  // The display index of a dragon-soul display item of the function-item type; 0 otherwise.
  static int GetGragonSoulEffectIndex(int item_id);
  // The display model of a display index for the role's sex; 0 when there is none.
  static int GetGragonSoulResId(int index);
};
