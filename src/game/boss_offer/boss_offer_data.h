#pragma once
// BossOfferData: the boss offer's model. So far whether the offer is open: while the player
// holds a task of the client table BossBountyOpenTask, or while the boss bounty still has a boss
// alive or an award not yet taken.
#include "base/singleton.h"

class BossOfferData : public Singleton<BossOfferData> {
 public:
  BossOfferData() : Singleton(this, "[BossOfferData] Attemp to create a singleton twice !") {}
  bool IsOpen() const;
};
