#pragma once
// JinglianRender: a position cell of the rebirth window's refine tab. It is the workshop's
// strengthen cell (QianghuaRender: picture, level label "+ <level>" below or above, selection
// frame "seclect_cell_2") with two differences: its index is its refine position (1 .. 10) and
// its data a refine record (EQUIP_STRENGTHEN_INFO without a slot), so the picture number comes
// from item_res_id of the index; and it has a red dot at its top right. Its level label is 16
// points.
//
// JinglianNextAttrItem: one row of the refine tab's next-level attribute list.
#include <array>

#include "game/common/next_attr_item.h"
#include "game/equipment/qianghua_render.h"

class JinglianRender : public QianghuaRender {
 public:
  // The picture number of each refine position: the strengthen slots without the decoration.
  static constexpr std::array<int, 10> item_res_id = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10};
  static constexpr float kLabelFont = 16;

  void SetLevelLabel(LabelPlace place) { QianghuaRender::SetLevelLabel(place, kLabelFont); }
  // The picture number of a position; 0 outside 1 .. 10.
  static int ResIdOf(int position) {
    return position >= 1 && position <= static_cast<int>(item_res_id.size()) ? item_res_id[position - 1] : 0;
  }

  // The red dot at the cell's top right; made on the first call that shows it.
  void SetRemind(bool on);
  Node* remind_dot() const { return remind_.get(); }

 protected:
  int PictureNumber(const EQUIP_STRENGTHEN_INFO&) const override { return ResIdOf(GetIndex()); }

 private:
  NodeRef remind_;
};

class JinglianNextAttrItem : public NextAttrItem {
 public:
  JinglianNextAttrItem() : NextAttrItem("Equipment") {}
};
