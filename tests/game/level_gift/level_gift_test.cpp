// The pop-up level gift headless: the row a level finds by the claim states, the popup that a
// level with a gift brings up with the items for the role's profession and sex, one each, and
// the claim — by the button once, or by itself five seconds after the popup loaded, even when it
// was closed meanwhile.
#include <gtest/gtest.h>

#include <memory>

#include "../common_road/item_window_host.h"
#include "config/server/gift_pack_tables.h"
#include "config/server/level_gift_table.h"
#include "game/common/common_func.h"
#include "game/level_gift/level_gift_ctrl.h"
#include "game/level_gift/level_gift_view.h"
#include "protocol/gift_pack_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/view/view_manager.h"
#include "game/common/view_def.h"

namespace {

// Fixture with the real gift table and a controller of its own. The tests play the server through
// Flags, which injects the claim states, and play the role through Role; they then read the popup,
// and what was sent from the sink.
class LevelGiftTest : public ItemWindowHost {
 protected:
  LevelGiftTest() {
    RegisterGiftPackTables(registry());
    // EXPECT, since a gtest ASSERT returns from its function and so cannot stand in a constructor.
    EXPECT_TRUE(registry().Require(ServerModule(server_path::kPopLevelGiftCfg)).is_loaded_mark());
    ctrl_ = std::make_unique<LevelGiftCtrl>();
  }
  ~LevelGiftTest() override {
    // The controller goes before the table it reads. The table is a global, so without the reset
    // its rows would outlast this test.
    ctrl_.reset();
    PopLevelGiftCfg.reset();
  }
  LevelGiftData& gift() { return *ctrl_->data; }
  LevelGiftView& popup() { return *ctrl_->GetView(); }
  // One state per table row, in row order: 0 is unclaimed, 1 claimed. The frames after it let an
  // open popup act on the answer.
  void Flags(std::vector<int32_t> flags) {
    sink().Inject(SCFetchLevelGiftSucc{std::move(flags)});
    RunFrames(2);
  }
  // The role as the server tells it; a level change brings the popup up when its gift waits.
  void Role(int level, int prof, int sex) {
    role().SetAttr(OBJ_ATTR::ACTOR_PROF, prof);
    role().SetAttr(OBJ_ATTR::ACTOR_SEX, sex);
    // The level goes last: its change brings the popup up, and the items are then picked by a
    // profession and sex already set.
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, level);
    // A closed popup ends the wait at once, an open one is awaited until its list is built. The
    // result is dropped, so a test asserts for itself that the popup is open.
    RunUntil([&] { return !popup().IsOpen() || popup().GetItemList(); }, 5);
    RunFrames(2);
  }
  // Ids in list order. Empty also when the popup has no list yet, so a test checks IsOpen first.
  std::vector<int> ShownIds() {
    std::vector<int> ids;
    if (ListView* list = popup().GetItemList())
      for (const ViewValue& v : list->GetDataList())
        if (const auto* a = v.AsObject<CommonFunc::AwardData>()) {
          EXPECT_EQ(a->count, 1) << "one of each";
          ids.push_back(a->id);
        }
    return ids;
  }
  // A running total: these tests do not clear the sink, so a later check counts the earlier claims
  // too.
  size_t Claims() { return sink().Sent<CSLevelGiftAward>().size(); }

 private:
  std::unique_ptr<LevelGiftCtrl> ctrl_;
};

TEST_F(LevelGiftTest, ALevelFindsItsFirstUnclaimedRowOnceTheStatesAreKnown) {
  const auto& rows = PopLevelGiftCfg->Awards;
  ASSERT_EQ(rows.size(), 4u);
  // The checks below rest on rows 2 and 3 sharing level 31. The results are compared by address,
  // which tells those two rows apart.
  ASSERT_EQ(rows[2].nLevel, 31);
  ASSERT_EQ(rows[3].nLevel, 31);
  EXPECT_EQ(gift().GetAwardByLevel(11), nullptr) << "no states yet";
  Flags({0, 0, 0, 0});
  EXPECT_EQ(gift().GetAwardByLevel(11), &rows[0].award);
  EXPECT_EQ(gift().GetAwardByLevel(16), nullptr) << "no row of that level";
  EXPECT_EQ(gift().GetAwardByLevel(31), &rows[2].award);
  Flags({1, 0, 1, 0});
  EXPECT_EQ(gift().GetAwardByLevel(11), nullptr);
  EXPECT_EQ(gift().GetAwardByLevel(31), &rows[3].award) << "the same level's next row";
  // Two states cover rows 0 and 1, so both rows of level 31 are left without one.
  Flags({0, 0});
  EXPECT_EQ(gift().GetAwardByLevel(31), nullptr) << "a row without its state is not offered";
}

