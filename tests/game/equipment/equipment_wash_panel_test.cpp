// The wash panel hosted in a test window that loads its layout record: the set-up and release,
// the two pages, the grids held by the guard while a result waits, the current and new lines
// with their marks and the button set, the stones and the line choice, the wash requests, the
// washed bag record and the cost lines.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/server/appraisal_tables.h"
#include "equipment_host.h"
#include "game/common/alert.h"
#include "game/common/xui_base_view.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/scene/rich_text.h"
#include "protocol/equipment_msg.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "support/scoped_table.h"
#include "support/sink_net.h"
#include "panel_host_view.h"

namespace {

// Equipment of item type 1, whose type row needs circle 3 and level 70; another without a circle.
constexpr int kGear = 31001, kNoCircle = 31004;
// Stone 1 in the panel and in requests is the primary one, stone 2 the higher one.
constexpr int kPrimaryStone = 4913, kHigherStone = 4914;

// Packs a line into one number: type in the low 8 bits, sign from bit 8, value from bit 16.
// Word(5, 0, 300) is 300 * 65536 + 5 = 19660805. The type must stay below 256 or it would spill
// into the sign; the largest used here is 151. A word of 0 stands for no line.
int64_t Word(int type, int sign, int64_t value) { return (value << 16) | (sign << 8) | type; }

AppraisalEquipTable Table() {
  AppraisalEquipTable t;
  t.rows = {{{{0, 4911, 1, 20}}, true}};
  t.AppraisalItemType = AppraisalItemTypeRow{1, 2};
  // A wash takes 2 primary stones. The higher stone's row leaves its count out, and the cost line
  // then shows a need of 1.
  t.AppraisalItemCfg = {{{{0, kPrimaryStone, 2, 10}}}, {{{0, kHigherStone, std::nullopt, 30}}}};
  t.AppraisalAttrCfg = {{{{5, {2000, 5000}}}}, {{{21, {100, 300}}}}, {{{27, {200, 600}}}}, {{{151, {1500, 3000}}}}};
  // 30070 is circle 3 times 10000 plus level 70. kGear, with circle 3 and level 80, meets it.
  t.EquipTypeCfg = {{1, 30070, 0}};
  return t;
}

class WashPanelTest : public EquipmentHost {
 protected:
  WashPanelTest() {
    net_.Connect();
    Step(0);
    // Works on a copy of the current tables and installs it back, so the rows the base host set up
    // stay available beside the added ones.
    BagHost::Tables t = BagHost::Current();
    using U = UseCondition;
    ItemConfigRecord gear = Row(kGear, 1, "装备", 3);
    gear.conds = std::vector<ItemUseCond>{{U::ucLevel, 80}, {U::ucMinCircle, 3}};
    t.items[kGear] = gear;
    // Has no use conditions and so no circle, which keeps it off the panel's bag page.
    t.items[kNoCircle] = Row(kNoCircle, 1, "装备", 3);
    for (int id : {kPrimaryStone, kHigherStone}) t.items[id] = Row(id, ItemType::itFunctionItem, "洗练石", 3);
    BagHost::InstallTables(std::move(t));
    DropSysMsgService();
    sys_msg_ = std::make_unique<SysMsgCtrl>();
    model_ = std::make_unique<EquipmentData>();
    ctrl_ = std::make_unique<EquipmentCtrl>();
    // The host is given the controller's view, so it must be made after ctrl_ and go before it.
    host_ = std::make_unique<PanelHostView>("WashPanelHost", *ctrl_->GetView(), HostedPanel::Wash());
  }
  ~WashPanelTest() override {
    host_.reset();
    ctrl_.reset();
    model_.reset();
    sys_msg_.reset();
  }

