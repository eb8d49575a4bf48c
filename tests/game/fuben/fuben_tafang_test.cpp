// The tower-defence options window: the item fan, the start button's grey state and the leave
// button, which must take the role out of the dungeon whether it asks first or not.
#include "fuben_stage_host.h"

#include <cmath>

#include "game/common/alert.h"
#include "game/fuben/fuben_view/tafang_opt_view.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/widgets.h"
#include "protocol/bag_msg.h"
#include "protocol/fuben_msg.h"
#include "game/shop/quick_buy_view.h"
#include "runtime/models/move_cache.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/ui_instance_mgr.h"

namespace {

using namespace fuben_stage;

// Three items lie 55 degrees apart around the middle angle of 135: 80, 135 and 190. A single item
// takes the middle itself.
TEST(TafangFan, ItemsSpreadOverTheFanAndCutToTwoDecimals) {
  struct Case {
    size_t n;
    std::vector<double> angles;
  };
  for (const Case& k : {Case{3, {80, 135, 190}}, Case{1, {135}}}) {
    const std::vector<Vec2> at = TafangOptView::FanPositions(k.n);
    ASSERT_EQ(at.size(), k.n);
    for (size_t i = 0; i < k.n; ++i) {
      SCOPED_TRACE(k.angles[i]);
      EXPECT_DOUBLE_EQ(TafangOptView::FanAngle(k.n, i), k.angles[i]);
      // For the first of three, 80 degrees, 200 cos gives 34.729..., cut to 34.72, so x is -85.28.
      // 200 sin gives 196.961..., cut to 196.96, so y is 336.96.
      const double a = k.angles[i] * 3.14159265358979323846 / 180;
      // The cut comes before the offset and works in double; only the finished sum is narrowed to
      // float. Another order could change the last digit.
      EXPECT_FLOAT_EQ(at[i].x, static_cast<float>(std::floor(200 * std::cos(a) * 100) / 100 - 120));
      EXPECT_FLOAT_EQ(at[i].y, static_cast<float>(std::floor(200 * std::sin(a) * 100) / 100 + 140));
    }
  }
  // 200 cos 190° = -196.96...: the cut goes down, not toward zero.
  EXPECT_FLOAT_EQ(TafangOptView::FanPositions(3)[2].x, -196.97f - 120);
}

// Puts a small tower-defence table in place of the configuration and opens the options window on
// it. The derived fixture below adds a bag, taught items and places.
class TafangOpt : public FubenStage {
 protected:
  static constexpr int kFuben = 88, kTotal = 300;
  TafangOpt() : tafang_(TafangFubenCfg, TafangFubenTable{kFuben, 0, kTotal, 900, {{1077, "tf_item_1"}, {1078, "tf_item_2"}}}) {}
  // Opens the window and waits up to five seconds for the start button, which shows that the
  // widgets exist. A timeout is recorded by EXPECT but does not stop the caller. The window still
  // belongs to fuben_; the test only borrows it.
  TafangOptView& view() {
    fuben_->OpenTfOptView();
    TafangOptView* v = fuben_->tf_opt_view.get();
    EXPECT_TRUE(RunUntil([v] { return v->GetWidget("layout_tf_start_btn") != nullptr; }, 5));
    return *v;
  }
  ScopedTable<TableGlobal<TafangFubenTable>, TafangFubenTable> tafang_;
  std::unique_ptr<UiInstanceMgr> overlays_ = std::make_unique<UiInstanceMgr>();
};

TEST_F(TafangOpt, TheLeaveButtonAlwaysEndsWithTheExitRequest) {
  struct Case {
    const char* what;
    int monsters;
    bool asks;
  };
  // The limit lies at the full count: with 299 of 300 monsters the window asks, with 300 it leaves
  // at once.
  for (const Case& k : {Case{"monsters remain: it asks first", kTotal - 1, true}, Case{"all came: at once", kTotal, false}}) {
    SCOPED_TRACE(k.what);
    // Both cases run in one fixture, so the first case's exit request has to be dropped before the
    // second counts its own.
    sink().ClearSent();
    data().fuben_id = kFuben;
    data().cur_monster_num = k.monsters;
    TafangOptView& v = view();
    v.OnClickLeave();
    Step(kFrameSeconds);
    if (k.asks) {
      // A frame has passed since the click, so a request sent without waiting for the answer would
      // already be in the sink.
      EXPECT_TRUE(sink().Sent<CSExitFubenAsk>().empty()) << "nothing goes before the answer";
      Alert* a = v.GetAlert();
      ASSERT_NE(a, nullptr);
      // The button is dereferenced right after this, so the wait covers the widget as well as the
      // open state.
      ASSERT_TRUE(RunUntil([a] { return a->IsOpen() && a->GetWidget("btn_alert_ok"); }, 5));
      dynamic_cast<Widget*>(a->GetWidget("btn_alert_ok"))->simulateClick();
      Step(kFrameSeconds);
    }
    const auto exits = sink().Sent<CSExitFubenAsk>();
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].fuben_id, kFuben);
    // Both ways out must also stop the dungeon's timer, not just send the request.
    EXPECT_FALSE(FubenCtrl::TafangTimerRunning());
  }
}

