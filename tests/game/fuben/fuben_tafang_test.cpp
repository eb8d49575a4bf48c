// The tower-defence options window: the item fan, the start button's grey state and the leave
// button, which must take the role out of the dungeon whether it asks first or not.
#include "fuben_stage_host.h"

#include <cmath>

#include "game/common/alert.h"
#include "game/fuben/fuben_view/tafang_opt_view.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/widgets.h"
#include "protocol/fuben_msg.h"

namespace {

using namespace fuben_stage;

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
      const double a = k.angles[i] * 3.14159265358979323846 / 180;
      EXPECT_FLOAT_EQ(at[i].x, static_cast<float>(std::floor(200 * std::cos(a) * 100) / 100 - 120));
      EXPECT_FLOAT_EQ(at[i].y, static_cast<float>(std::floor(200 * std::sin(a) * 100) / 100 + 140));
    }
  }
  // 200 cos 190° = -196.96...: the cut goes down, not toward zero.
  EXPECT_FLOAT_EQ(TafangOptView::FanPositions(3)[2].x, -196.97f - 120);
}

class TafangOpt : public FubenStage {
 protected:
  static constexpr int kFuben = 88, kTotal = 300;
  TafangOpt() : tafang_(TafangFubenCfg, TafangFubenTable{kFuben, 0, kTotal, 900, {{1077, "tf_item_1"}, {1078, "tf_item_2"}}}) {}
  TafangOptView& view() {
    fuben_->OpenTfOptView();
    TafangOptView* v = fuben_->tf_opt_view.get();
    EXPECT_TRUE(RunUntil([v] { return v->GetWidget("layout_tf_start_btn") != nullptr; }, 5));
    return *v;
  }
  ScopedTable<TableGlobal<TafangFubenTable>, TafangFubenTable> tafang_;
};

TEST_F(TafangOpt, TheLeaveButtonAlwaysEndsWithTheExitRequest) {
  struct Case {
    const char* what;
    int monsters;
    bool asks;
  };
  for (const Case& k : {Case{"monsters remain: it asks first", kTotal - 1, true}, Case{"all came: at once", kTotal, false}}) {
    SCOPED_TRACE(k.what);
    sink().ClearSent();
    data().fuben_id = kFuben;
    data().cur_monster_num = k.monsters;
    TafangOptView& v = view();
    v.OnClickLeave();
    Step(kFrameSeconds);
    if (k.asks) {
      EXPECT_TRUE(sink().Sent<CSExitFubenAsk>().empty()) << "nothing goes before the answer";
      Alert* a = v.GetAlert();
      ASSERT_NE(a, nullptr);
      ASSERT_TRUE(RunUntil([a] { return a->IsOpen() && a->GetWidget("btn_alert_ok"); }, 5));
      dynamic_cast<Widget*>(a->GetWidget("btn_alert_ok"))->simulateClick();
      Step(kFrameSeconds);
    }
    const auto exits = sink().Sent<CSExitFubenAsk>();
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].fuben_id, kFuben);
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

  data().fuben_left_time = 900;
  data().fuben_set_time = TimeCtrl::GetServerTime();
  v.Flush();
  Step(kFrameSeconds);
  EXPECT_TRUE(v.GetWidget("img_start_fb")->isGray());
  EXPECT_TRUE(v.GetWidget("img_start_fb_word")->isGray());
  ASSERT_NE(v.GetWidget("layout_tf_opt")->getChildByName("img_item_2"), nullptr);
  EXPECT_TRUE(v.GetWidget("layout_tf_opt")->getChildByName("img_item_1")->isGray()) << "no item in the bag";
}

}  // namespace
