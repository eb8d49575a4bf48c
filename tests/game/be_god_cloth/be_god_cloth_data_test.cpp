// The appearance event's model and controller: the flag lists, the tab red dots, the open rule
// against the first recharge, the login reminder, and the state handler's refreshes with and
// without a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/bits.h"
#include "be_god_host.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "support/sent_fields.h"

namespace {

// Checks the bit helpers, then the appearance event's model and controller by pushing server
// messages at them. A state message carries task flags, award flags and the seconds left; the
// controller stores them, recounts the reminders and asks for the icons to be laid out again.
// Whether the event is open also depends on the first-recharge flags, which arrive in a message of
// their own, so tests that expect an open event push that one as well. A claim only sends a
// request, and the stored award flags change with the next state message.
TEST(FlagLists, AWordIsItsThirtyTwoFlagsBitKMinusOneBeingFlagK) {
  struct Case {
    uint32_t word;
    std::vector<int> set;  // flags that read 1
  };
  // Flags count from 1 while bits count from 0. So 31 = 1 + 2 + 4 + 8 + 16 sets flags 1 to 5, and
  // the top bit is flag 32.
  const Case cases[] = {{0, {}}, {1, {1}}, {2, {2}}, {31, {1, 2, 3, 4, 5}}, {1u << 31, {32}}};
  for (const Case& c : cases) {
    const std::vector<int> flags = bit::d2b(c.word);
    ASSERT_EQ(flags.size(), 32u) << c.word;
    for (int k = 1; k <= 32; ++k) {
      const bool on = std::find(c.set.begin(), c.set.end(), k) != c.set.end();
      EXPECT_EQ(flags[static_cast<size_t>(k - 1)], on ? 1 : 0) << c.word << " flag " << k;
      EXPECT_EQ(bit::GetBitByIndex(c.word, k), on ? 1 : 0) << c.word << " flag " << k;
    }
  }
  // Index 0 and index 33 lie outside the word and read as 0 even when every bit is set.
  EXPECT_EQ(bit::GetBitByIndex(~0u, 0), 0);
  EXPECT_EQ(bit::GetBitByIndex(~0u, 33), 0);
  // Flag 3 is worth 4, so 0 becomes 4. Flag 2 is worth 2, so clearing it turns 7 into 5.
  EXPECT_EQ(bit::SetBitByIndex(0, 3, true), 4u);
  EXPECT_EQ(bit::SetBitByIndex(7, 2, false), 5u);
  // An index past 32 must be turned away before any shift: shifting a 32-bit word by 32 or more is
  // undefined in C++.
  EXPECT_EQ(bit::SetBitByIndex(7, 40, false), 7u);
}

class BeGodModel : public BeGodHost {
 protected:
  int Remind(const char* name) { return RemindManager::Instance->GetRemind(name); }
  // Counts the icon flushes since the list was last cleared, so the numbers in one test add up
  // from message to message.
  int IconPos() const { return const_cast<BeGodModel*>(this)->HudFlushes("icon_pos"); }
};

TEST_F(BeGodModel, TheTablesRowsAndReadsAnswerForMissingRowsToo) {
  EXPECT_EQ(model().getCurTaskIndex(2), (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(model().getCurTaskIndex(5).size(), 3u);
  EXPECT_TRUE(model().getCurTaskIndex(6).empty());
  const std::vector<FengShenTaskRow> tasks = model().getCurTaskCfg(5);
  ASSERT_EQ(tasks.size(), 3u);
  EXPECT_EQ(tasks[0].index, 9);
  EXPECT_EQ(tasks[2].index, 11);
  EXPECT_GT(model().getCurAwardItem(1).id, 0);
  EXPECT_EQ(model().getCurAwardItem(9).id, 0) << "a missing row gives an empty record";
  // This read gives a null pointer for a missing row, unlike getCurAwardItem, so its callers have
  // to test it.
  EXPECT_EQ(model().getCurAwardCfg(9), nullptr);
  EXPECT_EQ(model().getCurFashionId(9), 0);
  EXPECT_EQ(model().getTitleIndex(), 1);
  EXPECT_TRUE(model().getTaskState().empty()) << "nothing before the first message";
  EXPECT_EQ(model().GetBitAwardState(), 0u);
}

TEST_F(BeGodModel, TheRedDotsAndTheOpenRuleFollowTheState) {
  Push(Recharged(1));
  // Tasks 3 and 4 are worth 4 + 8 = 12.
  const uint32_t tab2 = Flags({3, 4});
  struct Case {
    const char* what;
    uint32_t tasks, awards;
    int32_t left;
    // A tab counts all its tasks or none: 2 or 3 when they are all done, unclaimed and there is
    // time left, otherwise 0.
    std::vector<int> dots;  // tabs 1 to 5
    bool open;
    // Is 1 when awards 1 to 4 are all claimed, as in the words 15 and 31, whether or not the fifth
    // is.
    int first_four;
  };
  const Case cases[] = {
      {"tab 2's both tasks", tab2, 0, 3600, {0, 2, 0, 0, 0}, true, 0},
      {"tab 1 with one task", Flags({1}), 0, 3600, {0, 0, 0, 0, 0}, true, 0},
      {"mount two of three", Flags({9, 10}), 0, 3600, {0, 0, 0, 0, 0}, true, 0},
      {"mount three", Flags({9, 10, 11}), 0, 3600, {0, 0, 0, 0, 3}, true, 0},
      {"tab 2 claimed", tab2, Flags({2}), 3600, {0, 0, 0, 0, 0}, true, 0},
      {"task number 31", 31, 0, 3600, {2, 2, 0, 0, 0}, false, 0},
      {"every reward claimed", tab2, 31, 3600, {0, 0, 0, 0, 0}, false, 1},
      {"the mount alone unclaimed", Flags({9, 10, 11}), 15, 3600, {0, 0, 0, 0, 3}, true, 1},
      {"time 0", tab2, 0, 0, {0, 0, 0, 0, 0}, false, 0},
      {"time below 0", tab2, 0, -5, {0, 0, 0, 0, 0}, false, 0},
  };
  for (const Case& c : cases) {
    Info(c.tasks, c.awards, c.left);
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(model().GetRedNum(k), c.dots[static_cast<size_t>(k - 1)]) << c.what << " tab " << k;
      // The reminder must report the same number as the model, which shows that each message led
      // to a recount.
      EXPECT_EQ(Remind(kBeGodTabReminds[k - 1]), c.dots[static_cast<size_t>(k - 1)]) << c.what << " tab " << k;
    }
    EXPECT_EQ(model().BeGodOpen(), c.open) << c.what;
    EXPECT_EQ(model().GetFirstChargeRemindNum(), c.first_four) << c.what;
  }
}

TEST_F(BeGodModel, WithoutAFirstRechargeTheEventIsClosedWhateverItsState) {
  Info(Flags({3, 4}), 0);
  EXPECT_EQ(data().GetChargeFlags(), 0);
  EXPECT_FALSE(model().BeGodOpen());
  Push(Recharged(1));
  EXPECT_TRUE(model().BeGodOpen());
  // A fresh first-recharge model (a reconnection) reads as no recharge until its message.
  ctrl().ReSetData();
  EXPECT_FALSE(model().BeGodOpen());
}

TEST_F(BeGodModel, TheHandlerStoresThenFlushesRecountsAndRelaysWithOrWithoutAMessage) {
  Push(Recharged(1));
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  // Drops the flushes caused by the recharge and the login, so the state message below is counted
  // from 0.
  hud().flushes.clear();
  Info(Flags({3, 4}), 0);
  EXPECT_EQ(IconPos(), 1);
  EXPECT_EQ(Remind(RemindName::BeGodClothWing), 2);
  // The group adds up its members: 2 for the wing tab and 1 for the login reminder.
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::BeGodClothGroup), 2 + 1) << "the login reminder too";

