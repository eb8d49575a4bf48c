// The refinement window's advance tab and its popups on the headless stage: the real controller
// makes the window and the four popups, the shipped layouts build them, the worn pieces and the
// bag are the fixtures' models, the advance state comes through the controller's handlers and the
// requests go to a message sink.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/server/equip_growth_tables.h"
#include "config/tables/funopen_table.h"
#include "game/circles/circles_data.h"
#include "game/common/color_tables.h"
#include "game/equip/advance_popups.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/equip/equip_sys_data.h"
#include "game/equip/equip_sys_view.h"
#include "game/three_countries/three_countries_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/equip_sys_msg.h"
#include "runtime/models/other_data.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "support/sink_net.h"

namespace {

using Tab = EquipSysView::Tab;
constexpr int kPiece = 11011;                              // base weapon of the bag fixture
constexpr int kStone = 107;                                // the advance material
constexpr int kGrade21 = 11901, kGrade22 = 11911, kGrade21b = 11902;  // sacrifice candidates
constexpr int kNoConfig = 11999;                           // a bag record whose item has no config

// Builds an attribute list from type and value pairs, leaving the optional third field empty.
AttrList Attrs(std::initializer_list<std::pair<int, int>> kinds) {
  AttrList out;
  for (auto [t, v] : kinds) out.push_back({t, v, std::nullopt});
  return out;
}

// Positions 0 and 1 of group 1 advance to level 3 (attribute 5 at 100 per level); level n of
// group 1 costs 2n stones, level 3 has no cost row. Base rates by level: 60, 70, 100; a grade-21
// piece adds 30 at every level, a grade-22 piece 10. Position 0 has six soul attributes.
std::shared_ptr<const AdvanceEquipTable> AdvanceTable() {
  auto t = std::make_shared<AdvanceEquipTable>();
  for (int slot : {0, 1})
    for (int lv = 1; lv <= 3; ++lv)
      t->circle1.AppendUnsorted(PackSlotLevel(slot, lv)) = {PackSlotLevel(slot, lv), Attrs({{5, 100 * lv}})};
  t->circle1.Seal();
  // A cost row is keyed by the level being reached: going from 0 to 1 takes 2 stones and from 1 to
  // 2 takes 4.
  for (int lv = 1; lv <= 2; ++lv) t->Consume.AppendUnsorted(PackGroupLevel(1, lv)).consume = {{0, kStone, 2 * lv, std::nullopt}};
  t->Consume.Seal();
  // Unlike the costs, base rates go by the level the piece has now: 60 at level 0, 70 at level 1
  // and 100 at level 2.
  t->basicRate = {{60, 70, 100}};
  t->extraRate.AppendUnsorted(21).rate1 = {30};
  t->extraRate.AppendUnsorted(22).rate1 = {10};
  t->extraRate.Seal();
  // The value equals the attribute's place in the list, so a "+5" in a popup can be traced to the
  // fifth one.
  t->soulAttr.AppendUnsorted(0).attr = Attrs({{5, 1}, {9, 2}, {11, 3}, {13, 4}, {15, 5}, {17, 6}});
  t->soulAttr.Seal();
  return t;
}

// Sets up the window with two worn pieces at level 0 and helpers that act as server, bag and
// player. The constructor puts the tables in place first, then makes the controller, then wears
// the pieces, so the controller never runs without its configuration.
class AdvanceWindow : public EquipmentHost {
 protected:
  AdvanceWindow() {
    net_.Connect();
    Step(0);
    RegisterFunOpenTables(registry_);
    // Works on a copy of the current bag tables and installs it whole, so the fixture's own items
    // stay beside the stone and the three sacrifice pieces.
    BagHost::Tables t = BagHost::Current();
    t.items[kStone] = Row(kStone, ItemType::itFunctionItem, "进阶石");
    for (auto [id, grade] : {std::pair{kGrade21, 21}, {kGrade22, 22}, {kGrade21b, 21}}) {
      ItemConfigRecord e = Row(id, ItemType::itBaseEquip, "精钢", 3);
      // The grade picks the extra rate: 30 for grade 21 and 10 for grade 22.
      e.grade = grade;
      e.nGodDemonType = 1;
      t.items[id] = e;
    }
    BagHost::InstallTables(std::move(t));
    AdvanceEquipConfig = AdvanceTable();
    ctrl_ = std::make_unique<EquipSysCtrl>();
    for (int slot : {0, 1}) Wear(slot);
  }
  ~AdvanceWindow() override {
    // Members outlive the destructor's body, so the controller is dropped by hand before the
    // configuration it works with.
    ctrl_.reset();
    AdvanceEquipConfig.reset();
  }
  EquipSysView& view() { return *ctrl_->GetView(); }
  EquipSysData& model() { return *ctrl_->data; }
  void Wear(int slot) {
    ItemRecord r;
    r.item_id = kPiece;
    r.num = 1;
    // Both positions wear the same item id, so the series (900 and 901) is what tells the pieces
    // apart.
    r.series = 900 + slot;
    equip().ChangeDataInGrid(r, slot);
  }
  // Plays the server's message with the levels. The key is the position, and the state holds its
  // level and a mask of the soul attributes it has got.
  void Levels(std::map<int32_t, MsgAdvanceState> levels) { ctrl_->OnSCEquipAdvanceInfo({std::move(levels)}); }
  void Bag(const std::vector<std::pair<int, int>>& entries) { SetBag(entries); }
  void Open() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::EquipSysView, Tab::Advance));
    Settle(view());
  }
  // Waits up to five seconds until the view is open and its current tab is loaded, then runs three
  // more frames so that pending redraws are done before a test reads the widgets.
  void Settle(XuiBaseView& v) {
    ASSERT_TRUE(RunUntil([&] { return v.IsOpen() && v.IsLoadedIndex(v.GetShowIndex()); }, 5));
    RunFrames(3);
  }
  // Calls the button's handler directly, so it also works when the button is hidden or has lost
  // its effect.
  void Press() {
    view().UpgradeAdvenceLevel();
    RunFrames(1);
  }
  // The sink holds requests of this type with other operations as well, so only the advance ones
  // are kept, in the order they were sent.
  std::vector<CSEquipAdvanceInfoReq> Advances() {
    std::vector<CSEquipAdvanceInfoReq> out;
    for (const auto& r : net_.sink().Sent<CSEquipAdvanceInfoReq>())
      if (r.opType == EquipSysData::AdvanceOpType::Advance) out.push_back(r);
    return out;
  }
  // Reads a label's string or joins the pieces of a rich text. A missing widget, or one of another
  // kind, gives an empty string.
  static std::string Text(XuiBaseView& v, const std::string& name) {
    Node* n = v.GetWidget(name);
    if (auto* l = dynamic_cast<Label*>(n)) return l->getString();
    std::string s;
    if (auto* r = dynamic_cast<RichText*>(n))
      for (const RichElement& e : r->getElements()) s += e.text;
    return s;
  }
  // Looks at the widget's own flag and not at its parents'. A widget that does not exist counts as
  // not visible.
  static bool Visible(XuiBaseView& v, const std::string& name) {
    Node* n = v.GetWidget(name);
    return n && n->isVisible();
  }
  // Reads the value column of one attribute list: false for the current level, true for the next.
  std::vector<std::string> AttrValues(bool next) {
    std::vector<std::string> out;
    for (BaseRender* row : view().GetAdvanceAttrList(next)->GetAllItems())
      out.push_back(dynamic_cast<Label*>(row->node_t_list["text_value"].get())->getString());
    return out;
  }
  AdvanceEquipSelectView& picker() { return *ctrl_->GetAdvanceEquipSelectView(); }
  AdvanceTipsView& tips() { return *ctrl_->GetAdvanceTipsView(); }
  // Opens the picker for the shown position and ticks these places.
  void Pick(std::vector<int> places) {
    view().OpenEquipSelect();
    Settle(picker());
    // Grid places count from 0, while the lists and the group bar count from 1.
    for (int p : places) picker().OnClickCell(p);
    RunFrames(2);
  }

  SinkNet net_;
  ThreeCountriesData three_;
  OtherData other_;
  CirclesData circles_;
  std::unique_ptr<EquipSysCtrl> ctrl_;
};

