// The baby-home field's feed strip and shop on the dungeon stage: every side-panel view type
// belongs to every scene, a two-animal two-fodder field table, the server's time set, and the
// field records injected as the server sends them.
#include "fuben_stage_host.h"

#include "game/fuben/fuben_view/baby_home_feed_view.h"
#include "game/fuben/fuben_view/baby_home_shop_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"

namespace {

using namespace fuben_stage;

// Plays the baby-home field as the server would: a record with animals, fodder and a pasture level
// is injected, a few frames run, and the feed strip or the shop is read back. The server clock is
// set to this constant in the fixture, so maturities can be written as offsets from it. The strip
// needs both the field's side panel open and at least one animal; its cards then tick once a
// second, and their buttons turn into operate requests that the tests compare as type and two
// parameters. Tests that read cards wait for the strip to load and for its pending flush to run.
constexpr double kNow = 1'700'000'000;
// These ids tie the feed records to the crop rows of the table below; a record with another id
// would have no row to match.
constexpr int kPig = 46011, kCow = 46012;

// Built from the full list of view type names, so a new type is covered without a change here. The
// name map and the row map need the same value for a type, since one leads to the other.
CommonLeftViewConfigTable EveryPanel() {
  std::map<std::string, int32_t> names;
  std::map<int32_t, CommonLeftViewRow> rows;
  for (const ViewTypeName& v : kViewTypeNames) {
    names[std::string(v.name)] = v.value;
    rows[v.value] = {"", {}, {FubenCtrl::kAnyScene}};
  }
  return CommonLeftViewConfigTable{KeyedRows<std::string, int32_t>(names), KeyedRows<int32_t, CommonLeftViewRow>(rows)};
}

// The last number of a row is the pasture level it needs: level 1 shows the first animal unlocked
// and the second, which needs 3, locked. Two animals and one fodder make the three shop entries
// that the shop test waits for.
BabyFieldTable Field() {
  BabyFieldTable t;
  t.cropCfg = {BabyFieldShopRow{10, 20, kPig, 1}, BabyFieldShopRow{10, 40, kCow, 3}};
  t.fodderCfg = {BabyFieldShopRow{4, 1000, 46021, 1}};
  return t;
}

// Reads rich text, a label or a button title through one call. A null or any other node gives an
// empty string, which lets a wait loop poll a widget that has no text yet.
std::string BabyHomeTextOf(Node* n) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(n))
    for (const RichElement& e : rich->getElements()) out += e.text;
  if (auto* label = dynamic_cast<Label*>(n)) out = label->getString();
  if (auto* button = dynamic_cast<Button*>(n)) out = button->getTitleText();
  return out;
}

class BabyHome : public FubenStage {
 protected:
  BabyHome() : every_(CommonLeftViewConfig, EveryPanel()), field_(BabyFieldConfig, Field()) {
    // Set before a test injects a record, because growing or mature is decided against the server
    // time and not the local clock.
    TimeService::Instance->SyncServerTime(kNow);
  }
  BabyHomeFeedView& feed() { return *fuben_->baby_home_feed_view; }
  BabyHomeShopView& shop() { return *fuben_->baby_home_shop_view; }
  // The feeds replace the whole animal list, so an empty list means every animal is gone. The
  // fodder stays at one kind with 4 in stock, which the feeding test then selects by index 1.
  void Info(std::vector<MsgBabyFeedRecord> feeds, int pasture = 1) {
    sink().Inject(SCBabyHomeInfo{std::move(feeds), {MsgBabyFodderRecord{46021, 4}}, pasture});
    RunFrames(2);
  }
  // Open is not enough: the strip may stay open with its root hidden, so the root's visibility
  // decides.
  bool FeedShown() { return feed().IsOpen() && feed().GetRootNode() && feed().GetRootNode()->isVisible(); }
  void WaitFeed() {
    // A loaded list may still hold old cards while a flush is pending, so that is awaited as well.
    // The extra frame afterwards lets the new cards settle.
    ASSERT_TRUE(RunUntil([&] { return feed().IsLoaded() && feed().GetFeedList() && !HasPendingFlush(&feed()); }, 5));
    RunFrames(1);
  }
  // Cards count from 1, in the order of the injected records.
  BabyFeedItemRender* Card(int i) { return dynamic_cast<BabyFeedItemRender*>(feed().GetFeedList()->GetItemAt(i)); }
  std::vector<std::tuple<int, int, int>> Ops() {
    std::vector<std::tuple<int, int, int>> out;
    for (const CSReqBabyHomeOperate& r : sink().Sent<CSReqBabyHomeOperate>()) out.emplace_back(r.nType, r.nParam1, r.nParam2);
    return out;
  }

