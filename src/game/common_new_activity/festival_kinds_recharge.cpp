// The recharge and consumption target pages: their page records and red dots.
#include <algorithm>

#include "config/text/text_tables.h"
#include "game/common/reward_states.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"
#include "game/common_new_activity/festival_target_records.h"
#include "game/time/time_util.h"

namespace {

// A target list's config: a list of row lists (one per activity day) or one row list. An empty
// list reads as an empty config; anything else that is neither is refused with the reader's
// reason for the flat form.
template <class Row>
std::shared_ptr<const void> ReadTargetDays(std::string_view json, std::string& error) {
  FestivalTargetDays<Row> c;
  // Compared as exact text, before any parsing; an empty array written with spaces goes on to the
  // readers below.
  if (json == "[]") return std::make_shared<const FestivalTargetDays<Row>>(std::move(c));
  simdjson::padded_string text(json);
  std::string by_day_error;
  // The nested form is tried first. Its error goes to a local string and is dropped, so the caller
  // hears only why the flat form failed.
  if (table_reader::ReadText(text, c.days, by_day_error)) {
    c.by_day = true;
    return std::make_shared<const FestivalTargetDays<Row>>(std::move(c));
  }
  // Clears whatever the failed attempt may have left, so that a flat config carries no days.
  c.days.clear();
  if (!table_reader::ReadText(text, c.rows, error)) return nullptr;
  return std::make_shared<const FestivalTargetDays<Row>>(std::move(c));
}
template <class Row>
KindValuePtr ReadTargetDaysConfig(const std::shared_ptr<const ActServerTable>& table, std::string_view key,
                                  std::optional<std::string>& first_error) {
  // The static_cast below depends on this reader: ReadTargetDays<Row> makes a
  // FestivalTargetDays<Row>, and both must name the same Row because the type is lost in
  // shared_ptr<const void>.
  ActServerTable::ListRead r = table->ReadList(key, &ReadTargetDays<Row>);
  // Assigned on success too, so an earlier error held by the caller is replaced.
  first_error = std::move(r.error);
  if (!r.value) return {};
  // The aliasing constructor shares ownership of the table while pointing at the value inside it.
  // The page's config thereby keeps the table alive, and relies on the table to hold the parsed
  // value, because r itself ends with this call.
  return KindValuePtr::Share(
      std::shared_ptr<const FestivalTargetDays<Row>>(table, static_cast<const FestivalTargetDays<Row>*>(r.value.get())));
}

// Takes a position counted from 1. A flag list shorter than the config is normal here: the rows
// past its end read as unreceived, so they can still become claimable by amount.
int FtrFlagAt(const std::vector<int32_t>& flags, size_t index1) {
  return index1 >= 1 && index1 <= flags.size() ? flags[index1 - 1] : GameEnum::SERVER_UNRECEIVED;
}

// Claimed rows after every other, each group in config order.
template <class Item>
void FtrClaimedLast(std::vector<Item>& items) {
  // Returning cb when the two differ puts the unclaimed item first. Rows 1 to 4 with 1 and 3
  // claimed come out as 2, 4, 1, 3. The index travels with its item, so a moved row still names
  // its place in the config.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    const bool ca = a.nStatus == GameEnum::SERVER_ALREADYRECEIVED, cb = b.nStatus == GameEnum::SERVER_ALREADYRECEIVED;
    if (ca != cb) return cb;
    return a.index < b.index;
  });
}

}  // namespace

