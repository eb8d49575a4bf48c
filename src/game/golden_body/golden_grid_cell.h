#pragma once
// GoldenGridCell: an item cell of the golden body's bag grid (the element avatar window's bag
// grid uses it too). Once built it marks itself as a golden-body cell (is_golden_equip); a
// marked cell draws a piece grey while the golden body cannot wear it yet (a least-circle
// condition above what the level allows), so the grid shows which pieces one-key wear skips.
// No selection highlight.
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
  void FlushCallBack() override;
};
