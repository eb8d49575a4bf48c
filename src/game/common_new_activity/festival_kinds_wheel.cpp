// The wheel pages: the recharge wheel, the bento wheel, the consumption wheel, the lantern draw
// and the marble board — their page records, red dots, draw answers and collects.
#include "base/strings.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"
#include "game/common_new_activity/festival_wheel_pages.h"
#include "game/common_new_activity/marble_record.h"

namespace {

using Data = CommonNewActivityData;

// A draw answer names its slot by library and position.
template <class Record>
std::optional<int> WheelSpin(const FestivalCall&, const Record* r, const WheelDrawConfig* c) {
  // A record whose val is not positive answers no draw, so its index and position are not looked
  // at.
  if (!r || r->val <= 0) return std::nullopt;
  return Data::GetCommonChargeTurnTableAwardIndex(r->m_nIndex, r->m_nPos, c);
}
// The consumption wheel's answer names the slot itself.
std::optional<int> ConsumeWheelSpin(const FestivalCall&, const FestivalConsumeWheelRecord* r, const ConsumeWheelConfig*) {
  // Slots count from 1 here, so an index of 0 or less means that the record names no slot.
  if (!r || r->m_nIndex <= 0) return std::nullopt;
  return r->m_nIndex;
}

// A collect answer's awards: an empty list when its won slots name none, so that the page
// knows its answer came; nothing for a record that answers no collect.
template <class Record>
KindValuePtr LatestAwards(const FestivalCall&, const Record* r, const WheelDrawConfig* c) {
  // A missing type is treated like type 0. The empty pointer returned here differs from a pointer
  // to an empty list: the first says no collect was answered, the second that it was answered
  // without awards.
  if (!r || r->type.value_or(0) <= 0) return {};
  return KindValuePtr::Make(Data::CollectAwards(c, r->awardString, r->type));
}
// Follows the same rule as LatestAwards for telling a collect answer, but finds the won slots
// through the marble board's own lookup, which takes the award string already split at its bars.
KindValuePtr MarbleAwards(const FestivalCall&, const FestivalWheelRecord* r, const WheelDrawConfig* c) {
  if (!r || r->type.value_or(0) <= 0) return {};
  WheelAwardList awards;
  for (const WheelSlotEntry* e : Data::GetCommonMarbleAwardList(c, Split(r->awardString.value_or(""), "|"), r->type))
    awards.push_back(*e);
  return KindValuePtr::Make(std::move(awards));
}

// The lookups return pointers to slots. Page records take copies, so they do not depend on how
// long the pointed-to slots live.
std::vector<WheelSlotEntry> Copies(const Data::SlotList& slots) {
  std::vector<WheelSlotEntry> out;
  out.reserve(slots.size());
  for (const WheelSlotEntry* e : slots) out.push_back(*e);
  return out;
}

// The recharge wheel's record over any wheel-shaped record.
template <class Record>
WheelPageRecord WheelRecordOf(const Record& r, const WheelDrawConfig& c) {
  // The role is read once and used for both the shown slots and the player's own wins, so the two
  // lists are worked out for the same role.
  const DrawRole role = DrawRole::Current();
  WheelPageRecord out;
  out.nCanNum = r.surplusCount;
  out.nOnceRechargeNum = c.onceValue;
  out.tShowAwardList = c.clientShowAward;
  out.tAwardList = Copies(Data::GetCommonChargeTurnTableAward(&c, role));
  const std::string awards = r.awardString.value_or("");
  // An empty or missing award string skips the lookup, which leaves the personal list empty.
  if (!awards.empty()) out.tPersionRecordList = Copies(Data::GetCommonChargeTurnTablePersonRecods(&c, Split(awards, "|"), role));
  for (const std::string& text : r.records) {
    // Each log line ends up with exactly three fields: a text of two gets an empty third, and
    // anything past the third is dropped.
    std::vector<std::string> fields = Split(text, "|");
    // A log text of fewer than three fields shows the missing ones empty.
    fields.resize(3);
    out.tServerRecordList.push_back(std::move(fields));
  }
  return out;
}

// The bento's quest numbers come with its record (ours); the window's special list keeps them.
void BentoAfterStore(const FestivalCall& call, const FestivalBentoRecord* r, const WheelDrawConfig*) {
  // Stores only when the call belongs to the current global store. A record with neither number
  // leaves the kept ones untouched; with just one of them, the other is stored as 0, so a quest
  // value of 3 without a config number is kept as 3 and 0.
  Data* store = Data::Instance;
  if (!r || !store || store != call.store || (!r->nQuestVal && !r->nQuestCfg)) return;
  // Entry 1 here is the one GetCommonLoveBento reads back at index 0: the setter counts from 1 and
  // the returned list from 0.
  store->SetSpecialList(call.view_name, 1, {r->nQuestVal.value_or(0), r->nQuestCfg.value_or(0)});
}

// Gives the render classes one common creating function, so that each can be set as a kind's
// make_page by naming its class. The caller owns the page returned.
template <class Page>
std::unique_ptr<CommonActivityRender> MakePage(std::string_view view_name, int page_type, int tab,
                                               const std::vector<FestivalLayoutRow>& rows) {
  return std::make_unique<Page>(view_name, page_type, tab, rows);
}

}  // namespace

