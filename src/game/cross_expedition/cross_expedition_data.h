#pragma once
// CrossExpeditionData: the cross-server expedition hub, always available (its rows gate it).
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class CrossExpeditionData {
 public:
  bool IsOpen() const { return true; }


 private:
  FunOpenCheck fun_open_check_{ViewName::CrossExpeditionView, [this] { return IsOpen(); }};
};
