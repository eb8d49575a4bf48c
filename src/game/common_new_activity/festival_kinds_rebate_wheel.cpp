// The gold rebate wheel.
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"

namespace {

std::optional<int> RebateWheelSpin(const FestivalCall&, const FestivalYuanbaoRebateRecord* r, const FestivalNone*) {
  if (!r || r->val <= 0) return std::nullopt;
  return r->m_nIndex;
}

}  // namespace

void RegisterRebateWheelKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  FESTIVAL_PAGE_TYPE(kinds, YuanbaoRebate);
  FillFestivalKind<FestivalYuanbaoRebateRecord, FestivalNone>(kinds, T::YuanbaoRebate, {.spin = &RebateWheelSpin});
  kinds.Fill(T::YuanbaoRebate, {.takes_trun_table = true});
}
