#pragma once
// The gem tab's cells.
//
// WraithStoneRender: one of the eleven equipment positions. Its data is the position number
// (STONE_EQUIP_INDEX); it draws the position's picture ("equip_cell_" and the position minus 1),
// a lock while the tower floor of the position has not been passed (and then no red dot), and
// otherwise a red dot when the position's gem reminder is on or one of its gems can be upgraded.
// It draws nothing for the decoration, whose render the tab hides.
//
// StoneBaseCell: one gem hole. Its data is {item_id, lock}: the inlaid gem (0 for none) and
// whether the hole is still closed. An empty hole shows an add image (a lock image while
// closed); an upgrade arrow shows when the bag holds a better gem of the hole's kind (any gem of
// the kind for an empty hole), never on a closed hole. A click on a gem opens the item tip with
// the hole's request parameters, which the tab sets at every redraw.
#include <vector>

#include "game/bag/item_data.h"
#include "runtime/ui/base_render.h"

class WraithStoneRender : public BaseRender {
 public:
  static constexpr float kSize = 80;
  WraithStoneRender();
  void SetPositionIndex(int position) { SetData(ViewValue(position)); }
  int GetPositionIndex() const { return data_.IsNil() ? 0 : static_cast<int>(data_.AsInt()); }

  ImageView* picture() const { return picture_.as<ImageView>(); }
  Node* lock() const { return lock_.get(); }
  Node* remind() const { return remind_.get(); }
  Node* select_frame() const { return select_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
  void OnSelectChange(bool is_select) override;

 private:
  NodeRef picture_, lock_, remind_, select_;
};

class StoneBaseCell : public BaseCell {
 public:
  StoneBaseCell();
  // What the item tip of this hole's gem gets as its parameters ({location, trench}).
  void SetTipParam(ViewValue param) { tip_param_ = std::move(param); }
  const ViewValue& GetTipParam() const { return tip_param_; }
  bool IsLocked() const { return data_.IsTable() && data_["lock"].AsBool(); }

  ImageView* add_image() const { return add_.as<ImageView>(); }
  Node* arrow() const { return arrow_.get(); }

 protected:
  void CreateChild() override;
  void FlushCallBack() override;
  void OnClick() override;

 private:
  ViewValue tip_param_;
  NodeRef add_, arrow_;
};

// The bag's gems (item type itItemDiamond), of one kind (GAME_ATTRIBUTE_TYPE) when `kind` is not
// 0; in the bag's cell order.
std::vector<const ItemRecord*> BagStonesOfKind(int kind);
