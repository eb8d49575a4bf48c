#pragma once
// The attribute rows of the war-spirit and life-stone tabs, data an AttrShowNextRow as an object:
// the attribute name (left aligned), the current value and, while a next level exists, its value
// behind an arrow (the arrow hidden and the next value empty at the top). Built from their row
// layout (lbl_attr_name, lbl_cur_value, img_arrow, lbl_next_value); no select highlight.
#include "runtime/ui/base_render.h"

// A row of the war-spirit tab's companion and role lists.
class ZhanLingAttrItem : public BaseRender {
 protected:
  void CreateSelectEffect() override {}
  void OnFlush() override;
};

// A row of the life-stone tab's list.
class StrongAttrItem : public BaseRender {
 protected:
  void CreateSelectEffect() override {}
  void OnFlush() override;
};
