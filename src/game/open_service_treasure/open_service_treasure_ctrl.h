/*
 * Declares a controller that makes the treasure data as it is constructed and owns it until it is
 * destroyed.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/open_service_treasure/open_service_treasure_data.h"

class OpenServiceTreasureCtrl : public BaseController, public Singleton<OpenServiceTreasureCtrl> {
 public:
  OpenServiceTreasureCtrl();
  std::unique_ptr<OpenServiceTreasureData> data = std::make_unique<OpenServiceTreasureData>();
};
