// The Christmas search and the Halloween dungeon page on their shipped layouts: the milestone
// bar's percent (its weights add up to 101, the bar stands full past the last milestone), the
// dot that follows the warehouse and the reached milestones, a search without gold, the claim and
// its flag, the builder that opens nothing; Halloween's entries left (no entries without a price
// per entry), its glows, its dot and the clears shown no higher than the target.
#include <gtest/gtest.h>

#include "festival_page_fixture.h"
#include "game/common/reward_states.h"
#include "game/common_new_activity/festival_christmas_halloween_pages.h"
#include "game/common_new_activity/festival_draw4_ui.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_tip.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "protocol/explore_msg.h"
#include "protocol/festival_msg.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"

namespace christmas_halloween_test {

// Tests two festival pages at two levels: the record built from stored data and config, and the
// page drawn from it. A test stores a record with a config, then asks for the built record or the
// dot, or makes a page and reads its widgets, cells and sent requests. After a change in the
// store, Redeliver brings the new record to a page that already exists. Gold, sex and the
// warehouse are set outside the record, so they must be in place before the step that depends on
// them.
constexpr const char* kTable = festival_draw4_ui::kTable;
namespace CT = ComTemplateActConfig;

// The awards get ids 301 to 306, since k goes up before it is used. Each price pairs its gold with
// a number of searches, so tier 2 is 180 for 10. The nine showcase entries are the same item, so
// nine cells on the page mean that duplicates are kept.
ChristmasConfig Xmas() {
  ChristmasConfig c;
  int k = 0;
  for (int64_t n : {10, 50, 100, 200, 500, 1000}) c.drawAwards.push_back({n, {AwardEntry{.type = 0, .id = 300 + ++k, .count = 1}}});
  c.drawCost = {{20, 1}, {180, 10}, {850, 50}};
  for (int i = 0; i < 9; ++i) c.clientShowLib.push_back(AwardEntry{.type = 0, .id = 23, .count = 1});
  return c;
}
// An entry costs 100 and the reward needs 3 clears. The two effect numbers are model ids by sex:
// sex 1 takes the second one, 2.
HalloweenConfig Hall() {
  HalloweenConfig c;
  c.consumeYbAdd = 100;
  c.passTime = 3;
  c.showAwards = {AwardEntry{.type = 0, .id = 2552, .count = 1}};
  c.clientEffect = HalloweenClientEffect{{1, 2}};
  return c;
}

class ChristmasHalloween : public FestivalPageFixture {
 protected:
  const std::string kView9 = ViewName::CommonNewActivityView9;
  const std::string kView26 = ViewName::CommonNewActivityView26;

  // A search leaves its tier and effect path in HeavenTreasureCtrl::Instance, so the controller
  // must exist before a search is clicked. The 100 gold pays for tier 1 at 20 but not for tier 2
  // at 180.
  ChristmasHalloween() {
    treasure_ = std::make_unique<HeavenTreasureCtrl>();
    role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 100);
  }
  // Tags follow the order of the milestones and may be fewer than them; a reached milestone
  // without a tag counts as not taken.
  static FestivalRareDrawRecord Searched(int64_t total, std::vector<int32_t> tags = {}) {
    FestivalRareDrawRecord r;
    r.nActorCount = total;
    r.tAwardsTag = std::move(tags);
    return r;
  }
  // The record is stored before the page is made, so the page has it from its first draw.
  ChristmasRender* MakeXmas(FestivalRareDrawRecord r) {
    Store(kView9, T::Christmas, std::move(r), Xmas());
    return Make<ChristmasRender>(kView9, T::Christmas, kTable, festival_draw4_ui::kChristmasPage, 3);
  }
  HalloweenRender* MakeHall(FestivalHalloweenRecord r, HalloweenConfig c = Hall()) {
    Store(kView26, T::Halloween, r, c);
    return Make<HalloweenRender>(kView26, T::Halloween, kTable, festival_draw4_ui::kHalloweenPage, 5);
  }
  // The item goes in through the handler of the server's message. Nothing here takes it out again,
  // so a dot read later in the same test still sees a filled warehouse.
  void FillWarehouse() {
    MsgExploreItemRecord item;
    item.item_id = 23;
    item.series = 77;
    ExploreCtrl::Instance->OnWearHouseDataFrom(SCWearHouseDataFrom{{item}});
  }
  std::unique_ptr<HeavenTreasureCtrl> treasure_;
};

