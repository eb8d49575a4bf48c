// The feature preview's model and controller: the current feature by level, the claim flags and
// the list order, the state message and its listeners, the tip that follows the level and the
// last feature seen, and the opening circle and level.
#include <gtest/gtest.h>

#include "game/func_open_preview/func_open_preview_view_tip.h"
#include "preview_host.h"

namespace {

class Preview : public PreviewHost {
 protected:
  FuncOpenPreviewViewTip& tip() { return *ctrl().GetTipView(); }
};

TEST_F(Preview, CurrentFeatureIsTheFirstAboveTheLevel) {
  auto cfg = std::make_shared<FuncOpenAwardCfg>();
  cfg->funcList = {Feature(10, "a", "a", 501), Feature(20, "b", "b", 502), Feature(30, "c", "c", 503)};
  FuncOpenPreviewData::SetConfig(cfg);
  for (auto [level, id] : {std::pair{5, 1}, {10, 2}, {29, 3}, {30, 3}, {99, 3}}) {
    Level(level);
    EXPECT_EQ(data().GetCurFuncId(), id) << level;
  }
  FuncOpenPreviewData::SetConfig(std::make_shared<FuncOpenAwardCfg>());
  EXPECT_EQ(data().GetCurFuncId(), 1);  // an empty list
}

TEST_F(Preview, FlagsAndListOrder) {
  struct Case {
    std::vector<int> flags;
    bool award, all;
    std::vector<int> order;
  } cases[] = {
      {{2, 1, 0}, true, false, {2, 3, 4, 5, 1}},
      {{2, 2}, false, true, {3, 4, 5, 1, 2}},
      {{}, false, true, {1, 2, 3, 4, 5}},
      // Shorter than the list: the rest counts as 0; longer: the extra flags are ignored.
      {{0, 0, 0, 0, 0, 1, 1}, true, false, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    data().SetFlag(c.flags);
    EXPECT_EQ(data().IsAward(), c.award);
    EXPECT_EQ(data().IsAllReceive(), c.all);
    std::vector<int> order;
    for (const auto& r : data().GetSortFuncList()) order.push_back(r.index);
    EXPECT_EQ(order, c.order);
  }
  data().SetFlag({2, 1});
  auto rows = data().GetSortFuncList();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].nFlag, 1);
  EXPECT_EQ(rows[0].data->name, "翅膀");
  EXPECT_EQ(rows[4].nFlag, 2);
  EXPECT_EQ(rows[1].nFlag, 0);
}

TEST_F(Preview, StateMessageNotifiesTheListenersAndHidesThePanelWhenOver) {
  std::vector<int> heard;
  auto handle = data().ListenerTaskChange([&](int id) { heard.push_back(id); });
  Level(15);
  heard.clear();
  EXPECT_FALSE(data().IsOpen());  // nothing from the server yet
  State(1, {1});
  EXPECT_EQ(heard, (std::vector<int>{2, 2}));  // the first state also starts the listeners
  EXPECT_TRUE(data().IsOpen());
  EXPECT_TRUE(panel_hides.empty());
  heard.clear();
  State(1, {2});
  EXPECT_EQ(heard, (std::vector<int>{2}));

  ctrl().OpenPreList();
  RunFrames(3);
  State(0, {2, 1});
  EXPECT_EQ(panel_hides, (std::vector<bool>{false}));
  EXPECT_FALSE(data().IsOpen());
  EXPECT_EQ(data().tFlag, (std::vector<int>{2, 1}));
  EXPECT_TRUE(data().IsAward());
}

TEST_F(Preview, OpenNeedsTheCircleAndTheLevelEachOnItsOwn) {
  auto cfg = PreviewHost::Features();
  cfg->openLv = {1, 50};
  FuncOpenPreviewData::SetConfig(cfg);
  data().SetIsOpen(1);
  struct Case {
    int circle, level;
    bool open;
  } cases[] = {{2, 40, false}, {0, 60, false}, {1, 50, true}, {3, 90, true}};
  for (const Case& c : cases) {
    role().SetAttr(OBJ_ATTR::ACTOR_CIRCLE, c.circle);
    Level(c.level);
    EXPECT_EQ(data().IsOpen(), c.open) << c.circle << " " << c.level;
  }
}

TEST_F(Preview, TheTipFollowsTheLevelAndTheLastFeatureSeen) {
  ctrl().OnSetCurrId(3);  // seen up to feature 3; feature 4 needs 40
  Level(35);
  RunFrames(2);
  EXPECT_FALSE(tip().IsOpen());
  EXPECT_EQ(data().GetNextGuideCfg().second, 4);

  Level(55);  // reaches features 4 and 5
  RunFrames(3);
  ASSERT_TRUE(tip().IsOpen());
  EXPECT_EQ(tip().GetFuncId(), 4);
  tip().Close();
  EXPECT_EQ(SavedPreview(), 4);
  EXPECT_EQ(data().nFuncId, 4);
  RunFrames(3);
  ASSERT_TRUE(tip().IsOpen());
  EXPECT_EQ(tip().GetFuncId(), 5);
  tip().Close();
  RunFrames(3);
  EXPECT_EQ(data().nFuncId, 5);
  EXPECT_FALSE(tip().IsOpen());  // no feature 6

  ctrl().OnSetCurrId(9);  // beyond the list: nothing
  RunFrames(2);
  EXPECT_FALSE(tip().IsOpen());
  EXPECT_EQ(data().GetNextGuideCfg().first, nullptr);
}

TEST_F(Preview, ClaimSendsTheIndex) {
  FuncOpenPreviewCtrl::SendFuncOpenAwardReq(3);
  auto sent = sink().Sent<CSFuncOpenAwardReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].nIndex, 3);
}

TEST_F(Preview, ASecondControllerIsRefusedWithItsOwnName) {
  EXPECT_THROW(FuncOpenPreviewCtrl(), SingletonTwice);
  EXPECT_EQ(FuncOpenPreviewCtrl::Instance, &ctrl());
}

}  // namespace
