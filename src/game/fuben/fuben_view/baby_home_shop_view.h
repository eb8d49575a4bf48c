#pragma once
// BabyHomeShopView: the baby-home field's shop of animals and fodders.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class BabyHomeShopView : public XuiBaseView {
 public:
  BabyHomeShopView();
  ~BabyHomeShopView() override;
};