// ---------------------------------------------------------------------------- Christmas

TEST_F(ChristmasHalloween, TheMilestoneBarWeighsItsSegmentsAndStandsFullPastTheLast) {
  struct Case {
    int64_t total;
    double percent;
  };
  // The first segments weigh 6 up to 10 searches, 19 more up to 50 and 19 more up to 100, and grow
  // evenly inside. So 75 gives 6 + 19 + 19 * 25 / 50 = 34.5. At 1001 all the weights count in
  // full, which makes 101.
  for (const Case c : {Case{75, 34.5}, Case{50, 25}, Case{1001, 101}, Case{0, 0}, Case{10, 6}}) {
    SCOPED_TRACE(c.total);
    Store(kView9, T::Christmas, Searched(c.total), Xmas());
    const FestivalPageRecord r_record = Built(kView9, T::Christmas);
    const auto* r = r_record.As<ChristmasPageRecord>();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->nPerCont);
    EXPECT_DOUBLE_EQ(*r->nPerCont, c.percent);
  }
  // 500 lies past the last of these three milestones, so the sum stays at 6 + 19 + 19.
  EXPECT_DOUBLE_EQ(ChristmasPercent({10, 50, 100}, 500), 44) << "fewer milestones: no part past the last";
  ChristmasRender* page = MakeXmas(Searched(2000));
  // The built percent for 2000 searches is 101, yet the bar must stop at 100. The time advanced
  // lets the bar reach its target before it is read.
  Advance(1.2);
  EXPECT_FLOAT_EQ(page->GetBar()->GetView()->getPercent(), 100);
}

TEST_F(ChristmasHalloween, TheDotFollowsTheWarehouseAndTheReachedMilestones) {
  struct Case {
    const char* what;
    int64_t total;
    std::vector<int32_t> tags;
    bool warehouse;
    int dot;
  };
  // Round brackets make six tags, one for each milestone; curly ones would make a list of two
  // numbers.
  const std::vector<int32_t> taken(6, CT::AlreadyDraw);
  // With 60 searches the milestones 10 and 50 are reached and the single tag covers 10, so 50
  // raises the dot. The warehouse case has to stay last, because its item would raise the dot in
  // any case after it.
  for (const Case& c : {Case{"nothing reached", 5, {}, false, 0},
                        Case{"a reached milestone, tags missing", 60, {CT::AlreadyDraw}, false, 1},
                        Case{"every milestone taken", 2000, taken, false, 0},
                        Case{"every milestone taken, the warehouse holds an item", 2000, taken, true, 1}}) {
    SCOPED_TRACE(c.what);
    if (c.warehouse) FillWarehouse();
    Store(kView9, T::Christmas, Searched(c.total, c.tags), Xmas());
    EXPECT_EQ(Dot(kView9, T::Christmas), c.dot);
  }
}

