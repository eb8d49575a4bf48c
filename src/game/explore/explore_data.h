#pragma once
// ExploreData: the treasure hunt's first-login flag (1 until the hunt window has been opened
// once, then 0), the remind counts of the hunt's parts, the library the hunt stands at, and the
// draw warehouse: the items the draws won that wait to be moved into the bag.
#include <cstdint>
#include <vector>

#include "config/server/boss_scene_tables.h"
#include "protocol/bag_msg.h"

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
  // The draw warehouse's items as the server last listed them, from index 0; empty at start.
  const std::vector<MsgItemRecord>& GetWearHouseAllData() const { return wear_house_; }
  // The server's whole list replaces the held one.
  void SetWearHouseData(std::vector<MsgItemRecord> list) { wear_house_ = std::move(list); }
  // Takes out the items of these series (moved into the bag); the number taken out.
  size_t RemoveWearHouseItems(const std::vector<int64_t>& series) {
    const size_t before = wear_house_.size();
    std::erase_if(wear_house_, [&](const MsgItemRecord& r) {
      for (int64_t s : series)
        if (s == r.series) return true;
      return false;
    });
    return before - wear_house_.size();
  }
  int is_first_login = 1;
  // The hunt's parts' reminders together (warehouse, points shop, ...).
  int parts_remind = 0;

 private:
  int lib_index_ = 1;
  std::vector<MsgItemRecord> wear_house_;
};
