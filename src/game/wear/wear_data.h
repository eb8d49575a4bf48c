#pragma once
// WearData: the check every put-on request passes: a record can be worn when it is an item
// instance (a series) with a config. The wear kind names the equipment family asking.
#include "game/common/common_struct.h"

namespace WearKind {
inline constexpr int GuanYin = 1;  // the four-saints (official seal) equipment
inline constexpr int HeJiEquip = 2;  // the companion's joint-skill equipment
}  // namespace WearKind

class WearData {
 public:
  static bool CheckWear(const ItemRecord& record, int wear_kind);
};
