// The director gifts in the whole program against the devserver: the luxury gift's HUD icon
// appears with the first recharge, its window opened by a tap buys a gift with gold by a game
// request and shows the server's word, and a real-money purchase of a break-shield stage goes
// through the kit to the devserver's store, which answers and delivers the stage's word; the
// store refuses an order paid before and an amount that is not its price, and a cancelled
// payment lets the next press pay again. The daily grades count from the recharge's states.
// The must-buy gift's first-sight tip at its icon opens its window, whose stage 1 is paid at the
// store; the daily recharge icon opens the daily tab, whose claim turns its row claimed.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/charge_everyday/charge_every_day_ctrl.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/gift_direct_purchase/gift_direct_purchase_ctrl.h"
#include "game/gift_direct_purchase/gift_direct_purchase_view.h"
#include "game/god_rich/break_shield_gift_view.h"
#include "game/god_rich/god_rich_ctrl.h"
#include "runtime/ui/list_view.h"
#include "game/god_rich/god_rich_view.h"
#include "game/god_rich/kf_must_buy_view.h"
#include "game/common/function_icon_flag.h"
#include "runtime/models/obj_attr.h"
#include "game/charge_everyday/charge_every_day_view.h"
#include "game/login/sdk_manager.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "game/recharge/real_money_purchase.h"
#include "platform/net/http_client.h"
#include "platform/scene/widgets.h"
#include "platform/sdk/channel_kit.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

constexpr int64_t kLuxuryPrice = 300, kLuxury2Price = 500;

MainUiIcon* IconOf(const char* view_name) {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == view_name && i->IsVisible()) return i;
  return nullptr;
}
MainUiIcon* LuxuryIcon() { return IconOf(ViewName::GodRichView); }

class GodRichWorld : public WorldFixture {
 protected:
  static GodRichData& Gifts() { return *GodRichCtrl::Instance->data; }
  static GodRichView* Window() { return GodRichCtrl::Instance->GetView(); }
  static std::optional<int> Flag(int32_t type, int stage) { return Gifts().GetGiftFlag(type, stage); }
  static int64_t Gold() { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD); }
  bool Opened() {
    auto still = [](const Node* n) { return !n || n->getNumberOfRunningActions() == 0; };
    return RunUntil([] {
      GodRichView* w = Window();
      return w->IsOpen() && w->GetTabbar() && w->GetWidget("btn_god_rich_buy");
    }) && RunUntil([&] { return still(Window()->GetRealRootNode()) && still(Window()->GetRootNode()); });
  }
  // The store's answer to a payment posted by hand, as the kit would post it.
  std::string PostToStore(const nlohmann::json& request) {
    std::string reply;
    bool done = false;
    HttpClient::Instance->Post(server().http_url("/store/pay"), request.dump(), "",
                               [&](const std::string&, const std::string&, const char* d, long n) {
                                 if (n > 0) reply.assign(d, static_cast<size_t>(n));
                                 done = true;
                               });
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return reply;
  }
};