  ScopedTable<TableGlobal<CommonLeftViewConfigTable>, CommonLeftViewConfigTable> every_;
  ScopedTable<TableGlobal<BabyFieldTable>, BabyFieldTable> field_;
};

TEST_F(BabyHome, AnEmptyFeedListShowsNoStripEvenInTheField) {
  Open(ViewType::BabyHouseField);
  Info({});
  EXPECT_FALSE(FeedShown());
  // The animals arrive while the field's panel is up: the strip shows them.
  Info({MsgBabyFeedRecord{kPig, kNow + 100}, MsgBabyFeedRecord{kCow, kNow + 200}});
  EXPECT_TRUE(FeedShown());
  WaitFeed();
  EXPECT_EQ(feed().GetFeedList()->GetCount(), 2);
  // Every animal gone: the strip hides.
  Info({});
  EXPECT_FALSE(FeedShown());
}

TEST_F(BabyHome, AMaturityWithinTheSecondIsGrowingWhenFilledAndMatureOnTheNextSecond) {
  Open(ViewType::BabyHouseField);
  // Half a second ahead is still growing when the card is filled. No tick has run yet, so the
  // state comes from the fill itself.
  Info({MsgBabyFeedRecord{kPig, TimeService::Instance->GetServerMiniTime() + 0.5}, MsgBabyFeedRecord{kCow, std::nullopt}});
  WaitFeed();
  ASSERT_TRUE(Card(1) && Card(2));
  EXPECT_EQ(Card(1)->GetStatus(), 1);
  EXPECT_EQ(BabyHomeTextOf(Card(1)->GetWidget("btn_feed")), Language::Instance->TextAt({"Fuben", "BabyFeedOptName", int64_t{1}}));
  // A record without a maturity counts as mature.
  EXPECT_EQ(Card(2)->GetStatus(), 2);
  // Slightly more than one second guarantees that a one-second tick has passed, and by then the
  // maturity half a second away has too. No new record arrives; the card changes by its own tick.
  Advance(1.05);
  EXPECT_EQ(Card(1)->GetStatus(), 2);
  EXPECT_EQ(BabyHomeTextOf(Card(1)->GetWidget("rich_left_time")), Language::Instance->Text("Fuben", "BabyPigMature"));
  EXPECT_EQ(BabyHomeTextOf(Card(1)->GetWidget("btn_feed")), Language::Instance->TextAt({"Fuben", "BabyFeedOptName", int64_t{2}}));
}

TEST_F(BabyHome, AMaturityMoreThanADayAwayShowsOnlyTheTimeWithinTheDay) {
  Open(ViewType::BabyHouseField);
  // 1 day, 2 h, 3 min and 4 s away, plus the second the card's first tick takes and half a second
  // for the frames before it.
  Info({MsgBabyFeedRecord{kPig, TimeService::Instance->GetServerMiniTime() + 86400 + 2 * 3600 + 3 * 60 + 4 + 1.5}});
  WaitFeed();
  ASSERT_TRUE(RunUntil([&] { return !BabyHomeTextOf(Card(1)->GetWidget("rich_left_time")).empty(); }, 5));
  // The whole day is dropped and not turned into hours: the text says 2 hours, 3 minutes and 4
  // seconds, not 26 hours.
  EXPECT_EQ(BabyHomeTextOf(Card(1)->GetWidget("rich_left_time")), Language::Instance->Format("Fuben", "BabyFeedRemainTime", 2, 3, 4));
}

