#pragma once
// ZhuanShengAttrItem: an attribute row of the next-level lists (the golden body's next level
// among them): data an AttrShowRow as an object; the name in lbl_attr_name with a full-width
// colon, the value in lbl_attr_value in the next-level green. No selection highlight.
#include "runtime/ui/base_render.h"

class ZhuanShengAttrItem : public BaseRender {
 protected:
  void CreateSelectEffect() override {}
  void OnFlush() override;
};
