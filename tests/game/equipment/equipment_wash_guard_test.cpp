// The wash panel's guard and its decision alert on the workshop window, and the grids' select
// guard it relies on: a pending line stops a grid's selection from moving and asks the player;
// both answers act on the panel's equipment or, without one, on the pending state's own.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "equipment_host.h"
#include "game/common/alert.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "protocol/equipment_msg.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "support/sink_net.h"

namespace {

// Each test gets its own connected SinkNet and newly built message, model and equipment
// controllers, so no pending line or sent request carries over from another test.
class WashGuard : public EquipmentHost {
 protected:
  WashGuard() {
    net_.Connect();
    Step(0);
    DropSysMsgService();
    sys_msg_ = std::make_unique<SysMsgCtrl>();
    model_ = std::make_unique<EquipmentData>();
    ctrl_ = std::make_unique<EquipmentCtrl>();
  }
  // Teardown runs against the order of creation, the controller with its view first. Members are
  // destroyed after this body, so net_ still exists while the three go.
  ~WashGuard() override {
    ctrl_.reset();
    model_.reset();
    sys_msg_.reset();
  }
  EquipmentView& view() { return *ctrl_->GetView(); }
  bool AlertOpen() { return view().GetAddAlert() && view().GetAddAlert()->IsOpen(); }
  // Presses one of the open alert's buttons once it is built.
  void Press(const char* button) {
    // A failed ASSERT here returns from Press only; the calling test runs on and fails at its own
    // checks.
    Alert* alert = view().GetAddAlert();
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(RunUntil([&] { return alert->GetWidget(button) != nullptr; }, 5));
    Step(0);
    TapNode(alert->GetWidget(button));
    Step(0);
  }
  std::optional<CSEquipAppraisalAttrReplace> LastReplace() { return net_.sink().SentLast<CSEquipAppraisalAttrReplace>(); }

  SinkNet net_;
  std::unique_ptr<SysMsgCtrl> sys_msg_;
  std::unique_ptr<EquipmentData> model_;
  std::unique_ptr<EquipmentCtrl> ctrl_;
};

TEST_F(WashGuard, AnyPendingLineAsksAndRefusesNothingPendingLetsGo) {
  EXPECT_TRUE(view().isCanContinueSelect());
  EXPECT_FALSE(AlertOpen());
  model_->SetTempAppraisalAttrVal({{1, 0}, {2, 0}});  // all 0: still a decision to make
  // The guard call itself brings up the alert: the first call above returned true and opened
  // nothing.
  EXPECT_FALSE(view().isCanContinueSelect());
  Step(0);
  EXPECT_TRUE(AlertOpen());
}

TEST_F(WashGuard, EachAnswerSendsItsOpTypeForTheSelectionOrThePendingSeriesAndEmptiesTheList) {
  // The expected series is the selected record's 4242 when there is one, else the model's pending
  // 77. opType 2 takes the new lines and 1 keeps the old, which is also what the close button
  // sends.
  struct Case {
    const char* what;
    const char* button;
    bool selected;
    int op_type;
    int64_t series;
  } cases[] = {
      {"OK with a selection", "btn_alert_ok", true, 2, 4242},
      {"cancel with a selection", "btn_alert_cancel", true, 1, 4242},
      {"OK with nothing selected", "btn_alert_ok", false, 2, 77},
      {"cancel with nothing selected", "btn_alert_cancel", false, 1, 77},
      {"closing keeps the old lines", "btn_close_window", false, 1, 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the record a previous round selected; otherwise the 77 cases would send 4242.
    view().wash_.cur_wash_equip_data.reset();
    if (c.selected) {
      ItemRecord r;
      r.series = 4242;
      view().wash_.cur_wash_equip_data = r;
    }
    // Set again each round, because the previous answer emptied the pending list.
    model_->SetTempAppraisalEquipSeries(77);
    model_->SetTempAppraisalAttrVal({{3, 9}});
    // Without this, LastReplace could return the previous round's request and hide an answer that
    // sent nothing.
    net_.sink().ClearSent();
    EXPECT_FALSE(view().isCanContinueSelect());
    Step(0);
    Press(c.button);
    const auto sent = LastReplace();
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->opType, c.op_type);
    EXPECT_EQ(sent->equip_series, c.series);
    EXPECT_TRUE(model_->GetTempAppraisalAttrVal().empty());
    EXPECT_TRUE(view().isCanContinueSelect()) << "decided: the guard lets go";
  }
}

TEST_F(WashGuard, ShowingAWorkshopTabRunsTheGuard) {
  model_->SetTempAppraisalAttrVal({{2, 5}});
  model_->SetTempAppraisalEquipSeries(31);
  // The pending line is in place before the window opens, so showing the tab is what makes the
  // guard ask.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, TabIndex::equipment_qianghua));
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(view().GetShowIndex()); }, 5));
  Step(0);
  EXPECT_TRUE(AlertOpen());
  EXPECT_EQ(view().GetShowIndex(), TabIndex::equipment_qianghua) << "the tab shows whatever the answer";
}

