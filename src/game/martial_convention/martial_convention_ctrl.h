#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/martial_convention/martial_convention_data.h"

class MartialConventionCtrl : public BaseController, public Singleton<MartialConventionCtrl> {
 public:
  MartialConventionCtrl();
  std::unique_ptr<MartialConventionData> data = std::make_unique<MartialConventionData>();
};
