// The month cards in the whole program against the devserver: the HUD's month-card icon opens
// the window; card 1 bought by a tap is answered with its renew button, its remaining time and
// its gift's glow; a tap on the glow claims the gift and the stamp shows; the bundle price has
// card 1's price taken off; with the clock past card 1's expiry the card shows it has run out;
// back on today's clock a renewal adds to the expiry, and the bundle, bought by a tap, disables
// the cards' buttons.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include <nlohmann/json.hpp>

#include "config/server/gift_pack_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "game/month_card/month_card_ctrl.h"
#include "game/month_card/month_card_view.h"
#include "game/time/time_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/progress_bar.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

constexpr int64_t kCardPrice = 300, kBundlePrice = 900;

MainUiIcon* MonthCardIcon() {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == ViewName::MonthCard && i->IsVisible()) return i;
  return nullptr;
}

std::string PlainText(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

class MonthCardWorld : public WorldFixture {
 protected:
  static MonthCardData& Data() { return *MonthCardCtrl::Instance->data; }
  static MonthCardView& Window() { return *MonthCardCtrl::Instance->GetView(); }
  static Node* W(const std::string& name) { return Window().GetWidget(name); }
  static int64_t Gold() { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD); }
  static bool Enabled(const std::string& name) {
    auto* w = dynamic_cast<Widget*>(W(name));
    return w && w->isEnabled();
  }
};

TEST_F(MonthCardWorld, ACardBoughtClaimedAndRunOutAndTheBundleBoughtFromTheHudIcon) {
  const std::string gold = std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_GOLD));
  const std::string scenario = R"({"month_card": {"prices": {"1": )" + std::to_string(kCardPrice) + R"(, "0": )" +
                               std::to_string(kBundlePrice) + R"(}},
    "clock": {"open_server_day": 1},
    "role_attrs": {"attrs": {")" + gold + R"(": 5000}}})";
  ASSERT_TRUE(EnterWorld({.account = "month_card1", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([] { return Data().HasMonthCardGift(1); })) << "both messages after the role";

  ASSERT_TRUE(RunUntil([] { return MonthCardIcon() && ShownOnStage(MonthCardIcon()->GetTextureNode()); }));
  Tap(MonthCardIcon()->GetTextureNode());
  ASSERT_TRUE(RunUntil([] { return Window().IsOpen() && W("btn_buy_1") && ShownOnStage(W("btn_buy_1")); }));
  auto still = [](const Node* n) { return !n || n->getNumberOfRunningActions() == 0; };
  ASSERT_TRUE(RunUntil([&] { return still(Window().GetRealRootNode()) && still(Window().GetRootNode()); }));
  EXPECT_EQ(dynamic_cast<Button*>(W("btn_buy_1"))->getNormalTexturePath(), ResPath::GetFButtonImg("0106"));
  EXPECT_TRUE(ShownOnStage(W("img_activation1")));

  // Card 1 bought: the request, then the renew image, its remaining time and its gift's glow.
  const int64_t before = Gold();
  Tap(W("btn_buy_1"));
  ASSERT_TRUE(RunUntil([this] { return !Received("CSMonthCardOp").empty(); }));
  EXPECT_EQ(Received("CSMonthCardOp").back()["fields"], (nlohmann::json{{"monthType", 1}, {"opType", 1}}));
  ASSERT_TRUE(RunUntil([] { return Data().GetMonthCardStateByType(1) == 1 && Data().IsMaturity(1); }));
  ASSERT_TRUE(RunUntil([] {
    return dynamic_cast<Button*>(W("btn_buy_1"))->getNormalTexturePath() == ResPath::GetFButtonImg("0108") &&
           ShownOnStage(W("rich_time1")) && !PlainText(W("rich_time1")).empty() && Window().GetGlow(1) &&
           Window().GetGlow(1)->isVisible();
  }));
  EXPECT_FALSE(ShownOnStage(W("img_activation1")));
  ASSERT_TRUE(RunUntil([&] { return Gold() == before - kCardPrice; }));
  EXPECT_EQ(Data().GetMonthCardRemindNum(), 1);

  // The glow, tapped, claims the gift; the stamp shows.
  Tap(W("layout_vip_award_list1"));
  ASSERT_TRUE(RunUntil([this] { return Received("CSMonthCardOp").size() == 2; }));
  EXPECT_EQ(Received("CSMonthCardOp").back()["fields"], (nlohmann::json{{"monthType", 1}, {"opType", 3}}));
  ASSERT_TRUE(RunUntil([] { return ShownOnStage(W("img_receive1")) && !Window().GetGlow(1)->isVisible(); }));
  EXPECT_EQ(Data().GetMonthCardRemindNum(), 0);

  // The bundle's price less card 1's.
  ASSERT_TRUE(VipConcCfg);
  const int64_t bundle = VipConcCfg->BuyPerpetualGift.buyGiftNeedYB - VipConcCfg->Vips[0].buyNeedYB;
  ASSERT_TRUE(RunUntil([&] { return Window().GetBuyAllPrice()->GetText() == std::to_string(bundle); }));

  // Past card 1's expiry: it has run out.
  const int64_t expiry = static_cast<int64_t>(
      TimeCtrl::GetTimeStampByMiniTime(static_cast<double>(Data().GetMonthCardTimeByType(1))));
  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  ASSERT_EQ(Control("/dev/time?offset=" + std::to_string(expiry - now + 60)), "ok 1");
  ASSERT_TRUE(RunUntil([] { return !Data().IsMaturity(1); }));
  ASSERT_TRUE(RunUntil([&] { return PlainText(W("rich_time1")).find("已过期") != std::string::npos; }));

  // Back on today's clock card 1 runs again; its renewal, tapped, is answered with a redraw that
  // offers the bundle again, which, tapped, is bought: the cards' buttons are disabled.
  ASSERT_EQ(Control("/dev/time"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return Data().IsMaturity(1); }));
  const int64_t renewed_from = Data().GetMonthCardTimeByType(1);
  Tap(W("btn_buy_1"));
  ASSERT_TRUE(RunUntil([this] { return Received("CSMonthCardOp").size() == 3; }));
  EXPECT_EQ(Received("CSMonthCardOp").back()["fields"], (nlohmann::json{{"monthType", 1}, {"opType", 2}}));
  ASSERT_TRUE(RunUntil([&] { return Data().GetMonthCardTimeByType(1) > renewed_from; }));
  ASSERT_TRUE(RunUntil([] { return ShownOnStage(W("btn_buy_all")); }));
  Tap(W("btn_buy_all"));
  ASSERT_TRUE(RunUntil([this] { return Received("CSMonthCardOp").size() == 4; }));
  EXPECT_EQ(Received("CSMonthCardOp").back()["fields"], (nlohmann::json{{"monthType", 0}, {"opType", 4}}));
  ASSERT_TRUE(RunUntil([] { return Data().IsBuyAllConcVip() == 1 && !Enabled("btn_buy_1") && !Enabled("btn_buy_2"); }));
  EXPECT_FALSE(Enabled("btn_buy_3"));
  EXPECT_FALSE(ShownOnStage(W("btn_buy_all")));
}

}  // namespace
