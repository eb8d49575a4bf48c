#pragma once
// HundRedActivityCtrl: the hundred-server celebration's controller: its open state (the model)
// and its two requests, which the festival host window of the same celebration sends too.
#include <memory>
#include <optional>

#include "game/common/base_controller.h"
#include "game/hundred_activity/hund_red_activity_data.h"

class HundRedActivityCtrl : public BaseController, public Singleton<HundRedActivityCtrl> {
 public:
  HundRedActivityCtrl();
  // Asks for the state of sub-activity `actType` (0: all of them).
  void CSReqHunRedActInfo(int actType);
  // An action of sub-activity `actType` on row `index` at tier `grade` (0 when not given).
  void CSHunRedActReq(int actType, std::optional<int> index = std::nullopt, std::optional<int> grade = std::nullopt);
  std::unique_ptr<HundRedActivityData> data = std::make_unique<HundRedActivityData>();
};
