// The merged-server celebration in the whole program against the devserver, on merged day 2:
// the HUD icon shows, a tap opens the window on the gift tab with its countdown running, the
// login tab's claim is taken by taps and its dot goes, a double tap on a limited-shop entry buys
// once, the refresh's confirmation brings the next list, the find-box tab shows the hunt's
// showcase of the hunt's library, and a server time on merged day 6 hides the icon and closes
// the window. A second walk takes the recharge, ranking and special-offer pages and the
// special-offer shop.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common_new_activity/festival_hunt_records.h"
#include "game/explore/explore_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "game/merge_server/merge_server_ctrl.h"
#include "game/merge_server/merge_server_tehui_view.h"
#include "game/merge_server/merge_server_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/other_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

MainUiIcon* MergeIcon() {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == ViewName::MergeServerView && i->IsVisible()) return i;
  return nullptr;
}

class MergeServerWorld : public WorldFixture {
 protected:
  static MergeServerView* Window() { return MergeServerCtrl::Instance->GetView(); }
  static MergeServerData& Data() { return *MergeServerCtrl::Instance->data; }
  static Button* ClaimButton() { return dynamic_cast<Button*>(Window()->GetWidget("btn_login_draw")); }
  bool TabShown(int tab) {
    return RunUntil([tab] { return Window()->IsOpen() && Window()->GetShowIndex() == tab && Window()->IsLoadedIndex(tab); });
  }
  void TapTab(int tab) {
    ASSERT_TRUE(Window()->GetTabbar());
    Window()->GetTabbar()->JumpToIndex(tab);
    Step();
    Tap(Window()->GetTabToggle(tab));
    ASSERT_TRUE(TabShown(tab)) << "tab " << tab;
  }
  static int Requests(const nlohmann::json& received, int act, int index, int flush) {
    int n = 0;
    for (const auto& r : received)
      n += r["fields"]["actType"] == act && r["fields"]["index"] == index && r["fields"]["isFlush"] == flush;
    return n;
  }
};

