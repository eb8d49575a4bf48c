/*
 * Declares the singleton that owns the VIP model and the two-button prompt; the prompt, declared
 * last, is destroyed first.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/vip/vip_data.h"
#include "game/vip/vip_limit_view.h"

class VipCtrl : public BaseController, public Singleton<VipCtrl> {
 public:
  VipCtrl();
  ~VipCtrl() override;

  std::unique_ptr<VipData> vip_data;
  std::unique_ptr<VipLimitView> vip_limit_view = std::make_unique<VipLimitView>();
};