// ------------------------------------------------------------------------------------ tab

TEST_F(AdvanceWindow, LevelZeroShowsLevelOneAtZeroAndTheTopLevelItsOwnArea) {
  Bag({{kStone, 2}});
  Open();
  ASSERT_EQ(view().GetAdvanceList()->GetCount(), 2);
  EXPECT_EQ(view().equipType, 1);
  EXPECT_EQ(view().advanceSlot, 0);
  // Level 0 has no row in the table, so the attribute is taken from level 1's row and shown with
  // the value 0.
  EXPECT_EQ(AttrValues(false), (std::vector<std::string>{"0"}));
  EXPECT_EQ(AttrValues(true), (std::vector<std::string>{"100"}));
  EXPECT_EQ(Text(view(), "text_cur_level"), "进阶等级：0");
  EXPECT_EQ(Text(view(), "text_next_level"), "进阶等级：1");
  // The argument chooses the number: false is the base rate, true the extra rate of the chosen
  // pieces, which is 0 while none is chosen.
  EXPECT_EQ(view().GetRateNumber(false)->GetText(), "60");
  EXPECT_EQ(view().GetRateNumber(true)->GetText(), "0");
  EXPECT_TRUE(Visible(view(), "layout_advence"));
  EXPECT_FALSE(Visible(view(), "layout_max_level"));
  EXPECT_EQ(view().GetShowCell(1)->GetCellItem().item_id, kPiece);

  // The second position reaches the top level: its own area with the third slot and painting.
  view().GetAdvanceList()->SelectIndex(2);
  ctrl_->OnSCEquipAdvanceResult({1, 3, 1, 7u, 3});
  RunFrames(3);
  EXPECT_EQ(view().advanceSlot, 1);
  EXPECT_FALSE(Visible(view(), "layout_advence"));
  EXPECT_TRUE(Visible(view(), "layout_max_level"));
  EXPECT_EQ(view().GetShowCell(3)->GetCellItem().item_id, kPiece);
  auto* bg = dynamic_cast<ImageView*>(view().GetWidget("img_progress_big_bg"));
  ASSERT_NE(bg, nullptr);
  EXPECT_NE(bg->getTexturePath().find("equip_sys_progbg_01"), std::string::npos);
  auto* row = view().GetAdvanceList()->GetItemAt(2);
  EXPECT_EQ(dynamic_cast<Label*>(row->node_t_list["text_progress__lv"].get())->getString(), "进阶+3");
}

