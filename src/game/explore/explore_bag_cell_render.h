#pragma once
// ExploreBagCellRender: a cell of the treasure hunt's warehouse grid: an item slot on the common
// "item_bg2" background, without a selection frame and without children of its own (its child
// step adds nothing; the slot makes its parts at its first draw).
#include "runtime/ui/base_render.h"

class ExploreBagCellRender : public BaseCell {
 public:
  ExploreBagCellRender();

 protected:
  void CreateChild() override {}
  void CreateSelectEffect() override {}
};
