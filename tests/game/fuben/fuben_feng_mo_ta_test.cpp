// The demon-sealing tower's panel: the call check in front of a throw, the new-floor step with its
// two countdown kinds (once per floor, and again in a later visit), the roll and its end report,
// the quick shop beside an unpaid throw, the top floor, the remaining time, the exit and the bag
// subscription that outlives a release.
#include "fuben_stage_host.h"

#include "config/server/monster_tower_table.h"
#include "game/common/alert.h"
#include "game/fuben/fuben_view/fuben_feng_mo_ta_view.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/fuben_msg.h"
#include "runtime/models/obj_attr.h"
#include "protocol/fuben_scenes_msg.h"
#include "protocol/shop_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/ui_instance_mgr.h"

namespace {

using namespace fuben_stage;

constexpr int kDice = 3590, kTopFloor = 20;

// Each view type first gets a blank row valid in any scene, then the tower's row replaces its own.
// The template has two placeholders whatever template_params is; that argument sets the length of
// paramList alone, which lets a test ask for eight values.
CommonLeftViewConfigTable TowerPanels(size_t template_params) {
  std::map<std::string, int32_t> names;
  for (const ViewTypeName& v : kViewTypeNames) names[std::string(v.name)] = v.value;
  std::map<int32_t, CommonLeftViewRow> rows;
  for (const ViewTypeName& v : kViewTypeNames) rows[v.value] = {"", {}, {FubenCtrl::kAnyScene}};
  CommonLeftViewRow tower{"层%d 免%d", {"离开"}, {FubenCtrl::kAnyScene}};
  tower.paramList.assign(template_params, "p");
  tower.isShowRemainTime = true;
  rows[ViewType::MonsterTowerInfo] = tower;
  return CommonLeftViewConfigTable{KeyedRows<std::string, int32_t>(names), KeyedRows<int32_t, CommonLeftViewRow>(rows)};
}

// The second store row, 902, sells ten dice; the shop test buys it and expects both numbers in the
// request.
MonsterTowerTable Tower() { return {kDice, 20, kTopFloor, {{901, kDice, 1, 1, 20}, {902, kDice, 10, 1, 180}}}; }

// Null or other nodes read as empty text, which the remaining-time test relies on while it waits
// for its line to fill.
std::string TextOf(Node* n) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(n))
    for (const RichElement& e : rich->getElements()) out += e.text;
  if (auto* label = dynamic_cast<Label*>(n)) out = label->getString();
  return out;
}

class FengMoTa : public FubenStage {
 protected:
  // The table members are set up before the body runs, and template_params reaches the tower's
  // panel row through TowerPanels.
  explicit FengMoTa(size_t template_params = 2)
      : tower_panels_(CommonLeftViewConfig, TowerPanels(template_params)), tower_(MonsterTowerCfg, Tower()) {
    panel().SetRandomSeed(7);
  }
  FubenFengMoTaView& panel() { return *fuben_->fuben_left_feng_mo_ta; }
  Node* W(const char* name) { return panel().GetWidget(name); }
  bool Visible(const char* name) { return W(name) && W(name)->isVisible(); }
  // A record of the tower: floor, free throws and the floor's call flag.
  void Show(LooseList params, int call_flag = 0, int remain = 120) {
    MsgCommonLeftViewInfo info;
    info.viewType = ViewType::MonsterTowerInfo;
    // The first record of a visit opens the panel and later ones refresh it, so Show can be called
    // repeatedly without tracking the state.
    info.openState = panel().IsOpen() ? CommonLeftViewStatusTable{}.flushView : CommonLeftViewStatusTable{}.openView;
    info.params = std::move(params);
    info.otherParam = {call_flag};
    info.remainTime = remain;
    sink().Inject(SCCommonLeftViewInfo{info});
    Step(kFrameSeconds);
    // Waiting for the pending flush matters: the checks after Show read widgets and countdowns,
    // which are up to date once the redraw has run.
    ASSERT_TRUE(RunUntil([&] { return panel().GetViewType() == ViewType::MonsterTowerInfo && !HasPendingFlush(&panel()); }, 5));
  }
  // Shorthand for the usual record. Show(7) means floor 7 with one free throw, the call unused and
  // 120 seconds left.
  void Show(int floor, int free = 1, int call_flag = 0) { Show(LooseList{floor, free}, call_flag); }
  void CloseTower() {
    Close(ViewType::MonsterTowerInfo);
    ASSERT_FALSE(panel().IsOpen());
  }
  // The pairs are {1, face} for a throw, with 0 when no face was picked, {0, face} for the end of
  // a roll and {2, 0} for asking for the floor.
  std::vector<std::pair<int, int>> Ops() {
    std::vector<std::pair<int, int>> out;
    for (const CSReqFengmoTaOp& op : sink().Sent<CSReqFengmoTaOp>()) out.emplace_back(op.nType, op.nIndex);
    return out;
  }
  // The alert's button exists some time after the alert is opened, so the press waits for it.
  void PressOk(Alert* a) {
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(RunUntil([a] { return a->IsOpen() && a->GetWidget("btn_alert_ok"); }, 5));
    dynamic_cast<Widget*>(a->GetWidget("btn_alert_ok"))->simulateClick();
  }
  // Gives the seconds left of the named countdown, or -1 when none is running.
  int CountDown(int kind) { return overlays_->GetCountdownLeft(TipsCtrl::CountDownName(kind)); }
  // Starts the roll directly, with no server message, and returns once it is over, so its {0,
  // face} report is already in Ops().
  void Roll(int face, int interlayer) {
    panel().StartZhuangDong(face, interlayer);
    ASSERT_TRUE(RunUntil([&] { return !panel().IsRolling(); }, 5));
  }

