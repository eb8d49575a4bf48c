// The card flip, the egg smashing and the moon-tree chopping.
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"

namespace {

// The egg page's popup reads the whole smash answer.
KindValuePtr SmashAwards(const FestivalCall&, const FestivalSmashedTggRecord* r, const FestivalNone*) {
  if (!r || r->type.value_or(0) <= 0) return {};
  return KindValuePtr::Make(*r);
}

}  // namespace

void RegisterFlipEggTreeKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  FESTIVAL_PAGE_TYPE(kinds, Flop);
  FESTIVAL_PAGE_TYPE(kinds, SmashedTgg);
  FESTIVAL_PAGE_TYPE(kinds, HewTree);
  FillFestivalKind<FestivalSmashedTggRecord, FestivalNone>(kinds, T::SmashedTgg, {.popup = &SmashAwards});
  kinds.Fill(T::SmashedTgg, {.takes_open_turn_table = true});
  // Its tips and particles run once, on the record's arrival (the host window's row step).
  FillFestivalKind<FestivalHewTreeRecord, FestivalNone>(kinds, T::HewTree, {});
}
