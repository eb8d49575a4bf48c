// The common side panel on a headless stage: its refresh of the shared record, the remaining-time
// ticker with the practice branch, collapse, the once-per-load step and the extra image.
#include "fuben_stage_host.h"

#include "game/fuben/fuben_view/common_left_view.h"
#include "platform/scene/rich_text.h"
#include "base/settings.h"
#include "platform/scene/director.h"
#include "protocol/fuben_msg.h"
#include "runtime/time_service.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_instance_mgr.h"
#include "runtime/ui/ui_services.h"

namespace {

using namespace fuben_stage;

constexpr int kTimed = ViewType::XiLingHuanJing;   // a template of a name and a count, a time row
constexpr int kPlain = ViewType::GuildBoss1;       // no time row, no rules button
constexpr int kPractice = ViewType::TryPracticeFuben;
// Passed as the fourth value of the practice table below, so the countdown on screen starts from
// 15 whatever remaining time the message carries.
constexpr int kWaveSeconds = 15;

// Copies the stage's rows into a plain map, changes three of them and rebuilds the keyed table.
// The timed and plain rows are edited in place and keep their other fields.
CommonLeftViewConfigTable TimedPanels() {
  CommonLeftViewConfigTable t = PanelTable();
  std::map<int32_t, CommonLeftViewRow> rows;
  for (const auto& [k, v] : t.ViewConfig) rows[k] = v;
  CommonLeftViewRow& timed = rows[kTimed];
  timed.descrite = "挑战者：%s 击杀：%d";
  // The order matters: it pairs the message's params with the placeholders, so {"甲", 4} fills %s
  // with 甲 and %d with 4.
  timed.paramList = {"name", "count"};
  timed.isShowRemainTime = true;
  timed.tipStr = "规则";
  timed.title = "标题";
  rows[kPlain].isHideTipsBtn = true;
  // Replaces the whole row, so the time-row flag has to be set after this line; set before, it
  // would be lost.
  rows[kPractice] = {"", {}, {FubenCtrl::kAnyScene}};
  rows[kPractice].isShowRemainTime = true;
  t.ViewConfig = KeyedRows<int32_t, CommonLeftViewRow>(rows);
  return t;
}

// Both tables are swapped in after the base stage is built and stay for one test. The tests drive
// the panel through injected server messages and read the result from its widgets, the shared
// record and the sent requests.
class CommonLeftPanel : public FubenStage {
 protected:
  CommonLeftPanel()
      : timed_(CommonLeftViewConfig, TimedPanels()),
        practice_(TryPracticeFubenConfig, TryPracticeFubenTable{{}, 0, 0, kWaveSeconds, {}}) {}

  CommonLeftView& panel() { return *fuben_->common_left_view; }
  // Injects one panel message and runs the frames that deliver and draw it. It doesn't wait for
  // the layout to load; Show does the waiting.
  void Send(int view_type, int state, int remain, LooseList params = {}, LooseList add_img = {}) {
    MsgCommonLeftViewInfo info;
    info.viewType = view_type;
    info.openState = state;
    info.params = std::move(params);
    info.remainTime = remain;
    info.addImg = std::move(add_img);
    sink().Inject(SCCommonLeftViewInfo{info});
    Step(kFrameSeconds);
    RunFrames(2);  // the panel's flush comes a frame later
  }
  // Waits on the view type alone. Where a panel reopens on a type it has already shown, that may
  // hold before the new layout is there, so such tests also wait for a widget or for the
  // first-refresh flag. A failed ASSERT here leaves only this helper, not the calling test.
  void Show(int view_type, int remain, LooseList params = {}, LooseList add_img = {}) {
    Send(view_type, CommonLeftViewStatusTable{}.openView, remain, std::move(params), std::move(add_img));
    ASSERT_TRUE(RunUntil([&] { return panel().GetViewType() == view_type; }, 5));
  }
  Node* W(const char* name) { return panel().GetWidget(name); }
  // The text a rich-text node shows, its runs joined.
  std::string Text(const char* name) {
    // A missing node, or one that isn't rich text, gives the same empty string as a node with
    // nothing drawn.
    auto* rich = dynamic_cast<RichText*>(W(name));
    std::string out;
    if (rich)
      for (const RichElement& e : rich->getElements()) out += e.text;
    return out;
  }
  // Runs the expected markup through the parser and keeps only its text, so comparisons with
  // Text() ignore colours.
  static std::string Plain(const std::string& markup) {
    std::string out;
    for (const RichRun& r : RichTextUtil::Parse(markup, kWhite3B)) out += r.text;
    return out;
  }
  // The record keeps the time as sent plus the second it arrived: 121 sent at second 1000 gives
  // 120 at second 1001. Without an arrival time no time counts as elapsed, and the full value
  // comes back. The record must exist.
  int64_t Remaining() {
    const auto& r = data().GetCommonLeftViewData();
    const int64_t now = TimeService::DeviceWholeSeconds();
    return r->remainTime - (now - r->scTime.value_or(now));
  }
  // Frames until the shown remaining time is `seconds`.
  void TickTo(int64_t seconds) {
    // The clock has to reach the second and the ticker has to have drawn it. The text must match
    // exactly, so successive calls need falling values: once 119 is drawn, waiting for 120 can't
    // succeed. The line is built for the timed type only.
    ASSERT_TRUE(RunUntil([&] { return Remaining() <= seconds && Text("rich_remain_time") ==
                                          Plain(CommonLeftView::RemainTimeLine(kTimed, seconds, kHome)); }, 5));
  }

