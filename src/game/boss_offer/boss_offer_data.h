#pragma once
// BossOfferData: the boss offer's model. So far whether the offer is open: while the player
// holds a task of the client table BossBountyOpenTask, or while the boss bounty still has a boss
// alive or an award not yet taken (flag 0 or 1). It answers the function-opening gate for its
// window while it exists.
#include "base/singleton.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class BossOfferData : public Singleton<BossOfferData> {
 public:
  BossOfferData() : Singleton(this, "[BossOfferData] Attemp to create a singleton twice !") {}
  bool IsOpen() const;

 private:
  FunOpenCheck fun_open_check_{ViewName::BossOffer, [this] { return IsOpen(); }};
};
