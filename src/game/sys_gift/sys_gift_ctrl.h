/*
 * Makes the gift model together with the controller and exposes it publicly.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/sys_gift/sys_gift_data.h"

class SysGiftCtrl : public BaseController, public Singleton<SysGiftCtrl> {
 public:
  SysGiftCtrl();
  std::unique_ptr<SysGiftData> data = std::make_unique<SysGiftData>();
};
