// The dragon-boat staking page.
#include "game/common_new_activity/common_new_activity_data.h"

void RegisterDragonBoatKinds(FestivalPageKinds& kinds) {
  FESTIVAL_PAGE_TYPE(kinds, DragonBattle);
}
