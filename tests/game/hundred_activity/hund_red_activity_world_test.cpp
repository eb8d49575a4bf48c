// The hundred-server activity in the whole program against the devserver with its development
// state: the state message after the role shows the HUD icon, a tap opens the window on the
// login gift, whose claim goes to the server and whose answer turns the button off and takes the
// dot away; the surprise tab offers two gifts and its claim brings a record of none; the treasure
// tab's button asks for the treasure hunt window; the continuous tab claims grade 1's first day
// and the ranking tab its participation award; the fashion tab buys a row once for a double tap
// and the bundle tab moves its first bundle on;
// the boss tab's exchange glows once the bag
// holds its items and sends the row's exchange; a closing state closes the window and hides the
// icon.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/hundred_activity/hund_red_activity_ctrl.h"
#include "game/hundred_activity/hund_red_activity_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"
#include "config/text/text_tables.h"

namespace {

MainUiIcon* HundredIcon() {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == ViewName::HundRedActivityView && i->IsVisible()) return i;
  return nullptr;
}

// The shipped scenario's hundred-server section alone: the merged-server celebration beside it
// has its own world test, and its windows would stand over this one's. The role starts at the
// treasure hunt's level, so that the treasure tab's button opens the hunt.
std::string ServerActivitiesScenario() {
  nlohmann::json s = nlohmann::json::parse(test_paths::DevserverScenario("server_activities"), nullptr, false);
  if (s.is_discarded() || !s.contains("hundred")) return "";
  return nlohmann::json{{"hundred", s["hundred"]}, {"explore", {{"level", 80}}}}.dump();
}

class HundRedWorld : public WorldFixture {
 protected:
  static HundRedActivityView* Window() { return HundRedActivityCtrl::Instance->GetView(); }
  static Button* Btn(const char* name) { return dynamic_cast<Button*>(Window()->GetWidget(name)); }
  static std::string Common(const char* key) { return Language::Instance->Text("Common", key); }
  bool ShowsWidget(const char* name) {
    return RunUntil([&] { return Window()->IsOpen() && ShownOnStage(Window()->GetWidget(name)); });
  }
};

