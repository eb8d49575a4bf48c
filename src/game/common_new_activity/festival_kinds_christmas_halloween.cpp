// The Christmas treasure search and the Halloween dungeon page.
#include "game/common_new_activity/common_new_activity_data.h"

void RegisterChristmasHalloweenKinds(FestivalPageKinds& kinds) {
  FESTIVAL_PAGE_TYPE(kinds, Christmas);
  FESTIVAL_PAGE_TYPE(kinds, Halloween);
}
