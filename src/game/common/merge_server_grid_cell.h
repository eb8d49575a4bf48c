#pragma once
// MergeServerGridCell: the reward cell of horizontal award lists (the merged-server login gift
// and the reward lists of activity pages): an item cell given an award row unchanged, with its
// item's quality effect and no selection highlight.
#include "runtime/ui/base_render.h"

class MergeServerGridCell : public BaseCell {
 public:
  MergeServerGridCell() { SetShowQualityEffect(true); }

 protected:
  void CreateSelectEffect() override {}
};
