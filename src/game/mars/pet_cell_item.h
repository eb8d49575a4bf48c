#pragma once
// The illusion tab's renders, built from their row layouts.
//
// PetCellItem: a row of the illusion list; data = the illusion index the row stands for (the
// list holds only the illusions of this server day, so a row's position need not be its index).
// It draws the illusion's picture and name image, grey while the illusion is not activated, the
// worn mark, the red dot of the unlock test, the badge image when it exists and the selection
// frame img_select; it scales when pressed and has no other selection effect.
//
// LllusionAttrItem: an attribute row, data an AttrShowRow as an object: the name with a
// full-width colon and the value as left-aligned rich text; no selection effect.
#include <string>

#include "runtime/ui/base_render.h"

class PetCellItem : public BaseRender {
 public:
  // The illusion index of the row's data; 0 without one.
  int GetLllusionIndex() const;

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool is_select) override;
  void OnFlush() override;
};

class LllusionAttrItem : public BaseRender {
 public:
  static constexpr float kFontSize = 16;

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void OnFlush() override;
};

namespace mars_res {
// True when the shipped assets hold that image path ("res/xui/..."): the tab shows some
// pictures only for the illusions that have art.
bool ImageExists(const std::string& path);
}  // namespace mars_res
