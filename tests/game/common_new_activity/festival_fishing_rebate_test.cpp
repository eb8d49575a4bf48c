// The fishing page and the gold rebate wheel on their shipped layouts: the fishing record and
// red dot, the cast's guards, its stars and its collect, records and catches during a cast, the
// server-wide log and the owner as plain text; the rebate of a draw (rounded up, without the
// binary fraction's error), the draw's own grade, the grade past the last, the red dot against
// the gold, drawn slots, the turn, presses while asked and turning, the close mid-turn that still
// collects and the open personal record window.
#include <gtest/gtest.h>

#include <cmath>

#include "festival_page_fixture.h"
#include "game/common/draw_road.h"
#include "game/common/person_record_tip.h"
#include "game/common/tips_reward_view.h"
#include "game/common_new_activity/festival_fishing_rebate_pages.h"
#include "game/common_new_activity/fiesta_data.h"
#include "protocol/festival_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"

namespace fishing_rebate_test {

// Both pages are built from this one layout table. The tests store a record with its config, build
// the page, drive it by direct calls, step time with Advance and read back the requests it sent.
// The timing checks depend on that order, because a page starts its first star wave when it is
// shown.
constexpr const char* kTable = festival_draw4_ui::kTable;
// The name looks like a rich text button, so a place that parses it as markup no longer shows it
// letter for letter. It has no "|", the sign that separates the fields of a fishing record.
constexpr const char* kCraftedName = "{btn;1;领奖;1;1}";

WheelDrawConfig FishWheel() {
  WheelDrawConfig c;
  c.onceValue = 100;
  c.clientShowAward = {AwardEntry{.type = 0, .id = 23, .count = 1}, AwardEntry{.type = 0, .id = 24, .count = 2}};
  std::vector<WheelSlotEntry> lib;
  // Slot k holds item 100 + k, so an id names its slot: the entry at index 2 is slot 3 with id
  // 103, which the catch test looks for in the popup.
  for (int k = 1; k <= 8; ++k) lib.push_back({.index = k, .pos = k, .LibID = 1, .type = 0, .id = 100 + k, .count = 1, .prob = 10});
  // Each lib is a list of libraries, here with a single one, so a slot is reached as lib[0][slot -
  // 1].
  c.server.lib = {lib};
  c.personal.lib = {lib};
  return c;
}

// Three grades staking 100, 500 and 1000, each of eight slots from 0.5 to 3 times.
YBRebateConfig Grades() {
  YBRebateConfig c;
  for (int stake : {100, 500, 1000}) {
    YBRebateGradeRow g;
    g.consume = {AwardEntry{.type = 10, .id = 0, .count = stake}};
    int k = 0;
    // Slots count from 1 in this order, so slot 1 pays 0.5 times, slot 3 pays 1.0, slot 6 pays 1.5
    // and slot 8 pays 3.0. The expected rebates below are these values times the grade's stake:
    // slot 6 of grade 1 gives 150.
    for (double b : {0.5, 0.8, 1.0, 1.1, 1.2, 1.5, 2.0, 3.0}) g.drawAward.push_back({++k, b});
    c.grade.push_back(g);
  }
  return c;
}

class FishingRebate : public FestivalPageFixture {
 protected:
  const std::string kView6 = ViewName::CommonNewActivityView6;
  const std::string kView7 = ViewName::CommonNewActivityView7;

  FishingRebate() {
    // Recording windows stand under the names of the two windows a player may be sent to for a
    // recharge, so a test can see that one was asked for.
    first_charge_ = std::make_unique<RecordingWindow>(ViewName::ChargeFirst);
    vip_ = std::make_unique<RecordingWindow>(ViewName::Vip);
  }

