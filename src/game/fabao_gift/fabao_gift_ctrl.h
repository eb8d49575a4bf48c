#pragma once
// FabaoGiftCtrl: the magic-key gift's controller: the model, the popup, the state message and
// the buy request.
#include <memory>

#include "game/common/base_controller.h"
#include "game/fabao_gift/fa_bao_gift_data.h"

struct SCFabaoGiftInfoAndData;
class FaBaoGiftView;

class FabaoGiftCtrl : public BaseController, public Singleton<FabaoGiftCtrl> {
 public:
  FabaoGiftCtrl();
  ~FabaoGiftCtrl() override;
  // Keeps the state; a closed offer closes the popup, an open one redraws it; the HUD re-lays
  // its icons.
  void OnFabaoGiftInfoAndData(const SCFabaoGiftInfoAndData& msg);
  // Buys the pack on offer; the server takes the gold or refuses.
  static void SendFabaoGiftReq();
  FaBaoGiftView* GetView() const { return view_.get(); }

  std::unique_ptr<FaBaoGiftData> data;

 private:
  std::unique_ptr<FaBaoGiftView> view_;
};
