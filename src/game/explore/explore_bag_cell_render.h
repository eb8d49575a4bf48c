#pragma once
// ExploreBagCellRender: a cell of the treasure hunt's warehouse grid: an item slot on the common
// "item_bg2" background, without a selection frame.
#include "runtime/ui/base_render.h"

class ExploreBagCellRender : public BaseCell {
 public:
  ExploreBagCellRender();

 protected:
  void CreateSelectEffect() override {}
};
