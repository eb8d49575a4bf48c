#pragma once
// LegendRoadCtrl: the legend road's controller. It keeps the road's model and tells the HUD's
// legend-road entry to decide its visibility again when the role's level changes.
#include <functional>
#include <memory>

#include "game/common/base_controller.h"
#include "game/legend_road/legend_road_data.h"
#include "runtime/models/role_data.h"

class LegendRoadCtrl : public BaseController, public Singleton<LegendRoadCtrl> {
 public:
  LegendRoadCtrl();
  ~LegendRoadCtrl() override;

  std::unique_ptr<LegendRoadData> data = std::make_unique<LegendRoadData>();

  // What the HUD offers the road; empty until the HUD's icon bar installs it.
  struct HudHooks {
    std::function<void()> setChangeProfIconVisible;
  };
  static inline HudHooks hud;

 private:
  void Subscribe();
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  RoleData* attr_owner_ = nullptr;
};