  ScopedTable<TableGlobal<CommonLeftViewConfigTable>, CommonLeftViewConfigTable> timed_;
  ScopedTable<TableGlobal<TryPracticeFubenTable>, TryPracticeFubenTable> practice_;
  // Holds the countdown that the practice test reads back by name.
  std::unique_ptr<UiInstanceMgr> overlays_ = std::make_unique<UiInstanceMgr>();
};

TEST_F(CommonLeftPanel, DrawsTheTemplateWithTheNameAsTextAndCountsTheTimeDown) {
  Show(kTimed, 121, {"{btn;1;x}", 3});
  EXPECT_EQ(Text("rich_descride"), "挑战者：{btn;1;x} 击杀：3") << "the name shows as written, never as a button";
  EXPECT_TRUE(W("layout_time_item")->isVisible());
  EXPECT_TRUE(panel().IsTickerRunning());
  EXPECT_EQ(Text("rich_remain_time"), "") << "the refresh itself draws no time";

  TickTo(120);
  EXPECT_NE(Text("rich_remain_time").find("02:00"), std::string::npos);
  TickTo(119);
  EXPECT_EQ(Text("rich_remain_time"), Plain(CommonLeftView::RemainTimeLine(kTimed, 119, kHome)));

  Send(kTimed, CommonLeftViewStatusTable{}.flushView, 100, {"甲", 4});
  EXPECT_TRUE(RunUntil([&] { return Text("rich_descride") == "挑战者：甲 击杀：4"; }, 5)) << Text("rich_descride");
}

TEST_F(CommonLeftPanel, TheTickerStopsAtZeroAndAfterAServerClose) {
  struct Case {
    const char* what;
    bool server_close;
  };
  for (const Case k : {Case{"a record at 0 draws the zero time once", false}, Case{"a server close", true}}) {
    SCOPED_TRACE(k.what);
    Show(kTimed, k.server_close ? 300 : 0);
    if (k.server_close) {
      // The closed panel still has its widgets until its release, which is why the time line can
      // be read below.
      Send(kTimed, CommonLeftViewStatusTable{}.closeView, 0);
      EXPECT_FALSE(panel().IsOpen());
    }
    ASSERT_TRUE(RunUntil([&] { return !panel().IsTickerRunning(); }, 5));
    EXPECT_NE(Text("rich_remain_time").find("00:00"), std::string::npos);
    Advance(3);
    EXPECT_FALSE(panel().IsTickerRunning()) << "the ticker stays stopped";
    // In the first case the panel is still open. Closing it and waiting for its release gives the
    // next case a new load.
    panel().Close();
    Advance(6);  // released
  }
}

TEST_F(CommonLeftPanel, ThePracticeBranchCountsTheWaveDownAndAsksOnceAtZero) {
  // Must come before the record is shown: the practice branch depends on this flag, which is
  // cleared again at zero.
  data().SetIsStartTime(true);
  Show(kPractice, 3);
  EXPECT_EQ(overlays_->GetCountdownLeft(TipsCtrl::SimpleCountDownName(1)), kWaveSeconds);
  ASSERT_TRUE(RunUntil([&] { return data().GetCurRemainTime() == kWaveSeconds - 1; }, 5));
  EXPECT_EQ(overlays_->GetCountdownLeft(TipsCtrl::SimpleCountDownName(1)), kWaveSeconds - 1);
  EXPECT_EQ(Text("rich_remain_time"), "") << "the time line is left alone";

  ASSERT_TRUE(RunUntil([&] { return !panel().IsTickerRunning(); }, 5));
  const auto asks = sink().Sent<CSBuyExepFuBenReq>();
  ASSERT_EQ(asks.size(), 1u);
  EXPECT_EQ(asks[0].type, 1);
  EXPECT_EQ(asks[0].index, 0);
  EXPECT_FALSE(data().GetIsStartTime());
  // -1 is the answer when no countdown of that name exists, as distinct from one standing at 0.
  EXPECT_EQ(overlays_->GetCountdownLeft(TipsCtrl::SimpleCountDownName(1)), -1) << "0 shown: the countdown is gone";
  Advance(3);
  EXPECT_EQ(sink().Sent<CSBuyExepFuBenReq>().size(), 1u);
}

TEST_F(CommonLeftPanel, CollapseSurvivesRefreshesAndARelease) {
  Show(kTimed, 300, {"甲", 1});
  panel().ChangeViewVis();
  EXPECT_FALSE(W("layout_info_view")->isVisible());
  Send(kTimed, CommonLeftViewStatusTable{}.flushView, 300, {"甲", 2});
  EXPECT_FALSE(W("layout_info_view")->isVisible()) << "a refresh keeps it collapsed";

  // The release drops the layout, so the collapsed state has to be kept outside its nodes to reach
  // the next one.
  Send(kTimed, CommonLeftViewStatusTable{}.closeView, 0);
  Advance(6);  // released
  Show(kTimed, 300, {"甲", 3});
  ASSERT_TRUE(RunUntil([&] { return W("layout_info_view") != nullptr; }, 5));
  EXPECT_FALSE(W("layout_info_view")->isVisible()) << "the new layout follows the flag";
  // The arrow image is mirrored while collapsed: scale -1 collapsed, 1 expanded.
  EXPECT_EQ(W("img_on_off")->getScaleX(), -1.f);
  panel().ChangeViewVis();
  EXPECT_TRUE(W("layout_info_view")->isVisible());
  EXPECT_EQ(W("img_on_off")->getScaleX(), 1.f);
}

TEST_F(CommonLeftPanel, TheFirstRefreshStepRunsOncePerLoad) {
  // The extra image is given as name, x, y.
  Show(kTimed, 300, {"甲", 1}, {"img_boss", 40, 60});
  Node* add = W("layout_real_view")->getChildByName("img_add");
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->getPositionX(), 40);
  EXPECT_EQ(add->getPositionY(), 60);
  EXPECT_EQ(add->getLocalZOrder(), CommonLeftView::kAddImgZOrder);
  EXPECT_TRUE(W("btn_tips")->isVisible());

