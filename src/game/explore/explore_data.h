#pragma once
// ExploreData: the treasure hunt's first-login flag (1 until the hunt window has been opened
// once, then 0), the remind counts of the hunt's parts and the library index of the hunt's
// configuration (1 until the server names one).
#include "config/server/boss_scene_tables.h"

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
  int GetLibIndex() const { return lib_index; }
  int is_first_login = 1;
  // The hunt's parts' reminders together (warehouse, points shop, ...).
  int parts_remind = 0;
  int lib_index = 1;
};