  ScopedTable<TableGlobal<CommonLeftViewConfigTable>, CommonLeftViewConfigTable> tower_panels_;
  ScopedTable<TableGlobal<MonsterTowerTable>, MonsterTowerTable> tower_;
  std::unique_ptr<UiInstanceMgr> overlays_ = std::make_unique<UiInstanceMgr>();
};

TEST_F(FengMoTa, AThrowAsksFirstOnlyOnAnOrdinaryFloorWhoseCallIsUnused) {
  struct Case {
    int floor, call_flag, face;
    bool asks;
  };
  // Floors 5 and 10 are boss floors and floor 1 is the start, so those throws go straight out. On
  // floor 7 the flag decides: 1 means the call is used and nothing is asked, 0 brings up the
  // confirm.
  for (const Case& c : {Case{1, 0, 0, false}, Case{5, 0, 0, false}, Case{10, 0, 4, false}, Case{7, 1, 0, false},
                        Case{7, 0, 0, true}, Case{8, 0, 3, true}}) {
    SCOPED_TRACE(testing::Message() << "floor " << c.floor << " flag " << c.call_flag << " face " << c.face);
    Show(c.floor, 1, c.call_flag);
    const size_t before = Ops().size();
    if (c.face == 0) panel().OnClickThrow();
    else panel().OnClickFace(c.face);
    Alert* confirm = panel().GetCallAlert();
    // GetCallAlert may still be null before the first question, hence the test of the pointer.
    EXPECT_EQ(confirm && confirm->IsOpen(), c.asks);
    if (c.asks) {
      EXPECT_EQ(Ops().size(), before);
      PressOk(confirm);
    }
    // Asked or not, one throw gives exactly one request, and a picked face survives the confirm:
    // floor 8 with face 3 ends as {1, 3}.
    ASSERT_EQ(Ops().size(), before + 1);
    EXPECT_EQ(Ops().back(), std::make_pair(1, c.face));
  }
  // One confirm, reused.
  Alert* first = panel().GetCallAlert();
  Show(9, 1, 0);
  panel().OnClickThrow();
  EXPECT_EQ(panel().GetCallAlert(), first);
}

