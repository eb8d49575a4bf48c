#pragma once
// RewardCell: the award cell of the director-gift, break-shield and heaven-gift windows: an item
// cell that plays its item's quality effect, hides itself while it holds no award and draws no
// selection effect.
#include "runtime/ui/base_render.h"

class RewardCell : public BaseCell {
 public:
  RewardCell() { SetShowQualityEffect(true); }

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};
