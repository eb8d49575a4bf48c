/*
 * Owns the model, which is no singleton and so is reached through data.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/super_qq/super_qq_data.h"

class SuperQQCtrl : public BaseController, public Singleton<SuperQQCtrl> {
 public:
  SuperQQCtrl();
  std::unique_ptr<SuperQQData> data = std::make_unique<SuperQQData>();
};
