#pragma once
// GoldenBodyData: the golden body's model. What other windows read of it so far: the bag records
// the golden body's bag grid shows (GetBagbaseEquiList), which the element avatar window's bag
// grid shows too.
#include <map>
#include <optional>

#include "base/singleton.h"
#include "game/bag/item_data.h"

class GoldenBodyData : public Singleton<GoldenBodyData> {
 public:
  GoldenBodyData();
  GoldenBodyData(const GoldenBodyData&) = delete;
  GoldenBodyData& operator=(const GoldenBodyData&) = delete;

  // The bag's plain equipment (itBaseEquip) the role may wear, in the bag's order, numbered from
  // 1: a record goes when a gender condition names the other sex or a profession condition names
  // another profession (other conditions, the circle's among them, do not filter). The records
  // are the bag's own. Nothing while the bag has no list.
  std::optional<std::map<int, ItemPtr>> GetBagbaseEquiList() const;
};
