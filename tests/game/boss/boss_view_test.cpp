// The boss window on the headless stage: the real controller makes it, the shipped layouts and
// texts build it, the shipped wild-boss table fills the wild tab, and the requests go to a
// message sink. Tabs whose own issues have not filled them get recording actions here.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/server/boss_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "platform/scene/label.h"
#include "protocol/boss_msg.h"
#include "platform/host/animate_sprite.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar_two.h"
#include "support/sink_net.h"

namespace {

using namespace TabIndex;

class BossWindow : public EquipmentHost {
 protected:
  BossWindow() {
    net_.Connect();
    Step(0);
    ViewManager::Instance->RegisterCheckFunOpen([this](const std::string& view, std::optional<int> tab, bool) {
      const bool refused = std::find(refused_.begin(), refused_.end(), std::make_pair(view, tab.value_or(-1))) != refused_.end();
      return CanShowResult{!refused, refused ? "等级不足" : ""};
    });
    // Three wild groups: 2 areas with 4 rewards, 3 areas with 7 rewards, and 3 areas whose first
    // asks level 200.
    WildBossTable wild;
    wild.bossList = {WildBossRow{{250, 251}, Awards(4)}, WildBossRow{{252, 253, 254}, Awards(7)},
                     WildBossRow{{255, 256, 257}, Awards(2)}};
    WildBossConfig = std::make_shared<const WildBossTable>(std::move(wild));
    AreaEnterCond high;
    high.levelLimit = 200;
    TeleportSceneConfig = std::make_shared<const TeleportSceneTable>(TeleportSceneTable{{TeleportSceneRow{255, high}}});
    ctrl_ = std::make_unique<BossCtrl>();
    Step(0);
    net_.sink().ClearSent();
  }
  ~BossWindow() override {
    ctrl_.reset();
    WildBossConfig.reset();
    TeleportSceneConfig.reset();
  }
  static AwardList Awards(int n) {
    AwardList out;
    for (int i = 0; i < n; ++i) {
      AwardEntry a;
      a.id = 46001 + i;
      a.count = 1;
      out.push_back(a);
    }
    return out;
  }

  BossView& view() { return *ctrl_->view; }
  void Refuse(const std::string& view_name, int tab) { refused_.emplace_back(view_name, tab); }
  // Opens the window at a tab with a number and waits until that tab is loaded and shown.
  void Open(std::optional<int> tab, const ViewValue& n = ViewValue()) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Boss, tab, n));
    const int want = tab.value_or(boss_wild);
    ASSERT_TRUE(RunUntil([&] { return view().GetShowIndex() == want && view().IsLoadedIndex(want); }, 5));
    Step(kFrameSeconds);
  }
  // The group list's names and the selected one; the area rows.
  ListView& groups() { return *view().GetWildGroupList(); }
  ListView& areas() { return *view().GetWildAreaList(); }
  std::string AreaText(int row, const char* name) {
    BaseRender* r = areas().GetItemAt(row);
    auto* l = r ? dynamic_cast<Label*>(r->node_t_list[name].get()) : nullptr;
    return l ? l->getString() : "<none>";
  }
  bool AreaShows(int row, const char* name) {
    BaseRender* r = areas().GetItemAt(row);
    Node* n = r ? r->node_t_list[name].get() : nullptr;
    return n && n->isVisible();
  }
  std::vector<int> TopTabs() {
    std::vector<int> out;
    for (const ViewValue& v : view().GetTopList()->GetDataList()) out.push_back(static_cast<int>(v.AsInt()));
    return out;
  }
  std::vector<CSWildBossReq> WildSent() { return net_.sink().Sent<CSWildBossReq>(); }

  SinkNet net_;
  std::unique_ptr<BossCtrl> ctrl_;
  std::vector<std::pair<std::string, int>> refused_;
};

