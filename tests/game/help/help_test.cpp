/*
 * Drives the help controller with its data and view, without the drawn window. The fixture hands
 * the data a small topic table, server time enters through the message sink, and clicks are direct
 * calls on the controller. Results are read from the view, the data or a recording callback.
 */
#include <gtest/gtest.h>

#include "game/help/help_ctrl.h"
#include "support/net_host.h"

namespace {

// Topic 1 holds both kinds of target, a teleport id of 9 and a view named Explore without an id.
// Topic 3 has no rows, which the empty-list check relies on.
std::shared_ptr<HelperTable> Table() {
  auto t = std::make_shared<HelperTable>();
  t->helper_type = {{1, "我要升级"}, {2, "我要装备"}, {3, "我要变强"}};
  t->helper_list = {{1, "封魔塔防", "前往", 5, "", 9},
                    {1, "探寻宝藏", "查看", 5, "Explore", std::nullopt},
                    {2, "挑战BOSS", "查看", 4, "Boss#boss_personal", std::nullopt}};
  return t;
}

class HelpTest : public NetHost {
 protected:
  HelpTest() {
    ConnectSink();
    ctrl.data()->SetTable(Table());
  }
  void ServerTime(int64_t open, int gm) {
    SCServerTime m;
    m.open_server_time = open;
    m.gm_level = gm;
    m.logic_short_time = 5;
    sink().Inject(m);
    Step(0);
  }
  HelpCtrl ctrl;
};

TEST_F(HelpTest, TabsShowTheirTopicsInTableOrder) {
  HelpView& view = *ctrl.view();
  view.Open();
  EXPECT_EQ(view.tab_names(), (std::vector<std::string>{"我要升级", "我要装备", "我要变强"}));
  ASSERT_EQ(view.list().size(), 2u);
  EXPECT_EQ(view.list()[1].title, "探寻宝藏");
  EXPECT_EQ(view.top_image(), "res/xui/painting/help_bg_1.png");
  view.ShowIndexCallBack(3);  // a topic without entries
  EXPECT_TRUE(view.list().empty());
  EXPECT_EQ(HelpView::StarMarkup(4), "{star;4;4}");
  EXPECT_TRUE(HelpView::ItemBgWhite(0));
  EXPECT_FALSE(HelpView::ItemBgWhite(1));
}

TEST_F(HelpTest, OpeningTimeOnlyForGmAccounts) {
  HelpView& view = *ctrl.view();
  view.Open();
  EXPECT_FALSE(view.open_time_visible());
  ServerTime(1700000000, 0);
  EXPECT_FALSE(view.open_time_visible());
  EXPECT_EQ(ctrl.data()->GetOpenServerInfo().logic_short_time, "5");
  ServerTime(1700000000, 1);  // an open window follows at once
  EXPECT_TRUE(view.open_time_visible());
  EXPECT_EQ(view.open_time_text(), HelpView::OpenTimeText(1700000000));
  EXPECT_EQ(view.open_time_text().size(), 19u);  // "YYYY-MM-DD HH:MM:SS"
}

TEST_F(HelpTest, GoOpensAWindowOrTeleports) {
  std::vector<int> flights;
  // Records each requested id instead of moving anyone, so the list must hold 9 after the first
  // row and not grow after the second.
  ctrl.SetQuickTransport([&](int id) { flights.push_back(id); });
  auto rows = ctrl.data()->GetHelpListByType(1);
  ctrl.OnClickGo(rows[0]);
  EXPECT_EQ(flights, std::vector<int>{9});
  ctrl.OnClickGo(rows[1]);  // a window: no teleport
  EXPECT_EQ(flights.size(), 1u);
  EXPECT_FALSE(OpenViewByCfg(""));
}

TEST_F(HelpTest, SecondControllerBuildsNothing) {
  HelpView* shown = ctrl.view();
  // The constructor must throw without replacing the shared instance or the first controller's
  // view, which the checks below compare.
  EXPECT_THROW(HelpCtrl second, SingletonTwice);
  EXPECT_TRUE(LogHas("[HelpCtrl] attempt to create singleton twice!"));
  EXPECT_EQ(HelpCtrl::Instance, &ctrl);
  EXPECT_EQ(ctrl.view(), shown);
}

}  // namespace