  EquipmentView& view() { return *ctrl_->GetView(); }
  // Read-only on purpose: tests change the panel through the view's handlers or the grids, and
  // only look at the result here.
  const EquipmentView::WashPanel& panel() { return view().wash_; }
  void OpenHost() {
    host_->Open();
    // The layout loads over several frames; widgets looked up before the index is loaded may not
    // exist yet.
    ASSERT_TRUE(RunUntil([&] { return host_->IsLoadedIndex(host_->GetShowIndex()); }, 5));
    Step(0);
  }
  // The series is what tells pieces apart in these tests, and index is the bag position. Words
  // fill smith_1 to smith_4 in order; a fifth word would be ignored, and a 0 in the middle leaves
  // that line empty.
  static ItemRecord Gear(int64_t series, std::vector<int64_t> words = {}, int index = 0, int item_id = kGear) {
    ItemRecord r = Rec(item_id, 1, 0, series, index);
    int64_t* lines[] = {&r.smith_1, &r.smith_2, &r.smith_3, &r.smith_4};
    for (size_t k = 0; k < words.size() && k < 4; ++k) *lines[k] = words[k];
    return r;
  }
  // A missing widget also counts as not visible, so a misspelt name would pass an EXPECT_FALSE.
  // The set-up test checks that the plain widget names exist.
  bool Visible(const std::string& name) {
    Node* n = view().WashWidget(name);
    return n && n->isVisible();
  }
  Node* ResultRow(int line) { return view().WashWidget("layout_alone_wash_attr_" + std::to_string(line)); }
  // The mark of a result line: "" while hidden, else its image name.
  std::string Mark(int line) {
    Node* row = ResultRow(line);
    auto* mark = row ? dynamic_cast<ImageView*>(row->getChildByName("img_flag")) : nullptr;
    if (!mark || !mark->isVisible()) return "";
    const std::string& path = mark->getTexturePath();
    // Keeps what follows the last slash. With no slash, rfind gives npos, npos + 1 wraps to 0, and
    // the whole path is returned.
    return path.substr(path.rfind('/') + 1);
  }
  // Joins the text of all runs, dropping their colours. A null node or one that is not rich text
  // gives an empty string, so callers need no check of their own.
  static std::string Flat(Node* node) {
    auto* rich = dynamic_cast<RichText*>(node);
    std::string out;
    if (rich)
      for (const RichElement& e : rich->getElements()) out += e.text;
    return out;
  }
  std::string ResultText(int line) { return Flat(ResultRow(line) ? ResultRow(line)->getChildByName("lbl_appr_attr") : nullptr); }
  std::string CurText(int line) {
    Node* row = view().WashWidget("layout_cur_attr_txt_" + std::to_string(line));
    return Flat(row ? row->getChildByName("lbl_exp_2") : nullptr);
  }
  std::vector<int> ShownResultRows() {
    std::vector<int> out;
    for (int line = 1; line <= 4; ++line)
      if (ResultRow(line) && ResultRow(line)->isVisible()) out.push_back(line);
    return out;
  }
  // Slots count from 0. The tap goes through the grid and so through its select guard, unlike the
  // tests that call the selection callbacks directly.
  void TapWorn(int slot) {
    ASSERT_NE(panel().wash_list, nullptr);
    TapNode(panel().wash_list->GetCell(slot)->GetView());
    Step(0);
  }
  // The bag page's render of that piece; null when it has none.
  BaseRender* BagPiece(int64_t series) {
    if (!panel().bag_grid) return nullptr;
    // List items count from 1 here, while the worn grid's cells count from 0.
    for (int k = 1; k <= panel().bag_grid->GetCount(); ++k) {
      BaseRender* r = panel().bag_grid->GetItemAt(k);
      // Reads the record the render holds; renders without one are skipped.
      const ItemRecord* rec = r ? r->GetData().AsObject<ItemRecord>() : nullptr;
      if (rec && rec->series == series) return r;
    }
    return nullptr;
  }
  void FlushAll() { view().FlushWash({{"all", ViewValue()}}); }
  bool AlertOpen() { return view().GetAddAlert() && view().GetAddAlert()->IsOpen(); }
  void Press(const char* button) {
    Alert* alert = view().GetAddAlert();
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(RunUntil([&] { return alert->GetWidget(button) != nullptr; }, 5));
    Step(0);
    TapNode(alert->GetWidget(button));
    Step(0);
  }
  // Safe to call with no alert open: it then only steps a frame.
  void CloseAlert() {
    if (AlertOpen()) view().GetAddAlert()->Close();
    Step(0);
  }
  std::optional<CSEquipAppraisal> LastWash() { return net_.sink().SentLast<CSEquipAppraisal>(); }

