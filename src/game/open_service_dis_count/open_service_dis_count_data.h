#pragma once
// OpenServiceDisCountData: which icons of the open-server discount are open, by icon type (none
// until its own state handling opens one); the gate asks the first icon for its window.
#include <cstdint>
#include <set>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

enum class OpenServiceDisType { IconOneType = 1 };

class OpenServiceDisCountData {
 public:
  // A compose level (the heavenly book's, the phantom seal's) as (stage, star): ten stars a
  // stage, level 1 being stage 1 star 1 (level 20: stage 2, star 10); level 0 or below is (0, 0).
  // The least the shop's condition lines read, until the compose feature gives its own table.
  struct StageAndStar {
    int stage = 0;
    int star = 0;
  };
  static StageAndStar GetComposeStarAndAdvance(int64_t level) {
    if (level <= 0) return {};
    return {static_cast<int>((level - 1) / 10 + 1), static_cast<int>((level - 1) % 10 + 1)};
  }
  bool GetIsOpenInfo(OpenServiceDisType type) const { return open_types.count(static_cast<int>(type)) > 0; }

  std::set<int> open_types;

 private:
  FunOpenCheck fun_open_check_{ViewName::OpenServiceDisCountView,
                               [this] { return GetIsOpenInfo(OpenServiceDisType::IconOneType); }};
};