FestivalPageRecord CommonNewActivityData::GetCommonChargeTurnTable(const FestivalCall&, const FestivalWheelRecord* r,
                                                                  const WheelDrawConfig* c) {
  // Without data the page still gets a record, just one with default fields.
  if (!r || !c) return KindValuePtr::Make(WheelPageRecord{});
  return KindValuePtr::Make(WheelRecordOf(*r, *c));
}

FestivalPageRecord CommonNewActivityData::GetCommonLoveBento(const FestivalCall& call, const FestivalBentoRecord* r,
                                                            const WheelDrawConfig* c) {
  if (!r || !c) return KindValuePtr::Make(WheelPageRecord{});
  WheelPageRecord out = WheelRecordOf(*r, *c);
  // The quest numbers are read from the store's special list, not from the record, because a later
  // record may come without them and BentoAfterStore then keeps the earlier ones. Without a store,
  // a default entry is used.
  const SpecialEntry quest = call.store ? call.store->GetSpecialList(call.view_name)[0] : SpecialEntry{};
  out.nQuestVal = quest.nQuestVal;
  out.nQuestCfg = quest.nQuestCfg;
  return KindValuePtr::Make(std::move(out));
}

FestivalPageRecord CommonNewActivityData::GetCommonMarble(const FestivalCall&, const FestivalWheelRecord* r,
                                                         const WheelDrawConfig* c) {
  // The one marble record of both hosts: the wheel's fields, the holes by award index.
  if (!r || !c) return KindValuePtr::Make(MarbleRecord{});
  // Reuses the wheel's record for the counts, the shown awards and both logs, and moves the lists
  // out since the wheel is dropped afterwards. The wheel's own slot list is not taken: the holes
  // come from GetCommonMarbleAward, which is given the config alone and no role.
  WheelPageRecord wheel = WheelRecordOf(*r, *c);
  MarbleRecord out;
  out.nCanNum = static_cast<int32_t>(wheel.nCanNum);
  out.nOnceRechargeNum = wheel.nOnceRechargeNum;
  out.tShowAwardList = std::move(wheel.tShowAwardList);
  out.tAwardList = GetCommonMarbleAward(c);
  out.tPersionRecordList = std::move(wheel.tPersionRecordList);
  out.tServerRecordList = std::move(wheel.tServerRecordList);
  return KindValuePtr::Make(std::move(out));
}

FestivalPageRecord CommonNewActivityData::GetCommonConsumeTurnTable(const FestivalCall&,
                                                                   const FestivalConsumeWheelRecord* r,
                                                                   const ConsumeWheelConfig* c) {
  ConsumeWheelPageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  out.nCanNum = r->surplusCount;
  out.nOnceRechargeNum = c->needValue;
  out.tShowAwardList = c->clientShowAwards;
  // The slot list of AwardList[1] as the only shown library.
  WheelDrawConfig wheel;
  // The slot lookup expects a wheel config, so a local one is built with the first award list as
  // its single library. The result is copied within the next statement, so no pointer into this
  // local config outlives the method. An empty AwardList leaves the wheel without a library.
  if (!c->AwardList.empty()) wheel.server.lib.push_back(c->AwardList.front());
  out.tAwardList = Copies(GetCommonChargeTurnTableAward(&wheel, DrawRole::Current()));
  out.tServerRecordList = r->roleAry;
  // The whole server record goes along too, beside the fields already picked from it.
  out.actData = *r;
  return KindValuePtr::Make(std::move(out));
}

FestivalPageRecord CommonNewActivityData::GetCommonLantern(const FestivalCall&, const FestivalLanternRecord* r,
                                                          const WheelDrawConfig* c) {
  LanternPageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  // nCanNum holds the player's points here, not a number of draws; GetCommonLanternNum compares
  // the same value with the cost of one draw.
  out.nCanNum = r->xi_qi_zhi;
  out.tSeverConfig = *c;
  out.tLanternList = r->lantern_list;
  return KindValuePtr::Make(std::move(out));
}

