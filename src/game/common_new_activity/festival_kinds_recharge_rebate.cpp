// The recharge rebate page.
#include "game/common_new_activity/common_new_activity_data.h"

void RegisterRechargeRebateKinds(FestivalPageKinds& kinds) {
  FESTIVAL_PAGE_TYPE(kinds, ChargeRebate);
}
