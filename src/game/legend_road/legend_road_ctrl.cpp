#include "game/legend_road/legend_road_ctrl.h"

#include "runtime/event_types.h"

LegendRoadCtrl::LegendRoadCtrl() : Singleton(this, "[LegendRoadCtrl]:Attempt to create singleton twice!") {
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>([](OBJ_ATTR key, int64_t, int64_t) {
    if (key == OBJ_ATTR::CREATURE_LEVEL && hud.setChangeProfIconVisible) hud.setChangeProfIconVisible();
  });
  Subscribe();
  // The role model may come after this controller.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { Subscribe(); });
}

LegendRoadCtrl::~LegendRoadCtrl() {
  if (attr_owner_ && attr_owner_ == RoleData::Instance) attr_owner_->UnNotifyAttrChange(attr_fn_);
}

void LegendRoadCtrl::Subscribe() {
  if (attr_owner_ || !RoleData::Instance) return;
  attr_owner_ = RoleData::Instance;
  attr_owner_->NotifyAttrChange(attr_fn_);
}
