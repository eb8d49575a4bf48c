#pragma once
// WearData: the check every put-on request passes: a record can be worn when it is an item
// instance (a series) with a config. The wear type names the equipment family asking.
// HandleWearEquip runs a put-on through that check: the callback (which sends the family's
// request) runs at once when the record passes, and not at all otherwise.
#include <functional>
#include <string>

#include "game/common/common_struct.h"
#include "platform/scene/geometry.h"

class Node;

namespace WearType {
inline constexpr int SiShengEquip = 1;  // the item-equipment families (seals, four saints and the others)
inline constexpr int HeJiEquip = 2;     // the companion's joint-skill equipment
}  // namespace WearType

class WearData {
 public:
  static bool CheckWear(const ItemRecord& record, int wear_type);
  static void HandleWearEquip(int wear_type, const ItemRecord& record, const std::function<void()>& callback);
  // Flies an item icon (the image at `icon_path`) on the UI layer, above the windows, from the
  // screen point `from` to the centre of `target` in kFlyTime on a cubic Bezier curve, then
  // removes it. The target's place is read once, now: the icon lands there even if the target
  // goes meanwhile; a target that is already gone flies nothing. The hunts call it with
  // (path, target, none, from, none, true): the third, fifth and sixth arguments are accepted
  // for them and not used.
  static constexpr double kFlyTime = 0.5;
  static void HandleWearEquipFly(const std::string& icon_path, Node* target, const void* unused_third, Vec2 from,
                                 const void* unused_fifth = nullptr, bool unused_sixth = true);
};
