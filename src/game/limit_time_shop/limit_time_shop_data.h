#pragma once
// LimitTimeShopData: whether the limited-time shop is available. The flag is off until the feature's own state handling
// sets it; the function-opening gate asks IsOpenLimitTimeShop for its window.

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class LimitTimeShopData {
 public:
  bool IsOpenLimitTimeShop() const { return is_open; }

  bool is_open = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::LimitTimeShopView, [this] { return IsOpenLimitTimeShop(); }};
};