// The question comes only if the switch is on and base plus extra is below 100: 60 + 30 = 90 asks,
// while 70 + 30 = 100 goes straight out. With the switch off even 60 is sent at once.
TEST_F(AdvanceWindow, ThePressAsksBelowAHundredUnlessSwitchedOff) {
  struct Case {
    int level;
    bool pick_grade21;
    bool tips_on;
    bool asks;
  } cases[] = {{0, true, true, true},     // 60 + 30
               {1, true, true, false},    // 70 + 30
               {0, false, false, false},  // 60, confirmation off
               {2, false, true, false}};  // 100
  Bag({{kStone, 10}, {kGrade21, 1}});
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    model().isShowAdvanceTips = c.tips_on;
    Levels({{0, {c.level, 0u}}});
    // The model carries its choice from one case to the next, so it is emptied before the case
    // adds its own.
    model().advanceAddRateItems.clear();
    // The choice maps a piece's id in the bag to its item id. Bag entries are numbered from 501,
    // so the piece, second after the stones, is 502.
    if (c.pick_grade21) model().advanceAddRateItems[501 + 1] = kGrade21;
    view().Flush(Tab::Advance, "flush_advance");
    RunFrames(2);
    // Requests pile up in the sink over the cases, so the check compares with the count before the
    // press.
    const size_t before = Advances().size();
    Press();
    EXPECT_EQ(tips().IsOpen(), c.asks);
    // A press does one of two things: it opens the question or it sends one request.
    EXPECT_EQ(Advances().size(), before + (c.asks ? 0 : 1));
    if (!c.asks) {
      // The first parameter is the position, counted from 0, and the second the group, counted
      // from 1.
      EXPECT_EQ(Advances().back().param1, 0);
      EXPECT_EQ(Advances().back().param2, 1);
    }
    // Closed in any case, so that an open question does not carry over into the next case.
    tips().Close();
    RunFrames(1);
  }
}

