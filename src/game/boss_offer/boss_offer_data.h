#pragma once
// BossOfferData: the boss bounty. It is open while the task list holds one of the bounty-opening
// tasks, or while its list of boss groups still has a boss not killed or a group whose award is
// not taken (flag 0 or 1); an empty list and no such task: closed.
#include <vector>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class BossOfferData {
 public:
  struct Group {
    std::vector<bool> boss_killed;
    int award_flag = 0;  // 0 not reached, 1 can be taken, 2 taken
  };
  bool IsOpen() const;

  std::vector<int> open_task_ids;  // the bounty-opening tasks of the client configuration
  std::vector<Group> groups;

 private:
  FunOpenCheck fun_open_check_{ViewName::BossOffer, [this] { return IsOpen(); }};
};
