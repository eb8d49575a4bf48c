// The merged-server celebration in the whole program against the devserver, on merged day 2:
// the HUD icon shows, a tap opens the window on the gift tab with its countdown running, the
// login tab's claim is taken by taps and its dot goes, a double tap on a limited-shop entry buys
// once, the refresh's confirmation brings the next list, the find-box tab shows the hunt's
// showcase of the hunt's library, and a server time on merged day 6 hides the icon and closes
// the window.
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
#include "game/merge_server/merge_server_view.h"
#include "platform/scene/widgets.h"
#include "runtime/models/other_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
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

}  // namespace

