#pragma once
// OpenServiceTreasureData: whether the open-server treasure (the boss bounty's offer) runs; the
// skill bar shows its boss-bounty icon by it. Off until the feature's state arrives.
#include "game/common/module_object.h"

class OpenServiceTreasureData : public Singleton<OpenServiceTreasureData> {
 public:
  OpenServiceTreasureData() : Singleton(this, "[OpenServiceTreasureData] Attemp to create a singleton twice !") {}
  bool IsOpen() const { return is_open; }
  bool is_open = false;
};
