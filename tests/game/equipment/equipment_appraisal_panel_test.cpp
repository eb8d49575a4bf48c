// The appraisal panel hosted in a test window that loads its layout record: the slot cells with
// their red dots, the attribute label, the item choice with the pay-with-gold box, the appraise
// request, the confirmation of a new attribute and the controller's flush that calls for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/server/appraisal_tables.h"
#include "equipment_host.h"
#include "game/common/alert.h"
#include "game/common/xui_base_view.h"
#include "game/equipment/appraisal_render.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/scene/rich_text.h"
#include "protocol/equipment_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/system_hint.h"
#include "support/scoped_table.h"
#include "support/sink_net.h"
#include "panel_host_view.h"

namespace {

// An EquipmentCtrl's appraisal panel is driven here through its view's own click and flush
// methods, and the outcome is read from widgets, panel state and the messages caught by a sink
// connection. A test fills worn slots and bag first and then calls OpenHost, since the panel's
// cells and labels need a loaded layout. An appraised attribute travels as one packed word in
// smith_1 or in a server reply. The last test opens no panel and instead records which flushes the
// controller sends out.
constexpr int kGear = 31001;
constexpr int kApprItem = 4911, kNoGoldItem = 4912, kThirdItem = 4916;

// Packs an attribute as the value from bit 16 up, the sign from bit 8 and the type in the low
// bits. Word(5, 0, 40) is 40 * 65536 + 5 = 2621445. Type and sign must each stay below 256 or they
// spill into the field above.
int64_t Word(int type, int sign, int64_t value) { return (value << 16) | (sign << 8) | type; }

// Row 1: an item that may be paid with gold; row 2: a row without an item cost; row 3: an item
// that forbids gold; row 4: an item without the gold flag.
AppraisalEquipTable Table() {
  // Rows are counted from 1 in the panel and in the request, so rows[0] here is row 1. The last
  // field of a row is the gold flag with three states: true, false and absent.
  AppraisalEquipTable t;
  t.rows = {{{{0, kApprItem, 1, 20}}, true},
            {{{10, 0, 100, {}}}, {}},
            {{{0, kNoGoldItem, 1, {}}}, false},
            {{{0, kThirdItem, 1, {}}}, {}}};
  return t;
}

// Keyed by attribute type. The last two numbers are the range shown in the confirmation, and the
// second flag marks type 9 as a percentage, which selects another range text.
AppraisalAttrRows AttrRows() {
  AppraisalAttrRows rows;
  rows[5] = {false, false, 10, 90};
  rows[9] = {false, true, 1, 30};
  return rows;
}

// The host: loads record 1 of the panel table and hands its root to the workshop window's panel.
class AppraisalPanelTest : public EquipmentHost {
 protected:
  // The two table members are installed by their initialisers before this body runs. The host
  // comes last because it takes the controller's view, and the controller is made after the data
  // model.
  AppraisalPanelTest() {
    net_.Connect();
    Step(0);
    BagHost::Tables t = BagHost::Current();
    t.items[kGear] = Row(kGear, 1, "装备", 3);
    for (int id : {kApprItem, kNoGoldItem, kThirdItem}) t.items[id] = Row(id, ItemType::itFunctionItem, "鉴定符", 3);
    BagHost::InstallTables(std::move(t));
    DropSysMsgService();
    sys_msg_ = std::make_unique<SysMsgCtrl>();
    model_ = std::make_unique<EquipmentData>();
    ctrl_ = std::make_unique<EquipmentCtrl>();
    host_ = std::make_unique<PanelHostView>("AppraisalPanelHost", *ctrl_->GetView(), HostedPanel::Appraisal());
  }
  ~AppraisalPanelTest() override {
    // Torn down in the reverse order of construction: the host refers to the controller's view and
    // must be gone before it. The scoped tables are members and outlast all of these.
    host_.reset();
    ctrl_.reset();
    model_.reset();
    sys_msg_.reset();
  }

