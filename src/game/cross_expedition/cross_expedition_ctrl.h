#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/cross_expedition/cross_expedition_data.h"

class CrossExpeditionCtrl : public BaseController, public Singleton<CrossExpeditionCtrl> {
 public:
  CrossExpeditionCtrl();
  std::unique_ptr<CrossExpeditionData> data = std::make_unique<CrossExpeditionData>();
};