TEST_F(LevelGiftTest, ThePopupShowsTheItemsForTheRolesProfessionAndSex) {
  Flags({0, 0, 0, 0});
  struct Case {
    int prof, sex;
    std::vector<int> ids;
  } cases[] = {
      {1, 0, {600, 601, 2523}},
      {2, 1, {600, 701, 2522}},
      {3, 0, {600, 188, 2523}},
  };
  for (const Case& c : cases) {
    // The stop at 20 makes 21 a real level change in each round; from the second round on the role
    // already stands at 21.
    Role(20, c.prof, c.sex);
    Role(21, c.prof, c.sex);
    ASSERT_TRUE(popup().IsOpen()) << "level 21 has its gift";
    EXPECT_EQ(ShownIds(), c.ids) << "profession " << c.prof << " sex " << c.sex;
    EXPECT_EQ(popup().GetLevelNumber()->GetText(), "21");
    popup().Close();
    // Release also drops the pending automatic claim, so it cannot run into the next round.
    popup().Release();
    RunFrames(2);
  }
  Role(26, 1, 0);
  EXPECT_FALSE(popup().IsOpen()) << "no gift at 26";
}

TEST_F(LevelGiftTest, TheButtonClaimsOnceAndTheAnswerCloses) {
  Flags({0, 0, 0, 0});
  Role(11, 1, 0);
  ASSERT_TRUE(popup().IsOpen());
  EXPECT_EQ(ShownIds(), (std::vector<int>{107, 33, 29}));
  TapNode(popup().GetWidget("btn_get"));
  RunFrames(2);
  EXPECT_EQ(Claims(), 1u);
  EXPECT_TRUE(popup().IsOpen()) << "open until the answer";
  // One second past the automatic claim's time, with the popup still open: a timer left running
  // would have made the count 2.
  Advance(LevelGiftView::kAutoClaimSeconds + 1);
  EXPECT_EQ(Claims(), 1u) << "the press stopped the automatic claim";
  Flags({1, 0, 0, 0});
  EXPECT_FALSE(popup().IsOpen());
  Flags({1, 1, 0, 0});
  EXPECT_FALSE(popup().IsOpen()) << "an answer with the popup closed only stores";
  EXPECT_EQ(gift().GetAwardFlag(), (std::vector<int32_t>{1, 1, 0, 0}));
}

TEST_F(LevelGiftTest, ClosedBeforeItsFiveSecondsThePopupStillClaims) {
  Flags({0, 0, 0, 0});
  Role(31, 1, 0);
  ASSERT_TRUE(popup().IsOpen());
  EXPECT_EQ(ShownIds(), (std::vector<int>{605, 107}));
  Advance(1);
  popup().Close();
  Advance(2);
  ViewManager::Instance->Open(ViewName::LevelGift);
  RunFrames(2);
  EXPECT_TRUE(popup().IsAutoClaimPending()) << "the old timer runs on";
  // 1 s open, 2 s closed and 2.1 s open again make 5.1 s since the load. A timer started anew at
  // the reopening would not be due before 8 s.
  Advance(LevelGiftView::kAutoClaimSeconds - 3 + 0.1);
  EXPECT_EQ(Claims(), 1u);
  EXPECT_FALSE(popup().IsOpen()) << "the timer's claim closes it";
  // Released before its time, nothing is claimed.
  Flags({0, 0, 0, 0});
  // A fresh popup for the second half. The step through 30 makes 31 a level change again.
  popup().Release();
  Role(30, 1, 0);
  Role(31, 1, 0);
  ASSERT_TRUE(popup().IsOpen());
  popup().Close();
  popup().Release();
  Advance(LevelGiftView::kAutoClaimSeconds + 1);
  // Still the one claim from the first half.
  EXPECT_EQ(Claims(), 1u);
}

}  // namespace
