#pragma once
// MainuiNear: the HUD part with the nearby-target list. Created seventh; it takes part in none
// of the contract's optional operations. The list comes with the combat HUD.
#include "game/mainui/mainui_part.h"

class MainuiNear : public MainuiPart {
 public:
  explicit MainuiNear(MainuiView* view) : view_(view) {}
  void Init(MainuiMultiLayout& /*root*/) override {}

 protected:
  MainuiView* view_;
};
