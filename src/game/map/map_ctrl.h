#pragma once
// MapCtrl: the scene map's controller. So far it owns the map model (MapData: the sizes of each
// scene's map file, which the map's debug grid reads).
#include <memory>

#include "core/gamemap_helper.h"
#include "game/common/base_controller.h"

class MapCtrl : public BaseController, public Singleton<MapCtrl> {
 public:
  MapCtrl();
  ~MapCtrl() override;

  std::unique_ptr<MapData> data = std::make_unique<MapData>();
};
