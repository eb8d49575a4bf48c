#pragma once
// FeiShengGiftCtrl: the ascension gift's controller: the model, the popup, the state message and
// the buy request.
#include <memory>

#include "game/common/base_controller.h"
#include "game/fei_sheng_gift/fei_sheng_gift_data.h"

struct SCFeiShengGiftInfoAndData;
class FeiShengGiftView;

class FeiShengGiftCtrl : public BaseController, public Singleton<FeiShengGiftCtrl> {
 public:
  FeiShengGiftCtrl();
  ~FeiShengGiftCtrl() override;
  // Keeps the state; a closed offer closes the popup, an open one redraws it; the HUD re-lays
  // its icons.
  void OnFeiShengGiftInfoAndData(const SCFeiShengGiftInfoAndData& msg);
  // Buys the pack on offer; the server takes the gold or refuses.
  static void SendFeiShengGiftReq();
  FeiShengGiftView* GetView() const { return view_.get(); }

  std::unique_ptr<FeiShengGiftData> data;

 private:
  std::unique_ptr<FeiShengGiftView> view_;
};
