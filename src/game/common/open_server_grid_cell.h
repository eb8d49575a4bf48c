#pragma once
// OpenServerGridCell: the item cell of configured award rows (the month cards' daily gifts): it
// draws one award row turned into a reward record (CommonFunc::AwardData: item, count, bind flag)
// and, as an item cell, shows the item's tip on a click. No selection highlight.
#include "game/common/common_func.h"
#include "runtime/ui/base_render.h"

class OpenServerGridCell : public BaseCell {
 public:
  OpenServerGridCell() {
    RegisterItemType<CommonFunc::AwardData>();
    SetIsShowTips(true);
  }

 protected:
  void CreateSelectEffect() override {}
};
