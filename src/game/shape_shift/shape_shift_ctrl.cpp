/*
 * Logs each soul request and appends it to a list in call order; nothing here empties the list.
 */
#include "game/shape_shift/shape_shift_ctrl.h"

#include "base/log.h"

ShapeShiftCtrl::ShapeShiftCtrl() : Singleton(this, "[ShapeShiftCtrl] Attemp to create a singleton twice !") {}

void ShapeShiftCtrl::ReqIncarnationSoulLevelUp(int index, int flag) {
  Log("[ShapeShiftCtrl] ReqIncarnationSoulLevelUp ", index, " ", flag);
  requests.emplace_back(index, flag);
}
