#pragma once
// NextAttrItem: one attribute row of a next-level preview. Its data is a display row of the
// attribute formatting, a table {type_str, value_str}: the NextAttrStr text of the row's text
// section, filled with the two, goes into the row's rich text rich_next_attr (size 16, green), and
// the row's icon img_icon shows when its layout has one. No selection highlight. The features
// name their rows by their own classes, each giving its text section.
#include <string>

#include "runtime/ui/base_render.h"

class NextAttrItem : public BaseRender {
 public:
  static constexpr float kFontSize = 16;
  explicit NextAttrItem(std::string text_section) : text_section_(std::move(text_section)) {}

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::string text_section_;
};
