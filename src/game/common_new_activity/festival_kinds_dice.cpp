// The dice board pages: the dragon treasure and the happy chessboard — their page records and
// red dots.
#include <algorithm>

#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_dice_pages.h"
#include "game/common_new_activity/festival_hunt_records.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"

namespace {

using DiceData = CommonNewActivityData;

// Fills the part both boards share. The cost of a throw is passed in because the two boards have
// different config types; the rewards are left to the caller.
DicePageRecord DiceBase(const FestivalCall& call, const FestivalDiceRecord& r, int64_t consume_once) {
  DicePageRecord out;
  out.nCellIndex = r.nCellIndex;
  out.nDiceNum = r.nDiceNum;
  out.nLeftTimes = r.nLeftTimes;
  out.nConsumeOnce = consume_once;
  out.entry = call.entry;
  return out;
}

// Each page class gives a plain function of one signature, which is what the make_page slot takes
// below.
template <class Page>
std::unique_ptr<CommonActivityRender> MakeDicePage(std::string_view view_name, int page_type, int tab,
                                                   const std::vector<FestivalLayoutRow>& rows) {
  return std::make_unique<Page>(view_name, page_type, tab, rows);
}

}  // namespace

FestivalPageRecord CommonNewActivityData::GetCommonDragonTreasure(const FestivalCall& call, const FestivalDiceRecord* r,
                                                                 const DragonTreasureConfig* c) {
  if (!r || !c) return KindValuePtr::Make(DicePageRecord{});
  DicePageRecord out = DiceBase(call, *r, c->consumeOnce);
  // One reward per cell in config order, so a position in the list is a cell of the board.
  for (const DragonCellRow& row : c->awardItems) out.tRewardList.push_back({row.awards});
  // Without this test a config with no sets would make the `- 1` below wrap round to a huge index.
  if (!c->bigItems.empty()) {
    // The lap's set: the lap's own, the last one past the end, the first before lap 1.
    const size_t sets = c->bigItems.size();
    // With 3 sets, lap 0 gives index 0, lap 2 index 1 and lap 5 index 2. The test for 0 or less
    // comes before the cast, since a negative lap cast to size_t would turn huge and pick the last
    // set.
    const size_t b = r->nRound <= 0 ? 0 : std::min(static_cast<size_t>(r->nRound), sets) - 1;
    for (const DragonBigRow& row : c->bigItems[b]) {
      // The status list holds the indexes of the rewards taken, not one flag per position, so it
      // is searched for the row's own index.
      const bool taken = std::find(r->tStatusList.begin(), r->tStatusList.end(), row.index) != r->tStatusList.end();
      out.tBigRewardList.push_back({row, taken ? 1 : 0});
    }
  }
  return KindValuePtr::Make(std::move(out));
}

FestivalPageRecord CommonNewActivityData::GetCommonHappyChessBoard(const FestivalCall& call, const FestivalDiceRecord* r,
                                                                  const HappyChessConfig* c) {
  if (!r || !c) return KindValuePtr::Make(DicePageRecord{});
  DicePageRecord out = DiceBase(call, *r, c->consumeOnce);
  // A cell shows only the first award of its row. An empty row still adds a blank entry, or the
  // later cells would shift by one.
  for (const ChessCellRow& row : c->awardItems) out.tRewardList.push_back({row.awards.empty() ? AwardEntry{} : row.awards.front()});
  return KindValuePtr::Make(std::move(out));
}

int CommonNewActivityData::GetCommonDragonTreasureRemidNum(const FestivalCall&, const FestivalDiceRecord* r,
                                                          const DragonTreasureConfig* c) {
  // The dot is lit while throws are left, and needs the config as well, since the page has nothing
  // to show without it.
  return r && c && r->nLeftTimes > 0 ? 1 : 0;
}

int CommonNewActivityData::GetCommonHappyChessRemidNum(const FestivalCall&, const FestivalDiceRecord* r,
                                                      const HappyChessConfig* c) {
  return r && c && r->nLeftTimes > 0 ? 1 : 0;
}

// Each board is filled in two steps: its record builder and red dot through the typed helper, then
// the function that makes its page.
void RegisterDiceKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  FESTIVAL_PAGE_TYPE(kinds, DragonTreasure);
  FESTIVAL_PAGE_TYPE(kinds, HappyChessboard);
  FillFestivalKind<FestivalDiceRecord, DragonTreasureConfig>(
      kinds, T::DragonTreasure,
      {.build = &DiceData::GetCommonDragonTreasure, .count = &DiceData::GetCommonDragonTreasureRemidNum});
  FillFestivalKind<FestivalDiceRecord, HappyChessConfig>(
      kinds, T::HappyChessboard,
      {.build = &DiceData::GetCommonHappyChessBoard, .count = &DiceData::GetCommonHappyChessRemidNum});
  kinds.Fill(T::DragonTreasure, {.make_page = &MakeDicePage<DragonTreasureRender>});
  kinds.Fill(T::HappyChessboard, {.make_page = &MakeDicePage<HappyChessboardRender>});
}
