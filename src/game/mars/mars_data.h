#pragma once
// MarsData: the fighting companion is available while its icon bit is on.
#include "game/common/function_icon_flag.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class MarsData {
 public:
  bool IsMarOpen() const { return IsFunctionIconOpen(FunctionIconFlag::FightGodOpen); }


 private:
  FunOpenCheck fun_open_check_{ViewName::Mars, [this] { return IsMarOpen(); }};
};