  EquipmentView& view() { return *ctrl_->GetView(); }
  // Handed out as const, so tests can inspect the panel's state but have to change it through the
  // view's methods.
  const EquipmentView::AppraisalPanel& panel() { return view().appraisal_; }
  void OpenHost() {
    host_->Open();
    ASSERT_TRUE(RunUntil([&] { return host_->IsLoadedIndex(host_->GetShowIndex()); }, 5));
    Step(0);
  }
  // With smith_1 left at 0 the piece carries no attribute and counts as not appraised.
  ItemRecord Gear(int64_t series, int64_t smith_1 = 0) {
    ItemRecord r = Rec(kGear, 1, 0, series, 0);
    r.smith_1 = smith_1;
    return r;
  }
  std::string Attr() {
    auto* rich = dynamic_cast<RichText*>(view().AppraisalWidget("rich_appr_attr"));
    // A marker text is returned when the widget is missing, so a failed lookup cannot be mistaken
    // for an empty label.
    if (!rich) return "<none>";
    std::string out;
    for (const RichElement& e : rich->getElements()) out += e.text;
    return out;
  }
  bool Dot(int slot) {
    // A slot without a cell, a cell whose dot was never made and a hidden dot all read as no dot.
    auto it = panel().appraisal_equip_list.find(slot);
    return it != panel().appraisal_equip_list.end() && it->second->remind() && it->second->remind()->isVisible();
  }
  // Chooses the entry at list position `pos` through the pop-up.
  void Choose(int pos) {
    // Positions count from 1 and run over the entries shown, not over the table rows. The pop-up
    // has to be opened first, because the list is checked and used right after.
    view().OnClickAppraisalSelectItem();
    ASSERT_NE(panel().appra_consume_item_list, nullptr);
    panel().appra_consume_item_list->SelectIndex(pos);
    view().OnClickAppraisalItemViewSelectBtn();
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& [kind, text] : SystemHint::Instance->GetHistory()) out.push_back(text);
    return out;
  }

  ScopedTable<decltype(AppraisalEquipCfg), AppraisalEquipTable> table_{AppraisalEquipCfg, Table()};
  ScopedTable<decltype(AppraisalAttrTable), AppraisalAttrRows> attrs_{AppraisalAttrTable, AttrRows()};
  SinkNet net_;
  std::unique_ptr<SysMsgCtrl> sys_msg_;
  std::unique_ptr<EquipmentData> model_;
  std::unique_ptr<EquipmentCtrl> ctrl_;
  std::unique_ptr<PanelHostView> host_;
};

TEST_F(AppraisalPanelTest, SetUpBuildsElevenSlotsWithSlotZeroSelectedAndReleaseDropsEverything) {
  equip().SetDataList({{0, Gear(7)}});
  OpenHost();
  EXPECT_EQ(panel().appraisal_equip_list.size(), 11u);
  EXPECT_TRUE(panel().appraisal_equip_list.at(0)->IsSelect());
  EXPECT_EQ(panel().cur_appr_equip_index, 0);
  EXPECT_EQ(panel().cur_select_item_index, 0);
  // Moving the selection away and back keeps one select frame on the cell.
  AppraisalListRender* first = panel().appraisal_equip_list.at(0).get();
  // Cell 0 is selected a second time here. Counting its children named select_effect shows whether
  // the frame was reused or a second one was stacked on top.
  view().SelectAppraisalCellCallBack(panel().appraisal_equip_list.at(3).get());
  view().SelectAppraisalCellCallBack(first);
  int frames = 0;
  for (const auto& child : first->GetView()->getChildren()) frames += child->getName() == "select_effect";
  EXPECT_EQ(frames, 1);
  ASSERT_NE(first->frame(), nullptr);
  EXPECT_TRUE(first->frame()->isVisible());
  EXPECT_FALSE(panel().appraisal_equip_list.at(3)->frame()->isVisible());
  EXPECT_EQ(panel().affirm_alert, ctrl_->GetAppraisalEquipAffirmAlert()) << "borrowed from the controller";
  ASSERT_NE(panel().appra_rule_list, nullptr);
  EXPECT_GT(panel().appra_rule_list->GetCount(), 0);
  EXPECT_FALSE(view().AppraisalWidget("layout_appraisal_item_list")->isVisible());
  EXPECT_FALSE(view().AppraisalWidget("layout_appraisal_auto_hook")->isVisible());
  // The choice is moved off 0 before the release, so that finding 0 afterwards proves a reset and
  // not merely an untouched default.
  Choose(1);
  EXPECT_EQ(panel().cur_select_item_index, 1);
  host_->Close();
  host_->Release();
  EXPECT_TRUE(panel().appraisal_equip_list.empty());
  EXPECT_EQ(panel().cur_select_item_index, 0);
  EXPECT_EQ(panel().cur_appraisal_equip, nullptr);
  EXPECT_NE(ctrl_->GetAppraisalEquipAffirmAlert(), nullptr) << "the alert stays with the controller";
}

