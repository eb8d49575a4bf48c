#pragma once
// BaiPiaoGiftData: the buy-once gift as the last SCBaiPiaoGiftInfo gave it: days bought and
// days claimed. It shows while fewer days are claimed than the gift has; closed before any info.
#include <optional>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class BaiPiaoGiftData {
 public:
  struct Info {
    int buyDay = 0;
    int getDay = 0;
  };
  bool GetIsOpen() const { return info && info->getDay < award_day_count; }

  std::optional<Info> info;
  int award_day_count = 0;  // award days of the gift table

 private:
  FunOpenCheck fun_open_check_{ViewName::BaiPiaoGift, [this] { return GetIsOpen(); }};
};