  static FestivalFishingRecord Fish(int casts) {
    FestivalFishingRecord r;
    r.surplusCount = casts;
    r.nFishTimes = 40;
    r.sDaRenOwner = kCraftedName;
    // A stored line is name, item and a number, split by "|". The first line carries the crafted
    // name to show that it survives the split.
    r.records = {std::string(kCraftedName) + "|灵石×10|2", "路人甲|世界首领令|3"};
    return r;
  }
  // The record is stored before the page is made, so the page has its casts and rewards from the
  // start. MakeRebate keeps the same order; the test of a page shown before its first record calls
  // Make directly instead.
  GoFishingRender* MakeFish(int casts) {
    Store(kView7, T::GoFishing, Fish(casts), FishWheel());
    return Make<GoFishingRender>(kView7, T::GoFishing, kTable, festival_draw4_ui::kFishingPage, 2);
  }
  YuanBaoRebateRender* MakeRebate(FestivalYuanbaoRebateRecord r) {
    Store(kView6, T::YuanbaoRebate, std::move(r), Grades());
    return Make<YuanBaoRebateRender>(kView6, T::YuanbaoRebate, kTable, festival_draw4_ui::kRebatePage, 5);
  }
  // The first field of a request is dropped here. What is left is the step, 1 to cast or turn and
  // 2 to collect, and its number, which is the casts for fishing and 0 for the wheel.
  std::vector<std::pair<int, int>> Params(uint16_t type) {
    std::vector<std::pair<int, int>> out;
    for (const Sent& s : Requests(type)) out.emplace_back(s.p1, s.p2);
    return out;
  }
  using Params_ = std::vector<std::pair<int, int>>;
  // Either window counts as asked, so the tests do not depend on which of the two the page picks.
  // The flags last until ResetRecharge clears them.
  bool RechargeAsked() const { return first_charge_->IsOpen() || vip_->IsOpen(); }
  void ResetRecharge() {
    first_charge_->SetOpen(false);
    vip_->SetOpen(false);
  }
  // Joins the text of the parsed runs, which is what a player would read. A name that had been
  // taken for markup would come out changed.
  static std::string PlainOf(const std::string& markup) {
    std::string s;
    for (const RichRun& r : RichTextUtil::Parse(markup, kWhite3B)) s += r.text;
    return s;
  }

  std::unique_ptr<RecordingWindow> first_charge_, vip_;
  // The festival controller's record window.
  static PersonRecordTip& Tip() { return *PersonRecordTip::Instance; }
};

// ---------------------------------------------------------------------------- fishing

TEST_F(FishingRebate, TheFishingRecordAndItsDotCountAnyCastsLeftAsOne) {
  struct Case {
    int casts;
    int dot;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{12, 1}}) {
    SCOPED_TRACE(c.casts);
    Store(kView7, T::GoFishing, Fish(c.casts), FishWheel());
    EXPECT_EQ(Dot(kView7, T::GoFishing), c.dot);
    // The built record is kept in a variable because As gives a pointer into it. The pointer must
    // not outlive it.
    const FestivalPageRecord r_record = Built(kView7, T::GoFishing);
    const auto* r = r_record.As<GoFishingPageRecord>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->nCanNum, c.casts);
    EXPECT_EQ(r->nOnceRechargeNum, 100);
    EXPECT_EQ(r->nFishTimes, 40);
    EXPECT_EQ(r->sDaRenOwner, kCraftedName);
    EXPECT_EQ(r->tServerRecordList.size(), 2u);
  }
  // Without a config: the default record, the empty owner.
  data().SetCommonNewActivityTypeData(kView7, T::GoFishing, KindValuePtr::Make(Fish(5)), {});
  const FestivalPageRecord none_record = Built(kView7, T::GoFishing);
  const auto* none = none_record.As<GoFishingPageRecord>();
  ASSERT_NE(none, nullptr);
  // The raw record has 5 casts, yet 0 is expected: without a config the page gets a default
  // record, and the dot stays off with it.
  EXPECT_EQ(none->nCanNum, 0);
  EXPECT_TRUE(none->sDaRenOwner.empty());
  EXPECT_EQ(Dot(kView7, T::GoFishing), 0);
}

