// The four symbols window on the headless stage with the real controller and model over the
// host's small tables: which system it shows (a number passed to Open, then the model's pick),
// level 0 and the top level, the single cost row's shift, the condition's colour, the slot
// clicks (tip, chooser, item source), the wear animation's cell and the level-up request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guan_wei_host.h"
#include "game/common/equip_tip.h"
#include "game/common_road/common_road_view.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/four_inages/four_inages_view.h"
#include "game/other/other_ctrl.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

using SI = FourInagesData::SystemIndex;

class FourInagesWindow : public GuanWeiHost {
 protected:
  // Clicks on items are recorded in tips_ instead of opening a real tip. An item that does not
  // hold an ItemRecord is recorded with id 0, so a wrong payload still shows up in the list.
  FourInagesWindow() {
    if (ItemTipService::Instance)
      ItemTipService::Instance->SetOpener([this](const ViewValue& item, int from, const ViewValue&, bool) {
        const ItemRecord* r = item.AsObject<ItemRecord>();
        tips_.emplace_back(r ? r->item_id : 0, from);
      });
  }
  // The opener captures this fixture, so it is cleared before tips_ is destroyed. A tip requested
  // during the base class teardown would otherwise write into a dead vector.
  ~FourInagesWindow() override {
    if (ItemTipService::Instance) ItemTipService::Instance->SetOpener(nullptr);
  }
  FourInagesView& window() { return *four().view; }
  // The window counts as open once its tab is loaded and the first equip cell exists, since the
  // tests read cells straight away. A fatal assertion here leaves this helper but not the calling
  // test, which runs on.
  void OpenWindow(const ViewValue& param = ViewValue()) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::FourInagesView, TabIndex::four_inages_view, param));
    ASSERT_TRUE(RunUntil([&] { return window().IsLoadedIndex(TabIndex::four_inages_view) && window().GetEquipCell(1); }, 5));
    Step(0);
    Step(0);
  }
  void Info(std::vector<int32_t> levels) { Inject(SCFourInagesInfo{std::move(levels)}); }
  // A widget that cannot be found counts as hidden, so an expectation of false also passes when
  // the name is misspelt.
  bool Shown(const char* name) {
    Node* n = window().FiWidget(name);
    return n && n->isVisible();
  }
  // Joins the text of the elements and drops their colours. A null node or one of another type
  // gives an empty string.
  static std::string Plain(Node* node) {
    auto* rich = dynamic_cast<RichText*>(node);
    std::string out;
    if (rich)
      for (const RichElement& e : rich->getElements()) out += e.text;
    return out;
  }
  std::vector<std::pair<int, int>> tips_;  // item, origin
};

TEST_F(FourInagesWindow, ANumberKeepsItsSystemForTwoSecondsThenTheModelPicks) {
  SetBag({{kPieceHigh, 1}});  // the blue dragon has a better piece: its dot, and the model's pick
  Info({0, 0, 0, 0});
  OpenWindow(ViewValue(SI::BaiHu));
  EXPECT_EQ(window().GetSelect(), SI::BaiHu);
  EXPECT_EQ(window().GetInnerTabbar()->GetCurSelectIndex(), SI::BaiHu);
  EXPECT_TRUE(window().GetInnerTabbar()->GetRemindByIndex(SI::QingLong));
  // The levels are unchanged. The message is sent for the redraw it causes, which is the moment
  // the selection could move.
  Info({0, 0, 0, 0});
  EXPECT_EQ(window().GetSelect(), SI::BaiHu) << "within the two seconds";
  // 2.1 seconds is just past the two-second hold, so the next message is the first redraw free to
  // use the model's pick.
  Step(2.1);
  Info({0, 0, 0, 0});
  EXPECT_EQ(window().GetSelect(), SI::QingLong) << "the model's pick once the number has gone";
}

TEST_F(FourInagesWindow, WithNothingToDoEveryRedrawShowsTheBlueDragon) {
  // No piece is put in the bag, so there is no better piece to lead the model to a system.
  Info({1, 0, 0, 0});
  OpenWindow();
  EXPECT_EQ(window().GetSelect(), SI::QingLong);
  // A tab picked by hand changes the selection at once, but it lasts just until the next level
  // message.
  window().GetInnerTabbar()->SelectIndex(SI::XuanWu);
  EXPECT_EQ(window().GetSelect(), SI::XuanWu);
  Info({1, 0, 0, 0});
  EXPECT_EQ(window().GetSelect(), SI::QingLong);
  // A guide's record (not a number) keeps the pick too.
  window().Close();
  Step(0);
  OpenWindow(ViewValue::Map({{"guide", 1}}));
  window().GetInnerTabbar()->SelectIndex(SI::ZhuQue);
  Info({1, 0, 0, 0});
  EXPECT_EQ(window().GetSelect(), SI::ZhuQue);
}