TEST_F(AppraisalPanelTest, RedDotOnUnappraisedWornSlotsOnlyWhileTheBagHoldsAnAppraisalItem) {
  // Slot 0 holds an unappraised piece and slot 1 one with 40 of type 5, so once the bag has an
  // appraisal item only the first may ask for attention.
  equip().SetDataList({{0, Gear(7)}, {1, Gear(8, Word(5, 0, 40))}});
  OpenHost();
  EXPECT_FALSE(Dot(0)) << "no appraisal item in the bag";
  items().SetDataList({Rec(kApprItem, 1, 0, 90, 0)});
  // The bag was changed after the panel was built; this flush makes the cells work out their dots
  // again.
  view().FlushAppraisal({{"equipment_change", ViewValue()}});
  EXPECT_TRUE(Dot(0));
  EXPECT_FALSE(Dot(1)) << "appraised";
  EXPECT_FALSE(Dot(2)) << "empty slot";
}

TEST_F(AppraisalPanelTest, AttributeLabelShowsTheFirstLineOrNotAppraised) {
  const std::string none = Language::Instance->Text("Equipment", "NotAppraisalLab");
  // Both halves of the word must be non-zero to count as an attribute: slot 1 has a type without a
  // value, slot 2 a value without a type.
  equip().SetDataList({{0, Gear(7, Word(5, 0, 40))}, {1, Gear(8, Word(5, 0, 0))}, {2, Gear(9, Word(0, 0, 40))}});
  OpenHost();
  EXPECT_EQ(Attr(), "生命：40") << "the attribute text of type 5";
  struct Case {
    int slot;
    const char* what;
  } cases[] = {{1, "value 0"}, {2, "type 0"}, {5, "empty slot"}};
  for (const Case& c : cases) {
    view().SelectAppraisalCellCallBack(panel().appraisal_equip_list.at(c.slot).get());
    EXPECT_EQ(panel().cur_appr_equip_index, c.slot);
    EXPECT_EQ(Attr(), none) << c.what;
  }
}

TEST_F(AppraisalPanelTest, ChoiceSkipsRowsWithoutAnItemAndSendsTheChosenRowsOwnNumber) {
  equip().SetDataList({{0, Gear(7)}});
  items().SetDataList({Rec(kApprItem, 3, 0, 90, 0)});
  OpenHost();
  view().OnClickAppraisalSelectItem();
  ASSERT_EQ(panel().appra_consume_item_list->GetCount(), 3) << "row 2 has no item cost";
  // Maps list positions to table rows. The skipped row shifts everything after it, so position 2
  // stands for row 3 and position 3 for row 4; sending the position would name the wrong row.
  EXPECT_EQ(panel().choice_rows, (std::vector<int>{1, 3, 4}));
  // The box depends on the gold flag of the row: true in row 1 and absent in row 4 both show it,
  // and only the explicit false in row 3 hides it.
  struct Case {
    int pos;
    int row;
    bool box_shown;
  } cases[] = {{1, 1, true}, {2, 3, false}, {3, 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pos);
    Choose(c.pos);
    EXPECT_EQ(panel().cur_select_item_index, c.row);
    EXPECT_EQ(view().AppraisalWidget("layout_appraisal_auto_hook")->isVisible(), c.box_shown);
    // Without clearing, a click that sends nothing would be judged by the message of the round
    // before.
    net_.sink().ClearSent();
    view().OnClickAppraisalBtn();
    const auto sent = net_.sink().SentLast<CSEquipAppraisal>();
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->item_index, c.row);
    EXPECT_EQ(sent->appr_index, 0);
    EXPECT_EQ(sent->is_use_gold, 0);
    EXPECT_EQ(sent->equip_series, 7);
  }
}

TEST_F(AppraisalPanelTest, GoldIsPaidOnlyWhileTheBoxIsShownAndTicked) {
  equip().SetDataList({{0, Gear(7)}});
  OpenHost();
  Choose(1);
  view().OnClickAppraisalAutoUse();  // ticked
  net_.sink().ClearSent();
  view().OnClickAppraisalBtn();
  ASSERT_TRUE(net_.sink().SentLast<CSEquipAppraisal>().has_value());
  EXPECT_EQ(net_.sink().SentLast<CSEquipAppraisal>()->is_use_gold, 1);
  Choose(2);  // row 3 forbids gold: the box hides, the tick stays set underneath
  EXPECT_TRUE(view().AppraisalWidget("img_hook")->isVisible());
  EXPECT_FALSE(view().AppraisalWidget("layout_appraisal_auto_hook")->isVisible());
  view().OnClickAppraisalBtn();
  // The expected values alternate 1, 0, 1, so a click that sent nothing would leave the opposite
  // value behind and fail the check, even though the sink is not cleared in between.
  EXPECT_EQ(net_.sink().SentLast<CSEquipAppraisal>()->is_use_gold, 0);
  Choose(3);  // absent flag: shown again, ticked
  view().OnClickAppraisalBtn();
  EXPECT_EQ(net_.sink().SentLast<CSEquipAppraisal>()->is_use_gold, 1);
}