  // Declared first, so the table is in place before the constructor body builds the model and the
  // view, and is put back only after everything else is gone.
  ScopedTable<decltype(AppraisalEquipCfg), AppraisalEquipTable> table_{AppraisalEquipCfg, Table()};
  SinkNet net_;
  std::unique_ptr<SysMsgCtrl> sys_msg_;
  std::unique_ptr<EquipmentData> model_;
  std::unique_ptr<EquipmentCtrl> ctrl_;
  std::unique_ptr<PanelHostView> host_;
};

TEST_F(WashPanelTest, SetUpStartsOnTheWornPageWithNothingChosenAndReleaseResets) {
  equip().SetDataList({{0, Gear(7, {Word(5, 0, 300)})}});
  // Only the second piece lacks the circle, so the bag page must list one of the two.
  items().SetDataList({Gear(20, {}, 0), Gear(21, {}, 1, kNoCircle)});
  OpenHost();
  for (const char* node : {"layout_right", "layout_bag", "layout_select", "layout_sophistication", "layout_cur_attr_radio",
                           "layout_cur_attr", "layout_total_wash_attr", "img_not_wash", "btn_sophistication", "btn_wash",
                           "btn_continue_wash", "btn_change", "btn_primary", "btn_higher", "btn_cost", "img_primary",
                           "img_higher", "img_cost", "rich_primary", "rich_higher", "rich_costYb"})
    EXPECT_NE(view().WashWidget(node), nullptr) << node;
  for (int n = 1; n <= 4; ++n) {
    EXPECT_NE(view().WashWidget("layout_cur_attr_txt_" + std::to_string(n)), nullptr) << n;
    EXPECT_NE(view().WashWidget("layout_alone_wash_attr_" + std::to_string(n)), nullptr) << n;
    EXPECT_TRUE(panel().ph.count("ph_toggle_" + std::to_string(n))) << n;
  }
  for (const char* ph : {"ph_bag_list", "ph_select", "ph_equipment_11"}) EXPECT_TRUE(panel().ph.count(ph)) << ph;
  EXPECT_EQ(panel().cur_attr_select_index, 1);
  EXPECT_EQ(panel().SelectStone, 1) << "the primary stone's item index";
  EXPECT_TRUE(panel().isPrimary);
  EXPECT_EQ(panel().useCost, 0);
  EXPECT_FALSE(panel().cur_wash_equip_data.has_value());
  ASSERT_NE(panel().wash_list, nullptr);
  EXPECT_EQ(panel().wash_list->GetCellCount(), 11);
  // The highlight alone is not a choice: cur_wash_equip_data stays empty until a cell is tapped.
  EXPECT_EQ(panel().wash_list->GetSelectIndex(), 0) << "slot 0 shows selected";
  EXPECT_TRUE(Visible("layout_right"));
  EXPECT_FALSE(Visible("layout_bag"));
  EXPECT_FALSE(Visible("layout_cur_attr_radio"));
  EXPECT_TRUE(Visible("img_not_wash"));
  EXPECT_TRUE(Visible("btn_wash"));
  EXPECT_FALSE(Visible("btn_change"));
  EXPECT_FALSE(Visible("btn_continue_wash"));

  // The bag tab shows the pieces a wash may take, the worn tab the worn page again.
  ASSERT_NE(panel().WashTabbar, nullptr);
  panel().WashTabbar->SelectIndex(TabIndex::washstone_bag);
  EXPECT_TRUE(Visible("layout_bag"));
  EXPECT_FALSE(Visible("layout_right"));
  ASSERT_NE(panel().bag_grid, nullptr);
  EXPECT_EQ(panel().bag_grid->GetCount(), 1) << "the piece without a circle is no wash piece";
  panel().WashTabbar->SelectIndex(TabIndex::washstone_body);
  EXPECT_TRUE(Visible("layout_right"));
  EXPECT_FALSE(Visible("layout_bag"));

  TapWorn(0);
  ASSERT_TRUE(panel().cur_wash_equip_data.has_value());
  EXPECT_EQ(panel().cur_wash_equip_data->series, 7);
  EXPECT_FALSE(Visible("img_not_wash"));
  EXPECT_FALSE(CurText(1).empty());
  // Moves the gold tick, the stone and the line away from their starting values, so that the
  // checks after the release show a real reset.
  view().OnClickCostYB();
  view().OnClickHigherStone();
  view().SelectCurAttrRadioHandler(3);
  EXPECT_EQ(panel().useCost, 1);
  EXPECT_EQ(panel().SelectStone, 2);
  host_->Close();
  host_->Release();
  EXPECT_EQ(panel().cur_attr_select_index, 1);
  EXPECT_EQ(panel().useCost, 0);
  EXPECT_FALSE(panel().cur_wash_equip_data.has_value());
  EXPECT_EQ(panel().wash_list, nullptr);
  EXPECT_EQ(panel().bag_grid, nullptr);
  EXPECT_EQ(panel().WashTabbar, nullptr);
  EXPECT_EQ(view().GetAddAlert(), nullptr);
}

TEST_F(WashPanelTest, GridsMoveOnlyWhileNoResultWaitsAndCancelRedrawsTheLines) {
  equip().SetDataList({{0, Gear(7, {Word(5, 0, 300)})}, {1, Gear(8)}});
  OpenHost();
  TapWorn(0);
  ASSERT_TRUE(panel().cur_wash_equip_data.has_value());

  // Entries of 0 show no line, keep the wash button, and still hold the grid.
  model_->SetTempAppraisalAttrVal({{1, 0}, {2, 0}});
  FlushAll();
  EXPECT_TRUE(ShownResultRows().empty());
  EXPECT_TRUE(Visible("btn_wash"));
  // The guard counts entries, not values: two pending lines of 0 draw nothing but still refuse the
  // move from series 7 to 8.
  TapWorn(1);
  EXPECT_EQ(panel().cur_wash_equip_data->series, 7) << "refused";
  EXPECT_TRUE(AlertOpen());
  CloseAlert();

  model_->SetTempAppraisalEquipSeries(7);
  model_->SetTempAppraisalAttrVal({{1, Word(5, 0, 200)}});
  FlushAll();
  EXPECT_EQ(ShownResultRows(), (std::vector<int>{1}));
  TapWorn(1);
  EXPECT_EQ(panel().cur_wash_equip_data->series, 7);
  ASSERT_TRUE(AlertOpen());
  net_.sink().ClearSent();
  // Cancel keeps the old lines. The test does not flush afterwards, so the answer itself must
  // redraw the panel.
  Press("btn_alert_cancel");
  const auto kept = net_.sink().SentLast<CSEquipAppraisalAttrReplace>();
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->opType, 1);
  EXPECT_EQ(kept->equip_series, 7);
  EXPECT_TRUE(ShownResultRows().empty()) << "the lines are redrawn";
  EXPECT_TRUE(Visible("btn_wash"));
  TapWorn(1);
  ASSERT_TRUE(panel().cur_wash_equip_data.has_value());
  EXPECT_EQ(panel().cur_wash_equip_data->series, 8) << "decided: the grid moves";
}