TEST_F(GodRichWorld, ALuxuryGiftBoughtFromItsIconAndABreakShieldStagePaidAtTheStore) {
  // The role holds the gold of both gifts: the devserver refuses a gift the role cannot pay.
  const std::string scenario = R"({"director": {"prices": {"1": )" + std::to_string(kLuxuryPrice) + R"(, "2": )" +
                               std::to_string(kLuxury2Price) + R"(}},
    "role_attrs": {"attrs": {")" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_GOLD)) + R"(": )" +
                               std::to_string(kLuxuryPrice + kLuxury2Price) + R"(}},
    "on_charge": [{"msg": "SCEveryDayChargeDataRet",
                   "fields": {"every_day_type": 1, "every_day_index": 1, "every_day_charge_count": 600,
                              "every_day_grade_list": [0, 0, 0, 0]}}]})";
  ASSERT_TRUE(EnterWorld({.account = "god_rich1", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([] { return Gifts().GetGiftInfo().size() == 4; })) << "the whole table after the role";
  EXPECT_FALSE(Gifts().IsOpen()) << "no first recharge";
  EXPECT_EQ(LuxuryIcon(), nullptr);

  // The first recharge opens the entry; its icon shows after the HUD's next re-lay.
  ASSERT_EQ(Control("/dev/charge?account=god_rich1&yuan=6"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return ChargeFirstCtrl::Instance->GetData().GetChargeFlags() == 1; }));
  ASSERT_TRUE(RunUntil([] { return LuxuryIcon() && ShownOnStage(LuxuryIcon()->GetTextureNode()); }));
  // The daily grade the recharge's state makes claimable.
  ASSERT_TRUE(RunUntil([] { return ChargeEveryDayCtrl::Instance->GetRemindMaxNum() == 1; }));

  // A tap on the icon opens tab 1; the buy, tapped, asks the server, which charges the gold and
  // answers with the word.
  const int64_t gold = Gold();
  Tap(LuxuryIcon()->GetTextureNode());
  ASSERT_TRUE(Opened());
  EXPECT_EQ(Window()->GetCurTab(), 1);
  ASSERT_TRUE(ShownOnStage(Window()->GetWidget("btn_god_rich_buy")));
  Tap(Window()->GetWidget("btn_god_rich_buy"));
  ASSERT_TRUE(RunUntil([] { return Flag(DirectGiftType::GodLuxury, 1) == 1; }));
  ASSERT_TRUE(RunUntil([] { return ShownOnStage(Window()->GetWidget("img_has_buy")); }));
  EXPECT_FALSE(ShownOnStage(Window()->GetWidget("btn_god_rich_buy")));
  ASSERT_TRUE(RunUntil([&] { return Gold() == gold - kLuxuryPrice; }));
  const nlohmann::json sent = Received("CSBuyDirectorGiftReq");
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back()["fields"]["onType"], DirectGiftType::GodLuxury);
  EXPECT_TRUE(Gifts().IsOpen()) << "the second gift is left";

  // Tab 2 bought: the entry closes.
  Window()->GetTabbar()->SelectIndex(2);
  ASSERT_TRUE(RunUntil([] { return ShownOnStage(Window()->GetWidget("btn_god_rich_buy")); }));
  Tap(Window()->GetWidget("btn_god_rich_buy"));
  ASSERT_TRUE(RunUntil([] { return Flag(DirectGiftType::GodLuxury2, 1) == 1; }));
  EXPECT_FALSE(Gifts().IsOpen());
  ASSERT_TRUE(RunUntil([] { return LuxuryIcon() == nullptr; }));
  Window()->Close();
  ASSERT_TRUE(RunUntil([] { return !Window()->IsOpen(); }));

  // Real money: the break-shield stage 1 at its shipped price, its delivery held so that the
  // answer alone is seen to change nothing.
  ChannelKit& kit = ChannelKit::Get();
  const int64_t yuan = GodRichCtrl::Instance->break_shield_data->GetBreakShieldRmb(1).value_or(0);
  EXPECT_EQ(Control("/dev/store?hold=1"), "ok 0");
  ASSERT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::BreakShieldGift, yuan), PurchaseRequestResult::Paid);
  ASSERT_EQ(kit.CallCount("call_agent_pay"), 1u);
  ASSERT_TRUE(RunUntil([&] { return LogHas("paid: waiting for its delivery"); }));
  EXPECT_EQ(Flag(DirectGiftType::BreakShield, 1), 0) << "the kit's answer is no delivery";
  EXPECT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::BreakShieldGift, yuan), PurchaseRequestResult::Pending);
  EXPECT_EQ(Control("/dev/store?release=1"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return Flag(DirectGiftType::BreakShield, 1) == 1; }));
  EXPECT_FALSE(IsPurchasePending(ChargeRmbId::BreakShieldGift)) << "the word settled it";
  EXPECT_EQ(GodRichCtrl::Instance->break_shield_data->GetCurChargeState(), std::make_pair(2, true));

  // The same order again: refused.
  const nlohmann::json info = nlohmann::json::parse(kit.calls().back().arg1.value_or("{}"));
  nlohmann::json again = {{"account", kit.account()}, {"order", info["order"]},     {"product", info["product"]},
                          {"amount", info["amount"]}, {"role_id", info["role_id"]}, {"server_id", info["server_id"]}};
  EXPECT_EQ(nlohmann::json::parse(PostToStore(again), nullptr, false)["code"], 0);

  // Another amount than the stage's price: refused, nothing delivered.
  const auto words = Gifts().GetGiftInfo();
  std::vector<std::string> answers;
  SdkManager::Instance->Pay(1, std::nullopt, ChargeRmbId::BreakShieldGift, [&](const std::string& a) { answers.push_back(a); });
  ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
  EXPECT_EQ(nlohmann::json::parse(answers[0])["code"], 0);
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Gifts().GetGiftInfo(), words);

  // Cancelled by the player: the next press pays again.
  EXPECT_EQ(Control("/dev/store?answer=cancel"), "ok 0");
  const int64_t yuan2 = GodRichCtrl::Instance->break_shield_data->GetBreakShieldRmb(2).value_or(0);
  const size_t pays = kit.CallCount("call_agent_pay");
  ASSERT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::BreakShieldGift, yuan2), PurchaseRequestResult::Paid);
  ASSERT_TRUE(RunUntil([&] { return !IsPurchasePending(ChargeRmbId::BreakShieldGift); }));
  EXPECT_TRUE(LogHas(": cancelled"));
  EXPECT_EQ(RequestRealMoneyPurchase(RealMoneyCaller::BreakShieldGift, yuan2), PurchaseRequestResult::Paid);
  EXPECT_EQ(kit.CallCount("call_agent_pay"), pays + 2);
  EXPECT_EQ(Flag(DirectGiftType::BreakShield, 2), 0);
}