TEST_F(ChristmasHalloween, ASearchTestsTheGoldSendsAndKeepsThePackAndItsPath) {
  ChristmasRender* page = MakeXmas(Searched(75));
  EXPECT_EQ(page->GetShowCells().size(), 9u);
  auto* cost = Find<Label>(page->GetWidgets(), "lbl_cost_2");
  ASSERT_NE(cost, nullptr);
  EXPECT_EQ(cost->getString(), "180");
  auto* search2 = Find<Button>(page->GetWidgets(), "btn_search_2");
  EXPECT_EQ(search2->getTitleText(), "搜寻10次");
  // Drops what making the page sent and hinted, so that the counts below belong to the clicks
  // alone.
  sink().ClearSent();
  TakeHints();
  page->OnClickSearch(2);
  EXPECT_TRUE(Requests(msg_type::CSReqChristmas).empty());
  EXPECT_TRUE(sink().sent().empty()) << "no warehouse request either";
  const auto hints = TakeHints();
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].second, "元宝不足");
  // Tier 1 costs 20, which the gold covers. The refused click sent nothing, so exactly one request
  // is expected without clearing the sink again.
  page->OnClickSearch(1);
  ASSERT_EQ(Requests(msg_type::CSReqChristmas).size(), 1u);
  EXPECT_EQ(Requests(msg_type::CSReqChristmas)[0].p1, ChristmasRender::OPERATE_TYPE::XUNBAO);
  EXPECT_EQ(Requests(msg_type::CSReqChristmas)[0].p2, 1);
  EXPECT_EQ(HeavenTreasureCtrl::Instance->data->GetCurIndex(), 1);
  // The click leaves the path in the shared data: it starts at the window's centre moved by (110,
  // -80) and ends where FlyPath puts tier 1.
  const auto [start, end] = HeavenTreasureCtrl::Instance->data->GetXunbaoEffectPos();
  const float w = HandleRenderUnit->GetWidth(), h = HandleRenderUnit->GetHeight();
  EXPECT_EQ(start, Vec2(w / 2 + 110, h / 2 - 80));
  EXPECT_EQ(end, page->FlyPath(1, w, h).second);
}

TEST_F(ChristmasHalloween, APageShownBeforeItsFirstRecordTakesItsShowcaseAndPricesFromIt) {
  // The page comes first and the record second, the reverse of MakeXmas, so the showcase has to be
  // filled by a delivery and not while the page is made.
  auto* page = Make<ChristmasRender>(kView9, T::Christmas, kTable, festival_draw4_ui::kChristmasPage, 3);
  EXPECT_TRUE(page->GetShowCells().empty());
  Store(kView9, T::Christmas, Searched(5), Xmas());
  Redeliver(*page);
  EXPECT_EQ(page->GetShowCells().size(), 9u);
  EXPECT_EQ(Find<Label>(page->GetWidgets(), "lbl_cost_3")->getString(), "850");
  Redeliver(*page);
  EXPECT_EQ(page->GetShowCells().size(), 9u) << "made once";
}

TEST_F(ChristmasHalloween, AReachedMilestoneClaimsToItsViewAndTheBuilderOpensNothing) {
  // 75 searches reach 10 and 50 but not 100. With the first tagged taken and the second open, the
  // first three cells show the three states: taken, claimable and not reached.
  FestivalRareDrawRecord r = Searched(75, {CT::AlreadyDraw, CT::NotDraw});
  r.tRareAwards = {2552};
  r.bIsPlayEffect = 1;
  ChristmasRender* page = MakeXmas(r);
  // The frames give a tip that opens with a delay the time to appear before the check.
  RunFrames(2);
  EXPECT_FALSE(ExploreCtrl::Instance->explore_tip && ExploreCtrl::Instance->explore_tip->IsOpen())
      << "building the record opens no tips";
  BaseGrid* grid = page->GetGrid();
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->GetCellCount(), 6);
  auto* first = dynamic_cast<ChristmasRewardRender*>(grid->GetCell(0));
  auto* second = dynamic_cast<ChristmasRewardRender*>(grid->GetCell(1));
  auto* third = dynamic_cast<ChristmasRewardRender*>(grid->GetCell(2));
  ASSERT_TRUE(first && second && third);
  EXPECT_TRUE(first->node_t_list.at("img_has_get")->isVisible());
  EXPECT_FALSE(first->canGetReward);
  EXPECT_TRUE(second->canGetReward);
  EXPECT_TRUE(XUI::HasButtonEffect(second->node_t_list.at("btn_get_1").get()));
  EXPECT_FALSE(third->canGetReward) << "100 searches not reached";
  EXPECT_EQ(third->GetNumber()->GetText(), "100");
  sink().ClearSent();
  third->OnClickGet();
  EXPECT_TRUE(Requests(msg_type::CSReqChristmas).empty()) << "an unreached milestone previews";
  // GetCell counts from 0 but the claim counts milestones from 1, so cell 1 asks for 2.
  second->OnClickGet();
  ASSERT_EQ(Requests(msg_type::CSReqChristmas).size(), 1u);
  EXPECT_EQ(Requests(msg_type::CSReqChristmas)[0].p1, ChristmasRender::OPERATE_TYPE::GET_AWARD);
  EXPECT_EQ(Requests(msg_type::CSReqChristmas)[0].p2, 2);
  // The claim flag follows each redraw.
  Store(kView9, T::Christmas, Searched(75, {CT::AlreadyDraw, CT::AlreadyDraw}), Xmas());
  // The cells found earlier are read again after this redraw, so the page has to update them in
  // place; replacing them would leave these pointers stale.
  Redeliver(*page);
  EXPECT_FALSE(second->canGetReward);
  EXPECT_FALSE(XUI::HasButtonEffect(second->node_t_list.at("btn_get_1").get()));
}