TEST_F(WashPanelTest, ResultLinesMarkTheChangeAndShowTheStonesLines) {
  // Old lines 1 .. 3: 300 of type 5, none, 500 of type 27.
  equip().SetDataList({{0, Gear(7, {Word(5, 0, 300), 0, Word(27, 0, 500)})}});
  OpenHost();
  TapWorn(0);
  model_->SetTempAppraisalEquipSeries(7);
  model_->SetTempAppraisalAttrVal({{1, Word(5, 0, 300)}, {2, Word(21, 0, 300)}, {3, Word(27, 0, 200)}, {4, Word(151, 0, 3000)}});
  FlushAll();
  EXPECT_EQ(ShownResultRows(), (std::vector<int>{1, 2, 3})) << "the primary stone shows lines 1 to 3";
  struct Case {
    int line;
    const char* mark;
    bool max;
  } cases[] = {{1, "", false}, {2, "0034.png", true}, {3, "0035.png", false}};
  const std::string max = Language::Instance->Text("Equipment", "Max");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Mark(c.line), c.mark);
    const std::string text = ResultText(c.line);
    // Tests whether the text ends with the Max word. The size check must come first: the sizes are
    // unsigned, so a shorter text would wrap the start position and compare would throw.
    EXPECT_EQ(text.size() >= max.size() && text.compare(text.size() - max.size(), max.size(), max) == 0, c.max);
  }
  EXPECT_FALSE(Visible("btn_wash"));
  EXPECT_TRUE(Visible("btn_change"));
  EXPECT_TRUE(Visible("btn_continue_wash"));

  // The higher stone shows only the chosen line; the switch asks first and still switches.
  view().OnClickHigherStone();
  EXPECT_TRUE(AlertOpen());
  EXPECT_TRUE(panel().isHigher);
  EXPECT_EQ(panel().SelectStone, 2);
  EXPECT_TRUE(Visible("layout_cur_attr_radio"));
  CloseAlert();  // closed by code: the result stays pending
  // Choosing a line while a result waits can raise the alert as well, hence the second CloseAlert.
  view().SelectCurAttrRadioHandler(4);
  CloseAlert();
  FlushAll();
  EXPECT_EQ(ShownResultRows(), (std::vector<int>{4}));
  EXPECT_EQ(Mark(4), "0034.png");
  EXPECT_NE(ResultText(4).find(max), std::string::npos) << "3000 is line 4's top for type 151";
}

