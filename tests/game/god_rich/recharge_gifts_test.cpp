// The real-money gift windows headless: the direct purchases (the state's words and stage
// awards, the rows' prices, pictures, worth and buy, the free claim), the break-shield stages'
// buttons and the entry's limits, the must-buy entry and its tab dots kept on the device, and
// one table over the three windows' buy buttons: each asks the kit once for its product and
// amount, and a paid answer leaves the window as it was until the state message delivers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/gift_direct_purchase/gift_direct_purchase_ctrl.h"
#include "game/gift_direct_purchase/gift_direct_purchase_view.h"
#include "god_rich_host.h"
#include "platform/device/device_store.h"
#include "platform/scene/widgets.h"
#include "protocol/offer_state_msg.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "support/sent_fields.h"
#include "game/common/res_path_ui.h"

namespace {

using Data = GiftDirectPurchaseData;

// Adds the direct-purchase controller and the real gift windows to the shared host. Tests push
// state messages, open a window and wait for its widgets, then press its buttons and read the
// nodes, the sent messages or the kit's calls. What was bought comes from bit words in those
// messages, so a window changes only once a message is pushed and some frames have run.
class RechargeGifts : public GodRichHost {
 protected:
  RechargeGifts() {
    // Both tables must be loaded before the controller and the windows are put to use, since the
    // tests read rows, prices and awards from them.
    for (auto p : {server_path::kDirectBuyGiftCfg, server_path::kOpenServerGiftCfg})
      EXPECT_TRUE(registry().Require(ServerModule(p)).is_loaded_mark()) << p;
    direct_ = std::make_unique<GiftDirectPurchaseCtrl>();
    UseRealWindows();
  }
  ~RechargeGifts() override {
    // The controller goes before the tables it works with. The tables are globals, so they are
    // dropped here and do not carry over into the next test.
    direct_.reset();
    DirectBuyGiftCfg.reset();
    OpenServerGiftCfg.reset();
  }
  Data& direct() { return *direct_->data; }
  GiftDirectPurchaseView& direct_window() { return *direct_->GetView(); }
  // The daily and weekly words hold one bit per row, row i at bit i - 1: a daily word of 0b100
  // means row 3 is bought. free is 0 while the gift can be claimed and 1 afterwards. The two
  // frames let an open window redraw from the new state.
  void PushState(int open, int free, int64_t daily, int64_t week, int stage = 1, int stage_week = 1) {
    SCDirectBuyGiftState m;
    m.nState = open;
    m.nFreeState = free;
    m.nDailyState = daily;
    m.nWeekState = week;
    m.nStageAward = stage;
    m.nStageAwardWeek = stage_week;
    sink().Inject(m);
    RunFrames(2);
  }
  // Opens a window by name and waits for its widget.
  bool OpenView(const char* name, XuiBaseView& w, const char* widget, std::optional<int> tab = std::nullopt) {
    // Waits at most 30 frames for the widget and returns false if the window is not open or the
    // widget never appears, so callers assert on it before they touch any node.
    ViewManager::Instance->Open(name, tab);
    for (int i = 0; i < 30 && !w.GetWidget(widget); ++i) RunFrames(1);
    RunFrames(2);
    return w.IsOpen() && w.GetWidget(widget);
  }
  // Walks up to the root, because a node can be visible itself and still sit in a hidden parent. A
  // null node counts as not shown.
  static bool ShownNode(Node* n) {
    if (!n) return false;
    for (; n; n = n->getParent())
      if (!n->isVisible()) return false;
    return true;
  }
  // Rows count from 1 here, while the data lists count from 0: Row(1) shows GetDataByType(...)[0].
  // Null when there is no such row yet.
  GiftDirectPurchaseRender* Row(int i) {
    return dynamic_cast<GiftDirectPurchaseRender*>(direct_window().GetPageList()->GetItemAt(i));
  }
  // Null when the row or the named node is missing. The row keeps ownership, so the pointer must
  // not be held past a rebuild of the list. The empty iterator used for a missing row is never
  // compared, because r is tested first.
  Node* RowNode(int i, const char* name) {
    GiftDirectPurchaseRender* r = Row(i);
    auto it = r ? r->node_t_list.find(name) : decltype(r->node_t_list.end()){};
    return r && it != r->node_t_list.end() ? it->second.get() : nullptr;
  }
  size_t Pays() const { return ChannelKit::Get().CallCount("call_agent_pay"); }
  // Takes the newest kit call of any kind, so check Pays before reading it.
  nlohmann::json LastPay() const {
    return nlohmann::json::parse(ChannelKit::Get().calls().back().arg1.value_or("{}"), nullptr, false);
  }