TEST_F(FishingRebate, OneCastFliesTheStarsOneHomeAlongAndCollectsAfterOnePointFourSeconds) {
  GoFishingRender* page = MakeFish(12);
  // A new page plays a wave of its stars, and a cast is refused while a wave runs, so the first
  // cast has to wait for its end.
  Advance(0.7);  // the first wave
  const FishingStars& stars = page->GetStars();
  for (int k = 1; k <= STAR_NUM; ++k) ASSERT_NE(stars.Star(k), nullptr) << k;
  sink().ClearSent();

  page->OnClickFish(1);
  EXPECT_EQ(Params(msg_type::CSReqLuckyKoi), (Params_{{1, 1}}));
  // The state changes with the press itself and not with the server's answer, which is why the two
  // presses that follow send nothing.
  EXPECT_EQ(page->op_type, GoFishingOpType::REQ_TURNING);
  page->OnClickFish(1);
  page->OnClickFish(10);
  EXPECT_EQ(Params(msg_type::CSReqLuckyKoi).size(), 1u) << "no cast while the stars fly";
  Advance(1.3);
  EXPECT_EQ(Params(msg_type::CSReqLuckyKoi).size(), 1u);
  // The cast has now run 1.3 + 0.15 = 1.45 seconds, just past the 1.4 at which it collects. The
  // check before this one, at 1.3, shows that it does not collect early.
  Advance(0.15);
  EXPECT_EQ(Params(msg_type::CSReqLuckyKoi), (Params_{{1, 1}, {2, 1}}));
  EXPECT_EQ(page->op_type, GoFishingOpType::REQ_REWARD);
  // Within the wave that follows, a cast is still refused.
  page->OnClickFish(1);
  EXPECT_EQ(Params(msg_type::CSReqLuckyKoi).size(), 2u);
  // The wave's last bounce has ended.
  Advance(0.9);
  EXPECT_FALSE(page->b_runAction);
  // One cast moves the stars round by one place: star 1 ends at home 5 and star k at home k - 1,
  // so star 2 takes the place star 1 had.
  EXPECT_EQ(stars.Star(1)->getPosition(), stars.Home(5));
  for (int k = 2; k <= STAR_NUM; ++k) EXPECT_EQ(stars.Star(k)->getPosition(), stars.Home(k - 1)) << k;
  page->OnClickFish(1);
  EXPECT_EQ(Params(msg_type::CSReqLuckyKoi).size(), 3u) << "ready again";
}

TEST_F(FishingRebate, TenCastsBurstOnceReturnEveryStarHomeAndCollectAfterOnePointSixSeconds) {
  GoFishingRender* page = MakeFish(12);
  Advance(0.7);
  const FishingStars& stars = page->GetStars();
  sink().ClearSent();
  page->OnClickFish(10);
  Advance(0.45);
  ASSERT_NE(stars.Burst(), nullptr) << "star 1 reached the fish and the burst started";
  // 0.45 + 1.1 makes 1.55 seconds, still before the collect at 1.6. The next 0.1 brings it to
  // 1.65, and the collect must have gone out.
  Advance(1.1);
  EXPECT_EQ(Params(msg_type::CSReqLuckyKoi), (Params_{{1, 10}}));
  Advance(0.1);
  EXPECT_EQ(Params(msg_type::CSReqLuckyKoi), (Params_{{1, 10}, {2, 10}}));
  Advance(0.9);
  // Unlike a single cast, ten casts leave the order of the stars as it was, so star k is back at
  // home k.
  for (int k = 1; k <= STAR_NUM; ++k) EXPECT_EQ(stars.Star(k)->getPosition(), stars.Home(k)) << k;
}

TEST_F(FishingRebate, TooFewCastsAskForTheRechargeWindowAndSendNothing) {
  struct Case {
    int casts, n;
    bool sent;
  };
  // A cast goes out when the casts left are at least the number asked. The pairs 9 for 10 and 10
  // for 10 mark the limit: with 9 left, a press for ten sends nothing at all, not a smaller cast.
  for (const Case c : {Case{9, 10, false}, Case{0, 1, false}, Case{0, 10, false}, Case{1, 1, true}, Case{10, 10, true}}) {
    SCOPED_TRACE(testing::Message() << c.casts << " casts, " << c.n);
    GoFishingRender* page = MakeFish(c.casts);
    Advance(0.7);
    sink().ClearSent();
    // The windows stay open from one case to the next, so without this reset a refused case would
    // make the following one look refused too.
    ResetRecharge();
    page->OnClickFish(c.n);
    EXPECT_EQ(!Requests(msg_type::CSReqLuckyKoi).empty(), c.sent);
    EXPECT_EQ(RechargeAsked(), !c.sent);
    // Lets a cast that did go out run to its end, so its collect is not sent in the middle of the
    // next case.
    Advance(2.5);
  }
}

