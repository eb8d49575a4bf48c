#pragma once
// List rows many windows share, one class each for the whole client:
// - CommonSmallCell: an item slot with "owned/needed" under it. Its record is a requirement or
//   award row ({id, count, ...}); the owned count is the bag's (bound and unbound together, 0 for
//   a currency row, id 0), green when it covers the count, red when not; only the owned number
//   takes the colour. The label follows the bag only when the cell is drawn again. The item's
//   quality effect plays over the slot.
// - AttrCellequipequip: one attribute row, {attr: {type_str, value_str}, next_attr: {...}}: the
//   current value, and the arrow with the next value while there is a next level.
// - TipSuitCell: a suit tier row, {leftDes, strengthNum, desc: [one or two texts], baseAttrNum}.
// - OperateActTwoCell: a reward cell over the award converter's records
//   (CommonFunc::ChangeDataListByParam), a resource shown as its virtual item.
// - ConsumeRankGridCell: the showcase and prize-row cell: an item cell over one converted award
//   record (CommonFunc::AwardData), with a click opening the item's tip.
// - CommonSmallCell1: the small item cell of reward lists, drawn at 0.63 of a cell's size with the
//   quality effect.
// None of them shows a selection highlight.
#include "runtime/ui/base_render.h"

class RichText;

class CommonSmallCell : public BaseCell {
 public:
  CommonSmallCell() { SetShowQualityEffect(true); }
  static constexpr float kLabelWidth = 100, kLabelHeight = 18, kFontSize = 18;
  // The label's markup for an owned and a needed count.
  static std::string CountText(int64_t own, int64_t need);
  RichText* count_text() const;

 protected:
  void CreateChild() override;
  void FlushCallBack() override;
  void CreateSelectEffect() override {}

 private:
  NodeRef label_;
};

class CommonSmallCell1 : public BaseCell {
 public:
  static constexpr float kScale = 0.63f;
  CommonSmallCell1();

 protected:
  void CreateSelectEffect() override {}
};

class AttrCellequipequip : public BaseRender {
 public:
  static constexpr float kFontSize = 16;
  // The row's widgets: a row of another layout draws the same on its own names.
  struct Nodes {
    const char* value;
    const char* next_value;
    const char* arrow;
    const char* name;
  };
  AttrCellequipequip() : AttrCellequipequip(Nodes{"rich_attr_value", "rich_attr_next_value", "img_arrow", "text_attr_name"}) {}
  explicit AttrCellequipequip(const Nodes& nodes) : nodes_(nodes) {}

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  Nodes nodes_;
};

class TipSuitCell : public BaseRender {
 public:
  static constexpr float kFontSize = 16;

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::optional<float> des1_y_;  // where the first description stands in the layout
};

class OperateActTwoCell : public BaseCell {
 public:
  OperateActTwoCell();

 protected:
  void CreateSelectEffect() override {}
};

class ConsumeRankGridCell : public BaseCell {
 public:
  ConsumeRankGridCell();

 protected:
  void CreateSelectEffect() override {}
};