 private:
  std::unique_ptr<GiftDirectPurchaseCtrl> direct_;
};

TEST_F(RechargeGifts, TheDirectPurchaseStateAsTheMessagesLeaveIt) {
  EXPECT_FALSE(direct().GetIsOpen()) << "closed before any message";
  EXPECT_EQ(direct().GetRemindNum(), 1) << "the free gift counts before any message";
  EXPECT_EQ(direct().GetStateAward(), 1);
  EXPECT_EQ(direct().GetWeekStateAward(), 1);

  // Daily row 3 and weekly row 1 are bought; the daily award stage is 2 and the weekly one 1,
  // different on purpose so that a mix-up of the two shows.
  PushState(1, 0, 0b100, 0b1, 2, 1);
  EXPECT_TRUE(direct().GetIsOpen());
  struct Bit {
    int type, index;
    // 1 is bought and 0 for sale: with the daily word 0b100, index 3 reads bit 2 and gives 1,
    // index 2 reads bit 1 and gives 0. A type that is neither daily nor weekly gives -1.
    int64_t bought;
  };
  for (const Bit& b : {Bit{Data::Daily, 3, 1}, Bit{Data::Daily, 2, 0}, Bit{Data::Daily, 1, 0}, Bit{Data::Week, 1, 1},
                       Bit{Data::Week, 2, 0}, Bit{7, 1, -1}}) {
    SCOPED_TRACE(std::to_string(b.type) + "/" + std::to_string(b.index));
    EXPECT_EQ(direct().GetBuyInfo(b.type, b.index), b.bought);
  }
  // Stage award 2: daily rows give awards2; the weekly-award row follows nStageAwardWeek.
  const auto& daily = direct().GetDataByType(Data::Daily);
  ASSERT_EQ(daily.size(), 3u);
  EXPECT_EQ(daily[0].nType, Data::Daily);
  EXPECT_EQ(direct().GetRowAwards(daily[0]).front().id, DirectBuyGiftCfg->dailyGift[0].awards.at(2).front().id);
  const auto& week = direct().GetDataByType(Data::Week);
  ASSERT_EQ(week.size(), 2u);
  // The award checks below rest on this: the second weekly row is the one marked isWeek, so it
  // uses stage 1 while the first row uses the daily stage 2.
  ASSERT_EQ(week[1].row.isWeek, 1);
  EXPECT_EQ(direct().GetRowAwards(week[1]).front().count, DirectBuyGiftCfg->weeklyGift[1].awards.at(1).front().count);
  EXPECT_EQ(direct().GetRowAwards(week[0]).front().count, DirectBuyGiftCfg->weeklyGift[0].awards.at(2).front().count)
      << "a row without isWeek takes the daily award set";

  // A word past 32 bits is refused and the old one kept.
  PushState(1, 1, int64_t{1} << 40, 0b1);
  EXPECT_TRUE(LogHas("is not a 32-bit word"));
  // Only the oversized word is dropped. Row 3 still reads bought from the earlier 0b100, while the
  // free flag of the same message is taken, as the next check shows.
  EXPECT_EQ(direct().GetBuyInfo(Data::Daily, 3), 1);
  EXPECT_EQ(direct().GetRemindNum(), 0) << "the free gift claimed";

  // The worth: 100, 500, 1000, 50 a piece for items 354 - 357 of type 0; others nothing.
  auto award = [](int type, int id, int count) {
    AwardEntry a;
    a.type = type;
    a.id = id;
    a.count = count;
    return a;
  };
  // Two of item 355 at 500 and one of 357 at 50 make 1050.
  EXPECT_EQ(DirectGiftWorth({award(0, 355, 2), award(0, 357, 1)}), 1050);
  // Three of 354 at 100 plus one of 356 at 1000 make 1300; the entry of type 2 adds nothing
  // although its id is 355, and neither does item 25.
  EXPECT_EQ(DirectGiftWorth({award(0, 354, 3), award(0, 356, 1), award(2, 355, 9), award(0, 25, 40)}), 1300);
}

TEST_F(RechargeGifts, TheDirectPurchaseWindowSellsItsRowsAndClaimsTheFreeGift) {
  PushState(1, 0, 0b1, 0);
  ASSERT_TRUE(OpenView(ViewName::GiftDirectPurchase, direct_window(), "rich_time"));
  ASSERT_EQ(direct_window().GetCurType(), Data::Daily);
  ASSERT_EQ(direct_window().GetPageList()->GetCount(), 3);
  RunFrames(2);
  // RowNode returns null for a missing row, and the checks below use its result unguarded, so both
  // rows must exist first.
  ASSERT_TRUE(Row(1) && Row(2));
  EXPECT_TRUE(RowNode(1, "img_get")->isVisible()) << "row 1 bought";
  EXPECT_FALSE(RowNode(1, "btn_buy")->isVisible());
  EXPECT_TRUE(RowNode(2, "btn_buy")->isVisible());
  // The price picture is named in whole units: row 1 sells at 600, which gives rmb_6.
  EXPECT_EQ(dynamic_cast<Button*>(RowNode(1, "btn_buy"))->getNormalTexturePath(), ResPath::GetGiftDirect("rmb_6"));
  EXPECT_EQ(Row(1)->GetWorth()->GetText(),
            std::to_string(DirectGiftWorth(direct().GetRowAwards(direct().GetDataByType(Data::Daily)[0]))));
  EXPECT_TRUE(ShownNode(direct_window().GetFreeCell()->GetView()));
  EXPECT_FALSE(direct_window().GetWidget("img_free_item")->isVisible()) << "not claimed";

  // The free cell, unclaimed: the claim goes out and no tip opens.
  sink().ClearSent();
  direct_window().GetFreeCell()->GetView()->setTouchEnabled(true);
  XUI::SimulateClick(direct_window().GetFreeCell()->GetView());
  RunFrames(1);
  EXPECT_EQ(sink().Sent<CSDirectBuyGiftStateReq>().size(), 1u);
  // The click by itself marks nothing as claimed; the mark follows the free flag in the state
  // message.
  PushState(1, 1, 0b1, 0);
  EXPECT_TRUE(direct_window().GetWidget("img_free_item")->isVisible()) << "the answer shows the mark";
  sink().ClearSent();
  XUI::SimulateClick(direct_window().GetFreeCell()->GetView());
  RunFrames(1);
  EXPECT_TRUE(sink().Sent<CSDirectBuyGiftStateReq>().empty()) << "claimed: a tap sends nothing";

  // The weekly page: no free cell.
  direct_window().GetTabbar()->SelectIndex(2);
  RunFrames(2);
  EXPECT_EQ(direct_window().GetCurType(), Data::Week);
  EXPECT_EQ(direct_window().GetPageList()->GetCount(), 2);
  // Tested through the parents as well, since a cell inside a hidden layout can still be visible
  // itself.
  EXPECT_FALSE(ShownNode(direct_window().GetFreeCell()->GetView()));
}

TEST_F(RechargeGifts, BreakShieldStagesButtonsAndLimits) {
  BreakShieldGiftView& w = *god().break_shield_view;
  BreakShieldGiftData& bs = *god().break_shield_data;
  ASSERT_TRUE(OpenView(ViewName::BreakShieldGift, w, "btn_break_shield_buy"));
  // Stages count from 1 up to and including GetStageLong. Without a word none of them may be sold.
  for (int stage = 1; stage <= bs.GetStageLong(); ++stage) {
    w.ShowStage(stage);
    EXPECT_FALSE(dynamic_cast<Widget*>(w.GetWidget("btn_break_shield_buy"))->isEnabled()) << "no word: stage " << stage;
  }
  EXPECT_FALSE(bs.IsOpen());

  PushTable({{DirectGiftType::BreakShield, 0b1}});
  w.Close();
  // Close leaves the window loaded; Release makes the next opening build it again, now with the
  // pushed word.
  w.Release();
  RunFrames(2);
  ASSERT_TRUE(OpenView(ViewName::BreakShieldGift, w, "btn_break_shield_buy"));
  EXPECT_EQ(w.GetCurStage(), 1) << "opens on stage 1 though it is bought";
  EXPECT_FALSE(dynamic_cast<Widget*>(w.GetWidget("btn_break_shield_buy"))->isEnabled());
  EXPECT_TRUE(w.GetWidget("btn_break_shield_buy")->isVisible());
  w.GetTabbar()->SelectIndex(2);
  RunFrames(1);
  EXPECT_TRUE(dynamic_cast<Widget*>(w.GetWidget("btn_break_shield_buy"))->isEnabled());
  EXPECT_TRUE(w.GetRoleDisplay()->GetView()->isVisible()) << "stage 2 shows its body on the display";

  // The entry without the icon bit: both limits of the function-icon table.
  const auto& limit = Config.FunctionIconLimit.at(static_cast<int32_t>(FunctionIconFlag::BreakShield));
  struct Limit {
    int level, day;
    bool open;
  };
  // Both limits are inclusive and both must hold: exactly at the level and the day the entry is
  // open, and one short of either closes it.
  for (const Limit& l : {Limit{limit.level, limit.openDay, true}, Limit{limit.level - 1, limit.openDay, false},
                         Limit{limit.level, limit.openDay - 1, false}}) {
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, l.level);
    SetOpenDays(l.day);
    EXPECT_EQ(bs.IsOpen(), l.open) << l.level << " " << l.day;
  }
  // Sets the bits of all three stages. The bit set next would open the entry by itself, so this
  // shows that a full word wins over it.
  PushChange(DirectGiftType::BreakShield, 0b111);
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG, int64_t{1} << static_cast<int>(FunctionIconFlag::BreakShield));
  EXPECT_FALSE(bs.IsOpen()) << "every stage bought, whatever the bit";
}