TEST_F(FishingRebate, ARecordDuringACastRedrawsCountOwnerAndRewardsButNotTheCastsLeftOrGlows) {
  GoFishingRender* page = MakeFish(12);
  Advance(0.7);
  // These nodes are looked up once and read again after the redraws, so the test also needs the
  // page to change their text in place rather than make new nodes.
  auto* left = Find<RichText>(page->GetWidgets(), "rich_left_times");
  auto* times = Find<RichText>(page->GetWidgets(), "rich_fish_times");
  auto* owner = Find<RichText>(page->GetWidgets(), "rich_owner");
  Node* ten = Find(page->GetWidgets(), "btn_fish_ten");
  ASSERT_TRUE(left && times && owner && ten);
  EXPECT_EQ(Plain(left), "剩余次数：12");
  EXPECT_EQ(Plain(owner), std::string("钓鱼达人：") + kCraftedName) << "the name as plain text";
  EXPECT_TRUE(XUI::HasButtonEffect(ten));
  page->OnClickFish(1);
  // The cast's answer and more: 2 casts left, a new count, owner and rewards.
  for (int k = 0; k < 3; ++k) {
    // The record drops to 2 casts at once, as after an answer. The server-wide count goes 41, 42,
    // 43, and the last one is the one expected on the page.
    FestivalFishingRecord r = Fish(2);
    r.nFishTimes = 41 + k;
    r.sDaRenOwner = "钓翁";
    WheelDrawConfig c = FishWheel();
    c.clientShowAward.push_back(AwardEntry{.type = 0, .id = 301, .count = 1});
    Store(kView7, T::GoFishing, r, c);
    Redeliver(*page);
  }
  RunFrames(1);
  EXPECT_EQ(Plain(times), "全服垂钓：43次");
  EXPECT_EQ(Plain(owner), "钓鱼达人：钓翁");
  EXPECT_EQ(page->GetRewardList()->GetDataList().size(), 3u);
  // The record already says 2, but the casts left and the glow on the ten button wait for the cast
  // to end. Drawn early, they would change while the stars still fly.
  EXPECT_EQ(Plain(left), "剩余次数：12");
  EXPECT_TRUE(XUI::HasButtonEffect(ten));
  // The cast's end draws what the record says.
  Advance(1.5);
  EXPECT_EQ(Plain(left), "剩余次数：2");
  // With 2 casts left a cast of ten is out of reach, so its button loses the glow.
  EXPECT_FALSE(XUI::HasButtonEffect(ten));
}

TEST_F(FishingRebate, ACatchDuringACastIsShownAtItsEndAndThePopupCastsAtOnce) {
  GoFishingRender* page = MakeFish(12);
  Advance(0.7);
  page->OnClickFish(1);
  page->OpenTrunTableView(KindValuePtr::Make(WheelAwardList{FishWheel().server.lib[0][2]}));
  RunFrames(2);
  // A popup not yet made and one made but closed are both right here. What counts is that the
  // catch is not shown before the stars are done.
  EXPECT_TRUE(page->GetPopup() == nullptr || !page->GetPopup()->IsOpen());
  Advance(1.5);
  ASSERT_NE(page->GetPopup(), nullptr);
  RunFrames(2);
  ASSERT_TRUE(page->GetPopup()->IsOpen());
  EXPECT_EQ(page->GetPopup()->GetRewardData()[0]["id"].AsInt(), 103);
  sink().ClearSent();
  ResetRecharge();
  page->GetPopup()->ClickTen();
  RunFrames(1);
  // Cast and collect leave together, after a single frame and without the star flight, so the
  // popup's button does not wait the 1.6 seconds of a ten-cast on the page.
  EXPECT_EQ(Params(msg_type::CSReqLuckyKoi), (Params_{{1, 10}, {2, 10}}));
  EXPECT_FALSE(RechargeAsked());
}

