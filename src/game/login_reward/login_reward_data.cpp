#include "game/login_reward/login_reward_data.h"

#include <algorithm>

#include "runtime/view/view_manager.h"

void LoginRewardData::RecountReceiveAll() {
  const bool before = is_receive_all;
  // An empty list is no claimed week: the window stays while nothing is known.
  is_receive_all = login_day_count > 0 && static_cast<int>(day_flags.size()) == login_day_count &&
                   std::all_of(day_flags.begin(), day_flags.end(), [](int f) { return f == 1; });
  if (before == is_receive_all || !ViewManager::Instance) return;
  if (is_receive_all) ViewManager::Instance->Close(ViewName::LoginReward);
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}