TEST_F(RechargeGifts, AStageWithoutAPriceCannotBeBought) {
  // The loaded table is shared and const, so a copy is changed and put in its place. Index 1 is
  // stage 2, and the swap comes before the window opens and reads the price.
  BreakShieldGiftTable t = *BreakShieldGiftCfg;
  t.gift[1].payRmb.reset();
  BreakShieldGiftCfg = std::make_shared<const BreakShieldGiftTable>(t);
  PushTable({{DirectGiftType::BreakShield, 0}});
  BreakShieldGiftView& w = *god().break_shield_view;
  ASSERT_TRUE(OpenView(ViewName::BreakShieldGift, w, "btn_break_shield_buy"));
  w.ShowStage(2);
  EXPECT_FALSE(dynamic_cast<Widget*>(w.GetWidget("btn_break_shield_buy"))->isEnabled());
  // Calls the handler directly, past the disabled button, so the handler's own refusal is what
  // keeps the kit from being asked.
  w.OnClickBuy();
  EXPECT_EQ(Pays(), 0u);
  EXPECT_TRUE(LogHas("stage 2 has no price"));
  EXPECT_EQ(god().break_shield_data->GetBreakShieldRmb(2), std::nullopt);
  // A stage beyond the table has no price either, and the lookup answers with an empty value
  // instead of reading past the rows.
  EXPECT_EQ(god().must_buy_data->GetMustBuyRmb(9), std::nullopt);
}

