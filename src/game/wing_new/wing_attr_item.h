#pragma once
// WingAttrItem: an attribute row of the wing-style lists (the golden body's current attributes
// among them): data an AttrShowRow as an object; the name in lbl_attr_name with a full-width
// colon, the value in lbl_attr_value. No selection highlight.
#include "runtime/ui/base_render.h"

class WingAttrItem : public BaseRender {
 protected:
  void CreateSelectEffect() override {}
  void OnFlush() override;
};
