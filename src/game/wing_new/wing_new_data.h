#pragma once
// WingNewData: the wing model, as far as the item kinds ask it: the magic wing an item shows.
// The wing feature fills the rows; without the model or a row the item shows no magic wing.
#include <map>
#include <utility>

#include "base/singleton.h"

struct MagicWingRow {
  int item_id = 0;
  int wing_appr = 0;  // the wing's appearance id
};

class WingNewData : public Singleton<WingNewData> {
 public:
  WingNewData() : Singleton(this, "[WingNewData] Attempt to create a singleton twice!") {}
  WingNewData(const WingNewData&) = delete;
  WingNewData& operator=(const WingNewData&) = delete;

  void SetMagicWings(std::map<int, MagicWingRow> rows) { magic_wings_ = std::move(rows); }
  // The wing equipment position of an item: 1 for the feather (the one wing equipment type the
  // items name); -1 for other items and items without a config.
  static int GetWingEquipPosByItemId(int item_id);
  // Wing equipment can be worn once the wing feature says so.
  bool IsOpenWingEquip() const { return wing_equip_open; }
  bool wing_equip_open = false;
  // The wing's level and its equipment score, as the wing feature stores them (tests set them).
  int GetWingLevel() const { return wing_level; }
  int GetWingEquipScore() const { return wing_equip_score; }
  // The wing stage of a level: ten levels a stage, level 1 in stage 1.
  static int translateToJie(int level) { return level <= 0 ? 0 : (level - 1) / 10 + 1; }
  // A wing level as (stage, star): the stage of translateToJie and the level's place in it, 1
  // to 10 (level 25: stage 3, star 5); level 0 or below is (0, 0). The least the shop's
  // condition lines read, until the wing feature gives its own table.
  struct JieAndStar {
    int jie = 0;
    int star = 0;
  };
  static JieAndStar GetJieAndStar(int level) {
    if (level <= 0) return {};
    const int jie = translateToJie(level);
    return {jie, level - (jie - 1) * 10};
  }
  int wing_level = 0;
  int wing_equip_score = 0;

  const MagicWingRow* GetMagicWingByItemId(int item_id) const {
    auto it = magic_wings_.find(item_id);
    return it == magic_wings_.end() ? nullptr : &it->second;
  }

 private:
  std::map<int, MagicWingRow> magic_wings_;
};
