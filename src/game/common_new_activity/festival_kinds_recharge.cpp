// The recharge and consumption target pages.
#include "game/common_new_activity/common_new_activity_data.h"

void RegisterRechargeTargetKinds(FestivalPageKinds& kinds) {
  FESTIVAL_PAGE_TYPE(kinds, DailyRecharge);
  FESTIVAL_PAGE_TYPE(kinds, ContinueCharge);
  FESTIVAL_PAGE_TYPE(kinds, DailyConsume);
  FESTIVAL_PAGE_TYPE(kinds, DailyTotalRecharge);
  FESTIVAL_PAGE_TYPE(kinds, KoiSendBless);
  FESTIVAL_PAGE_TYPE(kinds, ContinueConsume);
  FESTIVAL_PAGE_TYPE(kinds, SingleRecharge);
  FESTIVAL_PAGE_TYPE(kinds, TotalConsumeBuyGift);
  FESTIVAL_PAGE_TYPE(kinds, RechargeGift);
  FESTIVAL_PAGE_TYPE(kinds, TotalRechargeBuyGift);
}
