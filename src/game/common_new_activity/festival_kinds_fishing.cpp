// The fishing page: the wheel's draw road without a wheel.
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_fishing_rebate_pages.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"
#include "game/common_new_activity/festival_page_kit.h"

namespace {

// A catch that names no configured award still flushes its (empty) list: the page's answer came.
KindValuePtr CatchAwards(const FestivalCall&, const FestivalFishingRecord* r, const WheelDrawConfig* c) {
  if (!r || r->type.value_or(0) <= 0) return {};
  return KindValuePtr::Make(CommonNewActivityData::CollectAwards(c, r->awardString, r->type));
}

}  // namespace

FestivalPageRecord CommonNewActivityData::GetCommonGoFishing(const FestivalCall& call, const FestivalFishingRecord* r,
                                                            const WheelDrawConfig* c) {
  if (!r || !c) return KindValuePtr::Make(GoFishingPageRecord{});
  // The recharge wheel's record over the fishing record's wheel fields.
  FestivalWheelRecord wheel;
  wheel.surplusCount = r->surplusCount;
  wheel.awardString = r->awardString;
  wheel.records = r->records;
  wheel.type = r->type;
  GoFishingPageRecord out;
  const FestivalPageRecord built = GetCommonChargeTurnTable(call, &wheel, c);
  if (const auto* w = built.As<WheelPageRecord>()) static_cast<WheelPageRecord&>(out) = *w;
  out.nFishTimes = r->nFishTimes;
  out.sDaRenOwner = r->sDaRenOwner;
  return KindValuePtr::Make(std::move(out));
}

int CommonNewActivityData::GetCommonGoFishingNum(const FestivalCall&, const FestivalFishingRecord* r,
                                                const WheelDrawConfig* c) {
  return r && c && r->surplusCount > 0 ? 1 : 0;
}

void RegisterFishingKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  FESTIVAL_PAGE_TYPE(kinds, GoFishing);
  FillFestivalKind<FestivalFishingRecord, WheelDrawConfig>(kinds, T::GoFishing,
                                                           {.build = &CommonNewActivityData::GetCommonGoFishing,
                                                            .count = &CommonNewActivityData::GetCommonGoFishingNum,
                                                            .popup = &CatchAwards});
  // Its tab asks host window 7 for the fishing sub-activity.
  kinds.Fill(T::GoFishing,
             {.takes_open_turn_table = true,
              .tab_request = FestivalTabRequest{.form = FestivalTabRequest::Form::WholeViewServer, .only_view = 7}});
  RegisterFestivalPage<GoFishingRender>(kinds, T::GoFishing, "fishing page");
}
