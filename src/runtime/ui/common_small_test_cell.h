#pragma once
// CommonSmallTestCell: a reward cell drawn at 0.8 of its size, for rows of small previews. It
// keeps the item's quality frame and shows no selection highlight.
#include "runtime/ui/common_cell.h"

class CommonSmallTestCell : public CommonCell {
 public:
  static constexpr float kScale = 0.8f;
  CommonSmallTestCell();

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
};
