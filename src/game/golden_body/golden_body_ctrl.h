#pragma once
// GoldenBodyCtrl: the golden body. It owns the model (GoldenBodyData) for the whole run.
#include <memory>

#include "game/common/base_controller.h"
#include "game/golden_body/golden_body_data.h"

class GoldenBodyCtrl : public BaseController, public Singleton<GoldenBodyCtrl> {
 public:
  GoldenBodyCtrl();
  std::unique_ptr<GoldenBodyData> data = std::make_unique<GoldenBodyData>();
};
