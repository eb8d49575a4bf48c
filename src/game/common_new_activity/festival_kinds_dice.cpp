// The dice board pages.
#include "game/common_new_activity/common_new_activity_data.h"

void RegisterDiceKinds(FestivalPageKinds& kinds) {
  FESTIVAL_PAGE_TYPE(kinds, DragonTreasure);
  FESTIVAL_PAGE_TYPE(kinds, HappyChessboard);
}
