// The Christmas treasure search and the Halloween dungeon page.
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"

void RegisterChristmasHalloweenKinds(FestivalPageKinds& kinds) {
  FESTIVAL_PAGE_TYPE(kinds, Christmas);
  FESTIVAL_PAGE_TYPE(kinds, Halloween);
  // Its tips and particles run once, on the record's arrival (the host window's row step): the
  // page only draws the record.
  FillFestivalKind<FestivalRareDrawRecord, FestivalNone>(kinds, CommonNewActivityData::CommonTabType::Christmas, {});
}