TEST_F(BossWindow, TheWildTabShowsGroupsAreasCountsAndRewards) {
  Open(std::nullopt);
  ASSERT_EQ(view().GetShowIndex(), boss_wild);
  ASSERT_NE(view().GetWildGroupList(), nullptr);
  EXPECT_EQ(groups().GetCount(), 3);
  EXPECT_EQ(groups().GetSelectIndex(), 1);
  ASSERT_EQ(WildSent().size(), 1u);
  EXPECT_EQ(WildSent()[0].opType, BossData::WildBossOp::ReqBossCount);
  // Before the counts every area shows 0.
  ASSERT_EQ(areas().GetCount(), 2);
  EXPECT_EQ(AreaText(1, "text_num"), "0");
  EXPECT_EQ(AreaText(2, "text_num"), "0");
  // The reply redraws the shown group at once, and a hidden one when it is shown.
  SCWildBossBossCountInfo counts;
  counts.bossCountList = {{2, 5}, {7, 0, 1}, {1, 1, 1, 1}};
  net_.sink().Inject(counts);
  Step(0);
  Step(kFrameSeconds);
  EXPECT_EQ(AreaText(1, "text_num"), "2");
  EXPECT_EQ(AreaText(2, "text_num"), "5");
  groups().SelectIndex(2);
  EXPECT_EQ(view().wildBossShowIndex, 2);
  ASSERT_EQ(areas().GetCount(), 3);
  EXPECT_EQ(AreaText(1, "text_num"), "7");
  // Group 2 has seven rewards: five are shown.
  EXPECT_EQ(view().GetWildRewardList()->GetCount(), 5);
  EXPECT_EQ(view().GetWildRewardList()->GetDataList()[0]["id"].AsInt(), 46001);
}

TEST_F(BossWindow, AnUnfitAreaSitsLowWithItsMarkAndTheMoveSendsTheConfiguredPlace) {
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 100);
  Open(boss_wild, ViewValue(3));
  EXPECT_EQ(view().wildBossShowIndex, 3) << "opening with n shows group n";
  const BossData& d = *ctrl_->data;
  std::vector<WildBossArea> list = d.GetWildBossAreaList(3);
  ASSERT_EQ(areas().GetCount(), static_cast<int>(list.size()));
  bool seen_unfit = false;
  for (int row = 1; row <= areas().GetCount(); ++row) {
    const WildBossArea& a = list[row - 1];
    if (!a.isFitCond) seen_unfit = true;
    EXPECT_FALSE(seen_unfit && a.isFitCond) << "a fit area below an unfit one";
    EXPECT_EQ(AreaShows(row, "text_limit"), !a.isFitCond) << row;
    EXPECT_EQ(AreaShows(row, "btn_move"), a.isFitCond) << row;
  }
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list.back().sceneId, 255) << "the unfit area sits last";
  EXPECT_EQ(AreaText(3, "text_cond").empty(), false);
  // The move button of the first fit row sends its configured place, and the window closes.
  auto fit = std::find_if(list.begin(), list.end(), [](const WildBossArea& a) { return a.isFitCond; });
  ASSERT_NE(fit, list.end());
  std::advance(fit, 1);  // the second row (scene 257): its place in the sorted list is 2, in the configuration 3
  const int row = static_cast<int>(fit - list.begin()) + 1;
  net_.sink().ClearSent();
  BaseRender* r = areas().GetItemAt(row);
  ASSERT_TRUE(r && XUI::SimulateClick(r->node_t_list["btn_move"].get()));
  Step(kFrameSeconds);
  EXPECT_FALSE(view().IsOpen());
  ASSERT_EQ(WildSent().size(), 1u);
  EXPECT_EQ(WildSent()[0].opType, BossData::WildBossOp::ReqEnterScene);
  EXPECT_EQ(WildSent()[0].param1, 3);
  EXPECT_EQ(WildSent()[0].param2, 3);
  EXPECT_EQ(fit->index, 3);
}

