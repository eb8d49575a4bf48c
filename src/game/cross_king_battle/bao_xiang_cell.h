#pragma once
// BaoXiangCell: the item slot of the arena's chest reward view: it shows the item's quality
// effect and draws no selection highlight. The library hunts' chest view lists its rewards in it.
#include "runtime/ui/base_render.h"

class BaoXiangCell : public BaseCell {
 public:
  BaoXiangCell() { SetShowQualityEffect(true); }

 protected:
  void CreateSelectEffect() override {}
};
