#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/xinfa/xinfa_data.h"

class XinfaCtrl : public BaseController, public Singleton<XinfaCtrl> {
 public:
  XinfaCtrl();
  std::unique_ptr<XinfaData> data = std::make_unique<XinfaData>();
};