TEST_F(FengMoTa, ArrivingAtAnOrdinaryFloorAsksForItAfterTheRollsCountdownOrAtOnce) {
  struct Case {
    int interlayer, call_flag;
    int wait_left, show_left;  // the two countdowns after the drawing (-1: none)
    bool sent_at_once;
  };
  // Interlayer 0 with the call unused waits five seconds and then asks for the floor; with the
  // call used it does neither. Interlayer 1 asks at once in both cases, and the flag decides
  // whether the second countdown is shown.
  for (const Case& c : {Case{0, 0, 5, -1, false}, Case{0, 1, -1, -1, false}, Case{1, 0, -1, 5, true},
                        Case{1, 1, -1, -1, true}}) {
    SCOPED_TRACE(testing::Message() << "interlayer " << c.interlayer << " flag " << c.call_flag);
    Show(1);
    EXPECT_EQ(CountDown(FubenFengMoTaView::kCountDownWait), -1);
    Roll(3, c.interlayer);
    EXPECT_EQ(Ops().back(), std::make_pair(0, 3)) << "the roll's end reports the face";
    // Taken after the roll, so its {0, 3} report is not counted as the request for the floor.
    const size_t before = Ops().size();
    Show(7, 1, c.call_flag);
    EXPECT_EQ(CountDown(FubenFengMoTaView::kCountDownWait), c.wait_left);
    EXPECT_EQ(CountDown(FubenFengMoTaView::kCountDownShow), c.show_left);
    EXPECT_EQ(Ops().size(), before + (c.sent_at_once ? 1 : 0));
    if (c.wait_left > 0) {
      // Six seconds leave a margin over the five-second countdown.
      ASSERT_TRUE(RunUntil([&] { return Ops().size() == before + 1; }, 6));
      EXPECT_EQ(Ops().back(), std::make_pair(2, 0));
    } else if (c.sent_at_once) {
      EXPECT_EQ(Ops().back(), std::make_pair(2, 0));
    }
    // The same floor drawn again does nothing more; a boss floor stops both countdowns.
    const size_t after = Ops().size();
    // The free throws differ from the last record but the floor does not, so this covers a redraw
    // with new data that must not ask twice.
    Show(7, 0, c.call_flag);
    EXPECT_EQ(Ops().size(), after);
    Show(10);
    EXPECT_EQ(CountDown(FubenFengMoTaView::kCountDownWait), -1);
    EXPECT_EQ(CountDown(FubenFengMoTaView::kCountDownShow), -1);
    // Each case needs a visit of its own, or floor 7 would count as handled already.
    CloseTower();
  }
}

TEST_F(FengMoTa, ALaterVisitReachingTheFloorOfAnEarlierVisitAsksForItAgain) {
  Show(1);
  // Interlayer 1 makes the request go out on arrival, so neither visit has to sit through the
  // countdown.
  Roll(2, 1);
  Show(7);
  ASSERT_EQ(Ops().back(), std::make_pair(2, 0));
  // The panel remembers the floor it last asked for. If that survived the close, the second
  // arrival at 7 would send nothing.
  EXPECT_EQ(panel().GetHandledFloor(), 7);
  CloseTower();
  Show(1);
  Roll(6, 1);
  // Counting from after the second roll separates its {0, 6} report from the request expected
  // next.
  const size_t before = Ops().size();
  Show(7);
  ASSERT_EQ(Ops().size(), before + 1);
  EXPECT_EQ(Ops().back(), std::make_pair(2, 0));
}

