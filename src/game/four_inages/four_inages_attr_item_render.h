#pragma once
// FourInagesAttrItemRender: one attribute line of a four-symbols level (and of the medal window,
// which fills it with lines of the same shape): the data is a FourInagesAttrLine {attr,
// next_attr}. The current name and value go into the layout's rich_cur_attr, the next value in
// green into rich_next_attr with the arrow img_arrow shown; without a next value the next text is
// empty and the arrow hidden. No selection highlight.
#include <string>

#include "runtime/ui/base_render.h"

class FourInagesAttrItemRender : public BaseRender {
 public:
  static constexpr float kFontSize = 16;

 protected:
  void CreateSelectEffect() override {}
  void OnFlush() override;

 private:
  Node* Widget(const std::string& name) const;
};