int CommonNewActivityData::GetCommonChargeTurnTableRemidNum(const FestivalCall&, const FestivalWheelRecord* r,
                                                           const WheelDrawConfig*) {
  // The dot shows the number of draws left itself. The config is not needed, unlike for the page's
  // record, which stays at its defaults without one.
  return r ? r->surplusCount : 0;
}
int CommonNewActivityData::GetCommonLoveBentoNum(const FestivalCall&, const FestivalBentoRecord* r, const WheelDrawConfig*) {
  return r ? r->surplusCount : 0;
}
int CommonNewActivityData::GetCommonMarbleRemidNum(const FestivalCall&, const FestivalWheelRecord* r,
                                                  const WheelDrawConfig* c) {
  // Unlike the recharge and bento wheels, the marble board counts nothing until its config is
  // there as well.
  return r && c ? r->surplusCount : 0;
}
int CommonNewActivityData::GetCommonConsumeTurnTableRemidNum(const FestivalCall&, const FestivalConsumeWheelRecord* r,
                                                            const ConsumeWheelConfig* c) {
  // Only says whether a draw is left: 5 draws left still count as 1.
  return r && c && r->surplusCount > 0 ? 1 : 0;
}
// Counts 1 as soon as the points pay for one draw, however many they would pay for: at a cost of
// 10, 9 points give 0, while 10 and 35 both give 1.
int CommonNewActivityData::GetCommonLanternNum(const FestivalCall&, const FestivalLanternRecord* r, const WheelDrawConfig* c) {
  // A config without a draw cost (not shipped) counts nothing.
  return r && c && c->onceValue > 0 && r->xi_qi_zhi >= c->onceValue ? 1 : 0;
}

void RegisterWheelKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  FESTIVAL_PAGE_TYPE(kinds, ChargeTurnTable);
  FESTIVAL_PAGE_TYPE(kinds, LoveBento);
  FESTIVAL_PAGE_TYPE(kinds, ConsumeTurnTable);
  FESTIVAL_PAGE_TYPE(kinds, Lantern);
  FESTIVAL_PAGE_TYPE(kinds, Marble);

  // The record type named here must match the one its build, count, spin and popup functions take,
  // which is why the shared templates are instantiated for each wheel's own record.
  FillFestivalKind<FestivalWheelRecord, WheelDrawConfig>(kinds, T::ChargeTurnTable,
                                                         {.build = &Data::GetCommonChargeTurnTable,
                                                          .count = &Data::GetCommonChargeTurnTableRemidNum,
                                                          .spin = &WheelSpin<FestivalWheelRecord>,
                                                          .popup = &LatestAwards<FestivalWheelRecord>});
  // The bento alone among these wheels has an after_store step, which puts its quest numbers where
  // its builder looks for them.
  FillFestivalKind<FestivalBentoRecord, WheelDrawConfig>(kinds, T::LoveBento,
                                                         {.build = &Data::GetCommonLoveBento,
                                                          .count = &Data::GetCommonLoveBentoNum,
                                                          .spin = &WheelSpin<FestivalBentoRecord>,
                                                          .popup = &LatestAwards<FestivalBentoRecord>,
                                                          .after_store = &BentoAfterStore});
  // The marble board shares the recharge wheel's record type and spin, but needs its own popup
  // because its awards are looked up differently.
  FillFestivalKind<FestivalWheelRecord, WheelDrawConfig>(kinds, T::Marble,
                                                         {.build = &Data::GetCommonMarble,
                                                          .count = &Data::GetCommonMarbleRemidNum,
                                                          .spin = &WheelSpin<FestivalWheelRecord>,
                                                          .popup = &MarbleAwards});
  // Its awards come in a message of their own; its draw answer is stored as well.
  FillFestivalKind<FestivalConsumeWheelRecord, ConsumeWheelConfig>(kinds, T::ConsumeTurnTable,
                                                                   {.build = &Data::GetCommonConsumeTurnTable,
                                                                    .count = &Data::GetCommonConsumeTurnTableRemidNum,
                                                                    .spin = &ConsumeWheelSpin,
                                                                    .spin_goes_on = true});
  // The lantern draw sets no spin function; its answer reaches the page through the popup's award
  // list.
  FillFestivalKind<FestivalLanternRecord, WheelDrawConfig>(kinds, T::Lantern,
                                                           {.build = &Data::GetCommonLantern,
                                                            .count = &Data::GetCommonLanternNum,
                                                            .popup = &LatestAwards<FestivalLanternRecord>});

  // These fills add flags to kinds filled above, so they must not wipe the functions already set.
  // The lantern is left out of the loop because it takes only the second flag, and it also asks
  // for its whole window.
  for (int type : {T::ChargeTurnTable, T::LoveBento, T::ConsumeTurnTable, T::Marble})
    kinds.Fill(type, {.takes_trun_table = true, .takes_open_turn_table = true});
  kinds.Fill(T::Lantern, {.takes_open_turn_table = true,
                          .tab_request = FestivalTabRequest{.form = FestivalTabRequest::Form::WholeView}});
  kinds.Fill(T::ChargeTurnTable, {.make_page = &MakePage<ChargeTurnTableRender>});
  kinds.Fill(T::LoveBento, {.make_page = &MakePage<LoveBentoRender>});
  kinds.Fill(T::ConsumeTurnTable, {.make_page = &MakePage<ConsumeTurnTableRender>});
  kinds.Fill(T::Lantern, {.make_page = &MakePage<LanternRender>});
}
