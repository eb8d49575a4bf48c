#pragma once
#include <cstdint>

#include "game/common/base_controller.h"

class XianjianCtrl : public BaseController, public Singleton<XianjianCtrl> {
 public:
  XianjianCtrl();
  // The flying-sword equipment request (op_type 1: put on the piece of that instance).
  static void CSXianjianEquipOn(int op_type, int64_t series);
};
