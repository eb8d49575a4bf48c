// The treasure-arrival page.
#include "game/common_new_activity/common_new_activity_data.h"

void RegisterTreasureArrivalKinds(FestivalPageKinds& kinds) {
  FESTIVAL_PAGE_TYPE(kinds, ZhenBaoCome);
}