TEST_F(AdvanceWindow, TheMaterialLineLightsTheButtonOnlyWhenItIsThereAndAPressStillSends) {
  // The base rate at level 0 is 60, so with the switch on a press would open the question instead
  // of sending.
  model().isShowAdvanceTips = false;
  Bag({{kStone, 2}});
  Open();
  Node* button = view().GetWidget("btn_progress_up");
  auto* line = dynamic_cast<RichText*>(view().GetWidget("rich_consume_num"));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(Text(view(), "rich_consume_num"), "消耗：2/2");
  // Element 1 is the part whose colour follows the stock: green at 2 of 2, red at 1 of 2.
  EXPECT_EQ(line->getElements()[1].color, (Color3B{COLOR3B.GREEN.r, COLOR3B.GREEN.g, COLOR3B.GREEN.b}));
  EXPECT_TRUE(XUI::HasButtonEffect(button));
  EXPECT_EQ(view().GetConsumeCell()->GetCellItem().item_id, kStone);

  Bag({{kStone, 1}});
  RunFrames(2);
  EXPECT_EQ(Text(view(), "rich_consume_num"), "消耗：1/2");
  EXPECT_EQ(line->getElements()[1].color, (Color3B{COLOR3B.RED.r, COLOR3B.RED.g, COLOR3B.RED.b}));
  EXPECT_FALSE(XUI::HasButtonEffect(button));
  // The red line and the missing effect are hints; the handler does not compare the stock with the
  // cost.
  Press();
  EXPECT_EQ(Advances().size(), 1u) << "the server decides";
}

TEST_F(AdvanceWindow, APressWhileTheEffectPlaysDoesNothing) {
  model().isShowAdvanceTips = false;
  Open();
  ASSERT_TRUE(view().SetShowPlayEff(754, 0, 0, nullptr));
  RunFrames(1);
  // Starting the effect sets this flag, and presses are dropped while it is set. It clears by
  // itself, which the wait below relies on.
  ASSERT_TRUE(view().denyAdvanceUp);
  Press();
  EXPECT_TRUE(Advances().empty());
  ASSERT_TRUE(RunUntil([&] { return !view().denyAdvanceUp; }, 5));
  Press();
  EXPECT_EQ(Advances().size(), 1u);
}

TEST_F(AdvanceWindow, ARefusedCircleGroupKeepsTheGroupAndAnEmptyGroupSendsNothing) {
  model().isShowAdvanceTips = false;
  circles_.SetCircleLv(0);
  Open();
  // Moves off the first position, so that a refused group change which rebuilt the list would show
  // as a lost selection.
  view().GetAdvanceList()->SelectIndex(2);
  // At circle level 0 group 2 is refused: the bar jumps back to 1, and the list, its selection and
  // the position stay as they were.
  view().GetAdvanceGroupBar()->SelectIndex(2);
  EXPECT_EQ(view().equipType, 1);
  EXPECT_EQ(view().GetAdvanceGroupBar()->GetCurSelectIndex(), 1);
  EXPECT_EQ(view().GetAdvanceList()->GetCount(), 2);
  EXPECT_EQ(view().GetAdvanceList()->GetSelectIndex(), 2);
  EXPECT_EQ(view().advanceSlot, 1);

  // Circle 1 lets group 2 in; it wears nothing: the details empty and the button sends nothing.
  circles_.SetCircleLv(1);
  view().GetAdvanceGroupBar()->SelectIndex(2);
  EXPECT_EQ(view().equipType, 2);
  EXPECT_EQ(view().GetAdvanceList()->GetCount(), 0);
  // An empty group has its own marker, because 0 is a real position.
  EXPECT_EQ(view().advanceSlot, EquipSysView::kNoAdvanceSlot);
  EXPECT_FALSE(Visible(view(), "layout_advence"));
  EXPECT_EQ(view().GetAdvanceAttrList(false)->GetCount(), 0);
  // Neither the press nor the picker may act on the position that was shown before the empty
  // group.
  Press();
  view().OpenEquipSelect();
  RunFrames(2);
  EXPECT_TRUE(Advances().empty());
  EXPECT_FALSE(picker().IsOpen());
  view().GetAdvanceGroupBar()->SelectIndex(1);
  Press();
  // Exactly one request in all, so the press in the empty group left nothing behind to be sent
  // later.
  ASSERT_EQ(Advances().size(), 1u);
  EXPECT_EQ(Advances()[0].param2, 1);
}