TEST_F(TafangOpt, TheStartButtonGreysOnceTheDungeonRuns) {
  TafangOptView& v = view();
  v.Flush();
  Step(kFrameSeconds);
  EXPECT_FALSE(v.GetWidget("img_start_fb")->isGray());
  dynamic_cast<Widget*>(v.GetWidget("layout_tf_start_btn"))->simulateClick();
  EXPECT_EQ(sink().Sent<CSTafangStartReq>().size(), 1u);

  // The click only sent a request; these two values play the server's part. A time left, together
  // with the moment it was set, is what makes the dungeon count as running.
  data().fuben_left_time = 900;
  data().fuben_set_time = TimeCtrl::GetServerTime();
  v.Flush();
  Step(kFrameSeconds);
  EXPECT_TRUE(v.GetWidget("img_start_fb")->isGray());
  EXPECT_TRUE(v.GetWidget("img_start_fb_word")->isGray());
  // Index 1 must exist because the table has two items. The first item is then checked as both
  // grey and untouchable, since no test step has put it in the bag.
  ASSERT_NE(v.GetItemRender(1), nullptr);
  BaseRender* first = v.GetItemRender(0);
  EXPECT_TRUE(first->node_t_list["img_item"]->isGray()) << "no item in the bag";
  EXPECT_FALSE(dynamic_cast<Widget*>(first->node_t_list["img_item"].get())->isTouchEnabled());
}

// Stands in for the auto-battle's walk: it notes each order; the test plays the arrival.
struct WalkRecorder : GuajiOperate {
  struct Walk {
    int scene, x, y, range;
    MoveEndType end;
  };
  // Installs itself as the instance that the window's walk orders reach. The destructor undoes
  // this and resets the move cache, so a pending arrival callback cannot leak into the next test.
  WalkRecorder() { Instance = this; }
  ~WalkRecorder() override {
    Instance = nullptr;
    MoveCache::Reset();
  }
  void SetGuajiType(GuajiType) override {}
  // Along with the target it keeps the cache's end type as it stood at the moment of the order.
  // This is how the test can tell that the arrival action was set before the walk and not after
  // it.
  void MoveToPos(int scene_id, int x, int y, int range, int) override { walks.push_back({scene_id, x, y, range, MoveCache::end_type}); }
  bool IsInMonsterDieDelay() const override { return false; }
  SceneObj* SelectCommonAtkTarget(bool) override { return nullptr; }
  // Runs the stored callback only if the walk was to end in OtherOpt and a function is set;
  // otherwise it does nothing.
  void Arrive() {
    if (MoveCache::end_type == MoveEndType::OtherOpt && MoveCache::param1_fn) MoveCache::param1_fn();
  }
  std::vector<Walk> walks;
};

constexpr int kTaught = 1077, kSeries = 70;

// A null node counts as not circled, so a test that expects no circle must know by other means
// that the node exists.
bool Circled(Node* n) { return n && n->getChildByName("__guide_circle_effect") != nullptr; }

class TafangItems : public TafangOpt {
 protected:
  // Teaches the first item twice and the second once, and gives two places. The table must be
  // installed before StartTafangScene, which starts the scene with these lists. The bag holds five
  // of the first item and none of the second.
  TafangItems() {
    TafangFubenTable t{kFuben, 0, kTotal, 900, {{kTaught, "tf_item_1"}, {1078, "tf_item_2"}}};
    t.guideList = {{kTaught, 2}, {1078, 1}};
    t.placeList = {{20, 30}, {24, 30}};
    seeded_ = std::make_unique<ScopedTable<TableGlobal<TafangFubenTable>, TafangFubenTable>>(TafangFubenCfg, t);
    data().StartTafangScene();
    ItemRecord item;
    item.item_id = kTaught;
    item.num = 5;
    item.series = kSeries;
    ItemData::Instance->SetDataList({item});
  }
  // Gives null both for a missing render and for a render without the image. It searches with
  // find, so looking for the image does not add an entry under that name.
  Node* Image(TafangOptView& v, size_t i) {
    BaseRender* r = v.GetItemRender(i);
    if (!r) return nullptr;
    auto it = r->node_t_list.find("img_item");
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  }
  // A pointer, because the table is built in the constructor's body. As a member of the derived
  // class it goes before the base fixture's table, so the two replacements are undone in reverse
  // order.
  std::unique_ptr<ScopedTable<TableGlobal<TafangFubenTable>, TafangFubenTable>> seeded_;
  WalkRecorder walker_;
};

