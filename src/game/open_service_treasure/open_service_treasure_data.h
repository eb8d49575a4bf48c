#pragma once
// OpenServiceTreasureData: whether the open-server treasure (the boss bounty's offer) runs; the
// skill bar shows its boss-bounty icon by it. It runs while the boss offer is open (a bounty
// group left, or a task that keeps the offer), or when the feature's own state sets the flag.
#include "game/common/module_object.h"

class OpenServiceTreasureData : public Singleton<OpenServiceTreasureData> {
 public:
  OpenServiceTreasureData() : Singleton(this, "[OpenServiceTreasureData] Attemp to create a singleton twice !") {}
  bool IsOpen() const;
  bool is_open = false;
};
