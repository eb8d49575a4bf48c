#pragma once
// QiangHuaNextAttrItem: one row of a next-level attribute list (the workshop's strengthen tab and
// the god-cast screen), with the texts of Language.Equipment.
#include "game/common/next_attr_item.h"

class QiangHuaNextAttrItem : public NextAttrItem {
 public:
  QiangHuaNextAttrItem() : NextAttrItem("Equipment") {}
};
