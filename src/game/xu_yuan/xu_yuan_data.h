#pragma once
// XuYuanData: the wish feature as the dungeon layer's ranking dialog reads it: the player's wish
// place and wish level. Its messages come with the wish feature; until then both stay 0.
#include "base/singleton.h"

class XuYuanData : public Singleton<XuYuanData> {
 public:
  XuYuanData() : Singleton(this, "[XuYuanData]:Attempt to create singleton twice!") {}
  int GetMyXuYuanRank() const { return my_rank; }
  int GetXuyuanLV() const { return level; }
  int my_rank = 0;
  int level = 0;
};
