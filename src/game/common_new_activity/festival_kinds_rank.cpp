// The consumption and recharge rankings' records and red dots: the server's entries placed on
// the ranks whose least totals they reach, the player's own rank and the participation reward.
#include "game/common/reward_states.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"
#include "game/common_new_activity/festival_rank_records.h"
#include "runtime/models/game_vo_manager.h"

namespace festival_ranks {

std::map<int, FestivalRankEntry> PlaceRanks(const std::vector<FestivalRankEntry>& entries, const std::vector<int64_t>& needs) {
  std::map<int, FestivalRankEntry> placed;
  int last = 0;
  for (const FestivalRankEntry& e : entries) {
    int best = 0;
    for (size_t i = 0; i < needs.size(); ++i)
      if (needs[i] <= e.totalRe) {
        best = static_cast<int>(i + 1);
        break;
      }
    if (best == 0) continue;
    // Equal or lower totals after a rank was taken go to the next rank down, in server order.
    last = best > last ? best : last + 1;
    placed[last] = e;
  }
  return placed;
}

int OwnPlace(const std::vector<FestivalRankEntry>& entries, size_t rows, const std::string& own_name, int64_t own_id) {
  // An entry that names its role is the player's only by that id, so another player of the same
  // name (from a merged server) is never taken for them; an entry without an id falls back to
  // the name, the last match winning.
  int by_id = 0;
  int by_name = 0;
  for (size_t i = 0; i < entries.size() && i < rows; ++i) {
    const FestivalRankEntry& e = entries[i];
    if (e.roleId) {
      if (by_id == 0 && own_id != 0 && *e.roleId == own_id) by_id = static_cast<int>(i + 1);
    } else if (e.name && *e.name == own_name) {
      by_name = static_cast<int>(i + 1);
    }
  }
  return by_id != 0 ? by_id : by_name;
}

bool PartakeClaimable(const RankPageRecord& r) {
  return r.tRankAward && r.nFlag == GameEnum::SERVER_UNRECEIVED && r.tRankAward->partake_need <= r.nMyReCount;
}

namespace {

std::string MainRoleName() { return GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo().name : std::string(); }
int64_t MainRoleId() { return GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo().role_id : 0; }

template <class Row>
RankAwardTable RankTable(const std::vector<Row>& rows, int64_t Row::*need, int64_t partake_need,
                         const std::vector<AwardEntry>& partake_award) {
  RankAwardTable t;
  for (const Row& row : rows) t.rankAward.push_back({row.*need, row.award});
  t.partake_need = partake_need;
  t.partake_award = partake_award;
  return t;
}

std::vector<int64_t> Needs(const RankAwardTable& t) {
  std::vector<int64_t> out;
  for (const RankAwardRow& row : t.rankAward) out.push_back(row.need);
  return out;
}

RankPageRecord BaseRecord(const FestivalRankRecord& r, RankAwardTable table) {
  RankPageRecord out;
  out.nFlag = r.paFlag;
  out.nMyReCount = r.myReCount;
  out.tRankData = PlaceRanks(r.tRankData, Needs(table));
  out.tRankAward = std::move(table);
  return out;
}

}  // namespace

FestivalPageRecord ConsumeRank(const FestivalCall&, const FestivalRankRecord* r, const ConsumeRankConfig* c) {
  if (!r || !c) return KindValuePtr::Make(RankPageRecord{});
  RankPageRecord out =
      BaseRecord(*r, RankTable(c->rankAward, &ConsumeRankRow::needYb, c->partakeAwards.needYb, c->partakeAwards.award));
  out.nMyRankNum = r->myReCount < c->rankNeedYb ? 0 : OwnPlace(r->tRankData, c->rankAward.size(), MainRoleName(), MainRoleId());
  return KindValuePtr::Make(std::move(out));
}
int ConsumeRankCount(const FestivalCall&, const FestivalRankRecord* r, const ConsumeRankConfig* c) {
  return r && c && r->paFlag == GameEnum::SERVER_UNRECEIVED && c->partakeAwards.needYb <= r->myReCount ? 1 : 0;
}

FestivalPageRecord TotalRechargeRank(const FestivalCall&, const FestivalRankRecord* r, const RechargeRankConfig* c) {
  if (!r || !c) return KindValuePtr::Make(RankPageRecord{});
  RankPageRecord out = BaseRecord(
      *r, RankTable(c->rankAward, &RechargeRankRow::needYB, c->partakeAward.awardGrade, c->partakeAward.awards));
  out.nMyRankNum = r->myReCount < c->partakeAward.awardGrade ? 0 : r->myRankNum.value_or(0);
  return KindValuePtr::Make(std::move(out));
}
int TotalRechargeRankCount(const FestivalCall&, const FestivalRankRecord* r, const RechargeRankConfig* c) {
  return r && c && r->paFlag == GameEnum::SERVER_UNRECEIVED && c->partakeAward.awardGrade <= r->myReCount ? 1 : 0;
}

}  // namespace festival_ranks

void RegisterRankKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  namespace fr = festival_ranks;
  FillFestivalKind<FestivalRankRecord, ConsumeRankConfig>(kinds, T::ConsumeRank,
                                                          {.build = &fr::ConsumeRank, .count = &fr::ConsumeRankCount});
  FillFestivalKind<FestivalRankRecord, RechargeRankConfig>(
      kinds, T::TotalRechargeRank, {.build = &fr::TotalRechargeRank, .count = &fr::TotalRechargeRankCount});
}
