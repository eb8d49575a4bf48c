#pragma once
#include <memory>

#include "game/be_god_cloth/be_god_cloth_data.h"
#include "game/common/base_controller.h"

class BeGodClothCtrl : public BaseController, public Singleton<BeGodClothCtrl> {
 public:
  BeGodClothCtrl();
  std::unique_ptr<BeGodClothData> data = std::make_unique<BeGodClothData>();
};