TEST_F(AdvanceWindow, AShowStartsOnGroupOneAndKeepsTheChoiceUntilTheTabLoadsAgain) {
  circles_.SetCircleLv(1);
  Wear(EquipIndex::Weapon1);  // group 2's weapon
  Open();
  view().GetAdvanceGroupBar()->SelectIndex(2);
  ASSERT_EQ(view().advanceSlot, EquipIndex::Weapon1);
  // An entry to watch: coming back to the tab must leave it alone, while loading the tab must
  // clear it.
  model().advanceAddRateItems = {{777, kGrade21}};
  // Going to another tab and back keeps the tab loaded, but showing it again starts from group 1
  // and its first position.
  view().ChangeToIndex(Tab::Strengthen);
  Settle(view());
  view().ChangeToIndex(Tab::Advance);
  Settle(view());
  EXPECT_EQ(view().equipType, 1);
  EXPECT_EQ(view().advanceSlot, 0);
  EXPECT_EQ(view().GetAdvanceGroupBar()->GetCurSelectIndex(), 1);
  EXPECT_EQ(model().advanceAddRateItems.size(), 1u);

  view().Close();
  // Releasing after the close makes the next Open load the tab from the start.
  view().Release();
  Open();
  EXPECT_TRUE(model().advanceAddRateItems.empty()) << "the tab's load clears the choice";
  EXPECT_EQ(view().advanceSlot, 0);
}

TEST_F(AdvanceWindow, DotsFollowTheGroupMasksAndTheSkipSwitchLivesInTheModel) {
  Bag({{kStone, 2}});
  Open();
  // The reminder is worked out first, and the flush then draws the dots from it.
  ctrl_->GetRemindNum(RemindName::EquipSysProgress);
  view().Flush(0, "remind");
  RunFrames(2);
  EXPECT_TRUE(view().GetAdvanceGroupBar()->GetRemindByIndex(1));
  // Two stones pay for level 1 at either place, and both dots light: a place is judged by itself,
  // without setting aside stones for the other.
  for (int place : {1, 2})
    EXPECT_TRUE(view().GetAdvanceList()->GetItemAt(place)->node_t_list["img_progress_reddot"]->isVisible());
  Levels({{1, {1, 0u}}});  // place 2 now needs 4 stones
  ctrl_->GetRemindNum(RemindName::EquipSysProgress);
  view().Flush(0, "remind");
  RunFrames(2);
  EXPECT_TRUE(view().GetAdvanceList()->GetItemAt(1)->node_t_list["img_progress_reddot"]->isVisible());
  EXPECT_FALSE(view().GetAdvanceList()->GetItemAt(2)->node_t_list["img_progress_reddot"]->isVisible());

  EXPECT_FALSE(Visible(view(), "img_progress_click"));
  // The switch toggles, and the tick picture follows the flag in the model.
  view().OnSkipAdvanceAnimate();
  EXPECT_TRUE(model().isSkipAdvanceAnimate);
  EXPECT_TRUE(Visible(view(), "img_progress_click"));
  view().OnSkipAdvanceAnimate();
  EXPECT_FALSE(model().isSkipAdvanceAnimate);
}

TEST_F(AdvanceWindow, ALevelForAPositionNoGroupHoldsIsKeptDrawnNowhereAndLoggedOnce) {
  Open();
  // Position 77 belongs to no group. The second message changes its level from 4 to 5, so the
  // model must hold the newer one although the warning is logged a single time.
  Levels({{0, {1, 0u}}, {77, {4, 0u}}});
  Levels({{0, {1, 0u}}, {77, {5, 0u}}});
  EXPECT_EQ(model().GetAdvenceLevel(77), 5);
  EXPECT_EQ(LogCount("advance level for position 77 that no group holds"), 1u);
  // A result for a position that is not shown leaves the shown one.
  ctrl_->OnSCEquipAdvanceResult({1, 2, 0, 0u, 0});
  RunFrames(2);
  EXPECT_EQ(view().advanceSlot, 0);
  EXPECT_EQ(Text(view(), "text_cur_level"), "进阶等级：1") << "the shown position, redrawn";
}

// ------------------------------------------------------------------------------------ picker

