#pragma once
// QiangHuaNextAttrItem: one row of a next-level attribute list (the workshop's strengthen tab and
// the god-cast screen). Its data is a display row of the attribute formatting, a table
// {type_str, value_str}: Language.Equipment.NextAttrStr filled with the two goes into the row's
// rich text rich_next_attr, and the row's icon img_icon is shown. No selection highlight.
#include "runtime/ui/base_render.h"

class QiangHuaNextAttrItem : public BaseRender {
 public:
  static constexpr float kFontSize = 16;

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};
