#pragma once
// FeiShengData: whether the ascension tab of the role window is available. The flag is off until the feature's own state handling
// sets it; the function-opening gate asks GetIsOpen for its window.
#include <optional>
#include <string>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class FeiShengData {
 public:
  bool GetIsOpen() const { return is_open; }

  bool is_open = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::Role, {"role_feisheng"}, [this](const std::string&, std::optional<int>) {
    return CanShowResult{GetIsOpen(), ""};
  }};
};