// The direct purchases against the devserver: the icon with its dot opens the daily page; the
// free claim's answer shows the claimed mark; a held payment of daily row 1 leaves its buy button
// until the store's delivery shows the bought image, and a second press meanwhile asks nothing;
// a cancelled payment of row 2 lets it be pressed again. The break-shield icon opens stage 1.
TEST_F(GodRichWorld, ADirectPurchasePaidAtTheStoreAndTheFreeGiftClaimed) {
  ASSERT_TRUE(EnterWorld({.account = "direct_buy1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassBetterHelmet());
  GiftDirectPurchaseCtrl& ctrl = *GiftDirectPurchaseCtrl::Instance;
  GiftDirectPurchaseView& w = *ctrl.GetView();
  ASSERT_TRUE(RunUntil([&] { return ctrl.data->GetIsOpen(); })) << "the state after the role";
  ASSERT_TRUE(RunUntil([] { return IconOf(ViewName::GiftDirectPurchase) && ShownOnStage(IconOf(ViewName::GiftDirectPurchase)->GetTextureNode()); }));
  EXPECT_EQ(ctrl.data->GetRemindNum(), 1);
  Tap(IconOf(ViewName::GiftDirectPurchase)->GetTextureNode());
  auto still = [](const Node* n) { return !n || n->getNumberOfRunningActions() == 0; };
  ASSERT_TRUE(RunUntil([&] { return w.IsOpen() && w.GetPageList() && w.GetPageList()->GetItemAt(2); }));
  ASSERT_TRUE(RunUntil([&] { return still(w.GetRealRootNode()) && still(w.GetRootNode()); }));
  EXPECT_EQ(w.GetCurType(), GiftDirectPurchaseData::Daily);

  Tap(w.GetFreeCell()->GetView());
  ASSERT_TRUE(RunUntil([&] { return ctrl.data->GetBuyInfo(GiftDirectPurchaseData::Free, 0) == 1; }));
  ASSERT_TRUE(RunUntil([&] { return ShownOnStage(w.GetWidget("img_free_item")); }));
  EXPECT_FALSE(Received("CSDirectBuyGiftStateReq").empty());

  auto row_node = [&](int i, const char* name) -> Node* {
    BaseRender* r = w.GetPageList()->GetItemAt(i);
    auto it = r ? r->node_t_list.find(name) : decltype(r->node_t_list.end()){};
    return r && it != r->node_t_list.end() ? it->second.get() : nullptr;
  };
  ChannelKit& kit = ChannelKit::Get();
  const size_t pays = kit.CallCount("call_agent_pay");
  EXPECT_EQ(Control("/dev/store?hold=1"), "ok 0");
  Tap(row_node(1, "btn_buy"));
  ASSERT_EQ(kit.CallCount("call_agent_pay"), pays + 1);
  const nlohmann::json info = nlohmann::json::parse(kit.calls().back().arg1.value_or("{}"));
  EXPECT_EQ(info["amount"], 600);
  EXPECT_EQ(info["product"], static_cast<int32_t>(ChargeRmbId::DirectBuyGiftDay));
  ASSERT_TRUE(RunUntil([&] { return LogHas("paid: waiting for its delivery"); }));
  EXPECT_TRUE(ShownOnStage(row_node(1, "btn_buy"))) << "the kit's answer is no delivery";
  Tap(row_node(1, "btn_buy"));
  EXPECT_EQ(kit.CallCount("call_agent_pay"), pays + 1) << "a second press asks nothing";
  EXPECT_EQ(Control("/dev/store?release=1"), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return ShownOnStage(row_node(1, "img_get")); }));
  EXPECT_FALSE(IsPurchasePending(ChargeRmbId::DirectBuyGiftDay));

  EXPECT_EQ(Control("/dev/store?hold=0"), "ok 0");
  EXPECT_EQ(Control("/dev/store?answer=cancel"), "ok 0");
  Tap(row_node(2, "btn_buy"));
  ASSERT_TRUE(RunUntil([&] { return !IsPurchasePending(ChargeRmbId::DirectBuyGiftDay); }));
  Tap(row_node(2, "btn_buy"));
  EXPECT_EQ(kit.CallCount("call_agent_pay"), pays + 3) << "cancelled: pressed again";
  EXPECT_EQ(ctrl.data->GetBuyInfo(GiftDirectPurchaseData::Daily, 2), 0);
  w.Close();
  ASSERT_TRUE(RunUntil([&] { return !w.IsOpen(); }));

  // The break-shield gift's icon opens its first stage.
  ASSERT_TRUE(RunUntil([] { return IconOf(ViewName::BreakShieldGift) && ShownOnStage(IconOf(ViewName::BreakShieldGift)->GetTextureNode()); }));
  Tap(IconOf(ViewName::BreakShieldGift)->GetTextureNode());
  BreakShieldGiftView& bs = *GodRichCtrl::Instance->break_shield_view;
  ASSERT_TRUE(RunUntil([&] { return bs.IsOpen() && bs.GetWidget("btn_break_shield_buy"); }));
  EXPECT_EQ(bs.GetCurStage(), 1);
}

// The must-buy gift with the server's icon bit: the first-sight tip appears at icon "283" after
// the HUD's asks, its bubble opens the window on stage 1 with the dots of the tabs not yet seen,
// and stage 1 paid at the store shows its bought image once the director word arrives.
TEST_F(GodRichWorld, TheMustBuyTipOpensItsWindowAndAStageIsPaidAtTheStore) {
  const std::string scenario = R"({"role_attrs": {"other_attrs": {")" +
                               std::to_string(static_cast<int>(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG)) + R"(": )" +
                               std::to_string(int64_t{1} << static_cast<int>(FunctionIconFlag::GmGift)) + R"(}}})";
  ASSERT_TRUE(EnterWorld({.account = "must_buy1", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([] { return Flag(DirectGiftType::OpenGift, 1) == 0; })) << "the word after the role";
  ASSERT_TRUE(RunUntil([] { return IconOf(ViewName::MustBuyView) && ShownOnStage(IconOf(ViewName::MustBuyView)->GetTextureNode()); }));
  KFMustBuyView& w = *GodRichCtrl::Instance->must_buy_view;
  ASSERT_TRUE(RunUntil([&] { return ShownOnStage(w.GetFirstTip()); })) << "the first-sight tip";
  EXPECT_EQ(w.GetFirstTip()->getParent(), IconOf(ViewName::MustBuyView)->GetView()->TextureLayout());
  EXPECT_TRUE(KFMustBuyData::FirstTipShown());

  Tap(w.GetFirstTip());
  ASSERT_TRUE(RunUntil([&] { return w.IsOpen() && w.GetTabbar() && w.GetWidget("btn_buy"); }))
      << "the bubble takes the tap over the icons around its own";
  EXPECT_FALSE(ShownOnStage(w.GetFirstTip()));
  EXPECT_EQ(w.GetShownStage(), 1);
  // The strip starts on tab 1, which counts as seen; the others keep their dots.
  ASSERT_TRUE(RunUntil([&] { return !w.GetTabbar()->GetRemindByIndex(1); }));
  EXPECT_TRUE(w.GetTabbar()->GetRemindByIndex(2));
  EXPECT_TRUE(w.GetTabbar()->GetRemindByIndex(3));

  auto still = [](const Node* n) { return !n || n->getNumberOfRunningActions() == 0; };
  ASSERT_TRUE(RunUntil([&] { return still(w.GetRealRootNode()) && still(w.GetRootNode()); }));
  ASSERT_TRUE(ShownOnStage(w.GetWidget("btn_buy")));
  ChannelKit& kit = ChannelKit::Get();
  const size_t pays = kit.CallCount("call_agent_pay");
  EXPECT_EQ(Control("/dev/store?hold=1"), "ok 0");
  Tap(w.GetWidget("btn_buy"));
  ASSERT_EQ(kit.CallCount("call_agent_pay"), pays + 1);
  const nlohmann::json info = nlohmann::json::parse(kit.calls().back().arg1.value_or("{}"));
  EXPECT_EQ(info["product"], static_cast<int32_t>(ChargeRmbId::ChargeRmbIdOpenGift));
  ASSERT_TRUE(RunUntil([&] { return LogHas("paid: waiting for its delivery"); }));
  EXPECT_FALSE(ShownOnStage(w.GetWidget("img_mustbuy_got"))) << "the kit's answer is no delivery";
  EXPECT_EQ(Control("/dev/store?release=1"), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return ShownOnStage(w.GetWidget("img_mustbuy_got")); }));
  EXPECT_FALSE(ShownOnStage(w.GetWidget("btn_buy")));
  EXPECT_EQ(Flag(DirectGiftType::OpenGift, 1), 1);
  EXPECT_FALSE(IsPurchasePending(ChargeRmbId::ChargeRmbIdOpenGift));
}