TEST_F(WashPanelTest, ALineFourResultWithThePrimaryStoneShowsNoLineButTheDecisionButtons) {
  equip().SetDataList({{0, Gear(7, {Word(5, 0, 300)})}});
  OpenHost();
  TapWorn(0);
  model_->SetTempAppraisalAttrVal({{4, Word(151, 0, 2000)}});
  FlushAll();
  EXPECT_TRUE(ShownResultRows().empty());
  EXPECT_FALSE(Visible("btn_wash"));
  EXPECT_TRUE(Visible("btn_change"));
  EXPECT_TRUE(Visible("btn_continue_wash"));
  EXPECT_TRUE(view().IsInWashingView());
  net_.sink().ClearSent();
  // The change button takes the result at once, sending opType 2 without going through the alert.
  view().OnClickChange();
  const auto taken = net_.sink().SentLast<CSEquipAppraisalAttrReplace>();
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(taken->opType, 2);
  EXPECT_EQ(taken->equip_series, 7);
  EXPECT_TRUE(model_->GetTempAppraisalAttrVal().empty());
  EXPECT_TRUE(Visible("btn_wash"));
}

TEST_F(WashPanelTest, WashRequestsCarryTheStoneTheChosenLineAndTheGoldTick) {
  equip().SetDataList({{0, Gear(7, {Word(5, 0, 300)})}});
  OpenHost();
  net_.sink().ClearSent();
  // With nothing selected, both wash buttons must stop at a notice and send no request.
  view().OnClickWash();
  view().OnClickContinueWash();
  EXPECT_EQ(net_.sink().SentCount(CSEquipAppraisal::kMsgType), 0u);
  const std::vector<std::string>& notices = SysMsgService::Instance->GetShownTexts();
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices.back(), "请选择需要洗练的装备");

  TapWorn(0);
  // The stages build on one another, as the view is not reset between them. After the second stage
  // the line stays 3 and the gold tick stays 1, so going back to the primary stone changes
  // item_index alone.
  struct Stage {
    const char* what;
    std::function<void(EquipmentView&)> act;
    int item_index, appr_index, gold;
  } steps[] = {
      {"primary, line 1", [](EquipmentView&) {}, 1, 1, 0},
      {"higher, line 3, gold",
       [](EquipmentView& v) {
         v.OnClickHigherStone();
         v.SelectCurAttrRadioHandler(3);
         v.OnClickCostYB();
       },
       2, 3, 1},
      {"back to primary keeps line 3", [](EquipmentView& v) { v.OnClickPrimaryStone(); }, 1, 3, 1},
  };
  for (const Stage& s : steps) {
    SCOPED_TRACE(s.what);
    s.act(view());
    // Both buttons must send the same request, so each stage runs through the two handlers.
    for (void (EquipmentView::*press)() : {&EquipmentView::OnClickWash, &EquipmentView::OnClickContinueWash}) {
      net_.sink().ClearSent();
      (view().*press)();
      const auto sent = LastWash();
      ASSERT_TRUE(sent.has_value());
      EXPECT_EQ(sent->item_index, s.item_index);
      EXPECT_EQ(sent->appr_index, s.appr_index);
      EXPECT_EQ(sent->is_use_gold, s.gold);
      EXPECT_EQ(sent->equip_series, 7);
    }
  }
}

TEST_F(WashPanelTest, ABagSelectionLeavesTheResultLinesAWornOneRedrawsThem) {
  equip().SetDataList({{0, Gear(7, {Word(5, 0, 300)})}, {1, Gear(8, {Word(5, 0, 100)})}});
  items().SetDataList({Gear(20, {Word(5, 0, 100)}, 0)});
  OpenHost();
  TapWorn(0);
  model_->SetTempAppraisalAttrVal({{1, Word(5, 0, 200)}});
  FlushAll();
  // The mark compares the pending 200 with the selected piece's own line: below 300 on series 7.
  EXPECT_EQ(Mark(1), "0035.png");
  panel().WashTabbar->SelectIndex(TabIndex::washstone_bag);
  BaseRender* bag_piece = BagPiece(20);
  ASSERT_NE(bag_piece, nullptr);
  // Calling the callback directly goes around the grid's guard, which would refuse the move while
  // the result is pending.
  view().SelectCellCallBack(bag_piece);
  EXPECT_EQ(panel().cur_wash_equip_data->series, 20);
  EXPECT_EQ(Mark(1), "0035.png") << "not redrawn for the bag piece";
  view().SelectWashCellCallBack(panel().wash_list->GetCell(1));
  EXPECT_EQ(panel().cur_wash_equip_data->series, 8);
  // The pending 200 is now compared with the 100 of series 8, a gain.
  EXPECT_EQ(Mark(1), "0034.png") << "redrawn for the worn piece";
}