TEST_F(MergeServerWorld, TheCelebrationWalkedFromItsHudIcon) {
  ASSERT_TRUE(EnterWorld({.account = "merge1", .scenario = R"({"merge": {"day": 2}})"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([] { return Data().GetMergeServerDay() == 2 && Data().GetServerCount() == 2; }));
  ASSERT_TRUE(RunUntil([] { return MergeIcon() && ShownOnStage(MergeIcon()->GetTextureNode()); })) << "icon 66";

  // The icon opens the gift tab without its strip; the countdown counts.
  Tap(MergeIcon()->GetTextureNode());
  ASSERT_TRUE(TabShown(TabIndex::merge_server_tehui_gift));
  EXPECT_FALSE(ShownOnStage(Window()->GetWidget("layout_common_top")));
  const int64_t left = Window()->GetRemainTime();
  EXPECT_GT(left, 0);
  Advance(2);
  EXPECT_LT(Window()->GetRemainTime(), left);
  ASSERT_TRUE(RunUntil([&] {
    for (const auto& r : Received("CSCombineActInfo"))
      if (r["fields"]["actType"] == 0) return true;
    return false;
  }));
  EXPECT_FALSE(Received("CSFirstPageDataReq").empty());

  // The login tab asks for its section and offers the claim with its effect.
  TapTab(TabIndex::merge_server_login);
  ASSERT_TRUE(RunUntil([&] {
    for (const auto& r : Received("CSCombineActInfo"))
      if (r["fields"]["actType"] == 1) return true;
    return false;
  }));
  ASSERT_TRUE(RunUntil([] { return ClaimButton() && ClaimButton()->isEnabled(); }));
  EXPECT_TRUE(XUI::HasButtonEffect(ClaimButton()));
  ASSERT_TRUE(Window()->GetLoginList());
  EXPECT_EQ(Window()->GetLoginList()->GetCount(), 7) << "the day's seven rewards";
  ASSERT_TRUE(RunUntil([] { return Window()->GetTabbar()->GetRemindByIndex(TabIndex::merge_server_login); }));
  Tap(ClaimButton());
  ASSERT_TRUE(RunUntil([&] { return Requests(Received("CSReqCombineAct"), 1, 0, 0) == 1; }));
  ASSERT_TRUE(RunUntil([] { return !ClaimButton()->isEnabled(); }));
  EXPECT_EQ(ClaimButton()->getTitleText(), Language::Instance->Text("Common", "YiLingQu"));
  ASSERT_TRUE(RunUntil([] { return !Window()->GetTabbar()->GetRemindByIndex(TabIndex::merge_server_login); }));

  // Two taps in one frame on an entry's buy send one request; its count rises by one.
  TapTab(TabIndex::merge_server_quick_buy);
  ASSERT_TRUE(RunUntil([] { return Window()->GetLimitShopGrid() && Window()->GetLimitShopGrid()->GetItemAt(1); }));
  ASSERT_FALSE(Data().GetLimitShopList().empty());
  const CombineLimitShopEntry first = Data().GetLimitShopList().front();
  BaseRender* entry = Window()->GetLimitShopGrid()->GetItemAt(1);
  auto buy = entry->node_t_list.find("btn_limit_buy");
  ASSERT_NE(buy, entry->node_t_list.end());
  Tap(buy->second.get());
  Tap(buy->second.get());
  ASSERT_TRUE(RunUntil([&] { return Data().GetLimitShopList().front().count == first.count + 1; }));
  EXPECT_EQ(Requests(Received("CSReqCombineAct"), 5, first.shopIndex, 0), 1);

  // The refresh, confirmed, brings the next list.
  Tap(Window()->GetWidget("btn_refresh_limitshop"));
  ASSERT_TRUE(RunUntil([] { return Window()->GetRefreshAlert() && Window()->GetRefreshAlert()->IsOpen(); }));
  ASSERT_TRUE(RunUntil([] { return Window()->GetRefreshAlert()->GetWidget("btn_alert_ok") != nullptr; }));
  Tap(Window()->GetRefreshAlert()->GetWidget("btn_alert_ok"));
  ASSERT_TRUE(RunUntil([&] { return Requests(Received("CSReqCombineAct"), 5, 0, 1) == 1; }));
  ASSERT_TRUE(RunUntil([&] { return Data().GetLimitShopList().front().index != first.index; }));

  // The find-box tab: the showcase of the library the hunt draws from.
  TapTab(TabIndex::merge_server_find_Box);
  ASSERT_TRUE(RunUntil([] { return Window()->GetFindBoxList() && Window()->GetFindBoxList()->GetItemAt(1); }));
  ASSERT_TRUE(ExploreCtrl::Instance);
  EXPECT_EQ(Window()->GetFindBoxList()->GetCount(),
            static_cast<int>(GetXunbaoShowList(ExploreCtrl::Instance->data->GetLibIndex()).size()));

  // The server on merged day 6: the next re-lay hides the icon, and the gate closes the window.
  const int64_t now = static_cast<int64_t>(TimeService::Instance->GetServerTime());
  ASSERT_TRUE(SendMsg("SCServerTime", {{"server_time", now},
                                       {"server_time_ms", now * 1000},
                                       {"open_server_time", static_cast<int64_t>(OtherData::Instance->GetOpenServerTime())},
                                       {"combind_server_time", static_cast<int64_t>(OtherData::Instance->GetCombindServerTime()) - 4 * 86400}}));
  ASSERT_TRUE(RunUntil([] { return Data().GetMergeServerDay() == 6; }));
  // The HUD's next re-lay: here the one the server's next section asks for.
  ASSERT_TRUE(SendMsg("SCCombineActInfo", {{"actType", 9}, {"serverCount", 2}, {"info_list", {{"FlushMon", 4}}}}));
  ASSERT_TRUE(RunUntil([] { return Data().GetDustNum() == 4; }));
  ASSERT_TRUE(RunUntil([] { return MergeIcon() == nullptr && !Window()->IsOpen(); }));
}

// The pages of the recharges and the special offers on merged day 2, every control tapped: the
// gift tab buys pack 1's first stage once for a double tap and moves to its second; the daily
// tab shows the day's amount, a tap short of it asks for the recharge store and sends the claim,
// which the server leaves as it was; the amount reached lights the claim, whose press takes it;
// the ranking shows the scripted players by threshold, the crafted name as its characters and
// place 1 free; the special-offer shop opens from its HUD icon, asks for its state, and a buy
// brings the next offer.
TEST_F(MergeServerWorld, TheRechargeAndOfferPagesWalkedByTaps) {
  const std::string crafted = "{wordcolor;ff0000;红名}玩家";
  nlohmann::json merge = {{"day", 2},
                          {"daily", {{"isFetch", 0}, {"today_charge_count", 0}}},
                          {"daily_need", 1},
                          {"rank", {{"rank_info", {{{"name", crafted}, {"yb", 70000}, {"job", 1}, {"sex", 0}},
                                                   {{"name", "合服勇士"}, {"yb", 45000}, {"job", 2}, {"sex", 1}}}},
                                    {"total_money", 300},
                                    {"my_rank_index", 0}}}};
  ASSERT_TRUE(EnterWorld({.account = "merge2", .scenario = nlohmann::json{{"merge", merge}}.dump()})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([] { return Data().GetMergeServerDay() == 2 && Data().GetServerCount() == 2; }));
  ASSERT_TRUE(RunUntil([] { return MergeIcon() && ShownOnStage(MergeIcon()->GetTextureNode()); })) << "icon 66";
  Tap(MergeIcon()->GetTextureNode());
  ASSERT_TRUE(TabShown(TabIndex::merge_server_tehui_gift));

  // The gift tab: pack 1's first stage, bought once for two taps; then its second stage.
  ASSERT_TRUE(RunUntil([] { return Data().GetMergeServerTehuiGiftData().size() >= 2 && Window()->GetGiftPackList(); }));
  auto cfg = Data().GetMergeCfg();
  ASSERT_TRUE(cfg && !cfg->TeHuiGiftCfg.empty() && cfg->TeHuiGiftCfg[0].size() >= 2);
  const std::string second_price = std::to_string(cfg->TeHuiGiftCfg[0][1].yb);
  ASSERT_TRUE(Sync());
  Node* buy = Window()->GetWidget("btn_buy");
  Tap(buy);
  Tap(buy);
  ASSERT_TRUE(RunUntil([] { return Data().GetMergeServerTehuiGiftData()[0] == 1; }));
  EXPECT_EQ(Requests(Received("CSReqCombineAct"), 7, 1, 0), 1);
  ASSERT_TRUE(RunUntil([&] {
    auto* rich = dynamic_cast<RichText*>(Window()->GetWidget("rich_gift_buy_text"));
    std::string words;
    if (rich)
      for (const auto& e : rich->getElements()) words += e.text;
    return words.find(second_price) != std::string::npos;
  })) << "the second stage";

  // The daily tab: day 2's amount; a tap short of it sends the claim, which changes nothing.
  TapTab(TabIndex::merge_server_daily_charge);
  ASSERT_TRUE(RunUntil([&] {
    for (const auto& r : Received("CSCombineActInfo"))
      if (r["fields"]["actType"] == 2) return true;
    return false;
  }));
  ASSERT_GE(cfg->dailyRecharge.size(), 2u);
  const int64_t need = cfg->dailyRecharge[1].czCount;
  ASSERT_TRUE(RunUntil([&] {
    return Window()->GetRechargeNeedNumber() && Window()->GetRechargeNeedNumber()->GetText() == std::to_string(need);
  })) << "day 2's amount";
  auto* draw = dynamic_cast<Button*>(Window()->GetWidget("btn_recharge_draw"));
  ASSERT_TRUE(draw);
  ASSERT_TRUE(Sync());
  EXPECT_TRUE(draw->isEnabled());
  EXPECT_FALSE(XUI::HasButtonEffect(draw));
  Tap(draw);
  ASSERT_TRUE(RunUntil([&] { return Requests(Received("CSReqCombineAct"), 2, 0, 0) == 1; }));
  ASSERT_TRUE(Sync());
  EXPECT_TRUE(draw->isEnabled());
  EXPECT_EQ(draw->getTitleText(), Language::Instance->Text("Common", "LingQuJiangLi"));

  // The amount reached: the claim lights, and its press takes it.
  ASSERT_TRUE(SendMsg("SCCombineActInfo", {{"actType", 2},
                                           {"serverCount", 2},
                                           {"info_list", {{"DailyRecharge", {{"isFetch", 0}, {"today_charge_count", need}}}}}}));
  ASSERT_TRUE(RunUntil([&] { return XUI::HasButtonEffect(draw); }));
  ASSERT_TRUE(RunUntil([] { return Window()->GetTabbar()->GetRemindByIndex(TabIndex::merge_server_daily_charge); }));
  Tap(draw);
  ASSERT_TRUE(RunUntil([&] { return !draw->isEnabled(); }));
  EXPECT_EQ(draw->getTitleText(), Language::Instance->Text("Common", "YiLingQu"));
  ASSERT_TRUE(RunUntil([] { return !Window()->GetTabbar()->GetRemindByIndex(TabIndex::merge_server_daily_charge); }));

  // The ranking: 70000 below place 1's threshold takes place 2, 45000 place 3; the name as text.
  TapTab(TabIndex::merge_server_charge_rank);
  ASSERT_TRUE(RunUntil([] { return Window()->GetRankOtherList() && Window()->GetRankOtherList()->GetItemAt(2); }));
  auto words = [](Node* node) {
    std::string out;
    if (auto* rich = dynamic_cast<RichText*>(node))
      for (const auto& e : rich->getElements()) out += e.text;
    return out;
  };
  EXPECT_EQ(words(Window()->GetWidget("rich_rank_first_name")), Language::Instance->Text("Common", "NoPost"));
  EXPECT_EQ(words(Window()->GetRankOtherList()->GetItemAt(1)->node_t_list.at("rich_rank_name").get()), crafted);
  EXPECT_EQ(words(Window()->GetRankOtherList()->GetItemAt(2)->node_t_list.at("rich_rank_name").get()), "合服勇士");

  // The special-offer shop from its HUD icon: its state asked for, a buy brings the next offer.
  Tap(Window()->GetWidget("btn_close_window"));
  ASSERT_TRUE(RunUntil([] { return !Window()->IsOpen(); }));
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::MergeServerTeHuiView)) << "icon 1601";
  MergeServerTeHuiView* shop = MergeServerCtrl::Instance->GetTeHuiView();
  ASSERT_TRUE(RunUntil([&] { return shop->IsLoaded() && shop->GetOfferList(); }));
  ASSERT_TRUE(RunUntil([&] { return Requests(Received("CSReqCombineAct"), 100, 0, 0) == 1; }));
  ASSERT_TRUE(Sync());
  const int32_t bought = Data().GetMergeServerTehuiIndex();
  Tap(shop->GetWidget("btn_buy_btn"));
  ASSERT_TRUE(RunUntil([&] { return Data().GetMergeServerTehuiIndex() == bought + 1; }));
  EXPECT_EQ(Requests(Received("CSReqCombineAct"), 100, 1, 0), 1);
}

}  // namespace

