#pragma once
// The mount window's renders.
//
// The general mount tab's attribute rows, built from their row layouts, data an AttrShowRow as an
// object; a row without data draws nothing, and neither shows a selection frame. Name and value
// come from MountsData::ParseAttrData (the speed as its percentage).
//
// MountsCurAttrItem: labels lbl_attr_name (the name and a full-width colon) and lbl_attr_value.
// MountsNextAttrItem: labels lbl_nextAttr_name and lbl_nextAttr_value; its icon img_icon hidden.
#include <string>

#include "game/common/role_attr_format.h"
#include "runtime/ui/base_render.h"

class MountsCurAttrItem : public BaseRender {
 protected:
  void CreateChild() override { BaseRender::CreateChild(); }
  void CreateSelectEffect() override {}
  void OnFlush() override;
};

class MountsNextAttrItem : public BaseRender {
 protected:
  void CreateChild() override { BaseRender::CreateChild(); }
  void CreateSelectEffect() override {}
  void OnFlush() override;
};

// The double-ride tab's grid cell, built from its cell layout (img_double_icon,
// img_double_wear, img_double_remind); data a MagicRideRecord as an object. The icon of
// showIcon (3889 without one), the worn mark, both grey unless owned; the red dot while the
// next level's cost is in the bag below the top level; the selection frame "seclect_cell_2",
// 66 x 66, centred above the content.
class DoubleMountsItem : public BaseRender {
 public:
  static constexpr float kFrameSize = 66;
  DoubleMountsItem();

 protected:
  void CreateChild() override { BaseRender::CreateChild(); }
  void CreateSelectEffect() override;
  void OnFlush() override;
};

// One attribute line of the double-ride tab: the text the tab composed for it (name and value
// with the next level's gain) in the rich text, the plain name label emptied; no selection frame.
struct DoubleAttrLine {
  AttrShowRow row;
  std::string text;
};

class DoubleMountsAttrItem : public BaseRender {
 public:
  static constexpr float kFontSize = 18;

 protected:
  void CreateChild() override { BaseRender::CreateChild(); }
  void CreateSelectEffect() override {}
  void OnFlush() override;
};
