#pragma once
// GuanWeiData: the official post, as other features read it: its level (0 until the official
// post information has arrived; the official post feature stores it, tests set it).
#include "base/singleton.h"

class GuanWeiData : public Singleton<GuanWeiData> {
 public:
  GuanWeiData() : Singleton(this, "[GuanWeiData]:Attempt to create singleton twice!") {}
  int getGuanWeiLevel() const { return level; }
  int level = 0;
};
