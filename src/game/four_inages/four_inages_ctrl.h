#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/four_inages/four_inages_data.h"

class FourInagesCtrl : public BaseController, public Singleton<FourInagesCtrl> {
 public:
  FourInagesCtrl();
  std::unique_ptr<FourInagesData> data = std::make_unique<FourInagesData>();
};