TEST_F(AdvanceWindow, TicksWriteTheChoiceAndTheRatesFollowAtOnce) {
  Bag({{kGrade21, 1}, {kGrade22, 1}, {kGrade21b, 1}, {kNoConfig, 1}});
  Open();
  // The grid has three pieces at places 0 to 2, so the tick at place 3 lands on the empty place
  // and must not count.
  Pick({0, 1, 2, 3});
  // Lowest grade first: the two grade-21 pieces, then grade 22; the unknown piece is an empty,
  // untickable place.
  EXPECT_EQ(picker().GetGrid()->GetMaxCount(), 3);
  // The extra rate is 30 + 30 + 10 = 70. Base and extra are given apart, so their sum of 130 is
  // not cut to 100 here.
  EXPECT_EQ(Text(picker(), "text_2"), "已选择3件装备，基础成功率60%，额外成功率70%");
  EXPECT_EQ(model().advanceAddRateItems.size(), 3u);
  EXPECT_EQ(view().GetRateNumber(true)->GetText(), "70") << "the tab behind follows";
  ASSERT_TRUE(picker().GetGrid()->GetCell(0)->IsSelect());

  // The close button keeps them.
  picker().Close();
  RunFrames(1);
  EXPECT_EQ(model().advanceAddRateItems.size(), 3u);
  EXPECT_EQ(Advances().size(), 0u);

  // An advance result clears the choice: the next opening shows no ticks.
  ctrl_->OnSCEquipAdvanceResult({0, 1, 0, 0u, 0});
  RunFrames(2);
  view().OpenEquipSelect();
  Settle(picker());
  for (int i = 0; i < picker().GetGrid()->GetMaxCount(); ++i) EXPECT_FALSE(picker().GetGrid()->IsSelected(i));
  // The result raised the position to level 1, so the base rate is now 70, and the emptied choice
  // adds 0.
  EXPECT_EQ(Text(picker(), "text_2"), "已选择0件装备，基础成功率70%，额外成功率0%");
  auto [first, next] = picker().OnGetUiNode(NodeName::EquipSysSelectEquipCell);
  EXPECT_EQ(first, picker().GetGrid()->GetCell(0)->GetView());
}

TEST_F(AdvanceWindow, APieceThatLeftTheBagLeavesTheChoiceTheRateAndTheRequest) {
  model().isShowAdvanceTips = false;
  Bag({{kGrade21, 1}, {kGrade22, 1}});
  Open();
  Pick({0, 1});
  picker().OnClickSure();
  RunFrames(2);
  // 30 for the grade-21 piece and 10 for the grade-22 one.
  ASSERT_EQ(view().GetRateNumber(true)->GetText(), "40");
  items().DeleteOneItem(501);  // the grade-21 piece
  RunFrames(2);
  // Removing the piece from the bag is enough: the choice drops it with no picker open and no tick
  // undone, and the rate falls by its 30.
  EXPECT_EQ(model().advanceAddRateItems, (std::map<int64_t, int>{{502, kGrade22}}));
  EXPECT_EQ(view().GetRateNumber(true)->GetText(), "10");
  Press();
  ASSERT_EQ(Advances().size(), 1u);
  // The request names pieces by their id in the bag, not by their item id.
  EXPECT_EQ(Advances()[0].equipList, (std::vector<int64_t>{502}));
}

TEST_F(AdvanceWindow, NoCandidatesCountNothing) {
  Open();
  // The tick falls on a grid without pieces and has to be ignored.
  Pick({0});
  EXPECT_EQ(picker().GetGrid()->GetMaxCount(), 0);
  EXPECT_EQ(Text(picker(), "text_2"), "已选择0件装备，基础成功率60%，额外成功率0%");
  EXPECT_TRUE(model().advanceAddRateItems.empty());
}

// ------------------------------------------------------------------------------------ popups

TEST_F(AdvanceWindow, ThePreviewListsTheGotAttributesFirstEachPartLatestFirst) {
  // Bit k - 1 stands for soul attribute k, so 0b10010 has bits 1 and 4 set, which are attributes 2
  // and 5.
  Levels({{0, {2, 0b10010u}}});  // soul attributes 2 and 5 got
  Open();
  view().OpenPreview();
  AdvancePreviewView& preview = *ctrl_->GetAdvancePreviewView();
  Settle(preview);
  std::vector<std::string> shown;
  for (BaseRender* row : preview.GetList()->GetAllItems())
    shown.push_back(dynamic_cast<Label*>(row->node_t_list["text_state"].get())->getString() + " " +
                    dynamic_cast<Label*>(row->node_t_list["text_attr"].get())->getString());
  // Got: the fifth, then the second; still to come: the sixth, fourth, third and first.
  const std::vector<AdvanceSoulShow> rows = model().GetAdvanceAttrList(0);
  ASSERT_EQ(rows.size(), 6u);
  std::vector<std::string> expected;
  // k counts from 1 as the attributes do, while the model's rows count from 0 and keep the table's
  // order; the sorting is the popup's.
  for (int k : {5, 2, 6, 4, 3, 1}) {
    const AttrShowRow& a = rows[static_cast<size_t>(k - 1)].attr;
    expected.push_back(std::string(k == 5 || k == 2 ? "已获得" : "随机获得") + " " + a.type_str + "：" + a.value_str);
  }
  EXPECT_EQ(shown, expected);
  // Place 1 is an attribute already got and place 3 the first still to come; the picture marks the
  // former.
  EXPECT_TRUE(preview.GetList()->GetItemAt(1)->node_t_list["img_1"]->isVisible());
  EXPECT_FALSE(preview.GetList()->GetItemAt(3)->node_t_list["img_1"]->isVisible());
}

