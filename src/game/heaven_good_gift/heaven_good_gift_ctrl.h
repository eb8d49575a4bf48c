#pragma once
// HeavenGoodGiftCtrl: the heaven gift's controller: it keeps the offer the server reports, opens
// the window by itself for the first open, unexpired offer of the run, closes it when the offer
// closes, redraws it and asks the HUD to refresh its side icon; ReqFresh asks for a fresh offer.
#include <memory>

#include "game/common/base_controller.h"
#include "game/heaven_good_gift/heaven_good_gift_data.h"

struct SCHeavenGoodGiftInfo;
class HeavenGoodGiftView;

class HeavenGoodGiftCtrl : public BaseController, public Singleton<HeavenGoodGiftCtrl> {
 public:
  HeavenGoodGiftCtrl();
  ~HeavenGoodGiftCtrl() override;

  void OnHeavenGoodGiftInfo(const SCHeavenGoodGiftInfo& msg);
  // Sends CSRefreshHeavenGoodGift.
  void ReqFresh(int giftSub, int giftGear);
  HeavenGoodGiftView* GetView() const { return view_.get(); }

  std::unique_ptr<HeavenGoodGiftData> data = std::make_unique<HeavenGoodGiftData>();

 private:
  std::unique_ptr<HeavenGoodGiftView> view_;
};
