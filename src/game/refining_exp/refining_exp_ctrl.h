/*
 * Ties the refining model's lifetime to its controller, which creates it on construction and owns
 * it.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/refining_exp/refining_exp_data.h"

class RefiningExpCtrl : public BaseController, public Singleton<RefiningExpCtrl> {
 public:
  RefiningExpCtrl();
  std::unique_ptr<RefiningExpData> data = std::make_unique<RefiningExpData>();
};
