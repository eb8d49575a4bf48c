#pragma once
// DSmallCell: an item cell drawn at 0.8 of its size without a selection effect (the small award
// cells beside a gift's headline award).
#include "runtime/ui/base_render.h"

class DSmallCell : public BaseCell {
 public:
  static constexpr float kScale = 0.8f;

 protected:
  void CreateChild() override {
    BaseCell::CreateChild();
    if (Layout* v = GetView()) v->setScale(kScale);
  }
  void CreateSelectEffect() override {}
};
