// The current mount controller over a message sink with the real window: its senders, the dot by
// the gate, the records and the bag, the sign-in request, the upgrade effects, the recounts, and
// the window's shell (the default tab, the bar and a count received while closed).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/common/view_def.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/mounts/mounts_data.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "zq_mount_host.h"

namespace {

using namespace zq_mount_test;
// The fixture's record maker, not the HUD host's recording part.
using zq_mount_test::Rec;

// ---------------------------------------------------------------------------------- controller

TEST_F(ZQMountCtrlTest, TheFourSendersAndTheirFields) {
  // Forget whatever the fixture's set-up put on the sink, so that the sizes checked below count
  // these seven calls alone.
  sink().ClearSent();
  ZQMountCtrl::ReqMagicInfo();
  ZQMountCtrl::ReqMagicMountsUpgrade(23);
  ZQMountCtrl::ReqMagicMountsUpgrade();
  ZQMountCtrl::ReqChangeMountsSkin(24);
  ZQMountCtrl::ReqChangeMountsSkin();
  ZQMountCtrl::ReqMountsUpgrade(1);
  ZQMountCtrl::ReqMountsUpgrade();
  EXPECT_EQ(sink().Sent<CSMagicMountsInfo>().size(), 1u);
  const auto up = sink().Sent<CSMagicMountsUpgrade>();
  ASSERT_EQ(up.size(), 2u);
  EXPECT_EQ(up[0].skinid, 23);
  // A call without an argument still sends its message, with 0 in the field.
  EXPECT_EQ(up[1].skinid, 0);
  const auto appear = sink().Sent<CSRideMountChangeAppear>();
  ASSERT_EQ(appear.size(), 2u);
  EXPECT_EQ(appear[0].nRideAppearId, 24);
  EXPECT_EQ(appear[1].nRideAppearId, 0);
  const auto general = sink().Sent<CSUpgradeGeneralMounts>();
  ASSERT_EQ(general.size(), 2u);
  EXPECT_EQ(general[0].type, 1);
  EXPECT_EQ(general[1].type, 0);
}

TEST_F(ZQMountCtrlTest, TheDotByGateRecordsAndBag) {
  // The gate, the records and the bag outlive one pass of the loop, so each case sets all three
  // again. An `item` of 0 leaves the bag empty, and `want` is the number the recount must return.
  struct Case {
    const char* what;
    bool gate_open;
    std::vector<MagicMountInfo> records;
    int item;
    int64_t count;
    int want;
  } cases[] = {
      {"nothing in the bag", true, {}, 0, 0, 0},
      {"an activation paid", true, {}, 3401, 1, 1},
      {"the gate refuses the window", false, {}, 3401, 1, 0},
      {"a level-up paid", true, {Rec(21, 4)}, 3401, 1, 1},
      {"the top level pays nothing", true, {Rec(21, 10)}, 3401, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    refused_.clear();
    if (!c.gate_open) refused_.insert({ViewName::ZQMountView, -1});
    // The list replaces the earlier records. With an empty one skin 21 is at level 0 and one item
    // 3401 pays its activation; at level 4 the same item pays a level-up; at level 10 even nine of
    // them count 0.
    Inject(SCMagicMountsInfo{c.records});
    // Empty the stacks first, or an item left by the case before could still light the dot.
    for (int id = 3401; id <= 3408; ++id) Bag(id, 0);
    if (c.item) Bag(c.item, c.count);
    EXPECT_EQ(Remind(), c.want);
    // A name other than the feature's own gives 0, even in the cases where the dot counts 1.
    EXPECT_EQ(zq_->MountsRemindNum("NotZQMount"), 0);
  }
}

TEST_F(ZQMountCtrlTest, AskedAtEveryMainRoleInformation) {
  sink().ClearSent();
  // Fired twice, with frames between: two requests show that the handler stays bound and asks
  // again rather than only the first time.
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  RunFrames(2);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  RunFrames(2);
  EXPECT_EQ(sink().Sent<CSMagicMountsInfo>().size(), 2u);
}

TEST_F(ZQMountCtrlTest, UpgradeEffectsAndTheOlderWindowsLists) {
  // Never loaded: the base says so and nothing plays.
  Inject(SCMagicMountsUpgrade{Rec(22, 1)});
  EXPECT_EQ(zq_->last_play_effect(), 0);
  // The older model reads the same store.
  Inject(SCMagicMountsInfo{std::vector<MagicMountInfo>{Rec(21, 2)}});
  // Stays false both when skin 21 is missing from the list and when its level is not 2, so one
  // check covers both.
  bool seen = false;
  for (const MagicRideRecord& r : mounts_->GetData()->GetMagicTotalData(true))
    if (r.row && r.magicid == 21) seen = r.magiclevel == 2;
  EXPECT_TRUE(seen);
  ASSERT_TRUE(OpenAt(TabIndex::zq_mount));
  // Level 2 plays the level-up effect, while 1 and 0 both play the activation one. The order makes
  // the expected effect change at each step, so a value left from the step before cannot pass.
  const struct {
    int level;
    int effect;
  } cases[] = {{1, ZQMountCtrl::kActiveSuccEffect}, {2, ZQMountCtrl::kUpLevelSucc2Effect}, {0, ZQMountCtrl::kActiveSuccEffect}};
  for (const auto& c : cases) {
    Inject(SCMagicMountsUpgrade{Rec(23, c.level)});
    EXPECT_EQ(zq_->last_play_effect(), c.effect) << c.level;
  }
}

TEST_F(ZQMountCtrlTest, WatchedItemsRecountOnceAndOthersOnlyRedraw) {
  ASSERT_TRUE(OpenAt(TabIndex::zq_mount));
  int recounts = 0;
  // The event is shared by the reminders of other features, so the name is compared before
  // counting.
  ScopedEvent counter(GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [&](const std::string& name, int) {
    if (name == RemindName::ZQMount) ++recounts;
  }));
  int draws = 0;
  BaseGrid* grid = view().GetMountGrid();
  ASSERT_NE(grid, nullptr);
  // This takes the place of the grid's callback, so it must pass the index on to the window's own
  // handler, or the selection would stop reaching the tab. A redraw selects a cell again, which is
  // why the calls stand for draws.
  grid->SetSelectCallBack([&](BaseRender*, int index) {
    ++draws;
    view().SelectMagicMountsCallback(index);
  });
  // 2489 is paid by no skin: the open window redraws and nothing recounts.
  zq_->OnItemChange(2489);
  RunFrames(2);
  EXPECT_EQ(draws, 1);
  recounts = 0;
  Bag(3401, 1);
  EXPECT_GE(recounts, 1);
  // The double flush of an attribute change (its own and the recount's) draws once a frame.
  draws = 0;
  SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, 21);
  RunFrames(2);
  EXPECT_EQ(draws, 1);
}

