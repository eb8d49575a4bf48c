#pragma once
// XuYuanData: the wish feature as the dungeon layer's ranking dialog and the treasure hunt's
// wish reminder read it: the player's wish place, wish level and wish experience, and the row of
// a wish level. Its messages and its level table come with the wish feature; until then the
// values stay 0 and no level has a row.
#include <optional>

#include "base/singleton.h"

// A wish level's row: the wish experience the level needs.
struct XuYuanLevelRow {
  int needValue = 0;
};

class XuYuanData : public Singleton<XuYuanData> {
 public:
  XuYuanData() : Singleton(this, "[XuYuanData]:Attempt to create singleton twice!") {}
  int GetMyXuYuanRank() const { return my_rank; }
  int GetXuyuanLV() const { return level; }
  int GetXuyuanExp() const { return exp; }
  // The row of wish level `lv`; none while the level table is not there.
  std::optional<XuYuanLevelRow> GetXuyuanCfg(int /*lv*/) const { return std::nullopt; }
  int my_rank = 0;
  int level = 0;
  int exp = 0;
};
