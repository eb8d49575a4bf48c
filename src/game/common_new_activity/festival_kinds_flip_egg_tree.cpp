// The card flip, the egg smashing and the moon-tree chopping: their records and red dots.
#include <algorithm>

#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_flip_egg_tree_pages.h"
#include "game/common_new_activity/festival_flip_egg_tree_records.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"

namespace festival_draws {

std::map<int32_t, FlopReward> FlopRewardList(const FlopConfig& c) {
  std::map<int32_t, FlopReward> out;
  for (const std::vector<FlopReward>& lib : c.Awardlib)
    for (const FlopReward& reward : lib) out[reward.index] = reward;
  return out;
}

FestivalPageRecord TreasureFlop(const FestivalCall&, const FestivalFlopRecord* r, const FlopConfig* c) {
  FlopPageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  const size_t next = r->nTimes >= 0 ? static_cast<size_t>(r->nTimes) : 0;
  out.nFlopCost = next < c->YBConsume.size() ? c->YBConsume[next] : 0;
  out.nGridCount = std::max(0, c->MaxGrid);
  out.tAwards = c->ClientShow;
  out.tTreasures.resize(static_cast<size_t>(out.nGridCount));
  const std::map<int32_t, FlopReward> rewards = FlopRewardList(*c);
  for (size_t k = 0; k < r->tFlopIndex.size(); ++k) {
    const int32_t card = r->tFlopIndex[k];
    if (card < 1 || card > out.nGridCount) continue;
    FlopCard& shown = out.tTreasures[static_cast<size_t>(card - 1)];
    shown.bIsFlop = true;
    // A card without its reward index, or an index the config lacks, turns with no reward shown.
    if (k < r->tRewardIndex.size())
      if (auto it = rewards.find(r->tRewardIndex[k]); it != rewards.end()) shown.tFlopReward = it->second;
  }
  return KindValuePtr::Make(std::move(out));
}

std::vector<std::string> SplitLogLine(const std::string& content) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t bar = content.find('|', start);
    out.push_back(content.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return out;
    start = bar + 1;
  }
}

FestivalPageRecord SmashedTgg(const FestivalCall&, const FestivalSmashedTggRecord* r, const EggConfig* c) {
  EggPageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  // Hammer row r and egg row r are one kind: colour hammers smash kind 3, red kind 2, gold kind 1.
  out.tLayerNumList = {r->nColorCount, r->nRedCount, r->nGoldCount};
  out.tEggTypeList = {{3, 3, 3}, {2, 2, 2, 2}, {1, 1, 1, 1, 1}};
  for (const FestivalEggLog& line : r->serverInfo) out.tServerRecord.push_back(SplitLogLine(line.content));
  out.tConsumeTip = {c->needYB, c->needGoldTimes, c->needRedTimes};
  out.tRewardList = c->clientShowLib;
  return KindValuePtr::Make(std::move(out));
}
int SmashedTggCount(const FestivalCall&, const FestivalSmashedTggRecord* r, const EggConfig* c) {
  return r && c && (r->nRedCount > 0 || r->nColorCount > 0 || r->nGoldCount > 0) ? 1 : 0;
}

FestivalPageRecord HewTree(const FestivalCall&, const FestivalHewTreeRecord* r, const HewTreeConfig* c) {
  HewTreePageRecord out;
  if (c) {
    out.config = *c;
    out.showAward = c->BigAwardLib;
  }
  if (r) {
    out.actData = *r;
    out.max_blood = c ? c->treeHp : 0;
  }
  return KindValuePtr::Make(std::move(out));
}

}  // namespace festival_draws

namespace {

// The egg page's popup reads the whole smash answer.
KindValuePtr SmashAwards(const FestivalCall&, const FestivalSmashedTggRecord* r, const EggConfig*) {
  if (!r || r->type.value_or(0) <= 0) return {};
  return KindValuePtr::Make(*r);
}

}  // namespace

void RegisterFlipEggTreeKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  namespace fd = festival_draws;
  FESTIVAL_PAGE_TYPE(kinds, Flop);
  FESTIVAL_PAGE_TYPE(kinds, SmashedTgg);
  FESTIVAL_PAGE_TYPE(kinds, HewTree);
  // The card flip shows no red dot.
  FillFestivalKind<FestivalFlopRecord, FlopConfig>(kinds, T::Flop, {.build = &fd::TreasureFlop});
  FillFestivalKind<FestivalSmashedTggRecord, EggConfig>(
      kinds, T::SmashedTgg, {.build = &fd::SmashedTgg, .count = &fd::SmashedTggCount, .popup = &SmashAwards});
  kinds.Fill(T::SmashedTgg, {.takes_open_turn_table = true});
  // Its tips and particles run once, on the record's arrival (the host window's row step); no
  // red dot.
  FillFestivalKind<FestivalHewTreeRecord, HewTreeConfig>(kinds, T::HewTree, {.build = &fd::HewTree});
  constexpr std::string_view by = "festival_kinds_flip_egg_tree";
  RegisterFestivalPage<TreasureFlopRender>(kinds, T::Flop, by);
  RegisterFestivalPage<SmashedTggRender>(kinds, T::SmashedTgg, by);
  RegisterFestivalPage<HewTreeRender>(kinds, T::HewTree, by);
}