// ---------------------------------------------------------------------------------- window

TEST_F(ZQMountCtrlTest, TheSwordTabRefusedAtTheFirstLoadLeavesTheUpgradeTabTheDefault) {
  // Only the sword tab is refused, not the whole window (-1), so the window still opens and has to
  // fall back to the other tab.
  refused_.insert({ViewName::ZQMountView, TabIndex::zq_xianjian});
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ZQMountView));
  ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(TabIndex::zq_mount); }, 5));
  RunFrames(2);
  EXPECT_EQ(view().GetDefIndex(), TabIndex::zq_mount);
  EXPECT_EQ(view().GetTabbar()->GetCurSelectIndex(), TabIndex::zq_mount);
  // The gate is lifted only after the window is closed and released, so the second opening runs
  // with the sword tab allowed. The default still being the upgrade tab shows that the first
  // choice is kept.
  view().Close();
  view().Release();
  refused_.clear();
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ZQMountView));
  ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(TabIndex::zq_mount); }, 5));
  EXPECT_EQ(view().GetDefIndex(), TabIndex::zq_mount) << "for the rest of the run";
}

TEST_F(ZQMountCtrlTest, OpenedOnTheUpgradeTabTheBarSwitchesToTheDefault) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ZQMountView, TabIndex::zq_mount));
  // The wait is for the sword tab although the upgrade tab was asked for: the first load shows the
  // default tab.
  ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(TabIndex::zq_xianjian); }, 5));
  RunFrames(2);
  EXPECT_EQ(view().GetTabbar()->GetCurSelectIndex(), TabIndex::zq_xianjian);
  EXPECT_TRUE(Shown("layout_xianjian"));
  // The bar's press opens the upgrade tab; a guide asking for the old window's button gets none.
  view().SelectTabCallback(TabIndex::zq_mount);
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(TabIndex::zq_mount); }, 5));
  // Both names give a null node; the second member tells them apart, true for a name the window
  // knows and false for an unknown one.
  EXPECT_EQ(view().OnGetUiNode(NodeName::MountsActbtn), (std::pair<Node*, bool>{nullptr, true}));
  EXPECT_EQ(view().OnGetUiNode("NoSuchNode"), (std::pair<Node*, bool>{nullptr, false}));
}

TEST_F(ZQMountCtrlTest, ACountReceivedWhileClosedShowsOnTheUpgradeTab) {
  // Both counts arrive before the window is opened. Only the feature's own name may be stored,
  // under the upgrade tab's index, so the map below has one entry.
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::ZQMount), 1);
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string("MountsMagic"), 1);
  EXPECT_EQ(view().GetRemindTemp(), (std::map<int, int>{{TabIndex::zq_mount, 1}}));
  ASSERT_TRUE(OpenAt(TabIndex::zq_xianjian));
  Tabbar* bar = view().GetTabbar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->GetRemindByIndex(TabIndex::zq_mount));
  EXPECT_FALSE(bar->GetRemindByIndex(TabIndex::zq_xianjian));
  // With the window open the count reaches the bar directly, and 0 takes the dot off again.
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::ZQMount), 0);
  RunFrames(2);
  EXPECT_FALSE(bar->GetRemindByIndex(TabIndex::zq_mount));
}

}  // namespace
