#pragma once
// HeavenGoodGiftCtrl: the gift offer's controller: it keeps the offer the server reports and
// asks the HUD to refresh its shortcut; ReqFresh asks for a fresh offer.
#include <memory>

#include "game/common/base_controller.h"
#include "game/heaven_good_gift/heaven_good_gift_data.h"

struct SCHeavenGoodGiftInfo;

class HeavenGoodGiftCtrl : public BaseController, public Singleton<HeavenGoodGiftCtrl> {
 public:
  HeavenGoodGiftCtrl();

  void OnHeavenGoodGiftInfo(const SCHeavenGoodGiftInfo& msg);
  // Sends CSRefreshHeavenGoodGift.
  void ReqFresh(int giftSub, int giftGear);

  std::unique_ptr<HeavenGoodGiftData> data = std::make_unique<HeavenGoodGiftData>();
};
