// The devserver's feature preview: the state after the role's information, new flags when the
// level rises, a claim of a reached feature that puts its award in the bag once, and the story
// notice it takes without an answer.
#include <gtest/gtest.h>

#include "platform/net/http_client.h"
#include "protocol/bag_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "protocol/func_open_preview_msg.h"
#include "runtime/models/obj_attr.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

TEST(DevserverPreview, StateLevelsAndClaims) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "preview_a", "预言"));
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCFuncOpenAward>().size() == 1; }));
  SCFuncOpenAward first = p.Received<SCFuncOpenAward>()[0];
  EXPECT_EQ(first.nState, 1);
  ASSERT_GE(first.tFlag.size(), 20u);
  EXPECT_EQ(first.tFlag[0], 0) << "a new role has reached nothing";

  // Not reached: no award, the same flags again.
  CSFuncOpenAwardReq claim;
  claim.nIndex = 1;
  p.Send(claim);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCFuncOpenAward>().size() == 2; }));
  EXPECT_EQ(p.Received<SCFuncOpenAward>()[1].tFlag[0], 0);

  // Level 9 reaches the first two features (levels 5 and 8).
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  EXPECT_EQ(server.Control("/dev/attr?account=preview_a&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":9}")), "ok 1");
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCFuncOpenAward>().size() == 3; }));
  SCFuncOpenAward raised = p.Received<SCFuncOpenAward>()[2];
  EXPECT_EQ(raised.tFlag[0], 1);
  EXPECT_EQ(raised.tFlag[1], 1);
  EXPECT_EQ(raised.tFlag[2], 0);

  const size_t items = p.Received<SCAddOneItemToBag>().size() + p.Received<SCItemChangeNum>().size();
  p.Send(claim);
  p.Send(claim);  // a second claim of the same feature adds nothing
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCFuncOpenAward>().size() == 5; }));
  EXPECT_EQ(p.Received<SCFuncOpenAward>()[3].tFlag[0], 2);
  EXPECT_EQ(p.Received<SCAddOneItemToBag>().size() + p.Received<SCItemChangeNum>().size(), items + 1);

  // Taken without an answer.
  CSFubenStoryOperReq story;
  story.storyType = 1;
  story.operType = 1;
  p.Send(story);
  claim.nIndex = 99;
  p.Send(claim);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCFuncOpenAward>().size() == 6; }));
}

}  // namespace
