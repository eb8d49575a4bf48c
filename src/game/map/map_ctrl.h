#pragma once
// MapCtrl: the scene map's controller. So far it sends the teleport request and owns the map
// model (MapData: the sizes of each scene's map file, which the map's debug grid reads).
#include <memory>

#include "core/gamemap_helper.h"
#include "game/common/base_controller.h"

// Kinds of CSCommonTelePort.
namespace TelePort {
// Next to an NPC: value 1 the NPC id, value 2 the NPC's scene id.
inline constexpr int enTpToNpcAtSameScene = 1;
}  // namespace TelePort

class MapCtrl : public BaseController, public Singleton<MapCtrl> {
 public:
  MapCtrl();
  ~MapCtrl() override;
  // Sends CSCommonTelePort; the server moves the role (the object messages follow).
  void FlyTo(int transmit_type, int value1, int value2, int value3 = 0);

  std::unique_ptr<MapData> data = std::make_unique<MapData>();
};
