#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/kfhd_teshu/kfhd_teshu_data.h"

class KFHDSpecialCtrl : public BaseController, public Singleton<KFHDSpecialCtrl> {
 public:
  KFHDSpecialCtrl();
  std::unique_ptr<KFHDSpecialData> data = std::make_unique<KFHDSpecialData>();
};
