#pragma once
// MartialConventionData: the 1v1 tournament; its window opens once bracket data has arrived.
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class MartialConventionData {
 public:
  bool GetIsOpen() const { return has_bracket; }

  bool has_bracket = false;  // set by the first SCMartialConventionData

 private:
  FunOpenCheck fun_open_check_{ViewName::MartialConventionView, [this] { return GetIsOpen(); }};
};