TEST_F(RechargeGifts, EveryShippedStageHasAPrice) {
  for (const auto* t : {&*BreakShieldGiftCfg, &*OpenServerGiftCfg})
    for (size_t i = 0; i < t->gift.size(); ++i) EXPECT_TRUE(t->gift[i].payRmb && *t->gift[i].payRmb > 0) << i;
  // Prices here are in hundredths and have to be whole units, as the picture names are: 600 fits
  // rmb_6, while 650 would match no whole number.
  for (const auto* rows : {&DirectBuyGiftCfg->dailyGift, &DirectBuyGiftCfg->weeklyGift})
    for (const DirectBuyGiftRow& r : *rows) EXPECT_TRUE(r.rmbCount && *r.rmbCount % 100 == 0) << r.index;
}

TEST_F(RechargeGifts, MustBuyEntryAndTabDotsKeptOnTheDevice) {
  KFMustBuyData& mb = *god().must_buy_data;
  std::unique_ptr<GameVoManager> vo;
  // Creates the manager only when none exists; the local pointer then removes it at the end of the
  // test.
  if (!GameVoManager::Instance) vo = std::make_unique<GameVoManager>();
  EXPECT_FALSE(mb.IsOpen()) << "no icon bit";
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG, int64_t{1} << static_cast<int>(FunctionIconFlag::GmGift));
  EXPECT_TRUE(mb.IsOpen()) << "the bit and no word: open";
  // Without a word the entry is open and yet each stage reads bought, so nothing can be sold
  // before the state is known.
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(mb.GetChargeState(s), 1) << "a missing flag reads bought";
  // IsOpen is more than a query: asking it while the entry is open also starts the timer of the
  // tip.
  EXPECT_TRUE(god().must_buy_view->IsTipPending()) << "the ask armed the first-sight tip";

  // No role chosen: no dots.
  mb.GetMustBuyRed();
  EXPECT_TRUE(mb.red_list.empty());
  const std::string dir = (std::filesystem::temp_directory_path() / ("must_buy_" + std::to_string(::getpid()))).string();
  std::filesystem::remove_all(dir);
  {
    // The store lives only for this block. The next block opens a second one on the same
    // directory, so what it finds must have been written to disk.
    DeviceStore store(dir);
    GameVoManager::Instance->GetUserVo().SetNowRole(77);
    mb.GetMustBuyRed();
    EXPECT_EQ(mb.red_list, (std::vector<int>{1, 1, 1}));
    // Despite its name this records a visit to tab 2, which turns that tab's dot from 1 to 0 the
    // next time the list is built.
    mb.IsClickTabbar(2);
    mb.GetMustBuyRed();
    EXPECT_EQ(mb.red_list, (std::vector<int>{1, 0, 1}));
  }
  {
    DeviceStore again(dir);
    mb.GetMustBuyRed();
    EXPECT_EQ(mb.red_list, (std::vector<int>{1, 0, 1})) << "kept across runs";
    // Each remind follows the dot of one tab: this one belongs to the visited tab 2 and is 0,
    // while the next belongs to an unvisited tab and stays 1.
    EXPECT_EQ(god().GetMustBuyRemindNum(RemindName::KFMustBuy30), 0);
    EXPECT_EQ(god().GetMustBuyRemindNum(RemindName::KFMustBuy58), 1);
  }
  // The manager may outlive this test if it was there before, so the chosen role is put back to
  // none.
  GameVoManager::Instance->GetUserVo().SetNowRole(0);
  std::filesystem::remove_all(dir);

  PushTable({{DirectGiftType::OpenGift, 0b111}});
  EXPECT_FALSE(mb.IsOpen()) << "every stage bought";
}

