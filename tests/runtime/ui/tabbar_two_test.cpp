// The image tab bar keyed by tab index: its toggles 10, 20, 30, ..., the select with and
// without its callback, the title images following the selection, hidden toggles closing up,
// the red dots, and the function gate's view of it.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/ui/tabbar_two.h"
#include "support/ui_test_host.h"

namespace {

class TabbarTwoTest : public UiTestHost {};

TEST_F(TabbarTwoTest, TogglesAreKeyedByTabIndex) {
  TabbarTwo bar;
  std::vector<int> chosen;
  std::vector<TabbarTwo::TitleImages> titles;
  for (int i = 1; i <= 3; ++i)
    titles.push_back({"res/xui/tabbar/t" + std::to_string(i) + "_normal.png", "res/xui/tabbar/t" + std::to_string(i) + "_select.png"});
  bar.Create(&ui(), 20, 400, [&](int tab) { chosen.push_back(tab); }, {"res/xui/tabbarBtn/btn_024.png"}, titles);
  ASSERT_EQ(bar.GetCount(), 3);
  EXPECT_EQ(bar.GetFunTabIndexes(), (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(bar.GetCurSelectIndex(), 0);

  bar.ChangeToIndex(20);
  EXPECT_TRUE(chosen.empty()) << "ChangeToIndex only highlights";
  EXPECT_EQ(bar.GetCurSelectIndex(), 20);
  EXPECT_EQ(bar.GetTitle(20)->getTexturePath(), "res/xui/tabbar/t2_select.png");
  EXPECT_EQ(bar.GetTitle(10)->getTexturePath(), "res/xui/tabbar/t1_normal.png");
  EXPECT_EQ(bar.GetToggle(20)->getNormalTexturePath(), "res/xui/tabbarBtn/btn_024_select.png");
  bar.SelectIndex(30);
  TapNode(bar.GetToggle(10));
  EXPECT_EQ(chosen, (std::vector<int>{30, 10}));
  EXPECT_EQ(bar.GetTitle(30)->getTexturePath(), "res/xui/tabbar/t3_normal.png");

  // Indexes that name no toggle are ignored.
  for (int bad : {0, 15, 40, -10}) {
    bar.SelectIndex(bad);
    bar.SetToggleVisible(bad, false);
    bar.SetRemindByIndex(bad, true);
    EXPECT_EQ(bar.GetToggle(bad), nullptr) << bad;
  }
  EXPECT_EQ(chosen.size(), 2u);

  // A hidden toggle leaves no gap.
  const float x3 = bar.GetToggle(30)->getPositionX();
  bar.SetToggleVisible(20, false);
  EXPECT_FALSE(bar.IsToggleVisible(20));
  EXPECT_FALSE(bar.GetToggle(20)->isVisible());
  EXPECT_LT(bar.GetToggle(30)->getPositionX(), x3);

  bar.SetRemindByIndex(30, true);
  EXPECT_TRUE(bar.GetRemindByIndex(30));
  EXPECT_FALSE(bar.GetRemindByIndex(10));
}

}  // namespace