TEST_F(FengMoTa, TheRollShowsItsFaceFromTheTwentiethTickAndEndsAtTheTwentySixth) {
  Show(1);
  Widget* blocker = dynamic_cast<Widget*>(panel().GetTouchBlocker());
  ASSERT_NE(blocker, nullptr);
  EXPECT_FALSE(blocker->isTouchEnabled());
  panel().StartZhuangDong(4, 0);
  // The blocker takes touches for the length of the roll and gives them back at its end, checked
  // below.
  EXPECT_TRUE(blocker->isTouchEnabled());
  EXPECT_TRUE(Visible("img_dice"));
  const size_t before = Ops().size();
  // A second result during the roll restarts it: only the second face is reported.
  ASSERT_TRUE(RunUntil([&] { return panel().GetRollCount() == 10; }, 2));
  panel().StartZhuangDong(5, 0);
  EXPECT_EQ(panel().GetRollCount(), 0);
  ASSERT_TRUE(RunUntil([&] { return panel().GetRollCount() == FubenFengMoTaView::kFaceShownAt; }, 3));
  EXPECT_EQ(panel().GetShownFace(), 5);
  EXPECT_EQ(Ops().size(), before);
  // At this count the roll is still on and nothing has been reported; the tick after it ends the
  // roll, which is why the final count is one higher.
  ASSERT_TRUE(RunUntil([&] { return panel().GetRollCount() == FubenFengMoTaView::kRollEndsAfter; }, 1));
  EXPECT_TRUE(panel().IsRolling());
  EXPECT_EQ(Ops().size(), before);
  ASSERT_TRUE(RunUntil([&] { return !panel().IsRolling(); }, 1));
  EXPECT_EQ(panel().GetRollCount(), FubenFengMoTaView::kRollEndsAfter + 1);
  // Two rolls were started but one report is sent: the restart dropped face 4 together with its
  // end.
  ASSERT_EQ(Ops().size(), before + 1);
  EXPECT_EQ(Ops().back(), std::make_pair(0, 5));
  EXPECT_FALSE(blocker->isTouchEnabled());
  EXPECT_FALSE(Visible("img_dice"));
}

TEST_F(FengMoTa, TheCostFollowsTheFreeThrowsAndAnUnpaidThrowWithoutDiceOpensTheShop) {
  struct Case {
    LooseList params;
    const char* text;
    const char* cost;
  };
  // The second value is the free throws left. With 2 the throw is free, with 0 the cost line
  // changes and shows 40, and with the value absent the line is empty and the cost falls back to
  // 20.
  for (const Case& c : {Case{{3, 2}, "本次免费", "20"}, Case{{3, 0}, "本次消耗", "40"}, Case{{3}, "", "20"}}) {
    SCOPED_TRACE(c.cost);
    Show(c.params);
    EXPECT_EQ(TextOf(W("txt_time")), c.text);
    EXPECT_EQ(TextOf(W("txt_need_money")), c.cost);
  }
  Show(5, 0);  // a boss floor: the throw goes without the call confirm
  panel().OnClickFace(2);
  EXPECT_FALSE(Visible("layout_shop")) << "the face buttons never open the shop";
  panel().OnClickThrow();
  EXPECT_TRUE(Visible("layout_shop"));
  ASSERT_FALSE(Ops().empty());
  EXPECT_EQ(Ops().back(), std::make_pair(1, 0)) << "the throw goes beside the shop";
  ListView* shop = panel().GetShopList();
  ASSERT_NE(shop, nullptr);
  // The list builds its rows over some frames, so the second row, index 2 counted from 1, is
  // waited for.
  ASSERT_TRUE(RunUntil([&] { return shop->GetItemAt(2) != nullptr; }, 1));
  auto* row = dynamic_cast<FengMoShopRender*>(shop->GetItemAt(2));
  ASSERT_NE(row, nullptr);
  dynamic_cast<Widget*>(row->GetWidget("btn_buy_and_use"))->simulateClick();
  const auto bought = sink().Sent<CSBuyItemFromStore>();
  ASSERT_EQ(bought.size(), 1u);
  // The request names the store row and its count of ten, and auto_use is 0 although the button is
  // called btn_buy_and_use.
  EXPECT_EQ(std::make_tuple(bought[0].buy_id, bought[0].buy_count, bought[0].item_id, bought[0].auto_use),
            std::make_tuple(902, 10, kDice, 0));

  // With a dice in the bag the throw opens nothing.
  dynamic_cast<Widget*>(W("btn_shop_close"))->simulateClick();
  ASSERT_FALSE(Visible("layout_shop"));
  ItemRecord dice;
  dice.item_id = kDice;
  dice.num = 1;
  dice.series = 77;
  // The floor still has no free throw, so the dice in the bag is the one thing that changes
  // between this throw and the one that opened the shop.
  ItemData::Instance->SetDataList({dice});
  panel().OnClickThrow();
  EXPECT_FALSE(Visible("layout_shop"));
}

