#pragma once
// MapCtrl: the scene map's controller. So far it sends the teleport request.
#include "game/common/base_controller.h"

// Teleport kinds of CSCommonTelePort.
enum class TelePort : int { enTpToNpcAtSameScene = 1 };

class MapCtrl : public BaseController, public Singleton<MapCtrl> {
 public:
  MapCtrl();
  // Sends CSCommonTelePort with the kind and up to three values (0 when not given).
  void FlyTo(TelePort transmit_type, int value1, int value2 = 0, int value3 = 0);
};
