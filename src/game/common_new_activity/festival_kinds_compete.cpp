// The treasure competition's records and red dots: each ranking row names the server's entry at
// its position; the target rows carry their claim state, claimed rows last.
#include <algorithm>

#include "game/common/reward_states.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_compete_records.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"

namespace {

using CTT = CommonNewActivityData::CommonTabType;

// The index counts from 1. A flag the server's list does not reach reads as unreceived, so a short
// list leaves those rows open to a claim by total.
int CompeteFlagAt(const std::vector<int32_t>& flags, size_t index1) {
  return index1 >= 1 && index1 <= flags.size() ? flags[index1 - 1] : GameEnum::SERVER_UNRECEIVED;
}

}  // namespace

namespace festival_compete {

// The two target tabs, JingJi_sp_tz and JingJi_mj_tz, are not ranking types; Targets builds their
// records.
bool IsRankingType(int page_type) { return page_type == CTT::JingJi_sp || page_type == CTT::JingJi_mj; }

FestivalPageRecord Ranking(const FestivalCall& call, const FestivalCompeteRankRecord* r, const CompeteRankConfig* c) {
  CompetePageRecord out;
  if (!r) return KindValuePtr::Make(std::move(out));
  out.total_xh = r->consumeVal;
  // Without a config the page still shows the player's total, with no rows.
  for (size_t k = 0; c && k < c->size(); ++k) {
    const CompeteRankRow& row = (*c)[k];
    CompeteItem item;
    item.viewName = std::string(call.view_name);
    item.actType = call.page_type;
    item.rank = row.rank;
    item.needConsume = row.needConsume;
    item.award = row.award;
    // The row at position k names the server's k-th entry; the totals are the server's to order.
    if (k < r->rank.size()) item.roleInfo = r->rank[k];
    out.config.push_back(std::move(item));
  }
  return KindValuePtr::Make(std::move(out));
}

// Builds one row per target with its claim state, then sorts. It needs the record; a missing
// config only leaves the rows out.
FestivalPageRecord Targets(const FestivalCall& call, const FestivalTargetListRecord* r, const CompeteTargetConfig* c) {
  CompetePageRecord out;
  if (!r) return KindValuePtr::Make(std::move(out));
  out.total_xh = r->total_recharge;
  for (size_t k = 0; c && k < c->size(); ++k) {
    const RechargeTargetRow& row = (*c)[k];
    CompeteItem item;
    item.viewName = std::string(call.view_name);
    item.actType = call.page_type;
    item.needYB = row.needYB;
    item.awards = row.awards;
    // The config position from 1, set before the sort: it keeps naming the row's flag after the
    // rows move, and the comparison below orders by it.
    item.index = static_cast<int>(k + 1);
    item.total_xh = r->total_recharge;
    const int flag = CompeteFlagAt(r->flag_list, k + 1);
    // A reached target is worked out here from the total: with 150 spent towards a need of 100, an
    // unreceived flag becomes claimable. Any other flag passes through unchanged, so a claimed row
    // stays claimed.
    item.nStatus = flag == GameEnum::SERVER_UNRECEIVED && r->total_recharge >= row.needYB ? GameEnum::SERVER_CANRECEIVED : flag;
    out.config.push_back(std::move(item));
  }
  // Claimed rows after every other, each group in config order.
  std::stable_sort(out.config.begin(), out.config.end(), [](const CompeteItem& a, const CompeteItem& b) {
    const bool ca = a.nStatus == GameEnum::SERVER_ALREADYRECEIVED, cb = b.nStatus == GameEnum::SERVER_ALREADYRECEIVED;
    // When just one of the two is claimed, `a` goes first if `b` is the claimed one. Rows 1, 2, 3
    // with row 1 claimed come out as 2, 3, 1.
    if (ca != cb) return cb;
    return a.index < b.index;
  });
  return KindValuePtr::Make(std::move(out));
}

// Applies the claim rule of Targets straight to the config and flags, without building rows. It
// stops at the first claimable target, so the result is 1 or 0 and not how many there are.
int TargetsCount(const FestivalCall&, const FestivalTargetListRecord* r, const CompeteTargetConfig* c) {
  if (!r || !c) return 0;
  for (size_t k = 0; k < c->size(); ++k)
    if (CompeteFlagAt(r->flag_list, k + 1) == GameEnum::SERVER_UNRECEIVED && (*c)[k].needYB <= r->total_recharge) return 1;
  return 0;
}

}  // namespace festival_compete

void RegisterCompeteKinds(FestivalPageKinds& kinds) {
  namespace fc = festival_compete;
  // The ranking pages have no red dot.
  for (int type : {CTT::JingJi_sp, CTT::JingJi_mj})
    FillFestivalKind<FestivalCompeteRankRecord, CompeteRankConfig>(kinds, type, {.build = &fc::Ranking});
  // Both target tabs share one builder and one count; the rows tell them apart by the page type of
  // the call.
  for (int type : {CTT::JingJi_sp_tz, CTT::JingJi_mj_tz})
    FillFestivalKind<FestivalTargetListRecord, CompeteTargetConfig>(kinds, type,
                                                                    {.build = &fc::Targets, .count = &fc::TargetsCount});
}
