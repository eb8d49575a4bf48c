#pragma once
// LilianCtrl: the trial ladder's controller, here with its model and the information handler
// the HUD's first-recharge tip follows.
#include <memory>

#include "game/common/base_controller.h"
#include "game/lilian/lilian_data.h"

class LilianCtrl : public BaseController, public Singleton<LilianCtrl> {
 public:
  LilianCtrl();
  ~LilianCtrl() override;
  LilianData* GetData() const { return data_.get(); }
  // The trial ladder's information: the current floor index. Stores it, then lets the HUD's
  // head bar decide on the first-recharge tip.
  void OnSCLilianInfo(int cur_check_index);

 private:
  std::unique_ptr<LilianData> data_ = std::make_unique<LilianData>();
};