TEST_F(HundRedWorld, TheActivityOpensFromItsIconAndItsGiftsAreClaimedOnTheServer) {
  const std::string scenario = ServerActivitiesScenario();
  ASSERT_FALSE(scenario.empty());
  ASSERT_TRUE(EnterWorld({.account = "hundred1", .scenario = scenario})) << failure();
  // The new role's handed helmet pops its quick-wear window up over the HUD: passed first.
  ASSERT_TRUE(PassWelcome() && PassBetterHelmet()) << failure();
  ASSERT_TRUE(RunUntil([] { return HundRedActivityCtrl::Instance->data->GetIsOpen(); })) << "the state after the role";
  ASSERT_TRUE(RunUntil([] { return HundredIcon() && ShownOnStage(HundredIcon()->GetTextureNode()); }));

  // The icon opens the login tab, which asks for its record; the claim glows.
  TapHud(*this, HundredIcon()->GetTextureNode());
  ASSERT_TRUE(ShowsWidget("btn_getAward"));
  EXPECT_EQ(Window()->GetShowIndex(), TabIndex::hundred_act_login_reward);
  const auto cfg = HundRedActivityData::GetHundRedActCfg();
  ASSERT_TRUE(RunUntil([&] { return !Received("CSReqHunRedActInfo").empty(); }));
  EXPECT_EQ(Received("CSReqHunRedActInfo").back()["fields"], (nlohmann::json{{"actType", cfg->LoginGiftType}}));
  ASSERT_TRUE(RunUntil([] { return Btn("btn_getAward")->isEnabled() && Window()->GetLoginEffect() &&
                                   Window()->GetLoginEffect()->isVisible(); }));
  ASSERT_TRUE(RunUntil([] { return RemindManager::Instance->GetRemind(RemindName::HundRedActLoginAward) == 1; }));

  Tap(Btn("btn_getAward"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSHunRedActReq").empty(); }));
  EXPECT_EQ(Received("CSHunRedActReq").back()["fields"],
            (nlohmann::json{{"actType", cfg->LoginGiftType}, {"index", 0}, {"grade", 0}}));
  ASSERT_TRUE(RunUntil([] { return !Btn("btn_getAward")->isEnabled(); }));
  EXPECT_EQ(Btn("btn_getAward")->getTitleText(), Common("YiLingQu"));
  ASSERT_TRUE(RunUntil([] { return RemindManager::Instance->GetRemind(RemindName::HundRedActLoginAward) == 0; }));
  ASSERT_TRUE(RunUntil([] { return !Window()->GetTabbar()->GetRemindByIndex(TabIndex::hundred_act_login_reward); }));

  // The surprise tab: two gifts for 250 at 100 a gift; the claim brings a record of none.
  Tap(Window()->GetTabToggle(TabIndex::hundred_act_surprise_gift));
  ASSERT_TRUE(ShowsWidget("btn_getGift"));
  auto times = [] {
    auto* l = dynamic_cast<Label*>(Window()->GetWidget("lbl_can_get_time"));
    return l ? l->getString() : "";
  };
  ASSERT_TRUE(RunUntil([&] { return times() == "2"; })) << times();
  EXPECT_EQ(Btn("btn_getGift")->getTitleText(), Common("YiJianLingQu"));
  EXPECT_TRUE(Window()->GetSurpriseEffect() && Window()->GetSurpriseEffect()->isVisible());
  Tap(Btn("btn_getGift"));
  ASSERT_TRUE(RunUntil([&] { return times() == "0"; }));
  EXPECT_EQ(Btn("btn_getGift")->getTitleText(), Common("WoYaoChongZhi"));

  // The treasure tab's button opens the treasure hunt window over this one.
  Tap(Window()->GetTabToggle(TabIndex::hundred_act_treasure));
  ASSERT_TRUE(ShowsWidget("btn_treasure"));
  Tap(Btn("btn_treasure"));
  ASSERT_TRUE(RunUntil([&] { return ViewManager::Instance->IsOpen(ViewName::Explore); }));
  EXPECT_TRUE(Window()->IsOpen());
  ViewManager::Instance->Close(ViewName::Explore);

  // The continuous tab: grade 1's days as the server holds them, the first claimable; its claim
  // sends (ConRechargeType, 1, day 1) and the answer shows the day claimed.
  Tap(Window()->GetTabToggle(TabIndex::hundred_act_continue_charge));
  ASSERT_TRUE(RunUntil([] { return Window()->GetSuccessionList() && Window()->GetSuccessionList()->GetItemAt(1); }));
  EXPECT_EQ(Window()->GetSuccessionRechargeSelectId(), 1);
  auto day_part = [](const char* name) -> Node* {
    BaseRender* row = Window()->GetSuccessionList()->GetItemAt(1);
    return row ? row->node_t_list.at(name).get() : nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return XUI::HasButtonEffect(day_part("btn_succession_draw")); }));
  ASSERT_TRUE(Sync());
  const size_t claims_before = Received("CSHunRedActReq").size();
  Tap(day_part("btn_succession_draw"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSHunRedActReq").size() == claims_before + 1; }));
  EXPECT_EQ(Received("CSHunRedActReq").back()["fields"],
            (nlohmann::json{{"actType", cfg->ConRechargeType}, {"index", 1}, {"grade", 1}}));
  ASSERT_TRUE(RunUntil([&] { return day_part("img_succession_draw")->isVisible(); })) << "the day is claimed";
  EXPECT_FALSE(day_part("btn_succession_draw")->isVisible());

  // The ranking tab: the scenario's three players on their places and the participation award
  // glowing; its claim goes to the server, whose answer stamps it and turns the button off.
  Tap(Window()->GetTabToggle(TabIndex::hundred_act_consume_rank));
  ASSERT_TRUE(RunUntil([] { return Window()->GetConsumeRankList() && Window()->GetConsumeRankList()->GetItemAt(1); }));
  ASSERT_TRUE(RunUntil([] { return Window()->GetConsumeEffect() && Window()->GetConsumeEffect()->isVisible(); }));
  EXPECT_EQ(Window()->GetConsumeRankList()->GetCount(), 10);
  EXPECT_EQ(dynamic_cast<Label*>(Window()->GetConsumeRankList()->GetItemAt(1)->node_t_list.at("lbl_rank_name").get())->getString(),
            "天下无双");
  ASSERT_TRUE(Sync());
  const size_t rank_before = Received("CSHunRedActReq").size();
  Tap(Btn("btn_consume_oreward"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSHunRedActReq").size() == rank_before + 1; }));
  EXPECT_EQ(Received("CSHunRedActReq").back()["fields"],
            (nlohmann::json{{"actType", cfg->ConsumeRankType}, {"index", 0}, {"grade", 0}}));
  ASSERT_TRUE(RunUntil([] { return Window()->GetWidget("img_Get")->isVisible(); })) << "the award is claimed";
  EXPECT_FALSE(Btn("btn_consume_oreward")->isEnabled());

  // The fashion tab: a double tap on the first row's buy sends one purchase, and the server's
  // answer lowers what is left of the row.
  Tap(Window()->GetTabToggle(TabIndex::hundred_act_fashion_mall));
  ASSERT_TRUE(RunUntil([] { return Window()->GetFashionGrid() && Window()->GetFashionGrid()->GetItemAt(1); }));
  auto fashion_left = [] {
    const auto rows = HundRedActivityCtrl::Instance->data->SetFashionMallConfig();
    return rows.empty() ? -2 : rows.front().leftCount;
  };
  ASSERT_TRUE(RunUntil([&] { return fashion_left() == 1; })) << fashion_left();
  ASSERT_TRUE(Sync());
  const size_t buys_before = Received("CSHunRedActReq").size();
  Node* buy = Window()->GetFashionGrid()->GetItemAt(1)->node_t_list.at("btn_time_limit_buy").get();
  Tap(buy);
  Tap(buy);
  ASSERT_TRUE(RunUntil([&] { return fashion_left() == 0; })) << "the row's count falls";
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Received("CSHunRedActReq").size(), buys_before + 1) << "one purchase for a double tap";
  EXPECT_EQ(Received("CSHunRedActReq").back()["fields"]["actType"], cfg->FashionShopType);

  // The bundle tab: the first bundle is chosen, and its purchase moves it to its next step.
  Tap(Window()->GetTabToggle(TabIndex::hundred_act_color_gift));
  ASSERT_TRUE(RunUntil([] { return Window()->GetProfusionList() && Window()->GetProfusionList()->GetItemAt(1); }));
  auto bundle_step = [] {
    const auto steps = HundRedActivityCtrl::Instance->data->GetProfusionBugList();
    return steps.empty() ? 0 : steps.front();
  };
  ASSERT_EQ(bundle_step(), 1);
  EXPECT_EQ(HundRedActivityCtrl::Instance->data->GetProfusionSelectIndex(), 1);
  ASSERT_TRUE(Sync());
  Tap(Btn("btn_profusion_buy"));
  ASSERT_TRUE(RunUntil([&] { return bundle_step() == 2; })) << "the bundle's next step";
  EXPECT_EQ(Received("CSHunRedActReq").back()["fields"],
            (nlohmann::json{{"actType", cfg->GiftShopType}, {"index", 1}, {"grade", 0}}));

  // The boss tab: the first row's button glows once the bag holds its needed items (given by
  // the devserver), and its press sends the exchange of that row.
  Tap(Window()->GetTabToggle(TabIndex::hundred_act_collect_boss));
  ASSERT_TRUE(RunUntil([] { return Window()->GetBossCollectList() && Window()->GetBossCollectList()->GetItemAt(1); }));
  const auto& rows = HundRedActivityCtrl::Instance->data->GetBossJiziData();
  ASSERT_FALSE(rows.empty());
  const HundredBossJizi first = rows.front().cfg;
  auto collect = [] {
    auto* row = Window()->GetBossCollectList()->GetItemAt(1);
    return row ? dynamic_cast<Button*>(row->node_t_list.at("btn_boss_collect").get()) : nullptr;
  };
  ASSERT_TRUE(collect());
  EXPECT_FALSE(XUI::HasButtonEffect(collect())) << "the new role holds none of them";
  for (const ConsumeEntry& need : first.needItems)
    ASSERT_EQ(Control("/dev/give?account=hundred1&item=" + std::to_string(need.id) + "&num=" + std::to_string(need.count)),
              "ok 1");
  ASSERT_TRUE(RunUntil([&] { return XUI::HasButtonEffect(collect()); })) << "the bag holds them";
  ASSERT_TRUE(Sync());
  const size_t sent_before = Received("CSHunRedActReq").size();
  Tap(collect());
  ASSERT_TRUE(RunUntil([&] { return Received("CSHunRedActReq").size() == sent_before + 1; }));
  EXPECT_EQ(Received("CSHunRedActReq").back()["fields"],
            (nlohmann::json{{"actType", cfg->BossJiziType}, {"index", first.index}, {"grade", 0}}));

  // The server closes the activity: the window closes and the icon goes at the next re-lay.
  const std::string closing = R"({"endTime": 0, "state": 0})";
  EXPECT_EQ(Control("/dev/send?account=hundred1&msg=SCHunRedActState&fields=" + HttpClient::UrlEncode(closing)), "ok 1");
  ASSERT_TRUE(RunUntil([] { return !Window()->IsOpen(); }));
  ASSERT_TRUE(RunUntil([] { return HundredIcon() == nullptr; }));
  EXPECT_FALSE(HundRedActivityCtrl::Instance->data->GetIsOpen());
}

}  // namespace