TEST_F(WashPanelTest, TheWashedBagRecordReplacesTheSelectionOnlyWhenItIsTheSameSeries) {
  items().SetDataList({Gear(20, {}, 0), Gear(21, {}, 1)});
  OpenHost();
  panel().WashTabbar->SelectIndex(TabIndex::washstone_bag);
  ASSERT_NE(BagPiece(20), nullptr);
  view().SelectCellCallBack(BagPiece(20));
  ASSERT_TRUE(panel().cur_wash_equip_data.has_value());
  ASSERT_EQ(panel().cur_wash_equip_data->series, 20);
  EXPECT_TRUE(CurText(1).empty());
  struct Case {
    int64_t washed_series;
    int index;
    // The order matters: once series 20 has been followed, the selection holds a line for good,
    // and the 21 case could no longer show that it was left alone.
    bool follows;
  } cases[] = {{21, 1, false}, {20, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.washed_series);
    // Both bag pieces gain a line in each round, so only the washed series can decide whether the
    // selection changes.
    items().SetDataList({Gear(20, {Word(5, 0, 400)}, 0), Gear(21, {Word(5, 0, 400)}, 1)});
    model_->SetWashItemSeries(c.index, c.washed_series);
    view().FlushWash({{"wash_bag_change", ViewValue()}});
    EXPECT_EQ(panel().cur_wash_equip_data->series, 20);
    // The panel keeps its own copy of the record. After a wash of 21 that copy still has smith_1
    // at 0, although the bag's series 20 already has 400.
    EXPECT_EQ(panel().cur_wash_equip_data->smith_1 != 0, c.follows);
    EXPECT_EQ(!CurText(1).empty(), c.follows);
  }
}

TEST_F(WashPanelTest, CostLinesTurnShortWhenTheBagHoldsLessThanNeeded) {
  // No piece is selected in this test; the cost lines are drawn all the same.
  OpenHost();
  auto last_colour = [&](const char* name) {
    auto* rich = dynamic_cast<RichText*>(view().WashWidget(name));
    // Takes the colour of the last run, where the count is. A missing or empty text gives a
    // default colour, which matches neither red nor green.
    return rich && !rich->getElements().empty() ? rich->getElements().back().color : Color3B{};
  };
  const Color3B red{0xff, 0x28, 0x28}, green{0x1c, 0xf2, 0x1c};
  struct Case {
    int64_t primary_held, higher_held;
    Color3B primary, higher;
  } cases[] = {{1, 0, red, red}, {2, 1, green, green}, {3, 0, green, red}};
  // Holding exactly the need is enough: 2 of 2 and 1 of 1 are green, 1 of 2 and 0 of 1 are red.
  for (const Case& c : cases) {
    std::vector<ItemRecord> bag;
    // A count of 0 adds no record at all, so the zero cases cover a bag without that stone.
    if (c.primary_held) bag.push_back(Rec(kPrimaryStone, c.primary_held, 0, 90, 0));
    if (c.higher_held) bag.push_back(Rec(kHigherStone, c.higher_held, 0, 91, 1));
    items().SetDataList(bag);
    view().FlushWash({{"wash_bag_change", ViewValue()}});
    SCOPED_TRACE(c.primary_held);
    EXPECT_EQ(Flat(view().WashWidget("rich_primary")), "初级洗练石：" + std::to_string(c.primary_held) + "/2");
    EXPECT_EQ(Flat(view().WashWidget("rich_higher")), "高级洗练石：" + std::to_string(c.higher_held) + "/1");
    EXPECT_EQ(last_colour("rich_primary"), c.primary);
    EXPECT_EQ(last_colour("rich_higher"), c.higher);
  }
  // The gold line shows a fixed text that does not depend on the bag, so one check after the loop
  // is enough.
  EXPECT_EQ(Flat(view().WashWidget("rich_costYb")), Language::Instance->Text("Equipment", "CostYB"));
}

}  // namespace