TEST_F(AdvanceWindow, TheConfirmationNeverShowsAboveAHundredAndItsTickStopsTheQuestion) {
  Bag({{kGrade21, 1}, {kGrade21b, 1}});
  Levels({{0, {0, 0u}}});
  Open();
  model().advanceAddRateItems = {{501, kGrade21}, {502, kGrade21b}};  // 60 + 60
  // Opened directly, because at 120 a press would send without asking. The text then has to cut 60
  // + 30 + 30 to 100.
  EquipSysCtrl::OpenAdvanceTipsView(0, 1);
  Settle(tips());
  EXPECT_EQ(Text(tips(), "rich_tips"), "当前成功率为100%，失败将消耗材料，是否继续进阶？");
  // One piece brings the rate to 60 + 30 = 90, so the press below asks again.
  model().advanceAddRateItems = {{501, kGrade21}};
  tips().Close();
  RunFrames(1);
  Press();
  Settle(tips());
  EXPECT_EQ(Text(tips(), "rich_tips"), "当前成功率为90%，失败将消耗材料，是否继续进阶？");
  EXPECT_FALSE(Visible(tips(), "img_check"));
  // The tick turns the question off for later presses. The one on screen still needs its answer,
  // and the request goes out only with OnClickSure.
  tips().OnClickWatch();
  EXPECT_FALSE(model().isShowAdvanceTips);
  tips().OnClickSure();
  RunFrames(1);
  EXPECT_FALSE(tips().IsOpen());
  ASSERT_EQ(Advances().size(), 1u);
  EXPECT_EQ(Advances()[0].equipList, (std::vector<int64_t>{501}));
  // The switch is off now, so the press sends at once and the count rises to 2.
  Press();
  EXPECT_FALSE(tips().IsOpen()) << "not asked again";
  EXPECT_EQ(Advances().size(), 2u);
}

TEST_F(AdvanceWindow, TheSuccessPopupCountsTheSoulBitsAndKeepsItsPictureWithoutTheGainedRow) {
  model().isSkipAdvanceAnimate = true;
  Open();
  // The mask 0b10011 has three bits set, hence "3" in the text, and the last field names the fifth
  // attribute as the one gained, whose value is 5.
  ctrl_->OnSCEquipAdvanceResult({0, 2, 1, 0b10011u, 5});  // bits 1, 2 and 5; the fifth gained
  AdvanceSuccessView& success = *ctrl_->GetAdvanceSuccessView();
  Settle(success);
  EXPECT_EQ(Text(success, "rich_attr_num"), "属性提升3项");
  EXPECT_NE(Text(success, "rich_attr_new").find("+5"), std::string::npos);
  EXPECT_EQ(success.GetList()->GetCount(), 1);
  EXPECT_EQ(success.GetCell()->GetCellItem().item_id, kPiece);

  success.Close();
  RunFrames(1);
  // The mask has four bits, but the table ends at the sixth attribute. With no row for the ninth
  // the popup leaves its content alone, so the text still says 3.
  ctrl_->OnSCEquipAdvanceResult({0, 3, 1, 0b10111u, 9});  // no ninth soul attribute
  RunFrames(2);
  EXPECT_EQ(Text(success, "rich_attr_num"), "属性提升3项") << "what was shown stays";
  // A piece no longer worn: an empty cell, the rows still drawn.
  equip().RemoveDataInGrid(0);
  success.Close();
  RunFrames(1);
  // The same four-bit mask with an attribute the table has: now the count becomes 4, although
  // there is no worn piece to put in the cell.
  ctrl_->OnSCEquipAdvanceResult({0, 3, 1, 0b10111u, 3});
  RunFrames(2);
  EXPECT_EQ(success.GetCell()->GetCellItem().item_id, 0);
  EXPECT_EQ(Text(success, "rich_attr_num"), "属性提升4项");
}

}  // namespace