TEST_F(WashGuard, ReleasingTheWorkshopWindowReleasesThePanelsItNeverBuilt) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, TabIndex::equipment_qianghua));
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(view().GetShowIndex()); }, 5));
  Step(0);
  // Gives the model a choice that the release must leave in place.
  model_->SetWashChangeEquip(ItemRecord{});
  view().Close();
  Step(0);
  view().Release();
  Step(0);
  EXPECT_EQ(view().wash_.wash_list, nullptr);
  // 1 is the starting line index, so a release resets it even for a panel that was never built.
  EXPECT_EQ(view().wash_.cur_attr_select_index, 1);
  EXPECT_EQ(view().wash_change_.WashChangeBagList, nullptr);
  EXPECT_TRUE(view().appraisal_.appraisal_equip_list.empty());
  EXPECT_TRUE(model_->GetWashChangeEquip().has_value()) << "a panel never built leaves the model's choice alone";
}

// The grids the wash panel uses move their selection only while the guard lets them.
TEST_F(WashGuard, GridsRefuseAMoveWhileTheGuardSaysNo) {
  bool allow = false;
  int asked = 0;
  // Both grids share this guard. It captures by reference, so setting allow later changes the
  // answer for both without installing it again.
  auto guard = [&] {
    ++asked;
    return allow;
  };
  BaseGrid grid;
  BaseGrid::CellsParam p;
  p.cell_count = 4;
  p.col = 2;
  p.row = 2;
  p.is_show_tips = false;
  grid.CreateCells(p);
  grid.AddTo(&ui(), 0, 0);
  // Selected before the guard is set, so this move cannot be counted.
  grid.SelectCellByIndex(0);
  grid.SetSelectGuard(guard);
  auto list = GridScroll::Create(400, 0, 200, 300, 2, [] { return std::make_unique<BaseCell>(); });
  list->SetSelectGuard(guard);
  list->AddTo(&ui());
  list->SetDataList({ViewValue(), ViewValue(), ViewValue()});
  // A selection made by code bypasses the guard: it lands on 1 although allow is false, and asked
  // is still 1 after the later taps on the first grid.
  list->SelectIndex(1);

  ASSERT_NE(grid.GetCell(1), nullptr);
  TapNode(grid.GetCell(1)->GetView());
  EXPECT_EQ(grid.GetSelectIndex(), 0);
  TapNode(grid.GetCell(0)->GetView());  // the selected cell: not asked
  // The one question comes from the refused tap on cell 1.
  EXPECT_EQ(asked, 1);
  ASSERT_NE(list->GetItemAt(2), nullptr);
  TapNode(list->GetItemAt(2)->GetView());
  EXPECT_EQ(list->GetSelectIndex(), 1);
  allow = true;
  Step(1);
  TapNode(grid.GetCell(1)->GetView());
  EXPECT_EQ(grid.GetSelectIndex(), 1);
}

}  // namespace
