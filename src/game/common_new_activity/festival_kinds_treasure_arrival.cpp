// The treasure-arrival page: its record (the server's counts and records, the prize lists
// flattened) and its red dot (the hunts left while the server's cap is not reached, and one more
// while the draw warehouse holds anything).
#include "base/log.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"
#include "game/common_new_activity/festival_treasure_arrival_records.h"
#include "game/explore/explore_ctrl.h"

namespace festival_treasure_arrival {

FestivalPageRecord ZhenBaoCome(const FestivalCall& call, const FestivalZhenBaoComeRecord* r, const ZhenBaoComeConfig* c) {
  ZhenBaoComePageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  out.nCurFindCount = r->cur_find_count;
  out.nMyHasCount = r->my_has_count.value_or(0);
  out.nMyConsume = r->my_consume;
  out.tCountList = r->treasure_count_list;
  out.tServerRecord = r->server_record;
  out.tMyRecord = r->my_record;
  std::vector<ZhenBaoPrizeItem> prizes;
  for (const std::vector<ZhenBaoPrizeRow>& list : c->treasureLib)
    for (const ZhenBaoPrizeRow& row : list) prizes.push_back({row, std::string(call.view_name)});
  out.tAllServerLibData = std::move(prizes);
  out.tConfig = *c;
  return KindValuePtr::Make(std::move(out));
}

int ZhenBaoComeCount(const FestivalCall&, const FestivalZhenBaoComeRecord* r, const ZhenBaoComeConfig* c) {
  if (!r || !c) return 0;
  // The server's stock of hunts is gone: the hunts left count nothing.
  int64_t n = r->cur_find_count >= c->serverMaxCount ? 0 : r->my_has_count.value_or(0);
  if (ExploreCtrl::Instance && !ExploreCtrl::Instance->data->GetWearHouseAllData().empty()) n += 1;
  DebugLog("GetCommonZhenBaoComeRemidNum() ", n);
  return static_cast<int>(n);
}

}  // namespace festival_treasure_arrival

void RegisterTreasureArrivalKinds(FestivalPageKinds& kinds) {
  FESTIVAL_PAGE_TYPE(kinds, ZhenBaoCome);
  namespace ft = festival_treasure_arrival;
  FillFestivalKind<FestivalZhenBaoComeRecord, ZhenBaoComeConfig>(kinds, CommonNewActivityData::CommonTabType::ZhenBaoCome,
                                                                 {.build = &ft::ZhenBaoCome, .count = &ft::ZhenBaoComeCount});
}