  // Another type within the same load keeps the first one's time row and rules button.
  Show(kPlain, 300);
  EXPECT_TRUE(W("btn_tips")->isVisible());
  EXPECT_TRUE(W("layout_time_item")->isVisible());
  // Unlike the row's visibility, the ticker is decided anew by a later refresh.
  EXPECT_FALSE(panel().IsTickerRunning()) << "a row without the time row cancels the ticker";

  Send(kPlain, CommonLeftViewStatusTable{}.closeView, 0);
  Advance(6);  // released
  Show(kPlain, 300);
  // Waits for the new load's own first refresh; only then does the plain row decide the button and
  // the time row.
  ASSERT_TRUE(RunUntil([&] { return panel().GetIsFirstFlush(); }, 5));
  EXPECT_FALSE(W("btn_tips")->isVisible());
  EXPECT_FALSE(W("layout_time_item")->isVisible());
}

TEST_F(CommonLeftPanel, ARecordWithoutARowLeavesTheScreenAndTimers) {
  Show(kTimed, 300, {"甲", 1});
  const std::string shown = Text("rich_descride");
  // No type, a negative one, and one past the last known type.
  for (int bad : {0, -1, ViewType::kCount + 5}) {
    SCOPED_TRACE(bad);
    data().SetCommonLeftViewData(std::make_shared<CommonLeftViewData>(CommonLeftViewData{.viewType = bad}));
    // Called directly with no frame run in between, so the checks see the effect of this refresh
    // alone.
    panel().OnFlushData();
    EXPECT_EQ(Text("rich_descride"), shown);
    EXPECT_TRUE(panel().IsTickerRunning());
    EXPECT_EQ(panel().GetViewType(), kTimed);
  }
}

