/*
 * Ties the feature's model to its controller: both are created and freed together.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/fei_sheng/fei_sheng_data.h"

class FeiShengCtrl : public BaseController, public Singleton<FeiShengCtrl> {
 public:
  FeiShengCtrl();
  std::unique_ptr<FeiShengData> data = std::make_unique<FeiShengData>();
};