TEST_F(TafangItems, EachUseWalksToTheNextPlaceThenUsesWhereTheRoleStands) {
  TafangOptView& v = view();
  RunFrames(2);
  ASSERT_NE(Image(v, 0), nullptr);
  EXPECT_FALSE(Image(v, 0)->isGray());
  EXPECT_TRUE(Image(v, 1)->isGray()) << "none of the second item in the bag";
  EXPECT_TRUE(Circled(Image(v, 0))) << "the taught item";
  EXPECT_FALSE(Circled(v.GetWidget("layout_tf_start_btn"))) << "no start highlight while something is taught";

  struct Case {
    const char* what;
    bool walks;
    int x;
    size_t places_left;
    bool still_taught;
  };
  const Case cases[] = {
      {"first use: to the first place", true, 20, 1, true},
      {"second use: to the next place", true, 24, 0, false},
      {"third use: where the role stands", false, 0, 0, false},
  };
  // Counts the use requests over all cases, since the sink is not cleared between them.
  size_t uses = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const size_t walks = walker_.walks.size();
    v.OnClickItem(0);
    if (k.walks) {
      ASSERT_EQ(walker_.walks.size(), walks + 1);
      EXPECT_EQ(walker_.walks.back().x, k.x);
      EXPECT_EQ(walker_.walks.back().y, 30);
      EXPECT_EQ(walker_.walks.back().range, 1);
      EXPECT_EQ(walker_.walks.back().end, MoveEndType::OtherOpt) << "the use is set before the walk";
      // The count must still be that of the earlier uses: the walk has been ordered but the role
      // has not arrived.
      EXPECT_EQ(sink().Sent<CSUseItemReq>().size(), uses) << "nothing is used before the arrival";
      walker_.Arrive();
    } else {
      EXPECT_EQ(walker_.walks.size(), walks);
    }
    // The increment inside the assertion is sound because gtest evaluates each argument once. From
    // here on the count includes this use.
    ASSERT_EQ(sink().Sent<CSUseItemReq>().size(), ++uses);
    EXPECT_EQ(sink().Sent<CSUseItemReq>().back().series, kSeries);
    // Two places go down to one and then none; the third use finds none and so works where the
    // role stands. The circle goes after the second use, because the first item was taught twice.
    EXPECT_EQ(data().tafang_place_list.size(), k.places_left);
    EXPECT_EQ(Circled(Image(v, 0)), k.still_taught);
  }
  // The next taught item is the second; the start button stays unlit while it is taught.
  ASSERT_EQ(data().tafang_guide_list.size(), 1u);
  EXPECT_EQ(data().tafang_guide_list.front().item_id, 1078);
  v.Flush();
  RunFrames(2);
  EXPECT_TRUE(Circled(Image(v, 1)));
  // The list is emptied by hand, as the second item is not in the bag and cannot be used up. Only
  // with nothing left to teach may the start button light.
  data().tafang_guide_list.clear();
  v.Flush();
  RunFrames(2);
  EXPECT_TRUE(Circled(v.GetWidget("layout_tf_start_btn"))) << "nothing taught, not started";

  // Without any of the item a touch does nothing.
  ItemData::Instance->SetDataList({});
  v.OnClickItem(0);
  EXPECT_EQ(sink().Sent<CSUseItemReq>().size(), uses);
}

TEST_F(TafangItems, TheBuyAreaOffersTheItemAndTheBackgroundFollowsTheWindow) {
  QuickBuyView quick_buy;
  TafangOptView& v = view();
  RunFrames(2);
  // The index counts from zero, so 1 means the table's second item, 1078.
  v.OnClickBuy(1);
  Step(kFrameSeconds);
  EXPECT_TRUE(quick_buy.IsOpen());
  EXPECT_EQ(quick_buy.GetItemId(), 1078);

  // This pointer stays usable while the window is merely closed. After the release at the end the
  // test asks the window again and does not touch the old pointer.
  Node* bg = v.GetBackground();
  ASSERT_NE(bg, nullptr);
  EXPECT_TRUE(bg->isVisible());
  EXPECT_EQ(bg->getLocalZOrder(), TafangOptView::kBgZOrder);
  fuben_->CloseTfOptView();
  Step(kFrameSeconds);
  EXPECT_FALSE(bg->isVisible());
  fuben_->OpenTfOptView();
  Step(kFrameSeconds);
  EXPECT_TRUE(v.GetBackground()->isVisible());
  fuben_->CloseTfOptView();
  // Closing hides the background; the release comes some seconds later and takes it away.
  Advance(6);  // released
  EXPECT_EQ(v.GetBackground(), nullptr);
}

}  // namespace