TEST_F(AppraisalPanelTest, AppraisingWithoutItemOrEquipmentSendsNothing) {
  OpenHost();
  net_.sink().ClearSent();
  // No row has been chosen since the panel opened, so the click stops at the missing item and
  // tells the player to select one.
  view().OnClickAppraisalBtn();
  EXPECT_EQ(net_.sink().SentCount(CSEquipAppraisal::kMsgType), 0u);
  const std::vector<std::string> notices = Notices();
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices.back(), Language::Instance->Text("Equipment", "AppraisalPlaseSelectItem"));
  Choose(1);
  view().OnClickAppraisalBtn();  // slot 0 is empty
  EXPECT_EQ(net_.sink().SentCount(CSEquipAppraisal::kMsgType), 0u);
  // With an item chosen but nothing worn in slot 0 the click ends silently: the history has not
  // grown, so no second notice was given.
  EXPECT_EQ(Notices().size(), notices.size());
}

TEST_F(AppraisalPanelTest, ConfirmationShowsTheNewAttributeWithItsRangeAndOkTakesIt) {
  OpenHost();
  Alert* alert = ctrl_->GetAppraisalEquipAffirmAlert();
  ASSERT_NE(alert, nullptr);
  struct Case {
    const char* what;
    int64_t word;
    const char* range_key;  // nullptr: nothing opens
  } cases[] = {{"value 0", Word(5, 0, 0), nullptr},
               {"type 0", Word(0, 0, 30), nullptr},
               {"plain range", Word(5, 0, 30), "AppraisalAttrInterval1"},
               {"percent range", Word(9, 0, 20), "AppraisalAttrInterval2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each round starts with a closed alert and an empty label, so neither the open state nor the
    // text can be left over from the round before.
    if (alert->IsOpen()) alert->Close();
    Step(0);
    alert->SetLableString("");
    model_->SetTempAppraisalEquipSeries(44);
    model_->SetTempAppraisalAttrVal({{1, c.word}});
    view().FlushAppraisal({{"TwoAppraisalSuccess", ViewValue()}});
    Step(0);
    EXPECT_EQ(alert->IsOpen(), c.range_key != nullptr);
    if (!c.range_key) continue;
    // The expected text is built from the decoded word: 30 of type 5 is shown with the range 10 to
    // 90, and 20 of type 9 with 1 to 30 in the percent form.
    const auto w = EquipmentData::GetAppraisalAttrByNumberVal(c.word);
    const AppraisalAttrRow& row = AppraisalAttrTable->at(w.type);
    const std::string text = EquipmentData::GetAttrContentByParam(w.type, w.value) +
                             Language::Instance->Format("Equipment", c.range_key, row.min, row.max);
    EXPECT_EQ(alert->GetLableString(), Language::Instance->Format("Equipment", "IsAffirmUseNewAttr", text));
  }
  // The last case must be one that opens the alert, because its OK button is pressed here. The
  // request then carries the series 44 stored before the flush.
  ASSERT_TRUE(RunUntil([&] { return alert->GetWidget("btn_alert_ok") != nullptr; }, 5));
  net_.sink().ClearSent();
  TapNode(alert->GetWidget("btn_alert_ok"));
  Step(0);
  const auto sent = net_.sink().SentLast<CSEquipAppraisalAttrReplace>();
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ(sent->equip_series, 44);
  EXPECT_EQ(sent->opType, 2);
}

TEST_F(AppraisalPanelTest, AnAppraisalResultAsksTheAppraisalPanelToConfirm) {
  std::vector<FlushEntry> log;
  RecordingView rec(ViewName::Equipment, log);
  struct Case {
    int operator_type;
    bool confirms;
  } cases[] = {{1, true}, {2, false}};
  for (const Case& c : cases) {
    log.clear();
    SCEquipAppraisalInfo msg;
    msg.operatorType = c.operator_type;
    msg.equip_series = 5;
    msg.attr_list = {Word(5, 0, 30)};
    // The handler is called directly with a built reply, and the recording view registered under
    // the equipment window's name catches the flushes. Only operator type 1 asks for confirmation,
    // while the washstone tab is refreshed for both types.
    ctrl_->OnEquipAppraisalInfo(msg);
    const bool confirm = std::find(log.begin(), log.end(),
                                   FlushEntry{ViewName::Equipment, TabIndex::equipment_appraisal, "TwoAppraisalSuccess"}) != log.end();
    EXPECT_EQ(confirm, c.confirms) << c.operator_type;
    EXPECT_NE(std::find(log.begin(), log.end(), FlushEntry{ViewName::Equipment, TabIndex::equipment_washstone, "all"}),
              log.end());
  }
}

}  // namespace
