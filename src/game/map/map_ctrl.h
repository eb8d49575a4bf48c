#pragma once
#include "game/common/base_controller.h"

// Kinds of CSCommonTelePort.
namespace TelePort {
// Next to an NPC: value 1 the NPC id, value 2 the NPC's scene id.
inline constexpr int enTpToNpcAtSameScene = 1;
}  // namespace TelePort

class MapCtrl : public BaseController, public Singleton<MapCtrl> {
 public:
  MapCtrl();
  // Sends CSCommonTelePort; the server moves the role (the object messages follow).
  void FlyTo(int transmit_type, int value1, int value2, int value3 = 0);
};
