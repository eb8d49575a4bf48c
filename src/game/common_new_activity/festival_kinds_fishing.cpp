// The fishing page: the wheel's draw road without a wheel.
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"

namespace {

// A catch that names no configured award still flushes its (empty) list: the page's answer came.
KindValuePtr CatchAwards(const FestivalCall&, const FestivalFishingRecord* r, const WheelDrawConfig* c) {
  if (!r || r->type.value_or(0) <= 0) return {};
  return KindValuePtr::Make(CommonNewActivityData::CollectAwards(c, r->awardString, r->type));
}

}  // namespace

void RegisterFishingKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  FESTIVAL_PAGE_TYPE(kinds, GoFishing);
  FillFestivalKind<FestivalFishingRecord, WheelDrawConfig>(kinds, T::GoFishing, {.popup = &CatchAwards});
  // Its tab asks host window 7 for the fishing sub-activity.
  kinds.Fill(T::GoFishing,
             {.takes_open_turn_table = true,
              .tab_request = FestivalTabRequest{.form = FestivalTabRequest::Form::WholeViewServer, .only_view = 7}});
}
