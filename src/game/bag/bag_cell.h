#pragma once
// BagCell: a slot of the bag grid (also the trade window's bag grid). The window routes its
// clicks, so the cell opens no tip of its own; its selection is the common frame image.
#include "runtime/ui/base_render.h"

class BagCell : public BaseCell {
 public:
  static constexpr float kSelectSize = 65;
  BagCell();

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override;
};
