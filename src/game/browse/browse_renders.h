#pragma once
// The lookup window's renders.
//
// SpecialEquipRender: one position of the white tiger, red bird or black tortoise page, drawn
// from {item_id, itemType = the page}. An empty position (no item id, or 0) shows the page's
// default item for it greyed, with no level; the name label reads the slot's name (the white
// tiger's names on its page, the black tortoise's otherwise). What a cell layout lacks (the
// level, the name, the number image) is left out.
//
// OtherInfoListRender: one tab of the page column, drawn from its text. In the circle group the
// tab shows its image ("img_tab" i "_select" / "_normal", i at most 4), in the special group its
// label; the background and text colour follow the selection.
#include <string>

#include "runtime/ui/base_render.h"

class SpecialEquipRender : public BaseRender {
 public:
  // The item the render draws (the default one for an empty slot) and whether it stands empty.
  int shown_item_id() const { return shown_item_id_; }
  bool is_empty() const { return empty_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  int shown_item_id_ = 0;
  bool empty_ = true;
};

class OtherInfoListRender : public BaseRender {
 public:
  static constexpr int kImageTabs = 4;
  static constexpr const char* kSelectColor = "fedcbe";
  static constexpr const char* kNormalColor = "87674b";

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool is_select) override;

 private:
  void ApplySelectLook(bool is_select);
};
