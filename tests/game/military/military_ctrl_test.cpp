// The military controller: each message stored and its window flushed, the two attribute
// reactions, the bag's command-token materials recounting both reminders, a worn military piece
// rebuilding the slot list, the requests with their defaults, and a teardown that removes its
// callbacks.
#include <gtest/gtest.h>

#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "military_host.h"
#include "support/bag_stack.h"
#include "game/common/view_def.h"

namespace {

// Registers its own checker for the arena's military reminder that counts how often it is asked
// and always reports 0, so a recount shows as a rise in arena_counts_. MilitaryHost's constructor
// has already made the reminder manager if there was none. The checker captures this fixture, so
// the destructor takes it out again; that body runs before MilitaryHost's, while the manager is
// still there.
class MilitaryCtrlTest : public MilitaryHost {
 protected:
  MilitaryCtrlTest() {
    RemindManager::Instance->RegisterCheckRemind(
        [this](const std::string&) {
          ++arena_counts_;
          return 0;
        },
        RemindName::CrossKingMilitaryView);
  }
  ~MilitaryCtrlTest() override { RemindManager::Instance->UnRegisterCheckRemind(RemindName::CrossKingMilitaryView); }
  int arena_counts_ = 0;
};

// The injected token list is positional: token 1 at level 0, token 2 at level 1. The flush counts
// are exact, so a second flush of the same window would fail too.
TEST_F(MilitaryCtrlTest, MessagesAreStoredAndTheirWindowsFlushed) {
  sink().Inject(SCMilitaryShopInfo{{{3, 2}}});
  sink().Inject(SCMilitaryZzLevelInfo{{{1, 4}, {2, 1}}});
  sink().Inject(SCJunLingEqInfo{{{0}, {1}}});
  RunFrames(2);
  EXPECT_EQ(model().GetMilitaryShopList().at(3), 2);
  EXPECT_EQ(model().GetMilitaryEfLv(1), 4);
  EXPECT_EQ(model().GetJunLingLevel(2), 1);
  EXPECT_EQ(ctrl().GetRankShopView()->GetFlushes(), 1);
  EXPECT_EQ(ctrl().GetView()->GetFlushes(TabIndex::military_zeng_fu), 1);
  EXPECT_EQ(ctrl().GetView()->GetFlushes(TabIndex::military_jun_ling), 1);
  // Two of kMatA are just the cost of token 1's first step, so the controller's own count and the
  // manager's stored one both become 1.
  SetBagStack(kMatA, 2);
  RunFrames(1);
  EXPECT_EQ(ctrl().GetRemindNum(RemindName::MilitaryJunLing), 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::MilitaryJunLing), 1);
  EXPECT_EQ(ctrl().GetRemindNum("SomethingElse"), 0);
}

// Battle power and creature level both change, yet the advance tab must end with one flush.
// Military level and service points each add one to the rank shop, giving 2 with no frame run in
// between.
TEST_F(MilitaryCtrlTest, AttributeChangesFlushTheirWindows) {
  role().SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, 12345);
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
  EXPECT_EQ(ctrl().GetView()->GetFlushes(TabIndex::military_jin_jie), 1);
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_MILITARY_LEVEL, 3);
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_MILITARY_SEVICE, 300);
  EXPECT_EQ(ctrl().GetRankShopView()->GetFlushes(), 2);
}

TEST_F(MilitaryCtrlTest, OnlyTokenMaterialsRecountTheReminders) {
  // Counts are compared with this starting value, as the checker may have been asked before the
  // test body begins.
  const int before = arena_counts_;
  SetBagStack(7663, 3);
  RunFrames(1);
  EXPECT_EQ(arena_counts_, before) << "a material of no token";
  // kMatB appears only in the cost of token 1's second step, while no token level has been set
  // here. A material therefore counts for whichever step uses it.
  SetBagStack(kMatB, 1);
  RunFrames(1);
  EXPECT_GT(arena_counts_, before);
}

TEST_F(MilitaryCtrlTest, AWornMilitaryPieceRebuildsTheSlotList) {
  model().SetMilitaryGridData();
  EXPECT_EQ(model().GetMilitaryEqList(1).strengthen_level, 0);
  // The test does not call SetMilitaryGridData again: the change of worn equipment alone must lift
  // slot 1 from level 0 to 2.
  Set({.worn = std::map<int, int>{{EquipIndex::itMilitaryWeaponPos, Piece(1, 2, 0)}}});
  EXPECT_EQ(model().GetMilitaryEqList(1).strengthen_level, 2);
  EXPECT_GE(ctrl().GetView()->GetFlushes(TabIndex::military_jin_jie), 1);
  EXPECT_GE(ctrl().GetView()->GetFlushes(TabIndex::military_zeng_fu), 1);
}

TEST_F(MilitaryCtrlTest, RequestsFillTheirFieldsWithZeroDefaults) {
  sink().ClearSent();
  MilitaryCtrl::SendCSMilitaryAllReq(2);
  MilitaryCtrl::SendCSMilitaryAllReq(5, 3, 1);
  // The argument 2 is the request's type, so the index must stay at its default of 0.
  MilitaryCtrl::SendCSJunLingReq(2);
  const auto all = sink().Sent<CSMilitaryAllReq>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(std::tie(all[0].nType, all[0].nIndex, all[0].isProtect, all[0].nCount), std::make_tuple(2, 0, 0, 0));
  EXPECT_EQ(std::tie(all[1].nType, all[1].nIndex, all[1].isProtect, all[1].nCount), std::make_tuple(5, 3, 1, 0));
  ASSERT_EQ(sink().Sent<CSJunLingEqReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSJunLingEqReq>()[0].nIndex, 0);
}

TEST_F(MilitaryCtrlTest, TeardownRemovesItsCallbacks) {
  // Other objects of the host may hold callbacks in the same four lists, so the test compares each
  // count before and after and expects exactly one fewer, not zero.
  const size_t attrs = role().AttrCallbackCount(), others = role().OtherAttrCallbackCount();
  const size_t bag = items().DataChangeCallbackCount(), worn = equip().DataChangeCallbackCount();
  DropCtrl();
  EXPECT_EQ(role().AttrCallbackCount(), attrs - 1);
  EXPECT_EQ(role().OtherAttrCallbackCount(), others - 1);
  EXPECT_EQ(items().DataChangeCallbackCount(), bag - 1);
  EXPECT_EQ(equip().DataChangeCallbackCount(), worn - 1);
  EXPECT_EQ(MilitaryData::Instance, nullptr);
}

}  // namespace
