#pragma once
// WangChengZhengBaData: the city war as the dungeon layer reads it: whether the war is on and
// the player's place, kills and the kill ranking. Its messages come with the city war's feature;
// until then the values stay as set (closed, no ranking).
#include <string>
#include <vector>

#include "base/singleton.h"

struct CityWarRankRow {
  std::string name;
  std::string guild_name;
  int kill_count = 0;
};

class WangChengZhengBaData : public Singleton<WangChengZhengBaData> {
 public:
  WangChengZhengBaData() : Singleton(this, "[WangChengZhengBaData]:Attempt to create singleton twice!") {}
  bool GetIsOpen() const { return is_open; }
  struct RankInfo {
    int my_rank = 0;
    int my_kill = 0;
    std::vector<CityWarRankRow> rows;
  };
  const RankInfo& GetRankInfo() const { return rank_info; }

  bool is_open = false;
  RankInfo rank_info;
};
