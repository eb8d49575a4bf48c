// The wheel pages: the recharge wheel, the bento wheel, the consumption wheel, the lantern draw
// and the marble board.
#include "base/strings.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"

namespace {

// A draw answer names its slot by library and position.
std::optional<int> WheelSpin(const FestivalCall&, const FestivalWheelRecord* r, const WheelDrawConfig* c) {
  if (!r || r->val <= 0) return std::nullopt;
  return CommonNewActivityData::GetCommonChargeTurnTableAwardIndex(r->m_nIndex, r->m_nPos, c);
}
// The consumption wheel's answer names the slot itself.
std::optional<int> ConsumeWheelSpin(const FestivalCall&, const FestivalConsumeWheelRecord* r, const FestivalNone*) {
  if (!r || r->m_nIndex <= 0) return std::nullopt;
  return r->m_nIndex;
}

// A collect answer's awards; none when the lookup finds no slot.
KindValuePtr AwardsOf(WheelAwardList awards) {
  return awards.empty() ? KindValuePtr{} : KindValuePtr::Make(std::move(awards));
}
template <class Record>
KindValuePtr LatestAwards(const FestivalCall&, const Record* r, const WheelDrawConfig* c) {
  if (!r) return {};
  return AwardsOf(CommonNewActivityData::CollectAwards(c, r->awardString, r->type));
}
KindValuePtr MarbleAwards(const FestivalCall&, const FestivalWheelRecord* r, const WheelDrawConfig* c) {
  if (!r || r->type.value_or(0) <= 0) return {};
  WheelAwardList awards;
  for (const WheelSlotEntry* e :
       CommonNewActivityData::GetCommonMarbleAwardList(c, Split(r->awardString.value_or(""), "|"), r->type))
    awards.push_back(*e);
  return AwardsOf(std::move(awards));
}

}  // namespace

void RegisterWheelKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  FESTIVAL_PAGE_TYPE(kinds, ChargeTurnTable);
  FESTIVAL_PAGE_TYPE(kinds, LoveBento);
  FESTIVAL_PAGE_TYPE(kinds, ConsumeTurnTable);
  FESTIVAL_PAGE_TYPE(kinds, Lantern);
  FESTIVAL_PAGE_TYPE(kinds, Marble);

  for (int type : {T::ChargeTurnTable, T::LoveBento})
    FillFestivalKind<FestivalWheelRecord, WheelDrawConfig>(kinds, type,
                                                           {.spin = &WheelSpin, .popup = &LatestAwards<FestivalWheelRecord>});
  FillFestivalKind<FestivalWheelRecord, WheelDrawConfig>(kinds, T::Marble, {.spin = &WheelSpin, .popup = &MarbleAwards});
  // Its awards come in a message of their own; its draw answer is stored as well.
  FillFestivalKind<FestivalConsumeWheelRecord, FestivalNone>(kinds, T::ConsumeTurnTable,
                                                             {.spin = &ConsumeWheelSpin, .spin_goes_on = true});
  FillFestivalKind<FestivalLanternRecord, WheelDrawConfig>(kinds, T::Lantern, {.popup = &LatestAwards<FestivalLanternRecord>});

  for (int type : {T::ChargeTurnTable, T::LoveBento, T::ConsumeTurnTable, T::Marble})
    kinds.Fill(type, {.takes_trun_table = true, .takes_open_turn_table = true});
  kinds.Fill(T::Lantern, {.takes_open_turn_table = true,
                          .tab_request = FestivalTabRequest{.form = FestivalTabRequest::Form::WholeView}});
}
