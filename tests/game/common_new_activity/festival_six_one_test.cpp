// The treasure-hunt count window: the spend-more route tells it where to lead back and opens it;
// its button closes it and opens that host view at that tab.
#include <gtest/gtest.h>

#include "festival_page_fixture.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "game/common_new_activity/six_one_ctrl.h"
#include "runtime/view/view_manager.h"

namespace six_one_test {

class SixOneCount : public FestivalPageFixture {};

TEST_F(SixOneCount, TheSpendMoreRouteLeadsTheWindowBackToTheTabWhereGoldIsSpent) {
  ASSERT_NE(SixOneCtrl::Instance, nullptr) << "the festival controller owns it";
  SixOneTreasureCountView* window = SixOneCtrl::Instance->treasure_count_view.get();
  ASSERT_NE(window, nullptr);
  struct Case {
    int view;
    int tab;
  };
  for (const Case& c : {Case{4, TabIndex::common_new_tab_6}, Case{6, TabIndex::common_new_tab_10}, Case{13, TabIndex::common_new_tab_4}}) {
    window->Close();
    OpenSpendMore(FestivalViewName(c.view));
    EXPECT_TRUE(window->IsOpen()) << c.view;
    EXPECT_EQ(window->GetLeadView(), FestivalViewName(c.view));
    EXPECT_EQ(window->GetLeadTab(), c.tab) << c.view;
  }
}

TEST_F(SixOneCount, TheButtonOpensTheHostViewAtTheTabItWasGiven) {
  SixOneTreasureCountView* window = SixOneCtrl::Instance->treasure_count_view.get();
  RecordingWindow view4(ViewName::CommonNewActivityView4);
  window->SetName(ViewName::CommonNewActivityView4, 3);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::SixOneTreasureCountGet));
  ASSERT_TRUE(window->IsOpen());
  window->OnClickGo();
  EXPECT_FALSE(window->IsOpen());
  EXPECT_EQ(view4.opened_tabs, (std::vector<std::optional<int>>{3}));
  // Told nowhere: the button only closes it.
  window->SetName("", 1);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::SixOneTreasureCountGet));
  window->OnClickGo();
  EXPECT_FALSE(window->IsOpen());
  EXPECT_EQ(view4.opened_tabs.size(), 1u);
}

}  // namespace six_one_test
