#pragma once
// ExploreData: the treasure hunt's first-login flag (1 until the hunt window has been opened
// once, then 0), the remind counts of the hunt's parts, and the library the hunt stands at.
#include <cstdint>

#include "config/server/boss_scene_tables.h"

// A reward of a draw as the hunt's reward tip shows it: an item and its count.
struct ExploreRewardItem {
  int32_t item_id = 0;
  int64_t num = 1;
  int32_t is_bind = 0;
};

class ExploreData {
 public:
  // Some row of bossList of XunBaoBossConfig is fought in the dungeon (a treasure-hunt boss
  // dungeon); false before the table loaded.
  static bool GetIsXunbaoFuben(int fuben_id) {
    std::shared_ptr<const XunBaoBossTable> cfg = XunBaoBossConfig;
    if (!cfg || fuben_id <= 0) return false;
    for (const XunBaoBossRow& row : cfg->bossList)
      if (row.fubenID == fuben_id) return true;
    return false;
  }
  int GetIsFirstLogin() const { return is_first_login; }
  // The library the hunt stands at, as the server's last library message set it; 1 before any.
  int GetLibIndex() const { return lib_index_; }
  void SetLibIndex(int index) { lib_index_ = index; }
  int is_first_login = 1;
  // The hunt's parts' reminders together (warehouse, points shop, ...).
  int parts_remind = 0;

 private:
  int lib_index_ = 1;
};
