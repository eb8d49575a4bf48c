#pragma once
// MagicHuanShenItem: a cell of the element avatar's skin grid; its data a wardrobe entry
// (WardrobeEntry as an object). It shows the skin's icon, the worn mark only for a skin the role
// owns and the avatar wears, both grey while the skin's wardrobe level is below what the avatar
// needs, and never a red dot. Selected, a 66 x 66 frame stands over it.
#include "runtime/ui/base_render.h"

class MagicHuanShenItem : public BaseRender {
 public:
  static constexpr float kSize = 80, kIconSize = 64, kSelectSize = 66;
  bool IsWornShown() const;
  bool IsIconGray() const;
  bool IsSelectShown() const { return select_.get() && select_.get()->isVisible(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
  void OnSelectChange(bool is_select) override;

 private:
  NodeRef icon_, worn_, remind_, select_;
};
