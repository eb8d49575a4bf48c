#pragma once
// HuaShenRender: a position cell of the transformation panel, built like the imbue cell. Its data
// is a transformation record (EQUIP_STRENGTHEN_INFO as an object, slot 1 .. 6); it draws the
// picture of its position and, from level 1, the imbue cell effect of the level (44 where that
// table has none) without end. HuashenCurAttrItem: a row of the current attributes, the
// next-level row without its icon.
#include "game/common/next_attr_item.h"
#include "game/equipment/yuling_render.h"

class HuaShenRender : public YuLingRender {
 public:
  // The picture of a position (1 .. 6): "equip_cell_" followed by this; "" outside.
  static const char* PictureOf(int position);

 protected:
  void OnFlush() override;
};

class HuashenCurAttrItem : public NextAttrItem {
 public:
  HuashenCurAttrItem() : NextAttrItem("Military") {}

 protected:
  void OnFlush() override;
};
