#pragma once
// GiftDirectPurchaseCtrl: the direct purchases. It keeps SCDirectBuyGiftState in its model,
// redraws the window, recounts the free gift's reminder and re-lays the HUD's icons; a word that
// changed settles the real-money purchase of its rows (their delivery arrives this way). It
// sends the free claim; the rows are bought through the real-money road.
#include <memory>

#include "game/common/base_controller.h"
#include "game/gift_direct_purchase/gift_direct_purchase_data.h"

struct SCDirectBuyGiftState;
class GiftDirectPurchaseView;

namespace RemindGroupName {
// The group of the direct-purchase HUD icon.
inline constexpr const char* GiftDirectPurchase = "GiftDirectPurchase";
}  // namespace RemindGroupName

class GiftDirectPurchaseCtrl : public BaseController, public Singleton<GiftDirectPurchaseCtrl> {
 public:
  GiftDirectPurchaseCtrl();
  ~GiftDirectPurchaseCtrl() override;
  void OnSCDirectBuyGiftState(const SCDirectBuyGiftState& msg);
  // The free claim.
  static void SendDirectBuyGiftStateReq();
  GiftDirectPurchaseView* GetView() const { return view_.get(); }

  std::unique_ptr<GiftDirectPurchaseData> data;

 private:
  std::unique_ptr<GiftDirectPurchaseView> view_;
};
