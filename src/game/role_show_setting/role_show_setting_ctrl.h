#pragma once
#include "game/common/base_controller.h"

class RoleShowSettingCtrl : public BaseController, public Singleton<RoleShowSettingCtrl> {
 public:
  RoleShowSettingCtrl();
  // CSGmTuLongEquipReq: the god shield's look (op_type 2 puts on the look of the piece at pos).
  static void ReqGmTuLongEquip(int op_type, int pos);
};
