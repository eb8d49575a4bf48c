// The heaven gift headless: the state message's opening and closing of the window, the page's
// awards, prices, display items and countdown, and the buy through the real-money road with its
// expiry and its missing-row cases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "invest_host.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/rich_text.h"
#include "protocol/charge_msg.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/progress_bar.h"

namespace {

std::string TextOf(const RichText* r) {
  std::string out;
  for (const RichElement& e : r->getElements()) out += e.text;
  return out;
}

class HeavenGiftTest : public InvestHost {
 protected:
  HeavenGiftTest() { TimeService::Instance->SyncServerTime(kNow); }
  // The server's time, rounded up to its next whole second.
  int64_t Now() const { return static_cast<int64_t>(std::ceil(TimeCtrl::GetServerMiniTime())); }
  // An offer of that family and number, `left` seconds from now (in the message time unit).
  void PushOffer(int flag, int family, int offer, int64_t left) {
    SCHeavenGoodGiftInfo m;
    m.flag = flag;
    m.expireTime = Now() + left;
    m.giftSub = family;
    m.giftGear = offer;
    Push(m);
    for (int i = 0; i < 30 && gift_window().IsOpen() && !gift_window().GetGrid(); ++i) RunFrames(1);
  }
  int Shown() {
    int n = 0;
    for (int i = 0; i < gift_window().GetGrid()->GetCellCount(); ++i)
      if (BaseRender* c = gift_window().GetGrid()->GetCell(i); c && c->GetView() && c->GetView()->isVisible()) ++n;
    return n;
  }
};

TEST_F(HeavenGiftTest, OnlyTheRunsFirstOpenUnexpiredOfferOpensTheWindow) {
  // Already expired: no window, and the HUD is told (it shows no icon and asks nothing).
  PushOffer(1, 1, 1, -5);
  EXPECT_FALSE(gift_window().IsOpen());
  EXPECT_EQ(HudFlushes("update_heaven_good_gift"), 1);
  EXPECT_EQ(sink().SentCount(msg_type::CSRefreshHeavenGoodGift), 0u);
  // That was the run's first message: a later open one does not open the window either.
  PushOffer(1, 1, 2, 600);
  EXPECT_FALSE(gift_window().IsOpen());
}

TEST_F(HeavenGiftTest, TheFirstOfferOpensOnceAndAClosedOfferClosesIt) {
  PushOffer(1, 1, 1, 600);
  ASSERT_TRUE(gift_window().IsOpen());
  ViewManager::Instance->Close(ViewName::HeavenGoodGift);
  RunFrames(1);
  for (int i = 0; i < 5; ++i) PushOffer(1, 1, 1, 600);
  EXPECT_FALSE(gift_window().IsOpen()) << "a flood of the same offer opens nothing more";
  EXPECT_EQ(sink().SentCount(msg_type::CSRefreshHeavenGoodGift), 0u);

  ViewManager::Instance->Open(ViewName::HeavenGoodGift);
  RunFrames(3);
  ASSERT_TRUE(gift_window().IsOpen());
  PushOffer(0, 1, 1, 600);
  EXPECT_FALSE(gift_window().IsOpen());
  EXPECT_FALSE(gift().data->IsOpen()) << "the gate refuses the window";
}

TEST_F(HeavenGiftTest, ThePageDrawsTheOffersAwardsPriceAndDisplayItems) {
  struct Case {
    int family, offer;
    int awards;
    const char* price;
    bool right_text;
    int image1, image2;  // 1: the item is a picture
  } cases[] = {
      {1, 1, 4, "6", true, 0, 0},     // a weapon and an effect
      {1, 2, 5, "32", true, 0, 0},    // 3280 units are 32 yuan
      {2, 1, 6, "68", true, 1, 0},    // a picture and an interface effect
      {3, 2, 6, "328", false, 1, 1},  // two pictures
  };
  for (const Case& c : cases) {
    PushOffer(1, c.family, c.offer, 600);
    if (!gift_window().IsOpen()) {
      ViewManager::Instance->Open(ViewName::HeavenGoodGift);
      for (int i = 0; i < 30 && !gift_window().GetGrid(); ++i) RunFrames(1);
    }
    RunFrames(2);
    const std::string what = std::to_string(c.family) + "-" + std::to_string(c.offer);
    ASSERT_TRUE(gift_window().GetGrid()) << what;
    EXPECT_EQ(Shown(), c.awards) << what;
    EXPECT_EQ(gift_window().GetBuyPrice()->GetText(), c.price) << what;
    EXPECT_EQ(gift_window().GetPagePrice()->GetText(), c.price) << what;
    EXPECT_EQ(gift_window().GetWidget("img_right_desc")->isVisible(), c.right_text) << what;
    EXPECT_EQ(gift_window().GetDisplayImage(1)->isVisible(), c.image1 == 1) << what;
    EXPECT_EQ(gift_window().GetDisplaySprite(1)->isVisible(), c.image1 == 0) << what;
    EXPECT_EQ(gift_window().GetDisplayImage(2)->isVisible(), c.image2 == 1) << what;
    const float y = gift_window().GetGrid()->GetView()->getPosition().y;
    EXPECT_EQ(y, c.awards > 4 ? gift_window().GetGridHome().y : gift_window().GetGridHome().y - HeavenGoodGiftView::kGridDrop)
        << what;
  }
  // A family without a display row is drawn with row 3 and without the right-hand text; with no
  // table row either, the page is empty.
  PushOffer(1, 4, 1, 600);
  RunFrames(2);
  EXPECT_TRUE(gift_window().GetDisplayImage(1)->isVisible());
  EXPECT_TRUE(gift_window().GetDisplayImage(2)->isVisible());
  EXPECT_FALSE(gift_window().GetWidget("img_right_desc")->isVisible());
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(gift_window().GetBuyPrice()->GetText(), "");
}

TEST_F(HeavenGiftTest, TheCountdownShowsTheTimeLeftAndStopsAtZero) {
  PushOffer(1, 1, 1, 30);
  ASSERT_TRUE(gift_window().IsOpen());
  auto* rich = dynamic_cast<RichText*>(gift_window().GetWidget("rich_1"));
  ASSERT_TRUE(rich);
  EXPECT_NE(TextOf(rich).find("剩余时间：00:00:2"), std::string::npos) << TextOf(rich);
  Advance(40);
  EXPECT_NE(TextOf(rich).find("00:00:00"), std::string::npos) << TextOf(rich);
  EXPECT_TRUE(gift_window().IsOpen()) << "an open window stays open past the expiry";
}

TEST_F(HeavenGiftTest, TheBuyPaysTheOffersUnitsUntilItHasExpired) {
  sdk().use_addiction = true;
  sdk().server_user_age_flag = 1;
  sdk().user_age = 15;  // the heaven gift is not under the age rule
  PushOffer(1, 1, 2, 600);
  ASSERT_TRUE(gift_window().IsOpen());
  // The offer ends at this very second (the model's expiry pinned to the server's second): it
  // still buys.
  SCHeavenGoodGiftInfo at_expiry;
  at_expiry.flag = 1;
  at_expiry.expireTime = Now() + 1;
  at_expiry.giftSub = 1;
  at_expiry.giftGear = 2;
  Push(at_expiry);
  ChannelKit::Get().ClearCalls();
  ChannelKit::Get().SetPayAnswer(1);
  gift().data->expireTime = Now();
  ASSERT_TRUE(XUI::SimulateClick(gift_window().GetWidget("img9_buy")));
  RunFrames(1);
  ASSERT_EQ(Pays(), 1u);
  EXPECT_EQ(LastPay()["product"], static_cast<int>(ChargeRmbId::HeavenGoodGift));
  EXPECT_EQ(LastPay()["amount"], 3280) << "already in units";

  // The kit's paid answer changes nothing; the next state settles the purchase.
  PollKit();
  EXPECT_TRUE(IsPurchasePending(ChargeRmbId::HeavenGoodGift));
  EXPECT_EQ(gift().data->GetGiftGear(), 2);
  Push(at_expiry);
  EXPECT_FALSE(IsPurchasePending(ChargeRmbId::HeavenGoodGift));

  // One second later it no longer buys.
  gift().data->expireTime = Now();
  Advance(1);
  ChannelKit::Get().ClearCalls();
  TakeHints();
  gift_window().OnClickBuy();
  RunFrames(1);
  EXPECT_EQ(Pays(), 0u);
  EXPECT_TRUE(HintSaid("该礼包已过期"));

  // An offer without a table row buys nothing.
  PushOffer(1, 9, 9, 600);
  gift_window().OnClickBuy();
  RunFrames(1);
  EXPECT_EQ(Pays(), 0u);
}

}  // namespace