  // A handler without a message keeps the state and still refreshes.
  model().storeFengShenTaskState(0);  // behind the reminders' back
  // The handler has to accept a null message: it skips the storing but still recounts and flushes.
  god().OnSCFengShenFashionInfo(nullptr);
  RunFrames(2);
  EXPECT_EQ(Remind(RemindName::BeGodClothWing), 0) << "recounted";
  EXPECT_EQ(IconPos(), 2);

  // Time 0: the dots go and the event closes, for the re-lay the handler asks for.
  Info(Flags({3, 4}), 0, 0);
  EXPECT_EQ(Remind(RemindName::BeGodClothWing), 0);
  EXPECT_FALSE(model().BeGodOpen());
  EXPECT_EQ(IconPos(), 3);
}

TEST_F(BeGodModel, ALoginLightsTheLoginReminderAndOpeningTheWindowPutsItOut) {
  Push(Recharged(1));
  Info(Flags({3, 4}), 0);
  // Puts the flag down and recounts, so that the 1 seen later can only come from the login event.
  model().SetIsFirstLogin(0);
  RemindManager::Instance->DoRemind(RemindName::BeGodLoginmind);
  EXPECT_EQ(Remind(RemindName::BeGodLoginmind), 0);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(model().GetIsFirstLogin(), 1);
  EXPECT_EQ(Remind(RemindName::BeGodLoginmind), 1);
  // Opened and closed at once: the reminder stays out.
  ViewManager::Instance->Open(ViewName::BeGodClothView);
  ViewManager::Instance->Close(ViewName::BeGodClothView);
  RunFrames(2);
  EXPECT_EQ(Remind(RemindName::BeGodLoginmind), 0);
  EXPECT_EQ(model().GetIsFirstLogin(), 0);
}

TEST_F(BeGodModel, TheClaimSendsTheIndexAndChangesNothingHere) {
  Info(Flags({3, 4}), 0);
  BeGodClothCtrl::SendFengShenFashionReq(2);
  EXPECT_EQ(SentLastFields<CSFengShenFashionReq>(sink()), (nlohmann::json{{"index", 2}}));
  // Sending does not mark the reward as claimed; the flag waits for the server's answer.
  EXPECT_EQ(model().AwardFlag(2), 0);
}

TEST_F(BeGodModel, ASecondModelOrControllerIsRefusedWithItsLine) {
  ClearLog();
  // A constructor that throws leaves no object and runs no destructor, so Instance has to be
  // tested before it is assigned. The last check sees that it still points at the host's model.
  EXPECT_THROW(BeGodClothData{}, SingletonTwice);
  EXPECT_TRUE(LogHas("[BeGodClothData] Attemp to create a singleton twice !"));
  EXPECT_THROW(BeGodClothCtrl{}, SingletonTwice);
  EXPECT_TRUE(LogHas("[BeGodClothCtrl]:Attempt to create singleton twice!"));
  EXPECT_EQ(BeGodClothData::Instance, &model());
}

}  // namespace
