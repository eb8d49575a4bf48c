#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/profession_awaken/profession_awaken_data.h"

class ProfessionAwakenCtrl : public BaseController, public Singleton<ProfessionAwakenCtrl> {
 public:
  ProfessionAwakenCtrl();
  // Sends CSAwakenTaskReq: op 1 takes the holy awakening's contribution step `index`.
  static void CSAwakenTaskReq(int op, int index);
  std::unique_ptr<ProfessionAwakenData> data = std::make_unique<ProfessionAwakenData>();
};