TEST_F(BossWindow, AGroupOutsideTheListChangesNothing) {
  Open(std::nullopt);
  ClearLog();
  view().SetWildBossIndex(12);
  view().JumpToPage(boss_wild, 0);
  EXPECT_EQ(view().wildBossShowIndex, 1);
  EXPECT_TRUE(LogHas("wild group 12 outside 1 to 3"));
  // A jump inside the list selects that group.
  view().Flush(boss_wild, "jump", ViewValue::Map({{"tab1", boss_wild}, {"tab2", 2}}));
  Step(kFrameSeconds);
  EXPECT_EQ(view().wildBossShowIndex, 2);
  EXPECT_EQ(groups().GetSelectIndex(), 2);
}

TEST_F(BossWindow, ShowTimeNumbersReachTheTabsAsTheTableSays) {
  std::vector<std::pair<int, std::optional<int>>> shows;
  for (int tab : {boss_qunxiong, boss_xianyu, boss_personal})
    view().RowOf(tab)->actions.show = [&shows, tab](std::optional<int> n) { shows.emplace_back(tab, n); };
  for (auto [tab, n] : {std::pair{boss_qunxiong, ViewValue(200)}, {boss_qunxiong, ViewValue(5)}, {boss_xianyu, ViewValue()},
                        {boss_personal, ViewValue(4)}}) {
    Open(tab, n);
    view().Close();
    Step(kFrameSeconds);
  }
  using P = std::pair<int, std::optional<int>>;
  EXPECT_EQ(shows, (std::vector<P>{{boss_qunxiong, 2}, {boss_qunxiong, 1}, {boss_xianyu, 2}, {boss_personal, 4}}));
  EXPECT_EQ(view().view_param.AsString(), "") << "the number is read once and cleared";
}

TEST_F(BossWindow, GroupsAndTopListFollowTheShownTab) {
  Open(boss_zhuansheng);
  EXPECT_EQ(view().GetTabbarTwo()->GetCurSelectIndex(), BossView::kGroupCountry);
  EXPECT_EQ(TopTabs(), (std::vector<int>{boss_shanhai, boss_shenshou, boss_treasure, boss_history}));
  EXPECT_EQ(view().GetTopList()->GetSelectIndex(), 1) << "no button of its own: the first is highlighted";
  // An index of no tab builds the shared rows only and shows group 10.
  view().ClearSteps();
  view().ChangeToIndex(99);
  Step(kFrameSeconds);
  RunUntil([&] { return view().IsLoadedIndex(99); }, 2);
  EXPECT_EQ(view().GetTabbarTwo()->GetCurSelectIndex(), BossView::kGroupWild);
  EXPECT_EQ(TopTabs().front(), boss_wild);
  EXPECT_EQ(view().GetTopList()->GetSelectIndex(), 1);
  ASSERT_NE(view().bossDisplay(), nullptr);
  EXPECT_FALSE(view().bossDisplay()->GetModel()->GetAnimNode() && view().bossDisplay()->GetModel()->GetAnimNode()->isVisible());
  // A recount while a group-30 tab shows takes the group-30 tabs open at that moment.
  view().ChangeToIndex(boss_qunxiong);
  RunUntil([&] { return view().GetShowIndex() == boss_qunxiong && view().IsLoadedIndex(boss_qunxiong); }, 2);
  EXPECT_EQ(TopTabs(), (std::vector<int>{boss_qunxiong, boss_daqian, boss_mohua}));
  Refuse(ViewName::Boss, boss_daqian);
  view().Flush(0, "remind");
  Step(kFrameSeconds);
  EXPECT_EQ(TopTabs(), (std::vector<int>{boss_qunxiong, boss_mohua}));
}