TEST_F(FishingRebate, TheLogLinkShowsTheServerWideLogWithTheCraftedNameAsText) {
  GoFishingRender* page = MakeFish(12);
  ASSERT_NE(page->GetLogLink(), nullptr);
  EXPECT_EQ(page->GetLogLink()->getPosition(), Vec2(835, 180));
  page->OnClickLog();
  RunFrames(2);
  ASSERT_TRUE(Tip().IsOpen());
  EXPECT_EQ(Tip().GetTitle(), "钓鱼记录");
  EXPECT_EQ(Tip().GetMode(), PersonRecordTip::kModeFields);
  ASSERT_EQ(Tip().GetList().size(), 2u);
  // The line is built from the first two fields, the name and the item. The number after the
  // second "|" is not in the text.
  EXPECT_EQ(PlainOf(Tip().LineOf(Tip().GetList()[0])), std::string(kCraftedName) + "钓到了灵石×10");
}

// ---------------------------------------------------------------------------- rebate wheel

TEST_F(FishingRebate, TheRebateIsRoundedUpWithoutTheBinaryFractionsError) {
  struct Case {
    double ber;
    int64_t stake, rebate;
    const char* text;
  };
  // Halves show the rounding: 1.5 * 99 = 148.5 becomes 149, and 1.25 * 3 = 3.75 becomes 4. The
  // case 1.1 * 100 is the trap: as a double the product lies slightly above 110, and a bare ceil
  // would give 111.
  for (const Case c : {Case{1.5, 100, 150, "1.5"}, Case{1.5, 99, 149, "1.5"}, Case{1.1, 100, 110, "1.1"},
                       Case{0.5, 1, 1, "0.5"}, Case{2, 500, 1000, "2"}, Case{1.25, 3, 4, "1.25"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RebateOf(c.ber, c.stake), c.rebate);
    EXPECT_EQ(RebateMultiplierText(c.ber), c.text);
  }
}

TEST_F(FishingRebate, ADrawUsesItsOwnGradesSlotAndStakeAndAGradePastTheLastShowsTheLast) {
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 0);
  FestivalYuanbaoRebateRecord r;
  r.nGrade = 2;
  // An entry is grade, slot and name. The page itself is at grade 2 with a stake of 500, so the
  // 100 expected for {1, 3} can come only from the draw's own grade: 1.0 * 100. Slot 9 does not
  // exist in a grade of eight, and grade 7 does not exist among three; both must give 0 and not
  // read past the lists.
  r.tMyRecords = {{1, 3, ""}, {2, 9, ""}};
  r.tRecords = {{1, 6, "A"}, {7, 1, "B"}};
  Store(kView6, T::YuanbaoRebate, r, Grades());
  const FestivalPageRecord b_record = Built(kView6, T::YuanbaoRebate);
  const auto* b = b_record.As<YuanBaoRebatePageRecord>();
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->isMaxGrade);
  EXPECT_EQ(b->nNeedYb, 500);
  ASSERT_EQ(b->tPersonRecods.size(), 2u);
  EXPECT_EQ(b->tPersonRecods[0].count, 100) << "grade 1's slot 3 on grade 1's stake";
  EXPECT_EQ(b->tPersonRecods[0].type, tagAwardType::qatYuanbao);
  EXPECT_EQ(b->tPersonRecods[1].count, 0) << "a slot without a row: nothing";
  EXPECT_EQ(b->tPersonRecods[1].ber, 0);
  EXPECT_EQ(b->tRecords[0].count, 150);
  EXPECT_EQ(b->tRecords[1].count, 0) << "a grade without a row: nothing";

  // Grade 4 is one past the three configured. The page keeps showing grade 3, with its stake of
  // 1000 and its eight slots, and isMaxGrade marks that there is nothing left to draw.
  r.nGrade = 4;
  Store(kView6, T::YuanbaoRebate, r, Grades());
  const FestivalPageRecord past_record = Built(kView6, T::YuanbaoRebate);
  const auto* past = past_record.As<YuanBaoRebatePageRecord>();
  EXPECT_TRUE(past->isMaxGrade);
  EXPECT_EQ(past->nNeedYb, 1000);
  EXPECT_EQ(past->tAwardList.size(), 8u);
  // 5000 gold would pay grade 3's stake of 1000, so the dot at 0 and the refused start below come
  // from the grade and not from a lack of gold.
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 5000);
  Store(kView6, T::YuanbaoRebate, r, Grades());
  EXPECT_EQ(Dot(kView6, T::YuanbaoRebate), 0);
  YuanBaoRebateRender* page = MakeRebate(r);
  sink().ClearSent();
  // Empties the hints collected so far, so the single one counted below is from the press on
  // start.
  TakeHints();
  page->OnClickStart();
  EXPECT_TRUE(Requests(msg_type::CSGoodGiftReq).empty());
  const auto hints = TakeHints();
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].second, "已达最高档位");
}

