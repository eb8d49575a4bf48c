// The login, online and task target pages.
#include "game/common_new_activity/common_new_activity_data.h"

void RegisterLoginTaskKinds(FestivalPageKinds& kinds) {
  FESTIVAL_PAGE_TYPE(kinds, OnlineAward);
  FESTIVAL_PAGE_TYPE(kinds, LoginAward);
  FESTIVAL_PAGE_TYPE(kinds, Liveness);
  FESTIVAL_PAGE_TYPE(kinds, ContinueLogin);
  FESTIVAL_PAGE_TYPE(kinds, ThankMother);
  FESTIVAL_PAGE_TYPE(kinds, HappyAchievement);
  FESTIVAL_PAGE_TYPE(kinds, TaskReward);
  FESTIVAL_PAGE_TYPE(kinds, DailyTask);
}