// ---------------------------------------------------------------------------- Halloween

TEST_F(ChristmasHalloween, HalloweenEntriesLeftGlowsAndDot) {
  struct Case {
    const char* what;
    FestivalHalloweenRecord r;
    int64_t add;
    int64_t left;
    bool enter_glow, receive_glow;
    int dot;
    const char* complete;
  };
  // Entries left are the first number divided by the price, less the entries used: 250 / 100 gives
  // 2, less 1 leaves 1. A price of 0 must give 0 entries and not a division. The dot is on when
  // either button glows, and 5 clears are shown as 3/3.
  for (const Case& c : {Case{"one entry left", {250, 1, 0, 0}, 100, 1, true, false, 1, "通关3次（0/3）"},
                        Case{"clears past the target, reward open", {100, 1, 5, 0}, 100, 0, false, true, 1, "通关3次（3/3）"},
                        Case{"reward taken, no entries", {100, 1, 5, 1}, 100, 0, false, false, 0, "通关3次（3/3）"},
                        Case{"no price per entry", {500, 0, 0, 0}, 0, 0, false, false, 0, "通关3次（0/3）"}}) {
    SCOPED_TRACE(c.what);
    HalloweenConfig cfg = Hall();
    cfg.consumeYbAdd = c.add;
    HalloweenRender* page = MakeHall(c.r, cfg);
    EXPECT_EQ(page->GetRecord()->EntriesLeft(), c.left);
    EXPECT_EQ(Dot(kView26, T::Halloween), c.dot);
    EXPECT_EQ(XUI::HasButtonEffect(Find(page->GetWidgets(), "btn_enter_fuben")), c.enter_glow);
    EXPECT_EQ(XUI::HasButtonEffect(Find(page->GetWidgets(), "btn_receive")), c.receive_glow);
    EXPECT_EQ(Plain(Find<RichText>(page->GetWidgets(), "rich_complete_1")), c.complete);
  }
}

TEST_F(ChristmasHalloween, HalloweenSendsBothActionsUntestedAndShowsTheModelOfTheSex) {
  role().SetAttr(OBJ_ATTR::ACTOR_SEX, 1);
  HalloweenRender* page = MakeHall({0, 0, 0, 0});
  ASSERT_NE(page->GetRole(), nullptr);
  ASSERT_NE(page->GetRole()->GetBody(), nullptr);
  EXPECT_EQ(page->GetRole()->GetBody()->GetModelId(), 2);
  EXPECT_EQ(page->GetRewardList()->GetDataList().size(), 1u);
  sink().ClearSent();
  // The record is all zeros, so there is no entry left and no reward open, yet both clicks send:
  // the page leaves the decision to the server.
  page->OnClickEnter();
  page->OnClickReceive();
  ASSERT_EQ(Requests(msg_type::CSHalloweenReq).size(), 2u);
  EXPECT_EQ(Requests(msg_type::CSHalloweenReq)[0].p1, 0);
  EXPECT_EQ(Requests(msg_type::CSHalloweenReq)[1].p1, 1);
  // Without a record: no dot.
  data().SetCommonNewActivityTypeData(kView26, T::Halloween, {}, KindValuePtr::Make(Hall()));
  EXPECT_EQ(Dot(kView26, T::Halloween), 0);
}

}  // namespace christmas_halloween_test