// The three windows' buy buttons, each pressed once: the product and the amount the kit is
// asked for; the paid answer changes nothing and the state message settles the product.
TEST_F(RechargeGifts, EveryBuyButtonGoesThroughTheRealMoneyRoad) {
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG, int64_t{1} << static_cast<int>(FunctionIconFlag::GmGift));
  // Both words must be present and 0: a missing word reads as bought and would leave the buttons
  // with nothing to sell.
  PushTable({{DirectGiftType::BreakShield, 0}, {DirectGiftType::OpenGift, 0}});
  PushState(1, 1, 0, 0);
  struct Case {
    const char* what;
    std::function<void()> press;
    ChargeRmbId key;
    int64_t amount;
    // Reads the bought mark from the window itself, once after the paid answer, where it must be
    // false, and once after deliver, where it must be true.
    std::function<bool()> bought;
    std::function<void()> deliver;
  };
  const std::vector<Case> cases = {
      {"daily row 1", [&] { ASSERT_TRUE(OpenView(ViewName::GiftDirectPurchase, direct_window(), "rich_time")); Row(1)->OnClickBuy(); },
       ChargeRmbId::DirectBuyGiftDay, 600, [&] { return RowNode(1, "img_get")->isVisible(); },
       [&] { PushState(1, 1, 0b1, 0); }},
      {"break-shield stage 1",
       [&] { ASSERT_TRUE(OpenView(ViewName::BreakShieldGift, *god().break_shield_view, "btn_break_shield_buy")); god().break_shield_view->OnClickBuy(); },
       ChargeRmbId::BreakShieldGift, *BreakShieldGiftCfg->gift[0].payRmb * 100,
       [&] { return !dynamic_cast<Widget*>(god().break_shield_view->GetWidget("btn_break_shield_buy"))->isEnabled(); },
       [&] { PushChange(DirectGiftType::BreakShield, 0b1); }},
      {"must-buy stage 1",
       [&] { ASSERT_TRUE(OpenView(ViewName::MustBuyView, *god().must_buy_view, "btn_buy")); god().must_buy_view->OnClickBuy(); },
       ChargeRmbId::ChargeRmbIdOpenGift, *OpenServerGiftCfg->gift[0].payRmb * 100,
       [&] { return god().must_buy_view->GetWidget("img_mustbuy_got")->isVisible(); },
       [&] { PushChange(DirectGiftType::OpenGift, 0b1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the calls of the case before, so exactly one payment is counted for each button.
    ChannelKit::Get().ClearCalls();
    ChannelKit::Get().SetPayAnswer(1);
    // A failed assertion inside press leaves only that lambda; the count on the next line then
    // stops the test, because no payment was made.
    c.press();
    ASSERT_EQ(Pays(), 1u);
    EXPECT_EQ(LastPay()["product"], static_cast<int32_t>(c.key));
    EXPECT_EQ(LastPay()["amount"], c.amount);
    PollKit();
    EXPECT_TRUE(IsPurchasePending(c.key)) << "paid: waiting for the delivery";
    EXPECT_FALSE(c.bought()) << "the kit's answer is no delivery";
    c.deliver();
    RunFrames(2);
    EXPECT_TRUE(c.bought());
    EXPECT_FALSE(IsPurchasePending(c.key)) << "the state settled it";
  }
}

// The must-buy window's opening parameter is read when its tab strip is built, on the first load
// after a release: a reopening of the loaded window keeps the stage it showed, and a parameter
// that is not a stage is ignored. Every stage's model bounces but stage 3's.
TEST_F(RechargeGifts, TheMustBuyParameterIsReadOnceAfterAReleaseAndStageThreeStandsStill) {
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG, int64_t{1} << static_cast<int>(FunctionIconFlag::GmGift));
  PushTable({{DirectGiftType::OpenGift, 0}});
  KFMustBuyView& w = *god().must_buy_view;
  // The cases run in order and build on each other: the second passes 2 without a release and must
  // still show stage 3, which the first one left.
  struct Case {
    const char* what;
    bool release_first;
    ViewValue param;
    int shown;
  };
  const Case cases[] = {
      {"first load: the given stage", true, ViewValue(int64_t{3}), 3},
      {"reopened while loaded: the stage it showed", false, ViewValue(int64_t{2}), 3},
      {"after a release: read again", true, ViewValue(int64_t{2}), 2},
      {"a text that is a stage", true, ViewValue("3"), 3},
      {"not a stage number", true, ViewValue("x"), 1},
      {"beyond the stages", true, ViewValue(int64_t{9}), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.release_first) w.Release();
    ViewManager::Instance->Open(ViewName::MustBuyView, std::nullopt, c.param);
    // Waits for the model, which is not there right after the opening; the limit of 30 frames
    // keeps a failed load from hanging the test.
    for (int i = 0; i < 30 && !w.GetModel(); ++i) RunFrames(1);
    RunFrames(2);
    ASSERT_TRUE(w.IsOpen());
    EXPECT_EQ(w.GetShownStage(), c.shown);
    // The tab strip and the shown stage must agree, also when an unusable parameter such as "x" or
    // 9 falls back to stage 1.
    EXPECT_EQ(w.GetTabbar()->GetCurSelectIndex(), c.shown);
    w.Close();
    RunFrames(2);
  }

  ASSERT_TRUE(OpenView(ViewName::MustBuyView, w, "btn_buy"));
  // Goes back to stage 1 after the still stage 3, so the bounce must stop on entering stage 3 and
  // start again on leaving it.
  for (int stage : {1, 2, 3, 1}) {
    SCOPED_TRACE(stage);
    w.SelectTab(stage);
    RunFrames(3);
    ASSERT_NE(w.GetModel()->GetAnimNode(), nullptr);
    // Compares two booleans: a running action is required on each stage but kStillStage and
    // forbidden on that one.
    EXPECT_EQ(w.GetModel()->GetAnimNode()->getNumberOfRunningActions() > 0, stage != KFMustBuyView::kStillStage);
  }
}

}  // namespace
