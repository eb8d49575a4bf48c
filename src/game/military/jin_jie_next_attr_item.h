#pragma once
// JinJieNextAttrItem: one attribute row of a next-level preview, its data a table {type_str,
// value_str}: Language.Military.NextAttrStr with the two in the row's rich text rich_next_attr,
// size 16, green; the row's icon img_icon shows when its layout has one. No selection highlight.
#include "runtime/ui/base_render.h"

class JinJieNextAttrItem : public BaseRender {
 public:
  static constexpr float kFontSize = 16;

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};
