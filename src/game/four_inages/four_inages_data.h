#pragma once
// FourInagesData: the four-images equipment: whether an item can be worn there, and the player's
// level in each of the four systems (0 until the four-images feature stores what the server
// sent; tests set it).
#include <map>

class FourInagesData {
 public:
  struct SystemIndex {
    enum : int { ZhuQue = 1, QingLong = 2, BaiHu = 3, XuanWu = 4 };
  };
  // A four-images item with a config, while the four-images window may be shown.
  static bool CanWearEquip(int item_id);
  int GetFourInagesLevel(int index) const {
    auto it = levels.find(index);
    return it == levels.end() ? 0 : it->second;
  }
  std::map<int, int> levels;  // system index -> level
};
