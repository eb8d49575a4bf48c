#pragma once
// GuanWeiCtrl: the official rank and its seals (the four-saints equipment).
#include "game/common/base_controller.h"
#include "game/common/common_struct.h"
#include "game/guan_wei/guan_wei_data.h"

class GuanWeiCtrl : public BaseController, public Singleton<GuanWeiCtrl> {
 public:
  GuanWeiCtrl();
  // Puts on a four-saints piece: CSPutOnItemEquip with its series once the wear check lets the
  // record through; nothing is sent otherwise.
  static void SendGuanYinEquipPutOnReq(const ItemRecord& record);
  std::unique_ptr<GuanWeiData> data = std::make_unique<GuanWeiData>();
};