TEST_F(BossWindow, Toggles30And40KeepTheirLoadTimeVisibility) {
  Refuse(ViewName::ThreeCountriesView, -1);
  Refuse(ViewName::Boss, boss_xianyu);  // the XianYu group opens with its tab
  Open(std::nullopt);
  TabbarTwo& strip = *view().GetTabbarTwo();
  EXPECT_TRUE(strip.IsToggleVisible(10));
  EXPECT_TRUE(strip.IsToggleVisible(20));
  EXPECT_FALSE(strip.IsToggleVisible(30));
  EXPECT_FALSE(strip.IsToggleVisible(40));
  refused_.clear();
  view().Flush(0, "remind");
  ViewManager::Instance->SetFunOpenTabVisible(ViewName::Boss, 30, 1);
  Step(kFrameSeconds);
  EXPECT_FALSE(strip.IsToggleVisible(30));
  EXPECT_FALSE(strip.IsToggleVisible(40));
  // Toggle 10 is a group, not the tab numbered 10: refusing that tab leaves the group shown.
  Refuse(ViewName::Boss, 10);
  ViewManager::Instance->SetFunOpenTabVisible(ViewName::Boss, 10, 1);
  EXPECT_TRUE(strip.IsToggleVisible(10));
  // A toggle outside the four is logged and ignored.
  ClearLog();
  view().OnTabbarTwoSelect(50);
  EXPECT_TRUE(LogHas("没tabbartwo"));
  EXPECT_EQ(view().GetShowIndex(), boss_wild);
}

TEST_F(BossWindow, ARefusedTabFloatsItsReasonAndTheWildTabShows) {
  Open(std::nullopt);
  Refuse(ViewName::Boss, boss_world);
  view().ChangeToIndex(boss_world);
  RunUntil([&] { return view().GetShowIndex() == boss_wild && view().IsLoadedIndex(boss_wild); }, 2);
  EXPECT_EQ(view().GetShowIndex(), boss_wild);
  EXPECT_EQ(view().GetTabbarTwo()->GetCurSelectIndex(), BossView::kGroupWild);
  const auto& history = SystemHint::Instance->GetHistory();
  ASSERT_FALSE(history.empty());
  EXPECT_EQ(history.back().second, "等级不足");
}

TEST_F(BossWindow, ReopeningSoonBuildsNothingAgainAndTheTickRunsTheBuiltTabsInOrder) {
  std::vector<int> ticks;
  for (int tab : BossView::TickOrder()) view().RowOf(tab)->actions.each_second = [&ticks, tab] { ticks.push_back(tab); };
  Open(boss_personal);
  Open(boss_world);
  Advance(1.01);
  EXPECT_EQ(ticks, (std::vector<int>{boss_world, boss_personal})) << "only tabs built in this load tick";
  view().Close();
  Step(kFrameSeconds);
  EXPECT_FALSE(view().HasTimer());
  ticks.clear();
  Advance(2);
  EXPECT_TRUE(ticks.empty());
  net_.sink().ClearSent();
  view().ClearSteps();
  Open(boss_world);
  for (const std::string& s : view().steps()) EXPECT_EQ(s.rfind("build", 0), std::string::npos) << s;
  EXPECT_TRUE(WildSent().empty()) << "no build request again";
  EXPECT_EQ(net_.sink().Sent<CSWorldBossReq>().size(), 1u) << "the world tab asks at every show";
  // After the release everything is built again; the release runs in the window's order.
  view().Close();
  view().ClearSteps();
  Advance(XuiBaseView::kReleaseDelay + 0.5);
  std::vector<std::string> released;
  for (const std::string& s : view().steps())
    if (s.rfind("release", 0) == 0) released.push_back(s);
  ASSERT_EQ(released.size(), 16u);
  EXPECT_EQ(released[0], "release " + std::to_string(boss_wild));
  EXPECT_EQ(released[1], "release " + std::to_string(boss_world));
  EXPECT_EQ(released[15], "release " + std::to_string(boss_shenxiao));
}

TEST_F(BossWindow, TheSharedDialogIsDeletedOnceAtRelease) {
  Open(std::nullopt);
  Alert* a = view().GetAlertReward();
  EXPECT_EQ(view().GetAlertReward(), a) << "made once, shared";
  view().ForgetAlertReward();
  view().Close();
  Advance(XuiBaseView::kReleaseDelay + 0.5);
  EXPECT_EQ(view().alert_deletes(), 1);
}

}  // namespace
