#pragma once
// ClothCtrl: the wardrobe. It owns the clothing model (RoleClothData) and keeps the wardrobe's
// current sub-tab, which the element avatar's skin tab starts on and sets back to 1 when it goes.
#include <memory>

#include "game/cloth/role_cloth_data.h"
#include "game/common/base_controller.h"

class ClothCtrl : public BaseController, public Singleton<ClothCtrl> {
 public:
  ClothCtrl();
  ~ClothCtrl() override;
  int selectTabIndex = 1;
  std::unique_ptr<RoleClothData> data;
};
