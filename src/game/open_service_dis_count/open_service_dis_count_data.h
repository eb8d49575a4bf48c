#pragma once
// OpenServiceDisCountData: which icons of the open-server discount are open, by icon type (none
// until its own state handling opens one); the gate asks the first icon for its window.
#include <set>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

enum class OpenServiceDisType { IconOneType = 1 };

class OpenServiceDisCountData {
 public:
  bool GetIsOpenInfo(OpenServiceDisType type) const { return open_types.count(static_cast<int>(type)) > 0; }

  std::set<int> open_types;

 private:
  FunOpenCheck fun_open_check_{ViewName::OpenServiceDisCountView,
                               [this] { return GetIsOpenInfo(OpenServiceDisType::IconOneType); }};
};