TEST_F(FourInagesWindow, LevelZeroTheTopTheCostShiftAndTheConditionColour) {
  struct Case {
    const char* what;
    std::vector<int32_t> levels;
    bool wear_grade_2;
    bool active, top;
    float shift;               // the cost list's x beyond its placeholder
    const char* cond_colour;   // in the condition text, "" at the top
  } cases[] = {
      {"level 0: one cost row, condition 0 of 0", {0, 0, 0, 0}, false, false, false, FourInagesView::kSingleCostShift, "00FF06"},
      {"level 1: two cost rows, grade 0 of 2", {0, 1, 0, 0}, false, true, false, 0, "FF0000"},
      {"level 1: grade 2 of 2 is enough", {0, 1, 0, 0}, true, true, false, 0, "00FF06"},
      {"the top", {0, 2, 0, 0}, true, true, true, 0, ""},
  };
  // One window serves the whole table, so each case also checks that the widgets recover from the
  // state the previous case left.
  OpenWindow();
  for (const Case& c : cases) {
    // The worn pieces are set before the level message because that message triggers the redraw
    // being checked. kPieceHigh is stage 2, which meets the second level's condition of grade 2.
    if (c.wear_grade_2) Wear({{kBlueDragonSlot1, kPieceHigh}});
    else equip().SetDataList({});
    Info(c.levels);
    ASSERT_EQ(window().GetSelect(), SI::QingLong) << c.what;
    EXPECT_EQ(Shown("rich_four_inages_not_active"), !c.active) << c.what;
    EXPECT_EQ(window().GetAttrList()->GetView()->isVisible(), c.active) << c.what;
    EXPECT_EQ(Shown("rich_four_inages_max_tip"), c.top) << c.what;
    for (const char* n : {"rich_four_inages_cost_tip", "img_four_inages_condition_bg", "btn_four_inages_level_up",
                          "rich_four_inages_special_buff"})
      EXPECT_EQ(Shown(n), !c.top) << c.what << ": " << n;
    EXPECT_EQ(window().GetCostList()->GetView()->isVisible(), !c.top) << c.what;
    // At the top the cost list and the condition are hidden, so there is no shift or colour to
    // check.
    if (c.top) continue;
    // The position is measured from the list's own base. Level 0 leads to a row with one cost and
    // gets the shift, while level 1 leads to a row with two costs and stays at the base.
    EXPECT_FLOAT_EQ(window().GetCostList()->GetView()->getPositionX(), window().GetCostListBaseX() + c.shift) << c.what;
    EXPECT_NE(Plain(window().FiWidget("rich_four_inages_cost_tip")).size(), 0u) << c.what;
    // The colour is in the marked-up text the rich text was given; the plain text shows the values.
    RichText* tip = dynamic_cast<RichText*>(window().FiWidget("rich_four_inages_cost_tip"));
    ASSERT_TRUE(tip);
    const Color3B want = std::string(c.cond_colour) == "00FF06" ? Color3B{0x00, 0xFF, 0x06} : Color3B{0xFF, 0x00, 0x00};
    // One matching element is enough, as the other parts of the text may have colours of their
    // own.
    bool found = false;
    for (const RichElement& e : tip->getElements()) found = found || (e.color.r == want.r && e.color.g == want.g && e.color.b == want.b);
    EXPECT_TRUE(found) << c.what;
  }
  // This runs after the loop and reads what the last case left: kPieceHigh, stage 2, still worn. A
  // case added at the end of the table can change the expected number.
  EXPECT_EQ(window().GetGradeNumber()->GetText(), "2");
}

