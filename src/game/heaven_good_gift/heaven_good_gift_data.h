#pragma once
// HeavenGoodGiftData: the gift offer as the last SCHeavenGoodGiftInfo gave it.
#include <cstdint>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class HeavenGoodGiftData {
 public:
  bool IsOpen() const { return flag == 1; }
  // In the server's time unit; 0 before the first report.
  int64_t GetExpireTime() const { return expireTime; }
  int GetGiftSub() const { return giftSub; }
  int GetGiftGear() const { return giftGear; }

  int flag = 0;
  int64_t expireTime = 0;
  int giftSub = 0;
  int giftGear = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::HeavenGoodGift, [this] { return IsOpen(); }};
};