TEST_F(FishingRebate, TheDotNeedsTheGoldOfTheGradesStake) {
  struct Case {
    int64_t gold;
    int dot;
  };
  // Grade 2 stakes 500, and having exactly that much is enough. The gold is set before the store,
  // so the dot read afterwards is worked out with the new amount.
  for (const Case c : {Case{499, 0}, Case{500, 1}}) {
    role().SetAttr(OBJ_ATTR::ACTOR_GOLD, c.gold);
    Store(kView6, T::YuanbaoRebate, FestivalYuanbaoRebateRecord{.nGrade = 2}, Grades());
    EXPECT_EQ(Dot(kView6, T::YuanbaoRebate), c.dot) << c.gold;
  }
}

TEST_F(FishingRebate, ADrawnSlotIsGreyWithItsMark) {
  // The third flag marks slot 3, which is k == 2 in the loop. The 1 at slot 4 is another value and
  // leaves the slot undrawn, and slots 5 to 8 have no flag at all, which must also count as
  // undrawn.
  YuanBaoRebateRender* page = MakeRebate({.nGrade = 1, .tFlagLists = {0, 0, FiestaData::AlreadyDraw, 1}});
  ASSERT_EQ(page->GetSlots().size(), 8u);
  for (size_t k = 0; k < 8; ++k) {
    SCOPED_TRACE(k + 1);
    const bool drawn = k == 2;
    EXPECT_EQ(page->GetSlots()[k]->GetImage()->isGray(), drawn);
    EXPECT_EQ(page->GetSlots()[k]->GetMark()->isVisible(), drawn);
  }
  EXPECT_EQ(page->GetStake()->GetText(), "100");
}

TEST_F(FishingRebate, APageShownBeforeItsFirstRecordMakesItsSlotsFromIt) {
  auto* page = Make<YuanBaoRebateRender>(kView6, T::YuanbaoRebate, kTable, festival_draw4_ui::kRebatePage, 5);
  EXPECT_TRUE(page->GetSlots().empty());
  Store(kView6, T::YuanbaoRebate, FestivalYuanbaoRebateRecord{.nGrade = 1}, Grades());
  Redeliver(*page);
  EXPECT_EQ(page->GetSlots().size(), 8u);
  Redeliver(*page);
  // A second delivery must reuse the slots. Adding them again would give 16.
  EXPECT_EQ(page->GetSlots().size(), 8u) << "made once";
}

