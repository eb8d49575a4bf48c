// The jump texts of the tables run through the one runner in the whole program: an open link
// that resolves opens its window, one the link table lacks opens nothing and says so once, a
// registered join operation runs (the guild carnival's, which the guild registers), an
// unregistered one does nothing and says so once.
#include <gtest/gtest.h>

#include <string>

#include "game/activity/activity_data.h"
#include "game/common/view_def.h"
#include "runtime/view/view_manager.h"
#include "reach_world_host.h"

namespace {

using JumpWorld = ReachWorld;

// A role that may open the guild window (level 40); each jump once, a jump to nothing twice.
TEST_F(JumpWorld, EachFormOfJumpThroughTheRunner) {
  ASSERT_TRUE(EnterWorld({.account = "jump_runner"})) << failure();
  SettleNewRole();
  RaiseLevel(40);
  struct Case {
    const char* text;
    const char* opens;   // the window the jump opens; null: none
    const char* logged;  // the line a jump to nothing leaves once; null: none
  } cases[] = {
      {"OpenView,5", ViewName::CommonRecycle, nullptr},
      {"OpenView,77", nullptr, "no open link 77"},
      {"jumpFunc,GuildActivity", ViewName::Guild, nullptr},
      {"jumpFunc,NoSuchJump", nullptr, "no join operation \"NoSuchJump\" is registered"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ViewManager::Instance->CloseAllView();
    Step();
    const std::vector<std::string> open_before = ViewManager::Instance->GetOpenViewList();
    for (int run = 0; run < (c.opens ? 1 : 2); ++run) ActivityData::Instance->JoinJump(c.text);
    Step();
    if (c.opens) {
      EXPECT_TRUE(ViewManager::Instance->IsOpen(c.opens));
    } else {
      EXPECT_EQ(ViewManager::Instance->GetOpenViewList(), open_before) << "nothing opens";
    }
    if (c.logged) EXPECT_EQ(LogCount(c.logged), 1u) << "said once for two jumps";
  }
}

}  // namespace