TEST_F(FengMoTa, TheTopFloorHidesTheDiceAndShowsTheHint) {
  // Floor 19 is checked first to show that the dice disappear at the top floor itself and not one
  // floor early.
  Show(kTopFloor - 1);
  EXPECT_TRUE(Visible("layout_btn_view"));
  EXPECT_FALSE(Visible("lbl_hint"));
  Show(kTopFloor);
  EXPECT_FALSE(Visible("layout_btn_view"));
  EXPECT_FALSE(Visible("img_1"));
  EXPECT_TRUE(Visible("lbl_hint"));
}

TEST_F(FengMoTa, TheRemainingTimeIsLongAboveAnHour) {
  // The line first shows a second after the record came.
  for (int shown : {3601, 3600}) {
    // The pair straddles the limit: 3601 seconds use the long format, while exactly 3600 still use
    // the short one.
    SCOPED_TRACE(shown);
    // One second more than the expected value is sent, because a second has passed by the time the
    // line is drawn.
    Show(LooseList{2, 1}, 0, shown + 1);
    ASSERT_TRUE(RunUntil([&] { return !TextOf(W("rich_remain_time")).empty(); }, 2));
    const std::string want = shown > 3600 ? TimeUtil::FormatSecond2Str(shown) : TimeUtil::FormatSecond(shown, 2);
    EXPECT_NE(TextOf(W("rich_remain_time")).find(want), std::string::npos) << TextOf(W("rich_remain_time"));
    CloseTower();
    Step(6);  // released: the next visit draws its line afresh
  }
}

TEST_F(FengMoTa, TheExitAsksThenSendsTheButtonEvent) {
  Show(2);
  EXPECT_TRUE(Visible("btn_1_1"));
  // The tower's row lists one button text, "离开", so the second button stays hidden.
  EXPECT_FALSE(Visible("btn_2_1"));
  EXPECT_EQ(TextOf(W("rich_dec")), "层2 免1");
  dynamic_cast<Widget*>(W("btn_1_1"))->simulateClick();
  Alert* confirm = panel().GetExitAlert();
  ASSERT_TRUE(confirm && confirm->IsOpen());
  // The click alone sends nothing; the request follows the OK, with button index 1 for the first
  // button.
  EXPECT_TRUE(sink().Sent<CSComLeftViewOnClkBtn>().empty());
  PressOk(confirm);
  const auto sent = sink().Sent<CSComLeftViewOnClkBtn>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::make_pair(sent[0].viewType, sent[0].btnIndex), std::make_pair(int{ViewType::MonsterTowerInfo}, 1));
}

TEST_F(FengMoTa, ABagChangeOfTheDiceRedrawsThePanelAlsoAfterARelease) {
  Show(2);
  CloseTower();
  // Six seconds after the close the panel has been released, which the next check confirms before
  // the second visit begins.
  Step(6);
  ASSERT_FALSE(panel().IsLoaded());
  Show(3, 1);
  ASSERT_EQ(TextOf(W("txt_time")), "本次免费");
  // The record is the one shared record: the free throws used up show at the next redraw, which
  // the dice's arrival in the bag brings.
  data().GetCommonLeftViewData()->params = {3, 0};
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  ItemRecord dice;
  dice.item_id = kDice;
  dice.num = 2;
  dice.series = 78;
  // No new record is injected here, so the changed cost text can come from the bag's notice alone.
  ItemData::Instance->AddOneItem(dice);
  EXPECT_TRUE(RunUntil([&] { return TextOf(W("txt_time")) == "本次消耗"; }, 1));
}

class FengMoTaEightValues : public FengMoTa {
 protected:
  // Eight values are asked for by the row and supplied by the record, so the two counts agree and
  // the test isolates the number itself.
  FengMoTaEightValues() : FengMoTa(8) {}
};

TEST_F(FengMoTaEightValues, ADescriptionOfEightValuesStaysUnfilled) {
  Show(LooseList{2, 1, 3, 4, 5, 6, 7, 8});
  // The raw placeholders remain, whereas the same template with two values reads "层2 免1" in the
  // exit test.
  EXPECT_EQ(TextOf(W("rich_dec")), "层%d 免%d");
}

}  // namespace
