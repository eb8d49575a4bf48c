// The practice dungeon's wave panel: the packages in colour while they fit in the purchases left
// and grey once they do not, the highlight on buyable rows only, and the purchase of the row the
// list reported (0 before any).
#include "fuben_stage_host.h"

#include "game/fuben/fuben_view/exep_left_view.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"

namespace {

using namespace fuben_stage;

// Holds the practice table with packages of 5, 10 and 20 waves, priced 100, 200 and 400, for as
// long as a test runs.
class PracticePanel : public FubenStage {
 protected:
  PracticePanel()
      : practice_(TryPracticeFubenConfig,
                  TryPracticeFubenTable{{{5, {{10, 0, 100}}}, {10, {{10, 0, 200}}}, {20, {{10, 0, 400}}}}, 10, 30, 15, {}}) {
    // The stage's panel table with the practice dungeon's row.
    std::map<std::string, int32_t> names;
    for (const ViewTypeName& v : kViewTypeNames) names[std::string(v.name)] = v.value;
    std::map<int32_t, CommonLeftViewRow> rows;
    rows[ViewType::TryPracticeFuben] = {"", {}, {}};
    rows[ViewType::CampWar] = {"", {}, {}};
    // The table is replaced whole, so two view types have a row here; a test that opens another
    // one needs its row added above.
    CommonLeftViewConfig = std::make_shared<const CommonLeftViewConfigTable>(
        CommonLeftViewConfigTable{KeyedRows<std::string, int32_t>(names), KeyedRows<int32_t, CommonLeftViewRow>(rows)});
  }
  // Opens the panel when it is closed and waits for the third row, so a call also reopens it. A
  // test that checks for closing must keep the reference and ask IsOpen() on that.
  ExepLeftView& Panel() {
    ExepLeftView& v = *fuben_->fuben_left_exep_view;
    if (!v.IsOpen()) ViewManager::Instance->Open(ViewName::FubenLeftExepView);
    EXPECT_TRUE(RunUntil([&v] { return v.GetWaveList() && v.GetWaveList()->GetItemAt(3); }, 5));
    return v;
  }
  // A practice record with that many waves refreshed.
  void Waves(int flushed) {
    Open(ViewType::TryPracticeFuben, {0, 0, 0, flushed}, {1});
    RunFrames(2);
  }
  // Rows count from 1. The result is null when the list has no such row or the row has another
  // type.
  ExepLeftListRender* Row(int i) { return dynamic_cast<ExepLeftListRender*>(Panel().GetWaveList()->GetItemAt(i)); }
  std::vector<bool> Buyable() {
    std::vector<bool> out;
    for (int i = 1; i <= 3; ++i) out.push_back(Row(i) && Row(i)->IsBuyable());
    return out;
  }
  void Buy() {
    dynamic_cast<Widget*>(Panel().GetWidget("btn_buy"))->simulateClick();
    Step(kFrameSeconds);
  }
  ScopedTable<TableGlobal<TryPracticeFubenTable>, TryPracticeFubenTable> practice_;
};

TEST_F(PracticePanel, PackagesGreyOnceTheyNoLongerFit) {
  struct Case {
    int flushed;
    std::vector<bool> buyable;
  };
  // The cases agree with a ceiling of 40 refreshed waves: 30 + 10 = 40 still fits and 30 + 20 = 50
  // does not; at 35 the package of 5 just fits, and at 40 none does.
  for (const Case& k : {Case{10, {true, true, true}}, Case{30, {true, true, false}}, Case{35, {true, false, false}},
                        Case{40, {false, false, false}}}) {
    SCOPED_TRACE(k.flushed);
    Waves(k.flushed);
    EXPECT_EQ(Buyable(), k.buyable);
    for (int i = 1; i <= 3; ++i) {
      auto* bg = dynamic_cast<ImageView*>(Row(i)->GetWidget("img9_bg"));
      ASSERT_NE(bg, nullptr);
      EXPECT_EQ(bg->isGray(), !k.buyable[static_cast<size_t>(i - 1)]) << i;
    }
  }
  EXPECT_EQ(dynamic_cast<Label*>(Row(3)->GetWidget("lbl_name"))->getString(), "20波怪物");
  EXPECT_EQ(dynamic_cast<Label*>(Row(3)->GetWidget("lbl_ingots"))->getString(), "400元宝");
}

TEST_F(PracticePanel, BuySendsTheReportedRowAndAGreyRowShowsNoHighlight) {
  Waves(10);
  // Nothing reported yet: index 0.
  Buy();
  ASSERT_EQ(sink().Sent<CSBuyExepFuBenReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSBuyExepFuBenReq>()[0].type, 2);
  EXPECT_EQ(sink().Sent<CSBuyExepFuBenReq>()[0].index, 0);
  // Selecting a row is what reports it, so the next purchase carries 3 instead of 0.
  Panel().GetWaveList()->SelectIndex(3);
  ASSERT_NE(Row(3)->GetHighlight(), nullptr);
  EXPECT_TRUE(Row(3)->GetHighlight()->isVisible());
  Buy();
  EXPECT_EQ(sink().Sent<CSBuyExepFuBenReq>().back().index, 3);
  // At the limit: the selected row turns grey and loses its highlight; buying still asks.
  Waves(40);
  EXPECT_FALSE(Row(3)->IsBuyable());
  EXPECT_FALSE(Row(3)->GetHighlight()->isVisible());
  Panel().GetWaveList()->SelectIndex(1);
  EXPECT_TRUE(Row(1)->IsSelect());
  // Row 1 was never selected while buyable, so it may have no highlight node yet, and a missing
  // node counts like a hidden one. Row 3 got its node at the earlier selection.
  EXPECT_TRUE(Row(1)->GetHighlight() == nullptr || !Row(1)->GetHighlight()->isVisible());
  Buy();
  EXPECT_EQ(sink().Sent<CSBuyExepFuBenReq>().back().index, 1);
  EXPECT_EQ(sink().Sent<CSBuyExepFuBenReq>().size(), 3u);
}

TEST_F(PracticePanel, ClosedByItsArrowAndByAnotherViewTypesRecord) {
  Waves(10);
  ExepLeftView& v = Panel();
  dynamic_cast<Widget*>(v.GetWidget("img_on_off"))->simulateClick();
  Step(kFrameSeconds);
  EXPECT_FALSE(v.IsOpen());
  // Panel() opens it again, since the second half needs an open panel for the other record to
  // close.
  Panel();
  ASSERT_TRUE(v.IsOpen());
  Open(ViewType::CampWar);
  RunFrames(2);
  EXPECT_FALSE(v.IsOpen());
}

}  // namespace
