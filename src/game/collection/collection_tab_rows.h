#pragma once
// The rows of the collection window's dragon-soul tab (collection_view_soul.cpp) and
// identify-treasure tab (collection_view_treasure.cpp):
//
//   GragonSoulItemRender   one dragon soul {GragonSoulRow}: its background, name image (souls 1
//                          and 2 before activation) or icon, its level label, red dot and
//                          selection image
//   TreasureItemReander    one treasure of the list (its index): head image, red dot, selection
//   TreasureAttrReander    one attribute row {AttrShowRow}
//   TreasureEquipRender    one position of the chosen treasure {TreasurePosRow}: level, icon
//                          once raised, red dot, selection
//
// The selection images are the layout's own (`img_select`); none draws a highlight of the kit.
#include <string>

#include "runtime/ui/base_render.h"

class CollectTabRow : public BaseRender {
 public:
  Node* Widget(const std::string& name) const;

 protected:
  void CreateSelectEffect() override {}
  void OnSelectChange(bool is_select) override;
};

class GragonSoulItemRender : public CollectTabRow {
 public:
  static constexpr float kSelectX = 50, kSelectY = 49;

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class TreasureItemReander : public CollectTabRow {
 public:
  static constexpr float kHeadScale = 0.7f;

 protected:
  void OnFlush() override;
};

class TreasureAttrReander : public CollectTabRow {
 public:
  static constexpr float kFontSize = 16;

 protected:
  void OnFlush() override;
};

class TreasureEquipRender : public CollectTabRow {
 protected:
  void OnFlush() override;
};
