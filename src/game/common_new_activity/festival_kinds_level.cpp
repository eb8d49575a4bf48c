// The level, achievement and milestone pages.
#include "game/common_new_activity/common_new_activity_data.h"

void RegisterLevelKinds(FestivalPageKinds& kinds) {
  FESTIVAL_PAGE_TYPE(kinds, HuaShenLevelReward);
  FESTIVAL_PAGE_TYPE(kinds, babyLevel);
  FESTIVAL_PAGE_TYPE(kinds, babyZiZhi);
  FESTIVAL_PAGE_TYPE(kinds, QiXiCharming);
  FESTIVAL_PAGE_TYPE(kinds, babyAchievement);
  FESTIVAL_PAGE_TYPE(kinds, babyFairyland);
}
