#pragma once
// KFHDSpecialData: the open-server special offer's flag. It starts true and nothing clears it;
// the limited-buy shop time would set it again.
#include <cstdint>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class KFHDSpecialData {
 public:
  bool setAcitvityOpen() {
    if (shop_time > 0) open_flag = true;
    return open_flag;
  }

  bool open_flag = true;
  int64_t shop_time = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::KFHDSpecialView, [this] { return setAcitvityOpen(); }};
};
