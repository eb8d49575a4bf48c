#pragma once
// FourInagesData: the four-images equipment: whether an item can be worn there.
class FourInagesData {
 public:
  // A four-images item with a config, while the four-images window may be shown.
  static bool CanWearEquip(int item_id);
};