TEST_F(FishingRebate, TheTurnEndsOnTheSlotAndThenCollectsPressesWhileAskedSendAgain) {
  YuanBaoRebateRender* page = MakeRebate({.nGrade = 1});
  Node* pointer = page->GetPointer();
  ASSERT_NE(pointer, nullptr);
  // A start away from 0 shows that the turn takes the pointer's present angle into account.
  pointer->setRotation(300);
  sink().ClearSent();
  // No draw has been asked for yet, so a result arriving now must not move the pointer.
  page->PlayTurnTable(8);
  EXPECT_FALSE(page->IsTurning()) << "a slot the page did not ask for";
  page->OnClickStart();
  page->OnClickStart();
  EXPECT_EQ(Params(msg_type::CSGoodGiftReq), (Params_{{1, 0}, {1, 0}}));
  // This is the angle to add, not the one to end on: 300 + 2175 = 2475, which is six full turns
  // and 315. Slot 8 lies seven steps of 45 from slot 1, and 7 * 45 = 315 is the rest checked after
  // the turn.
  EXPECT_DOUBLE_EQ(draw_road::TurnDegrees(300, 8, draw_road::kEightSlotStep), 2175);
  page->PlayTurnTable(8);
  EXPECT_TRUE(page->IsTurning());
  page->OnClickStart();
  EXPECT_EQ(Params(msg_type::CSGoodGiftReq).size(), 2u) << "nothing while turning";
  Advance(5.1);
  EXPECT_FALSE(page->IsTurning());
  EXPECT_NEAR(std::fmod(pointer->getRotation(), 360.0), 315, 0.01);
  // The collect, step 2, goes out once although start was pressed twice, and it comes after both
  // requests for the draw.
  EXPECT_EQ(Params(msg_type::CSGoodGiftReq), (Params_{{1, 0}, {1, 0}, {2, 0}}));
}

TEST_F(FishingRebate, ClosingMidTurnStopsAtZeroAndStillCollects) {
  YuanBaoRebateRender* page = MakeRebate({.nGrade = 1});
  page->OnClickStart();
  page->PlayTurnTable(3);
  Advance(1);
  sink().ClearSent();
  // The draw has been made by now, so stopping early skips the rest of the turn but must still
  // send the collect, or the player would be left without the reward.
  page->DirectStopTurn();
  EXPECT_FLOAT_EQ(page->GetPointer()->getRotation(), 0);
  EXPECT_FALSE(page->IsTurning());
  EXPECT_EQ(Params(msg_type::CSGoodGiftReq), (Params_{{2, 0}}));
  // Runs past the moment the turn would have ended by itself. A stop that left the turn's own
  // ending in place would collect a second time here.
  Advance(5);
  EXPECT_EQ(Params(msg_type::CSGoodGiftReq).size(), 1u) << "the stopped turn sends nothing more";
  page->DirectStopTurn();
  EXPECT_EQ(Params(msg_type::CSGoodGiftReq).size(), 1u) << "nothing turning: nothing sent";
}

TEST_F(FishingRebate, AnOpenPersonalRecordWindowShowsEachStoredRecordsDraws) {
  FestivalYuanbaoRebateRecord r{.nGrade = 1, .tMyRecords = {{1, 6, ""}}};
  YuanBaoRebateRender* page = MakeRebate(r);
  page->OnClickRecord();
  RunFrames(2);
  ASSERT_TRUE(Tip().IsOpen());
  EXPECT_EQ(Tip().GetTitle(), "我的记录");
  ASSERT_EQ(Tip().GetList().size(), 1u);
  EXPECT_EQ(Tip().GetList()[0]["count"].AsInt(), 150);
  r.tMyRecords.push_back({1, 8, ""});
  Store(kView6, T::YuanbaoRebate, r, Grades());
  // The window is open and is not clicked again, so the new record has to reach it through the
  // page: {1, 8} adds a second row with 3.0 * 100 = 300.
  Redeliver(*page);
  ASSERT_EQ(Tip().GetList().size(), 2u);
  EXPECT_EQ(Tip().GetList()[1]["count"].AsInt(), 300);
  EXPECT_EQ(Tip().GetTitle(), "我的记录");
}

TEST_F(FishingRebate, TheServerLogShowsACraftedNameAsText) {
  YuanBaoRebateRender* page = MakeRebate({.nGrade = 1, .tRecords = {{1, 6, kCraftedName}}});
  ASSERT_NE(page->GetLogList(), nullptr);
  RunFrames(3);
  auto* row = dynamic_cast<YuanBaoRebateLogRender*>(page->GetLogList()->GetItemAt(1));
  ASSERT_NE(row, nullptr);
  // rfind with position 0 tests that the line starts with this text, so whatever follows the
  // rebate words is left open. Slot 6 of grade 1 gives the 1.5 in it.
  EXPECT_EQ(PlainOf(row->Line()).rfind(std::string(kCraftedName) + "转出1.5倍返利", 0), 0u);
}

}  // namespace fishing_rebate_test