namespace festival_targets {

// Picks the rows for an open day, where 0 stands for a flat config and days from 1 for one split
// by day; a mismatch of the two gives null. With 3 days configured, day 2 gives the second list,
// and day 5 gives the third if past_end_is_last is set and null if not. The pointer leads into c
// and is valid no longer than c is.
template <class Row>
const std::vector<Row>* TargetDayRows(const FestivalTargetDays<Row>& c, int open_day, bool past_end_is_last) {
  if (open_day == 0) return c.by_day ? nullptr : &c.rows;
  if (open_day < 0 || !c.by_day || c.days.empty()) return nullptr;
  if (static_cast<size_t>(open_day) > c.days.size()) return past_end_is_last ? &c.days.back() : nullptr;
  return &c.days[static_cast<size_t>(open_day) - 1];
}
// The template's body is in this source file, so other sources can link only against the row types
// instantiated here. A further row type needs its own line.
template const std::vector<RechargeTargetRow>* TargetDayRows(const RechargeTargetConfig&, int, bool);
template const std::vector<ConsumeTargetRow>* TargetDayRows(const ConsumeTargetConfig&, int, bool);

// A call without a store reads as day 0, which TargetDayRows answers with the flat rows.
static int OpenDayOf(const FestivalCall& call) { return call.store ? call.store->GetOpenDay(call.view_name) : 0; }

FestivalPageRecord DailyTotalRecharge(const FestivalCall& call, const FestivalTargetListRecord* r,
                                      const RechargeTargetConfig* c) {
  DailyTotalRechargePageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  out.nDailyTotalRecharge = r->total_recharge;
  // Past the last configured day this page lists nothing, because the last argument is false;
  // DailyConsume passes true. The total is already set by then and is shown either way.
  if (const std::vector<RechargeTargetRow>* rows = TargetDayRows(*c, OpenDayOf(call), false)) {
    for (size_t k = 0; k < rows->size(); ++k) {
      const RechargeTargetRow& row = (*rows)[k];
      // The fields are filled by position, and ConsumeTargetItem has the view name and the index
      // in the opposite order, so the two initialisers can't be swapped. The final 0 is a
      // placeholder for nStatus, set just below.
      RechargeTargetItem item{row.needYB, row.awards, static_cast<int>(k + 1), std::string(call.view_name), 0};
      const int flag = FtrFlagAt(r->flag_list, k + 1);
      // The reached state is worked out here from the total: an unreceived row needing 100 becomes
      // claimable at a total of 100 or more. Other flags pass through, so a claimed row stays
      // claimed whatever the total.
      item.nStatus = flag == GameEnum::SERVER_UNRECEIVED && r->total_recharge >= row.needYB ? GameEnum::SERVER_CANRECEIVED : flag;
      out.tAwardList.push_back(std::move(item));
    }
  }
  // Sorting has to wait until the statuses are set, since it compares nStatus.
  FtrClaimedLast(out.tAwardList);
  return KindValuePtr::Make(std::move(out));
}
int DailyTotalRechargeCount(const FestivalCall& call, const FestivalTargetListRecord* r, const RechargeTargetConfig* c) {
  if (!r || !c) return 0;
  // Uses the same day and the same false as the page, so that the dot counts rows the page lists.
  // No rows for the day gives 0.
  const std::vector<RechargeTargetRow>* rows = TargetDayRows(*c, OpenDayOf(call), false);
  int n = 0;
  for (size_t k = 0; rows && k < rows->size(); ++k)
    if (FtrFlagAt(r->flag_list, k + 1) == GameEnum::SERVER_UNRECEIVED && (*rows)[k].needYB <= r->total_recharge) ++n;
  return n;
}

namespace {
// The shown day of the daily recharge: the first day the server still marks unreceived, else
// the last day; null for no days.
const DailyChargeDay* ShownChargeDay(const FestivalDailyChargeRecord& r, const DailyChargeConfig& c, int& flag) {
  // A day beyond the server's list reads as unreceived and is therefore picked. With three days
  // and flags for a claimed day 1 alone, day 2 is shown. On return flag belongs to the day
  // returned.
  for (size_t k = 0; k < c.size(); ++k) {
    flag = FtrFlagAt(r.tFlagList, k + 1);
    if (flag == GameEnum::SERVER_UNRECEIVED) return &c[k];
  }
  // With no days the loop never ran, so flag keeps the value the caller gave it.
  if (c.empty()) return nullptr;
  flag = FtrFlagAt(r.tFlagList, c.size());
  return &c.back();
}
}  // namespace

FestivalPageRecord DailyCharge(const FestivalCall&, const FestivalDailyChargeRecord* r, const DailyChargeConfig* c) {
  DailyChargePageRecord out;
  // Set before the early return, so that a page without a day still carries a definite status.
  out.nStatus = GameEnum::SERVER_UNRECEIVED;
  int flag = GameEnum::SERVER_UNRECEIVED;
  // A day that isn't null also proves that r and c aren't, which is why r is used below without
  // another test.
  const DailyChargeDay* day = r && c ? ShownChargeDay(*r, *c, flag) : nullptr;
  if (!day) return KindValuePtr::Make(std::move(out));
  out.nRechargeNum = day->limitCount;
  out.nWorthNum = day->yaunbao;
  out.tAwards = day->awards;
  out.nTodayCharge = r->nTodayRecharge;
  // A limit of 60 with 60 recharged today is already claimable; with 59 the flag stays unreceived.
  out.nStatus = flag == GameEnum::SERVER_UNRECEIVED && r->nTodayRecharge >= day->limitCount ? GameEnum::SERVER_CANRECEIVED : flag;
  return KindValuePtr::Make(std::move(out));
}
int DailyChargeCount(const FestivalCall&, const FestivalDailyChargeRecord* r, const DailyChargeConfig* c) {
  int flag = GameEnum::SERVER_UNRECEIVED;
  const DailyChargeDay* day = r && c ? ShownChargeDay(*r, *c, flag) : nullptr;
  // One day is shown at a time, so the dot is 1 at most. The test matches the one that makes the
  // page's status claimable.
  return day && flag == GameEnum::SERVER_UNRECEIVED && r->nTodayRecharge >= day->limitCount ? 1 : 0;
}

// The record and the config fill their halves separately, so either one may be null and the page
// still carries the other. RechargeGiftCount builds on this function, so a change to these fields
// reaches the red dot too.
FestivalPageRecord RechargeGift(const FestivalCall&, const FestivalRechargeGiftRecord* r, const RechargeGiftConfig* c) {
  RechargeGiftPageRecord out;
  if (r) {
    out.nMyRechargeNum = r->nMyRechargeNum;
    out.nMyStatus = r->nMyStatus;
    out.nPartnerReNum = r->nPartnerReNum;
    out.nPartnerStatus = r->nPartnerStatus;
  }
  if (c) {
    out.tRewardCfg1 = c->selfReCfg;
    out.tRewardCfg2 = c->marryReCfg;
  }
  return KindValuePtr::Make(std::move(out));
}
// Works from the built page rather than the record, so it can serve wherever a page record is at
// hand.
RechargeGiftReach RechargeGiftReached(const RechargeGiftPageRecord& p) {
  RechargeGiftReach reach;
  reach.own = p.tRewardCfg1 && p.nMyRechargeNum >= p.tRewardCfg1->yaunbao;
  // The spouse's target counts only once the player's own is met. With targets of 100 and 200,
  // amounts of 90 and 300 reach neither, while 100 and 300 reach both. A missing reward config
  // counts as not reached.
  reach.spouse = reach.own && p.tRewardCfg2 && p.nPartnerReNum >= p.tRewardCfg2->yaunbao;
  return reach;
}
int RechargeGiftCount(const FestivalCall& call, const FestivalRechargeGiftRecord* r, const RechargeGiftConfig* c) {
  if (!r || !c) return 0;
  // Held in a named variable because p below refers into it; a temporary would be gone before p is
  // read.
  const FestivalPageRecord built = RechargeGift(call, r, c);
  const RechargeGiftPageRecord& p = *built.As<RechargeGiftPageRecord>();
  const RechargeGiftReach reach = RechargeGiftReached(p);
  // Each reward needs both its target reached and its own status at NotDraw. Two waiting rewards
  // still give 1.
  return (reach.own && p.nMyStatus == ComTemplateActConfig::NotDraw) ||
                 (reach.spouse && p.nPartnerStatus == ComTemplateActConfig::NotDraw)
             ? 1
             : 0;
}

// Like RechargeGift, takes whichever of the record and the config is present.
FestivalPageRecord KoiSendBless(const FestivalCall&, const FestivalKoiBlessRecord* r, const KoiBlessConfig* c) {
  KoiBlessPageRecord out;
  if (r) {
    out.nGetCount = r->nGetCount;
    out.nRechargeNum = r->nRechargeNum;
  }
  if (c) out.tConfig = *c;
  return KindValuePtr::Make(std::move(out));
}
// The dot rests on the record's nGetCount alone; the config parameter is there to fit the
// signature and may be null.
int KoiSendBlessCount(const FestivalCall&, const FestivalKoiBlessRecord* r, const KoiBlessConfig*) {
  return r && r->nGetCount > 0 ? 1 : 0;
}

FestivalPageRecord DailyConsume(const FestivalCall& call, const FestivalTargetListRecord* r, const ConsumeTargetConfig* c) {
  DailyConsumePageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  // The record type is shared with the recharge page, so total_recharge holds the consumed amount
  // here.
  out.nDailyConsume = r->total_recharge;
  // True keeps the last day's rows once the open day has passed the configured ones: with 7 days
  // configured, day 9 still lists day 7.
  if (const std::vector<ConsumeTargetRow>* rows = TargetDayRows(*c, OpenDayOf(call), true)) {
    for (size_t k = 0; k < rows->size(); ++k) {
      const ConsumeTargetRow& row = (*rows)[k];
      ConsumeTargetItem item{row.needYb, row.awards, std::string(call.view_name), static_cast<int>(k + 1), 0};
      const int flag = FtrFlagAt(r->flag_list, k + 1);
      // Same rule as in DailyTotalRecharge: an unreceived row whose amount is met becomes
      // claimable, and any other flag is kept.
      item.nStatus = flag == GameEnum::SERVER_UNRECEIVED && r->total_recharge >= row.needYb ? GameEnum::SERVER_CANRECEIVED : flag;
      out.tListConsume.push_back(std::move(item));
    }
  }
  FtrClaimedLast(out.tListConsume);
  return KindValuePtr::Make(std::move(out));
}
int DailyConsumeCount(const FestivalCall& call, const FestivalTargetListRecord* r, const ConsumeTargetConfig* c) {
  if (!r || !c) return 0;
  // The true must match the one in DailyConsume, or past the last configured day the dot would
  // drop out while the page still lists claimable rows.
  const std::vector<ConsumeTargetRow>* rows = TargetDayRows(*c, OpenDayOf(call), true);
  int n = 0;
  for (size_t k = 0; rows && k < rows->size(); ++k)
    if (FtrFlagAt(r->flag_list, k + 1) == GameEnum::SERVER_UNRECEIVED && (*rows)[k].needYb <= r->total_recharge) ++n;
  return n;
}

namespace {
// The tiers of a consecutive page: tab names from the text `tab_key` by each tier's amount, per
// tier one row per day (a day the server sent no flag for reads as claimed), claimed days last;
// today's amount from the daily list by the days left.
template <class Page>
void FillTiers(const FestivalCall& call, const FestivalContinueConsumeRecord& r, const ContinueConsumeConfig& c,
               const char* tab_key, Page& out, int64_t& today_amount) {
  out.tFlags = r.tFlagList;
  for (size_t t = 0; t < c.size(); ++t) {
    const ContinueConsumeTier& tier = c[t];
    // Adds one tab for each tier, as the loop's end adds one list of days, so a tab and its list
    // share a position. Without the language tables the name is empty but keeps its place.
    out.tTabGroup.push_back(Language::Instance ? Language::Instance->TextAt({"CommonActivityTab", tab_key, tier.needRecharge}) : "");
    std::vector<ConsumeDayItem> days;
    // A tier beyond the server's lists gets no flags at all, so all its days read as claimed. This
    // is the reverse of FtrFlagAt, where a missing flag reads as unreceived.
    const std::vector<int32_t>* flags = t < r.tFlagList.size() ? &r.tFlagList[t] : nullptr;
    for (size_t d = 0; d < tier.awards.size(); ++d) {
      ConsumeDayItem item;
      item.awards = tier.awards[d];
      item.needRecharge = tier.needRecharge;
      item.flag = flags && d < flags->size() ? (*flags)[d] : GameEnum::SERVER_ALREADYRECEIVED;
      item.viewname = std::string(call.view_name);
      // Day carries the tier's number and index the day within the tier, both from 1.
      item.Day = static_cast<int>(t + 1);
      item.index = static_cast<int>(d + 1);
      days.push_back(std::move(item));
    }
    // Only days within one tier are reordered; the tiers keep the config's order, which the tabs
    // depend on. Five days with 1 and 2 claimed come out as 3, 4, 5, 1, 2.
    std::stable_sort(days.begin(), days.end(), [](const ConsumeDayItem& a, const ConsumeDayItem& b) {
      const bool ca = a.flag == GameEnum::SERVER_ALREADYRECEIVED, cb = b.flag == GameEnum::SERVER_ALREADYRECEIVED;
      if (ca != cb) return cb;
      return a.index < b.index;
    });
    out.tAwardList.push_back(std::move(days));
  }
  // Without a store no days are left, so the last entry of the daily list is taken.
  const int64_t left_days = call.store ? TimeUtil::Format2TableDHMS(call.store->GetRemainTime(call.view_name)).day : 0;
  const int64_t today = static_cast<int64_t>(r.tChargeList.size()) - left_days;
  // Today's place is the length of the list less the days left. With 7 entries and 2 days left it
  // is entry 5, at offset 4; with 0 days left it is entry 7. An empty list, or at least as many
  // days left as entries, gives an amount of 0.
  today_amount = today >= 1 && today <= static_cast<int64_t>(r.tChargeList.size()) ? r.tChargeList[static_cast<size_t>(today - 1)] : 0;
}
}  // namespace

FestivalPageRecord ContinueConsume(const FestivalCall& call, const FestivalContinueConsumeRecord* r,
                                   const ContinueConsumeConfig* c) {
  ContinueConsumePageRecord out;
  // FillTiers writes today's amount through its last argument, so the same code serves both pages
  // although their amount fields differ in name. Without a record or config the page stays at its
  // defaults.
  if (r && c) FillTiers(call, *r, *c, "ContinueConsumeTab", out, out.nConsumeNum);
  return KindValuePtr::Make(std::move(out));
}
FestivalPageRecord ContinueCharge(const FestivalCall& call, const FestivalContinueConsumeRecord* r,
                                  const ContinueConsumeConfig* c) {
  ContinueChargePageRecord out;
  // Differs from ContinueConsume in the text key and the field that takes today's amount.
  if (r && c) FillTiers(call, *r, *c, "ContinueRechargeTab", out, out.nRechargeNum);
  return KindValuePtr::Make(std::move(out));
}
// Counts the days the server itself marks claimable. Unlike the daily target pages, nothing is
// worked out from an amount here, and FillTiers likewise shows the flags as they came.
int ContinueConsumeCount(const FestivalCall&, const FestivalContinueConsumeRecord* r, const ContinueConsumeConfig* c) {
  if (!r || !c) return 0;
  int n = 0;
  for (const std::vector<int32_t>& tier : r->tFlagList) n += static_cast<int>(std::count(tier.begin(), tier.end(), GameEnum::SERVER_CANRECEIVED));
  return n;
}

FestivalPageRecord ConsumeBuyGift(const FestivalCall& call, const FestivalBuyGiftRecord* r, const BuyGiftConfig* c) {
  BuyGiftPageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  out.nConsumeNum = r->nConsumeNum;
  // Stops at the shorter of the two lists, so a gift without a purchase count isn't shown.
  // RechargeBuyGift lists such a gift with 0 bought.
  for (size_t k = 0; k < c->size() && k < r->tBuyTimeList.size(); ++k) {
    const BuyGiftRow& row = (*c)[k];
    // The page keeps nConsumeNum as an optional that may be unset, while each row gets a plain
    // number, with 0 for none.
    out.tConsumeList.push_back({static_cast<int>(k + 1), row.needYb, row.showYb, row.buyneedYb, row.awards, row.limit,
                                r->tBuyTimeList[k], r->nConsumeNum.value_or(0), std::string(call.view_name)});
  }
  return KindValuePtr::Make(std::move(out));
}

FestivalPageRecord RechargeBuyGift(const FestivalCall& call, const FestivalBuyGiftRecord* r, const BuyGiftConfig* c) {
  BuyGiftPageRecord out;
  // The config alone is required: before a record arrives the gifts are already listed, with 0
  // bought and a total of 0.
  if (!c) return KindValuePtr::Make(std::move(out));
  if (r) out.nConsumeNum = r->nConsumeNum;
  const int64_t total = r ? r->nConsumeNum.value_or(0) : 0;
  for (size_t k = 0; k < c->size(); ++k) {
    const BuyGiftRow& row = (*c)[k];
    // The record is tested before its list is read, and a list shorter than the config gives 0 for
    // the remaining gifts.
    const int32_t bought = r && k < r->tBuyTimeList.size() ? r->tBuyTimeList[k] : 0;
    out.tConsumeList.push_back({static_cast<int>(k + 1), row.needYb, row.showYb, row.buyneedYb, row.awards, row.limit,
                                bought, total, std::string(call.view_name)});
  }
  return KindValuePtr::Make(std::move(out));
}

FestivalPageRecord SingleRecharge(const FestivalCall& call, const FestivalSingleRechargeRecord* r, const SingleRechargeConfig* c) {
  SingleRechargePageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  for (size_t k = 0; k < c->size(); ++k) {
    // The record's map is keyed by the row's number from 1. A row without an entry gets no card,
    // and the cards that follow keep their config numbers.
    auto it = r->tChargeData.find(static_cast<int32_t>(k + 1));
    if (it == r->tChargeData.end()) continue;
    const SingleRechargeRow& row = (*c)[k];
    SingleRechargeCard card{static_cast<int>(k + 1), row.yuanbao, row.cangettimes, row.awards,
                            it->second.nCompleteNum, it->second.nReceiveNum, std::string(call.view_name)};
    // Status 2 means that all claims are taken, and 1 that some are left. With 3 claims allowed, 2
    // received gives 1 and 3 received gives 2. Completed recharges play no part here, so status 1
    // alone doesn't mean that a claim is ready.
    card.nStatus = card.nReceiveNum >= card.nCanGetTimes ? 2 : 1;
    card.nState = card.nStatus == 2 ? -1 : 1;
    out.tChargeDataList.push_back(std::move(card));
  }
  // The higher nState comes first, which puts cards with claims left (1) before used-up ones (-1);
  // within each group the config order holds.
  std::stable_sort(out.tChargeDataList.begin(), out.tChargeDataList.end(),
                   [](const SingleRechargeCard& a, const SingleRechargeCard& b) {
                     if (a.nState != b.nState) return a.nState > b.nState;
                     return a.nIndex < b.nIndex;
                   });
  return KindValuePtr::Make(std::move(out));
}

int SingleRechargeCount(const FestivalCall&, const FestivalSingleRechargeRecord* r, const SingleRechargeConfig* c) {
  if (!r || !c) return 0;
  for (const auto& [k, e] : r->tChargeData) {
    // A completed recharge counts only while its card has claims left: the dot and the card's
    // glow agree, and a card whose claims are all taken shows nothing to do.
    const size_t at = static_cast<size_t>(k);
    // The range test has to stand before the row is read. A key of 0 or one past the config is
    // skipped, and a negative key has become a huge number in the cast and fails the same test.
    // The first match ends the search, so the dot is 0 or 1.
    if (e.nCompleteNum > 0 && at >= 1 && at <= c->size() && e.nReceiveNum < (*c)[at - 1].cangettimes) return 1;
  }
  return 0;
}

}  // namespace festival_targets

