#pragma once
// ChangeNameGiftData: the change-name gift shows from its open-server day while not bought.
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "runtime/models/other_data.h"

class ChangeNameGiftData {
 public:
  bool GetIsOpen() const {
    const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
    return day >= openDay && buy_flag == 0;
  }

  int openDay = 0;   // of the gift's table
  int buy_flag = 0;  // of the last SCChangeNameGiftInfo

 private:
  FunOpenCheck fun_open_check_{ViewName::ChangeNameGift, [this] { return GetIsOpen(); }};
};
