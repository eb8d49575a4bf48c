#pragma once
// GodRichData: the director gifts as the last director-gift info gave them: for each gift type
// a word of bought bits (bit 0: the type's first gift). The god-rich window shows while the role
// has recharged and some gift type of the god-rich table still has its first gift unbought.
#include <cstdint>
#include <map>
#include <vector>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class GodRichData {
 public:
  bool IsOpen() const;

  std::vector<int> gift_types;          // the director gift types of the god-rich table
  std::map<int, int64_t> gift_bought;   // gift type -> bought bits

 private:
  FunOpenCheck fun_open_check_{ViewName::GodRichView, [this] { return IsOpen(); }};
};