// Ties each tab type to its build and count functions. The record and config types given to
// FillFestivalKind must be those in the functions' parameters.
void RegisterRechargeTargetKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  namespace ft = festival_targets;
  FESTIVAL_PAGE_TYPE(kinds, DailyRecharge);
  FESTIVAL_PAGE_TYPE(kinds, ContinueCharge);
  FESTIVAL_PAGE_TYPE(kinds, DailyConsume);
  FESTIVAL_PAGE_TYPE(kinds, DailyTotalRecharge);
  FESTIVAL_PAGE_TYPE(kinds, KoiSendBless);
  FESTIVAL_PAGE_TYPE(kinds, ContinueConsume);
  FESTIVAL_PAGE_TYPE(kinds, SingleRecharge);
  FESTIVAL_PAGE_TYPE(kinds, TotalConsumeBuyGift);
  FESTIVAL_PAGE_TYPE(kinds, RechargeGift);
  FESTIVAL_PAGE_TYPE(kinds, TotalRechargeBuyGift);

  FillFestivalKind<FestivalTargetListRecord, RechargeTargetConfig>(
      kinds, T::DailyTotalRecharge, {.build = &ft::DailyTotalRecharge, .count = &ft::DailyTotalRechargeCount});
  FillFestivalKind<FestivalTargetListRecord, ConsumeTargetConfig>(
      kinds, T::DailyConsume, {.build = &ft::DailyConsume, .count = &ft::DailyConsumeCount});
  // These two kinds need ReadTargetDaysConfig because their config may be split by day or flat,
  // and the by_day mark that TargetDayRows relies on is set there.
  kinds.Fill(T::DailyTotalRecharge, {.read_config = &ReadTargetDaysConfig<RechargeTargetRow>});
  kinds.Fill(T::DailyConsume, {.read_config = &ReadTargetDaysConfig<ConsumeTargetRow>});
  FillFestivalKind<FestivalDailyChargeRecord, DailyChargeConfig>(
      kinds, T::DailyRecharge, {.build = &ft::DailyCharge, .count = &ft::DailyChargeCount});
  FillFestivalKind<FestivalRechargeGiftRecord, RechargeGiftConfig>(
      kinds, T::RechargeGift, {.build = &ft::RechargeGift, .count = &ft::RechargeGiftCount});
  FillFestivalKind<FestivalKoiBlessRecord, KoiBlessConfig>(
      kinds, T::KoiSendBless, {.build = &ft::KoiSendBless, .count = &ft::KoiSendBlessCount});
  FillFestivalKind<FestivalContinueConsumeRecord, ContinueConsumeConfig>(
      kinds, T::ContinueConsume, {.build = &ft::ContinueConsume, .count = &ft::ContinueConsumeCount});
  // Shares the record, the config type and the count function with ContinueConsume; only the page
  // builder differs.
  FillFestivalKind<FestivalContinueConsumeRecord, ContinueConsumeConfig>(
      kinds, T::ContinueCharge, {.build = &ft::ContinueCharge, .count = &ft::ContinueConsumeCount});
  // The buy-gift page never shows a red dot.
  FillFestivalKind<FestivalBuyGiftRecord, BuyGiftConfig>(kinds, T::TotalConsumeBuyGift, {.build = &ft::ConsumeBuyGift});
  // No count function is given here either.
  FillFestivalKind<FestivalBuyGiftRecord, BuyGiftConfig>(kinds, T::TotalRechargeBuyGift, {.build = &ft::RechargeBuyGift});
  FillFestivalKind<FestivalSingleRechargeRecord, SingleRechargeConfig>(
      kinds, T::SingleRecharge, {.build = &ft::SingleRecharge, .count = &ft::SingleRechargeCount});
}
