#pragma once
// MilitaryData: the military rank track as the server last told it. What exists so far is the
// command-token reminder: whether some command-token slot's next level can be paid from the bag
// (`jun_ling_upgradable`). The track's messages and windows fill and read the rest.
#include "base/singleton.h"

class MilitaryData : public Singleton<MilitaryData> {
 public:
  MilitaryData();

  // 1 when some command-token slot's next level can be paid from the bag, else 0.
  int GetJunLingRemindNum() const { return jun_ling_upgradable ? 1 : 0; }

  bool jun_ling_upgradable = false;
};