TEST_F(FourInagesWindow, SlotClicksOpenTheTipTheChooserOrTheItemSource) {
  OtherCtrl other;
  std::vector<FlushEntry> log;
  // It takes the chooser's view name, so its open flag tells whether the click asked for the
  // chooser.
  RecordingView chooser(ViewName::EquipmentChooseView, log);
  SetBag({{kPieceHigh, 1}});
  Wear({{kBlueDragonSlot1, kPieceLow}});  // slot 1 worn, a better piece in the bag
  Info({0, 1, 0, 0});
  OpenWindow();
  ASSERT_EQ(window().GetSelect(), SI::QingLong);
  EXPECT_TRUE(window().HasEquipDot(1));
  window().OnClickEquipCell(1);
  ASSERT_EQ(tips_.size(), 1u) << "a filled slot: the tip, even with a better piece";
  EXPECT_EQ(tips_[0], std::make_pair(kPieceLow, static_cast<int>(EquipTip::FROM_FOURINAGES)));
  EXPECT_FALSE(chooser.open);

  equip().SetDataList({});
  // The redraw after the slot is emptied comes before the click, so the click meets a window that
  // shows the empty slot.
  Info({0, 1, 0, 0});
  window().OnClickEquipCell(1);
  EXPECT_TRUE(chooser.open) << "an empty slot with a better piece: the chooser";
  // The flag is cleared by hand, otherwise the next check could not tell a new opening from this
  // one.
  chooser.open = false;

  // Slot 2 is empty and the bag piece belongs to slot 1, so neither the tip nor the chooser
  // applies and the item source opens.
  window().OnClickEquipCell(2);
  EXPECT_FALSE(chooser.open);
  CommonRoadView* road = other.GetCommonRoadView();
  ASSERT_TRUE(road);
  EXPECT_EQ(road->dataType, Language::Instance->IntAt({"FourInages", "RoadConfig", kBlueDragonSlot1 + 1}));
  // The index is one-based from itZhuQuePos1: that slot itself would give 1, the one after it 2.
  EXPECT_EQ(road->showItemIndex, kBlueDragonSlot1 + 1 - EquipIndex::itZhuQuePos1 + 1);
  EXPECT_EQ(tips_.size(), 1u);
}

TEST_F(FourInagesWindow, TheWearAnimationsCellAndTheLevelUpRequest) {
  Info({0, 1, 1, 0});
  OpenWindow();
  ASSERT_EQ(window().GetSelect(), SI::QingLong);
  EXPECT_EQ(window().GetWearWidget(0, EquipIndex::itZhuQuePos1 - 1), nullptr) << "a slot of another feature";
  EXPECT_EQ(window().GetSelect(), SI::QingLong) << "no tab change";
  // Equip slots count from itBaiHuPos1 and cells count from 1, so an offset of 4 is cell 5. Asking
  // for the cell also switches the tab to its system.
  Node* cell = window().GetWearWidget(0, EquipIndex::itBaiHuPos1 + 4);
  EXPECT_EQ(window().GetSelect(), SI::BaiHu);
  EXPECT_EQ(window().GetInnerTabbar()->GetCurSelectIndex(), SI::BaiHu);
  ASSERT_TRUE(window().GetEquipCell(5));
  EXPECT_EQ(cell, window().GetEquipCell(5)->GetView());
  ClearSent();
  TapNode(window().FiWidget("btn_four_inages_level_up"));
  ASSERT_EQ(Sent<CSFourInages>().size(), 1u);
  // The request carries the system selected by GetWearWidget above, not the one the window opened
  // on.
  EXPECT_EQ(Sent<CSFourInages>()[0].param_1, SI::BaiHu);
}

TEST_F(FourInagesWindow, AReleaseResetsTheSelectionAndTheBarsAndTheDotFollowsTheReminder) {
  SetBag({{kPieceHigh, 1}});
  Info({0, 0, 0, 0});
  // Opening on a system other than the blue dragon makes the reset to QingLong visible below.
  OpenWindow(ViewValue(SI::XuanWu));
  ASSERT_TRUE(window().GetOuterTabbar());
  window().Close();
  // The release comes some time after Close, so the test waits for the outer tab bar to go before
  // it reads the reset state.
  ASSERT_TRUE(RunUntil([&] { return window().GetOuterTabbar() == nullptr; }, 7));
  EXPECT_EQ(window().GetSelect(), SI::QingLong);
  EXPECT_EQ(window().GetInnerTabbar(), nullptr);
  // The reminder entry for the tab is still there after the release, unlike the bars.
  EXPECT_EQ(window().GetRemindTemp().count(TabIndex::four_inages_view), 1u);
}

}  // namespace
