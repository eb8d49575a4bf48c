// The fireworks count, the fireworks ceremony and the river lamp: their page records (none has a
// red dot), and the stored fireworks flag that sets the fireworks off over the festival's scene.
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_fireworks_records.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"

namespace festival_fireworks {

std::vector<FireworksRankRow> WalkRanks(const std::vector<FestivalCeremonyBuyer>& buyers, const std::vector<CeremonyRankAward>& ranks) {
  std::vector<FireworksRankRow> out;
  out.reserve(kRanks);
  size_t next = 0;
  for (int i = 1; i <= kRanks; ++i) {
    // A rank the config has no row for stays empty (no reward, a threshold of 0) and takes
    // nobody: its threshold of 0 would otherwise seat any buyer there.
    const bool configured = static_cast<size_t>(i) <= ranks.size();
    const CeremonyRankAward cfg = configured ? ranks[i - 1] : CeremonyRankAward{};
    FireworksRankRow row;
    row.rankIndex = i;
    row.rankReward = cfg.award;
    row.rankLimitNum = cfg.needNum;
    if (configured && next < buyers.size() && buyers[next].buyCount >= cfg.needNum) {
      const FestivalCeremonyBuyer& b = buyers[next++];
      row.rankValue = i;
      row.name = b.name.value_or("");
      row.buyCount = b.buyCount;
    }
    out.push_back(std::move(row));
  }
  return out;
}

FestivalPageRecord Fireworks(const FestivalCall&, const FestivalFireworksRecord* r, const FireworksConfig* c) {
  FireworksPageRecord out;
  if (r && c) {
    out.nGiftBoxNum = r->nGiftBoxNum;
    out.nIsFireworks = r->nIsFireworks.value_or(0);
    out.tAwards = *c;
  }
  return KindValuePtr::Make(std::move(out));
}

FestivalPageRecord Ceremony(const FestivalCall&, const FestivalFireworksCeremonyRecord* r, const CeremonyConfig* c) {
  CeremonyPageRecord out;
  if (r && c) {
    out.has_config = true;
    out.nNeedYB = c->needYB;
    out.nGiftID = c->GiftID;
    out.WingModleId = c->WingModleId;
    out.TitleId = c->TitleId;
    out.nClientShowLib = c->clientShowLib;
    out.myBuyCount = r->myBuyCount;
    out.myRankNum = r->myRankNum;
    out.tRank = WalkRanks(r->tRank, c->rankAward);
  }
  return KindValuePtr::Make(std::move(out));
}

FestivalPageRecord RiverLamp(const FestivalCall&, const FestivalRiverLampRecord* r, const RiverLampConfig* c) {
  RiverLampPageRecord out;
  if (c) out.config = *c;
  if (r) out.actData = *r;
  return KindValuePtr::Make(std::move(out));
}

}  // namespace festival_fireworks

namespace {

// A stored fireworks flag sets them off over the festival's scene.
void FireworksGoOff(const FestivalCall&, const FestivalFireworksRecord* r, const FireworksConfig*) {
  if (r && r->nIsFireworks.value_or(0) > 0 && CommonNewActivityCtrl::Instance)
    CommonNewActivityCtrl::Instance->NationalDayFireworks();
}

}  // namespace

void RegisterFireworksKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  namespace ff = festival_fireworks;
  FillFestivalKind<FestivalFireworksRecord, FireworksConfig>(kinds, T::Fireworks,
                                                             {.build = &ff::Fireworks, .after_store = &FireworksGoOff});
  FillFestivalKind<FestivalFireworksCeremonyRecord, CeremonyConfig>(kinds, T::FireworksCeremony, {.build = &ff::Ceremony});
  FillFestivalKind<FestivalRiverLampRecord, RiverLampConfig>(kinds, T::RiverLamp, {.build = &ff::RiverLamp});
}
