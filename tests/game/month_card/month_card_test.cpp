// The month cards headless: the model's readings of the card states, prices, expiries, daily
// gifts and reminder; the window's buttons and requests, the bundle rules by open-server day and
// once bought, and the one-second timer that sees a card run out.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "../charge_first/charge_first_host.h"
#include "config/server/gift_pack_tables.h"
#include "config/text/text_tables.h"
#include "game/month_card/month_card_ctrl.h"
#include "game/month_card/month_card_view.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/time/time_util.h"
#include "game/time/time_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/gift_pack_msg.h"
#include "runtime/models/obj_attr.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/view/view_manager.h"
#include "support/sent_fields.h"

namespace {

constexpr OBJ_ATTR kExpiry[] = {OBJ_ATTR::ACTOR_VIP_EXPIRE_TIME, OBJ_ATTR::ACTOR_VIP_EXPIRETIME2_VALUE,
                                OBJ_ATTR::ACTOR_VIP_EXPIRETIME3_VALUE};

std::string PlainText(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

class MonthCardTest : public ChargeFirstHost {
 protected:
  MonthCardTest() {
    RegisterGiftPackTables(registry());
    EXPECT_TRUE(registry().Require(ServerModule(server_path::kVipConcCfg)).is_loaded_mark());
    ctrl_ = std::make_unique<MonthCardCtrl>();
  }
  ~MonthCardTest() override {
    ctrl_.reset();
    VipConcCfg.reset();
  }
  MonthCardData& data() { return *ctrl_->data; }
  MonthCardView& window() { return *ctrl_->GetView(); }
  const VipConcTable& cfg() { return *VipConcCfg; }

  void PushState(std::map<int32_t, int32_t> cards, int32_t bundle = 0) {
    SCMonthCardState m;
    m.cardState = std::move(cards);
    m.isBuyAllConcVip = bundle;
    sink().Inject(m);
    RunFrames(2);
  }
  void PushGift(std::map<int32_t, int32_t> received) {
    SCMonthCardGift m;
    for (const auto& [card, r] : received) m.cardGift[card].receiveType = r;
    sink().Inject(m);
    RunFrames(2);
  }
  // Card `card` expires `seconds` from the server's now (message time unit = Unix seconds here).
  void SetExpiry(int card, double seconds) {
    role().SetAttr(kExpiry[card - 1], static_cast<int64_t>(TimeService::Instance->GetServerTime() + seconds));
  }
  bool Open() {
    ViewManager::Instance->Open(ViewName::MonthCard);
    for (int i = 0; i < 30 && !window().GetWidget("btn_buy_all"); ++i) RunFrames(1);
    RunFrames(2);
    return window().IsOpen() && window().GetWidget("btn_buy_all");
  }
  Node* W(const std::string& name) { return window().GetWidget(name); }
  static bool Shown(Node* n) { return n && n->isVisible(); }
  std::string Image(const std::string& name) {
    auto* img = dynamic_cast<ImageView*>(W(name));
    return img ? img->getTexturePath() : "";
  }
  bool Enabled(const std::string& name) {
    auto* w = dynamic_cast<Widget*>(W(name));
    return w && w->isEnabled();
  }
  int Remind() { return RemindManager::Instance->GetRemind(RemindName::MonthCard); }
  void Tick() { window().OnTimer(); }

 private:
  std::unique_ptr<MonthCardCtrl> ctrl_;
};

TEST_F(MonthCardTest, CardStatesPricesAndExpiryAttributes) {
  // Cards outside 1-3 are ignored; a missing card reads 0.
  PushState({{1, 1}, {3, 1}, {4, 1}, {0, 1}});
  EXPECT_EQ(data().cardState, (std::map<int, int>{{1, 1}, {3, 1}}));
  EXPECT_EQ(data().GetMonthCardStateByType(2), 0);

  // The bundle price less each card bought (state 1 only), never below 0.
  struct Case {
    std::map<int32_t, int32_t> cards;
    int64_t price;
  };
  const int64_t full = cfg().BuyPerpetualGift.buyGiftNeedYB;
  const Case cases[] = {
      {{}, full},
      {{{1, 1}, {3, 1}}, std::max<int64_t>(full - cfg().Vips[0].buyNeedYB - cfg().Vips[2].buyNeedYB, 0)},
      {{{2, 2}}, full},  // a state other than 1 is not bought for the price
      {{{1, 1}, {2, 1}, {3, 1}}, 0},  // the three cost more than the bundle
  };
  for (const Case& c : cases) {
    PushState(c.cards);
    EXPECT_EQ(data().GetBuyGiftNeedYB(), c.price) << testing::PrintToString(c.cards);
  }

  // The expiry attributes, unset 0, and the reversed order of the other form.
  EXPECT_EQ(data().GetMonthCardTimeByType(1), 0);
  role().SetAttr(OBJ_ATTR::ACTOR_VIP_EXPIRE_TIME, 111);
  role().SetAttr(OBJ_ATTR::ACTOR_VIP_EXPIRETIME3_VALUE, 333);
  EXPECT_EQ(data().GetMonthCardTimeByType(1, true), 111);
  EXPECT_EQ(data().GetMonthCardTimeByType(3, true), 333);
  EXPECT_EQ(data().GetMonthCardTimeByType(1, false), 333);
  EXPECT_EQ(data().GetMonthCardTimeByType(3, false), 111);
  EXPECT_EQ(data().GetMonthCardTimeByType(4, true), 0);
}

TEST_F(MonthCardTest, TheDailyGiftShowsUnboundAndTheTableStaysAsLoaded) {
  ASSERT_TRUE(cfg().Vips[0].dailyVipGift[0].bind.has_value());
  ASSERT_EQ(*cfg().Vips[0].dailyVipGift[0].bind, 1);
  const auto row = data().GetMonthCardConfigByType(1);
  ASSERT_TRUE(row.has_value());
  for (const AwardEntry& a : row->dailyVipGift) EXPECT_EQ(a.bind.value_or(0), 0);
  EXPECT_EQ(*cfg().Vips[0].dailyVipGift[0].bind, 1) << "the shared table is not written";
  EXPECT_FALSE(data().GetMonthCardConfigByType(0).has_value());
  EXPECT_FALSE(data().GetMonthCardConfigByType(4).has_value());

  // The window's cells draw them unbound.
  PushState({});
  ASSERT_TRUE(Open());
  RunFrames(5);  // the cells are built a few a frame
  ListView* gifts = window().GetGiftList(1);
  ASSERT_NE(gifts, nullptr);
  ASSERT_EQ(gifts->GetCount(), static_cast<int>(cfg().Vips[0].dailyVipGift.size()));
  for (int i = 1; i <= gifts->GetCount(); ++i) {
    auto* cell = dynamic_cast<BaseCell*>(gifts->GetItemAt(i));
    ASSERT_NE(cell, nullptr) << i;
    EXPECT_EQ(cell->GetCellItem().is_bind, 0) << i;
  }
}

TEST_F(MonthCardTest, TheReminderWalksTheGiftsInCardOrder) {
  SetExpiry(1, 3600);
  SetExpiry(2, 3600);
  SetExpiry(3, 3600);
  struct Case {
    const char* what;
    std::map<int32_t, int32_t> cards;
    std::map<int32_t, int32_t> received;  // the gift records sent
    int first_login;
    int remind;
  };
  const Case cases[] = {
      {"bought, unclaimed, running", {{2, 1}}, {{1, 0}, {2, 0}, {3, 0}}, 0, 1},
      {"a state other than 0 counts as bought", {{2, 5}}, {{1, 0}, {2, 0}}, 0, 1},
      {"claimed", {{1, 1}}, {{1, 1}}, 0, 0},
      {"the walk stops at card 2's missing record", {{3, 1}}, {{1, 0}, {3, 0}}, 0, 0},
      {"no gift record: the first-login flag", {{1, 1}}, {}, 1, 1},
      {"nothing bought: the first-login flag", {}, {{1, 0}, {2, 0}, {3, 0}}, 0, 0},
  };
  for (const Case& c : cases) {
    data().SetIsFirstLogin(c.first_login);
    PushState(c.cards);
    PushGift(c.received);
    EXPECT_EQ(data().GetMonthCardRemindNum(), c.remind) << c.what;
    EXPECT_EQ(Remind(), c.remind) << c.what << ": the gift message recounts";
  }
  // A bought card past its expiry no longer counts.
  data().SetIsFirstLogin(0);
  PushState({{1, 1}});
  PushGift({{1, 0}});
  EXPECT_EQ(data().GetMonthCardRemindNum(), 1);
  SetExpiry(1, -1);
  EXPECT_EQ(data().GetMonthCardRemindNum(), 0);
}

TEST_F(MonthCardTest, ButtonsSendTheirOperations) {
  PushState({{1, 1}});
  ASSERT_TRUE(Open());
  struct Case {
    const char* widget;
    nlohmann::json sent;
  };
  const Case cases[] = {
      {"btn_buy_1", {{"monthType", 1}, {"opType", 2}}},  // bought: a renewal, never a second purchase
      {"btn_buy_2", {{"monthType", 2}, {"opType", 1}}},
      {"layout_vip_award_list3", {{"monthType", 3}, {"opType", 3}}},
      {"btn_buy_all", {{"monthType", 0}, {"opType", 4}}},
  };
  for (const Case& c : cases) {
    sink().ClearSent();
    ASSERT_TRUE(XUI::SimulateClick(W(c.widget))) << c.widget;
    EXPECT_EQ(SentLastFields<CSMonthCardOp>(sink()), c.sent) << c.widget;
  }
  EXPECT_EQ(dynamic_cast<Button*>(W("btn_buy_1"))->getNormalTexturePath(), ResPath::GetFButtonImg("0108"));
  EXPECT_EQ(dynamic_cast<Button*>(W("btn_buy_2"))->getNormalTexturePath(), ResPath::GetFButtonImg("0106"));
}

TEST_F(MonthCardTest, ARunningCardGlowsAndItsGiftAreaTakesTheClick) {
  SetExpiry(1, 10 * 86400 + 3 * 3600 + 5 * 60 + 30);
  PushState({{1, 1}});
  PushGift({{1, 0}, {2, 0}, {3, 0}});
  ASSERT_TRUE(Open());
  Tick();
  EXPECT_TRUE(Shown(window().GetGlow(1)));
  EXPECT_FALSE(Shown(window().GetGlow(2))) << "not bought";
  EXPECT_EQ(W("layout_vip_award_list1")->getLocalZOrder(), MonthCardView::kAreaAboveZ);
  EXPECT_EQ(W("layout_vip_award_list2")->getLocalZOrder(), MonthCardView::kAreaBelowZ);
  EXPECT_EQ(PlainText(W("rich_time1")), Language::Instance->FormatAt({"MonthCard", "Time"}, 10, 3, 5));
  EXPECT_FALSE(Shown(W("img_activation1")));
  EXPECT_TRUE(Shown(W("img_activation2")));
  EXPECT_EQ(Image("img_activation2"), ResPath::GetFVipCard("004"));
  EXPECT_FALSE(Shown(W("rich_time2")));
  EXPECT_FALSE(Shown(W("img_receive1")));

  // Claimed: the stamp, no glow.
  PushGift({{1, 1}, {2, 0}, {3, 0}});
  EXPECT_TRUE(Shown(W("img_receive1")));
  EXPECT_FALSE(Shown(window().GetGlow(1)));
  EXPECT_EQ(W("layout_vip_award_list1")->getLocalZOrder(), MonthCardView::kAreaBelowZ);
}

// The window's own one-second timer reports the cards: a card seen run out recounts the reminder
// at the first tick that sees it, and not at the later ones, until a renewal has run out again.
// A card runs out when its expiry has passed, not when less than a second is left: the recount
// at that tick must no longer count it.
TEST_F(MonthCardTest, ARunOutCardShowsPastAndRecountsOnceEachTimeItRunsOut) {
  SetExpiry(1, 2.5);
  PushState({{1, 1}});
  PushGift({{1, 0}, {2, 0}, {3, 0}});
  ASSERT_TRUE(Open());
  ASSERT_TRUE(window().IsTimerRunning());
  EXPECT_EQ(Remind(), 1);
  Advance(1);
  EXPECT_EQ(data().GetMaturityCount(1), 0);
  EXPECT_EQ(Remind(), 1);

  Advance(2);
  EXPECT_NE(PlainText(W("rich_time1")).find("已过期"), std::string::npos);
  EXPECT_FALSE(Shown(window().GetGlow(1)));
  EXPECT_EQ(W("layout_vip_award_list1")->getLocalZOrder(), MonthCardView::kAreaBelowZ);
  const int seen = data().GetMaturityCount(1);
  EXPECT_GE(seen, 1);
  EXPECT_EQ(Remind(), 0) << "recounted when first seen run out";

  // Later ticks do not recount: a flag changed without a recount stays unseen.
  data().SetIsFirstLogin(1);
  Advance(2);
  EXPECT_GT(data().GetMaturityCount(1), seen);
  EXPECT_EQ(Remind(), 0);
  data().SetIsFirstLogin(0);

  // Renewed, it runs again (the count resets); run out again, it recounts again.
  SetExpiry(1, 2.5);
  Advance(1);
  EXPECT_EQ(data().GetMaturityCount(1), 0);
  RemindManager::Instance->DoRemind(RemindName::MonthCard);
  EXPECT_EQ(Remind(), 1);
  Advance(3);
  EXPECT_EQ(Remind(), 0);

  // An expiry of 0 once bought: run out.
  role().SetAttr(kExpiry[1], 0);
  PushState({{1, 1}, {2, 1}});
  Advance(1);
  EXPECT_NE(PlainText(W("rich_time2")).find("已过期"), std::string::npos);
}

TEST_F(MonthCardTest, TheBundleByOpenServerDayAndOnceBought) {
  const int last = data().GetNeedOpenServerDay();
  ASSERT_EQ(last, *cfg().BuyPerpetualGift.needOpenServerDay);

  // On the last day: the countdown runs to the end of that server day.
  SetOpenDays(last);
  PushState({{1, 1}});
  ASSERT_TRUE(Open());
  Tick();
  const double now = TimeService::Instance->GetServerTime();
  const TimeUtil::DHMS left = TimeUtil::Format2TableDHMS(static_cast<int64_t>(CommonFunc::GetNowDayTimeEnd(now) - std::ceil(now)));
  EXPECT_EQ(PlainText(W("rich_time_all")),
            Language::Instance->FormatAt({"MonthCard", "ActivityOpenLab"}, left.day, left.hour, left.min, left.s));
  EXPECT_TRUE(Shown(W("btn_buy_all")));
  EXPECT_FALSE(Shown(W("img_expired")));
  EXPECT_FALSE(Shown(window().GetShopLink()));
  EXPECT_EQ(window().GetBuyAllPrice()->GetText(), std::to_string(data().GetBuyGiftNeedYB()));
  EXPECT_TRUE(Shown(window().GetBuyAllPrice()->GetView()));

  // The next day: the offer has ended, the cards are still for sale.
  SetOpenDays(last + 1);
  Tick();
  EXPECT_EQ(PlainText(W("rich_time_all")), MonthCardData::EndedText());
  EXPECT_FALSE(Shown(W("btn_buy_all")));
  EXPECT_TRUE(Shown(W("img_expired")));
  EXPECT_EQ(Image("img_expired"), ResPath::GetFCommon("0201"));
  EXPECT_TRUE(Shown(window().GetShopLink()));
  EXPECT_FALSE(Shown(window().GetBuyAllPrice()->GetView()));
  for (const char* b : {"btn_buy_1", "btn_buy_2", "btn_buy_3"}) EXPECT_TRUE(Enabled(b)) << b;

  // Bought: the cards' buttons disabled, three "005", no remaining times, "fuit", no link.
  SetOpenDays(1);
  SetExpiry(1, 86400);
  PushState({{1, 1}, {2, 1}, {3, 1}}, 1);
  Tick();
  for (int card = 1; card <= 3; ++card) {
    const std::string n = std::to_string(card);
    EXPECT_FALSE(Enabled("btn_buy_" + n)) << card;
    EXPECT_TRUE(Shown(W("img_activation" + n))) << card;
    EXPECT_EQ(Image("img_activation" + n), ResPath::GetFVipCard("005")) << card;
    EXPECT_EQ(PlainText(W("rich_time" + n)), "") << card;
  }
  EXPECT_EQ(PlainText(W("rich_time_all")), "");
  EXPECT_EQ(Image("img_expired"), ResPath::GetFVipCard("fuit"));
  EXPECT_TRUE(Shown(W("img_expired")));
  EXPECT_FALSE(Shown(window().GetShopLink()));
  EXPECT_FALSE(Shown(W("btn_buy_all")));
  EXPECT_FALSE(Shown(W("layout_buy_list")));
  EXPECT_TRUE(Shown(W("layout_buy_img")));
}

TEST_F(MonthCardTest, OpeningClearsTheFirstLoginFlagAndTheShopLinkLeadsToTheMall) {
  RecordingWindow shop(ViewName::Shop);
  data().SetIsFirstLogin(1);
  RemindManager::Instance->DoRemind(RemindName::MonthCard);
  EXPECT_EQ(Remind(), 1);
  SetOpenDays(data().GetNeedOpenServerDay() + 1);
  ASSERT_TRUE(Open());
  EXPECT_EQ(data().GetIsFirstLogin(), 0);
  EXPECT_EQ(Remind(), 0);
  Tick();
  ASSERT_TRUE(Shown(window().GetShopLink()));
  TapNode(window().GetShopLink());
  RunFrames(2);
  ASSERT_FALSE(shop.opened_tabs.empty());
  EXPECT_EQ(shop.opened_tabs.back(), TabIndex::shop_be_stronger);
}

}  // namespace
