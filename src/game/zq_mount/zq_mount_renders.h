#pragma once
// The current mount window's renders.
//
// UpgradeMountsItem: one cell of the skin grid, data a MagicRideRecord (as an object) of the
// shown list, or none. It draws the skin's picture (the item image of its showIcon), the wear
// mark of the current mount, grey unless active, and the red dot while the bag pays its next
// level; its selection frame is the nine-slice "from_mount_selected" above the content.
//
// ZQMountsCurAttrItem: one attribute row of the current or the next level's list, data an
// AttrShowRow (as an object). The next list's value carries the "next" colour while the skin at
// the model's list position is below its top level.
#include "runtime/ui/base_render.h"

class UpgradeMountsItem : public BaseRender {
 public:
  UpgradeMountsItem();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
};

class ZQMountsCurAttrItem : public BaseRender {
 public:
  explicit ZQMountsCurAttrItem(bool next_list) : next_list_(next_list) {}

 protected:
  void CreateSelectEffect() override {}
  void OnFlush() override;

 private:
  bool next_list_;
};
