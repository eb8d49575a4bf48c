#pragma once
// JinglianRender: a position cell of the rebirth window's refine tab. Its index is its refine
// position (1 .. 10) and its data a refine record (EQUIP_STRENGTHEN_INFO without a slot); it draws
// the position's picture ("equip_cell_" and item_res_id of the index, common atlas) and, when the
// tab gave it one, the level label "+ <level>" below or above the cell. Its selection highlight
// is the workshop cells' frame "seclect_cell_2".
//
// JinglianNextAttrItem: one row of the refine tab's next-level attribute list.
#include <array>

#include "game/common/next_attr_item.h"
#include "game/equipment/equipment_enums.h"
#include "runtime/ui/base_render.h"

class JinglianRender : public BaseRender {
 public:
  // The picture number of each refine position: the strengthen slots without the decoration.
  static constexpr std::array<int, 10> item_res_id = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10};
  static constexpr float kLabelH = 24;
  static constexpr float kLabelFont = 16;
  enum class LabelPlace { None, Below, Above };

  void SetLevelLabel(LabelPlace place) { label_place_ = place; }
  void SetRecord(const EQUIP_STRENGTHEN_INFO& record) { SetData(ViewValue::Object(record)); }
  const EQUIP_STRENGTHEN_INFO* GetRecord() const { return data_.AsObject<EQUIP_STRENGTHEN_INFO>(); }
  // The picture number of a position; 0 outside 1 .. 10.
  static int ResIdOf(int position) {
    return position >= 1 && position <= static_cast<int>(item_res_id.size()) ? item_res_id[position - 1] : 0;
  }

  // The red dot at the cell's top right; made on the first call that shows it.
  void SetRemind(bool on);
  Node* remind_dot() const { return remind_.get(); }
  ImageView* picture() const { return picture_.as<ImageView>(); }
  Label* level_label() const { return level_.as<Label>(); }
  Node* select_frame() const { return select_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
  void OnSelectChange(bool is_select) override;

 private:
  LabelPlace label_place_ = LabelPlace::None;
  NodeRef picture_, level_, select_, remind_;
};

class JinglianNextAttrItem : public NextAttrItem {
 public:
  JinglianNextAttrItem() : NextAttrItem("Equipment") {}
};
