#pragma once
// BagCellRender: a cell of the draw warehouses' grids (the treasure hunt's, the library hunts',
// the heaven-treasure storage): an item slot on the common "item_bg2" background, without a
// selection frame and without children of its own (its child step adds nothing; the slot makes
// its parts at its first draw).
#include "runtime/ui/base_render.h"

class BagCellRender : public BaseCell {
 public:
  BagCellRender();

 protected:
  void CreateChild() override {}
  void CreateSelectEffect() override {}
};
