#pragma once
// The stone and set-stone panels' renders: a stone of the stone strip, one equipment row of the
// stone panel with its five holes, a fly-heaven slot of the set-stone panel and one attribute
// row of the set-stone panel.
#include <array>
#include <memory>

#include "runtime/ui/base_render.h"
#include "runtime/view/view_value.h"

// A list entry that stands for no record (an empty cell or row).
inline ViewValue StonePlaceholder() { return ViewValue::Map({{"empty", ViewValue(true)}}); }
inline bool IsStonePlaceholder(const ViewValue& v) { return v.IsTable() && v["empty"].AsBool(); }

// One stone of the strip: its own click opens no tip (the strip's selection does); a placeholder
// draws an empty cell that holds no data; no selection frame.
class StoneBagCell : public BaseCell {
 public:
  StoneBagCell();

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// One equipment row of the stone panel, built from the row layout: the equipment at
// ph_bsequip, the five holes at 0.4 scale at ph_bscell_1 .. 5 (no bind mark) and the name.
class BsEquipRander : public BaseRender {
 public:
  static constexpr float kHoleScale = 0.4f;
  BaseCell* equip_cell() const { return equip_cell_.get(); }
  BaseCell* hole_cell(int hole) const { return hole >= 1 && hole <= 5 ? holes_[static_cast<size_t>(hole - 1)].get() : nullptr; }
  Node* name_label() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<BaseCell> equip_cell_;
  std::array<std::unique_ptr<BaseCell>, 5> holes_;
};

// A fly-heaven slot of the set-stone panel; its data is the slot index. A lock shows while the
// slot is inactive; an active slot shows its red dot when the workshop model counts one.
class SetStoneRender : public BaseRender {
 public:
  static constexpr float kSize = 80;
  SetStoneRender();
  Node* lock() const { return lock_.get(); }
  Node* remind() const { return remind_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  NodeRef lock_, remind_;
};

// One attribute row {type_str, value_str} of the set-stone panel, drawn into rich_value_1 and
// rich_value_2 at font 16; no selection mark.
class StonePropertyItem : public BaseRender {
 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};