// The daily recharge window from its HUD icon "48": the daily tab's claimable grade, tapped,
// sends the claim, and the devserver's answer turns the row claimed.
TEST_F(GodRichWorld, TheDailyRechargeIconOpensTheDailyTabWhoseClaimTurnsItsRowClaimed) {
  const std::string scenario = R"({"daily_charge": {"every_day": {"every_day_type": 1, "every_day_index": 1,
    "every_day_charge_count": 600, "every_day_grade_list": [0, 0, 0, 0]}}})";
  ASSERT_TRUE(EnterWorld({.account = "every_day1", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([] { return ChargeEveryDayCtrl::Instance->GetRemindMaxNum() == 1; }));
  ASSERT_TRUE(RunUntil([] { return IconOf(ViewName::ChargeEveryDay) && ShownOnStage(IconOf(ViewName::ChargeEveryDay)->GetTextureNode()); }));
  Tap(IconOf(ViewName::ChargeEveryDay)->GetTextureNode());
  ChargeEveryDayView& w = *ChargeEveryDayCtrl::Instance->GetView();
  // The row of grade i, wherever the list puts it (claimed grades go last).
  auto row_node = [&](int i, const char* name) -> Node* {
    ListView* list = w.GetList(TabIndex::charge_everyday);
    for (BaseRender* r : list ? list->GetAllItems() : std::vector<BaseRender*>{}) {
      const auto* g = r->GetData().AsObject<ChargeEveryDayData::GradeRow>();
      auto it = r->node_t_list.find(name);
      if (g && g->index == i && it != r->node_t_list.end()) return it->second.get();
    }
    return nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return w.IsOpen() && row_node(1, "btn_draw"); }));
  auto still = [](const Node* n) { return !n || n->getNumberOfRunningActions() == 0; };
  ASSERT_TRUE(RunUntil([&] { return still(w.GetRealRootNode()) && still(w.GetRootNode()); }));
  EXPECT_EQ(w.GetShowIndex(), TabIndex::charge_everyday);
  ASSERT_TRUE(ShownOnStage(row_node(1, "btn_draw")));
  EXPECT_FALSE(ShownOnStage(row_node(1, "img_already_draw")));
  Tap(row_node(1, "btn_draw"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSEveryDayChargeDrawAwardReq").empty(); }));
  EXPECT_EQ(Received("CSEveryDayChargeDrawAwardReq").back()["fields"]["index"], 1);
  ASSERT_TRUE(RunUntil([&] { return ShownOnStage(row_node(1, "img_already_draw")); }));
  EXPECT_FALSE(ShownOnStage(row_node(1, "btn_draw")));
  EXPECT_EQ(ChargeEveryDayCtrl::Instance->GetRemindMaxNum(), 0);
}


// The recharge gift and multi-stage tabs of the daily recharge window, reached from its HUD icon
// by their toggles: 50 yuan accumulated bring grade 1 to the strip's left edge with its claim,
// which the devserver answers claimed; stage 1 recharged today on its first day claims day 1.
TEST_F(GodRichWorld, TheRechargeGiftAndMultiStageTabsClaimFromTheDailyRechargeIcon) {
  const std::string scenario = R"({"daily_charge": {"gift": {"statsAry": [0,0,0,0,0,0,0,0,0,0,0,0], "now_val": 5000},
    "multi_stage": {"remainTime": 86400, "award_index": 1, "today_charge": 6800, "today_state": 1,
    "reward_flag": [0, 0, 0], "continue_charge": [1, 0, 0]}}})";
  ASSERT_TRUE(EnterWorld({.account = "every_day2", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([] { return ChargeEveryDayCtrl::Instance->data->IsMultiChargeOpen(); }));
  ASSERT_TRUE(RunUntil([] { return IconOf(ViewName::ChargeEveryDay) && ShownOnStage(IconOf(ViewName::ChargeEveryDay)->GetTextureNode()); }));
  Tap(IconOf(ViewName::ChargeEveryDay)->GetTextureNode());
  ChargeEveryDayView& w = *ChargeEveryDayCtrl::Instance->GetView();
  auto still = [](const Node* n) { return !n || n->getNumberOfRunningActions() == 0; };
  ASSERT_TRUE(RunUntil([&] { return w.IsOpen() && still(w.GetRealRootNode()) && still(w.GetRootNode()); }));
  auto node_of = [](BaseRender* r, const char* name) -> Node* {
    if (!r) return nullptr;
    auto it = r->node_t_list.find(name);
    return it != r->node_t_list.end() ? it->second.get() : nullptr;
  };

  ASSERT_TRUE(RunUntil([&] { return ShownOnStage(w.GetTabToggle(TabIndex::recharge_gift)); }));
  Tap(w.GetTabToggle(TabIndex::recharge_gift));
  auto card = [&](const char* name) { return node_of(w.GetGiftList() ? w.GetGiftList()->GetItemAt(1) : nullptr, name); };
  ASSERT_TRUE(RunUntil([&] { return ShownOnStage(card("btn_get")); }));
  EXPECT_EQ(w.GetGiftList()->GetView()->getInnerContainerPosition().x, 0) << "grade 1 at the left edge";
  EXPECT_TRUE(dynamic_cast<Widget*>(card("btn_get"))->isEnabled());
  Tap(card("btn_get"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSRechargeGiftReq").empty(); }));
  EXPECT_EQ(Received("CSRechargeGiftReq").back()["fields"]["index"], 1);
  ASSERT_TRUE(RunUntil([&] { return ShownOnStage(card("txt_ylq")); }));
  EXPECT_FALSE(ShownOnStage(card("btn_get")));

  ASSERT_TRUE(RunUntil([&] { return ShownOnStage(w.GetTabToggle(TabIndex::multi_stage_charge)); }));
  Tap(w.GetTabToggle(TabIndex::multi_stage_charge));
  auto day = [&](const char* name) { return node_of(w.GetMultiList() ? w.GetMultiList()->GetItemAt(1) : nullptr, name); };
  ASSERT_TRUE(RunUntil([&] { return ShownOnStage(day("btn_get_multi")); }));
  Tap(day("btn_get_multi"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSMultiStageRechargeReq").empty(); }));
  EXPECT_EQ(Received("CSMultiStageRechargeReq").back()["fields"]["onType"], 1);
  EXPECT_EQ(Received("CSMultiStageRechargeReq").back()["fields"]["onDay"], 1);
  // Day 1 claimed goes last; the window stays open.
  ASSERT_TRUE(RunUntil([&] {
    ListView* list = w.GetMultiList();
    return list && list->GetCount() > 0 && list->GetDataList().back().AsObject<ChargeEveryDayData::MultiRow>()->index == 1;
  }));
  EXPECT_TRUE(w.IsOpen());
}

}  // namespace