TEST_F(BabyHome, TheCardsButtonFeedsAGrowingAnimalAndActsOnAMatureOne) {
  Open(ViewType::BabyHouseField);
  data().SetCurBabySelectFodder(1);
  Info({MsgBabyFeedRecord{kPig, kNow + 500}, MsgBabyFeedRecord{kCow, kNow - 5}});
  WaitFeed();
  Card(1)->OnClickFeed();
  Card(2)->OnClickFeed();
  // The same button sends type 3 with the card and the chosen fodder for the growing animal, and
  // type 2 with the card and 0 for the mature one.
  EXPECT_EQ(Ops(), (std::vector<std::tuple<int, int, int>>{{3, 1, 1}, {2, 2, 0}}));
}

TEST_F(BabyHome, ReopeningAfterFoldingShowsTheStripUnfolded) {
  Open(ViewType::BabyHouseField);
  Info({MsgBabyFeedRecord{kPig, kNow + 500}});
  WaitFeed();
  feed().OnClickArrow();
  EXPECT_FALSE(feed().IsUnfolded());
  EXPECT_FALSE(feed().GetFeedList()->GetView()->isVisible());
  // The arrow is mirrored by a negative horizontal scale, so the sign tells the folded state.
  EXPECT_LT(feed().GetWidget("img_on_off")->getScaleX(), 0);
  feed().Close();
  // The frames let the close finish before the reopening, so that the fold state is tested across
  // a real close.
  RunFrames(2);
  feed().Open();
  WaitFeed();
  EXPECT_TRUE(feed().IsUnfolded());
  EXPECT_TRUE(feed().GetFeedList()->GetView()->isVisible());
}

TEST_F(BabyHome, AShopRowAboveThePastureLevelIsLockedAndStillSends) {
  Info({}, 1);
  fuben_->OpenBabyHomeShopView();
  // The count of 3 is part of the wait, since the grid exists before its entries do.
  ASSERT_TRUE(RunUntil([&] { return shop().IsLoaded() && shop().GetGrid() && shop().GetGrid()->GetCount() == 3; }, 5));
  RunFrames(1);
  auto* pig = dynamic_cast<BabyShopItemRender*>(shop().GetGrid()->GetItemAt(1));
  auto* cow = dynamic_cast<BabyShopItemRender*>(shop().GetGrid()->GetItemAt(2));
  ASSERT_TRUE(pig && cow);
  EXPECT_FALSE(pig->GetWidget("img_stone_lock")->isVisible());
  EXPECT_TRUE(cow->GetWidget("img_stone_lock")->isVisible());
  EXPECT_EQ(BabyHomeTextOf(cow->GetWidget("lbl_opt_name")), Language::Instance->TextAt({"Fuben", "BabyShopOptName", int64_t{1}}));
  EXPECT_EQ(BabyHomeTextOf(cow->GetWidget("rich_consume_num")), Language::Instance->Format("Fuben", "BabyConsTip", 10, 40));
  cow->OnClickOpt();
  // The lock is just drawn; the click still goes out with row 2 as its last value, and the
  // decision is left to the server.
  EXPECT_EQ(Ops(), (std::vector<std::tuple<int, int, int>>{{1, 1, 2}}));
  // A higher pasture level unlocks it on the next record.
  Info({}, 3);
  // The row is fetched again because the new record may have rebuilt the grid's entries, and the
  // earlier pointer need not be valid any more.
  EXPECT_FALSE(dynamic_cast<BabyShopItemRender*>(shop().GetGrid()->GetItemAt(2))->GetWidget("img_stone_lock")->isVisible());
}

}  // namespace
