#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/vip/vip_data.h"

class VipCtrl : public BaseController, public Singleton<VipCtrl> {
 public:
  VipCtrl();
  ~VipCtrl() override;

  std::unique_ptr<VipData> vip_data;
};
