#pragma once
// JinJieNextAttrItem: one attribute row of the advance screen's next-level preview, with the
// texts of Language.Military.
#include "game/common/next_attr_item.h"

class JinJieNextAttrItem : public NextAttrItem {
 public:
  JinJieNextAttrItem() : NextAttrItem("Military") {}
};
