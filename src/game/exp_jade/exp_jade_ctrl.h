#pragma once
// ExpJadeCtrl: made with the other controllers, and inert: it registers no message, binds no
// event and makes neither the model nor the window (ExpJadeData and ExpJadeView are complete
// pieces that a feature makes and opens). Its operations do nothing.
#include <cstdint>

#include "game/common/base_controller.h"
#include "game/common/common_struct.h"
#include "runtime/models/obj_attr.h"

class ExpJadeCtrl : public BaseController, public Singleton<ExpJadeCtrl> {
 public:
  ExpJadeCtrl();

  void RegisterAllEvents() {}
  void SetExpJadeCellData(const ItemRecord&) {}
  void RoleDataChangeCallback(OBJ_ATTR, int64_t, int64_t) {}
  void CheckAllExpJade() {}
  void CheckExpJadeItem(int /*item_id*/, int /*change_type*/, int /*grid_index*/) {}
  void OnCkickExpJade() {}
};