TEST_F(CommonLeftPanel, TheRulesWindowAndTheSkillGuideNode) {
  Show(kTimed, 300, {"甲", 1});
  panel().OpenTips();
  ASSERT_NE(DescTipService::Instance, nullptr);
  EXPECT_EQ(DescTipService::Instance->GetContent(), "规则");
  EXPECT_EQ(DescTipService::Instance->GetTitle(), "标题");
  EXPECT_EQ(panel().OnGetUiNode(CommonLeftView::kUseSkillNode), std::make_pair(W("btn_skill_1"), true));
  EXPECT_EQ(panel().OnGetUiNode("Nothing").first, nullptr);
}

TEST_F(CommonLeftPanel, ALayoutLoadedBeforeAnyRecordMakesItsAwardListAtTheFirstValidRecord) {
  panel().Open();
  ASSERT_TRUE(RunUntil([&] { return W("layout_common_left_view") != nullptr; }, 5));
  // Gives a pending refresh its chance to run, so that the null list is not just a matter of
  // checking too early.
  RunFrames(2);
  EXPECT_EQ(panel().GetAwardList(), nullptr) << "no valid record at load";
  Show(kTimed, 300, {"甲", 1});
  EXPECT_NE(panel().GetAwardList(), nullptr);
  EXPECT_EQ(Text("rich_descride"), "挑战者：甲 击杀：1") << "making the list ran the refresh";
}

TEST_F(CommonLeftPanel, DescriptionLinksActByTheirTypeOnly) {
  struct Case {
    const char* markup;
    int type;
  };
  // The type is the second field of btn but the third of onlyLink and taskLink. A field that is
  // missing or not a number gives 0.
  const Case cases[] = {
      {"{btn;3;切换;0;0}", 3}, {"{btn;1;地图}", 1}, {"{onlyLink;地图;2}", 2}, {"{taskLink;任务;4}", 4},
      {"{btn;x;非数}", 0},     {"{onlyLink;无参}", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.markup);
    const auto runs = RichTextUtil::Parse(k.markup, kWhite3B);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(CommonLeftView::LinkTypeOf(runs[0]), k.type);
  }
  Show(kTimed, 300, {"甲", 1});
  EXPECT_EQ(panel().GetSelectTab(), 1);
  panel().OnTaskCallBackHandle(4);
  EXPECT_EQ(panel().GetSelectTab(), 1) << "any other type does nothing";
  panel().OnTaskCallBackHandle(3);
  EXPECT_EQ(panel().GetSelectTab(), 2);
}

TEST_F(CommonLeftPanel, TheNotchOffsetAddsToTheDesignXComputedOnce) {
  Settings::Set("notch_off_left", "30");
  for (int width : {1136, 1280}) {
    SCOPED_TRACE(width);
    Director::Instance->SetScreenSize(width, 640);
    // A new root and an empty design x for each width, so nothing carries over from the previous
    // one.
    Node root;
    root.setPositionX(100);
    std::optional<float> real_x;
    LeftViewNotch::Apply(&root, real_x);
    ASSERT_TRUE(real_x.has_value());
    // The root takes the design's size, so that the layout's x 0 is the screen's left edge.
    EXPECT_EQ(root.getContentSize(), (Size{1136, 640}));
    // At width 1280 this is 1136 / 1280 * 100 = 88.75, and the root stands at 118.75; at 1136 they
    // are 100 and 130.
    EXPECT_FLOAT_EQ(*real_x, 1136.f / static_cast<float>(width) * 100);
    EXPECT_FLOAT_EQ(root.getPositionX(), *real_x + 30);
    // Later adaptations keep the design x the first one computed.
    LeftViewNotch::Apply(&root, real_x);
    EXPECT_FLOAT_EQ(*real_x, 1136.f / static_cast<float>(width) * 100);
    // Were the design x taken from the moved root, the offset would pile up: at width 1136 the
    // second call would give 160 instead of 130.
    EXPECT_FLOAT_EQ(root.getPositionX(), *real_x + 30);
  }
  // Screen size and settings are global and outlive the test, so both are put back for the tests
  // that follow.
  Director::Instance->SetScreenSize(1136, 640);
  Settings::Set("notch_off_left", "0");
}

}  // namespace
