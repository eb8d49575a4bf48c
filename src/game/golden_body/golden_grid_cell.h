#pragma once
// GoldenGridCell: an item cell of the golden body's bag grid (the element avatar window's bag
// grid uses it too). It marks itself as a golden-body cell (is_golden_equip) and draws no
// selection highlight.
#include "runtime/ui/base_render.h"

class GoldenGridCell : public BaseCell {
 public:
  bool is_golden_equip = false;

 protected:
  void CreateChild() override {
    BaseCell::CreateChild();
    is_golden_equip = true;
  }
  void CreateSelectEffect() override {}
};
