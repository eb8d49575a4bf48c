// The cloud purchase pages.
#include "game/common_new_activity/common_new_activity_data.h"

void RegisterCloudPurchaseKinds(FestivalPageKinds& kinds) {
  FESTIVAL_PAGE_TYPE(kinds, CloudPurchase);
  FESTIVAL_PAGE_TYPE(kinds, CloudPurchaseTwo);
}
