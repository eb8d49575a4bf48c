// The treasure-hunt pages: hunt milestones, the treasure preview, the limited hunt wheel and the
// Qixi hunt.
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"

namespace {

std::optional<int> LimitXunbaoSpin(const FestivalCall&, const FestivalLimitXunbaoRecord* r, const FestivalNone*) {
  if (!r || r->nIndex <= 0) return std::nullopt;
  return r->nIndex;
}

}  // namespace

void RegisterHuntKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  FESTIVAL_PAGE_TYPE(kinds, AllXunbao);
  FESTIVAL_PAGE_TYPE(kinds, FindTreasure);
  FESTIVAL_PAGE_TYPE(kinds, LimitXunbao);
  FESTIVAL_PAGE_TYPE(kinds, QiXiXunbao);
  FillFestivalKind<FestivalLimitXunbaoRecord, FestivalNone>(kinds, T::LimitXunbao, {.spin = &LimitXunbaoSpin});
  kinds.Fill(T::LimitXunbao, {.takes_trun_table = true});
  FillFestivalKind<FestivalRareDrawRecord, FestivalNone>(kinds, T::QiXiXunbao, {});
}
