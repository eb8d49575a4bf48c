// Looking up another player: waiting callbacks by name, online and offline answers.
#include <gtest/gtest.h>

#include "game/browse/browse_ctrl.h"
#include "support/net_host.h"

namespace {

class BrowseTest : public NetHost {
 protected:
  BrowseTest() { ConnectSink(); }
  // The recorder keeps a reference to the vector, so the vector must outlive the callback. Every
  // call makes a new shared pointer, which is why the test stores cb_a and passes that same one
  // twice.
  BrowseCtrl::RoleInfoCallback Recorder(std::vector<OtherRoleVo>& into) {
    return std::make_shared<BrowseCtrl::RoleInfoFn>([&into](const OtherRoleVo& vo) { into.push_back(vo); });
  }
  // The online flag is not set here. The message type alone has to decide it: true after
  // SCOtherRoleEquipList, false after SCOutlineRoleEquipList.
  template <class T>
  void Answer(const std::string& name) {
    T msg;
    msg.vo.name = name;
    msg.vo.level = 12;
    sink().Inject(msg);
    Step(kFrameSeconds);
  }
  BrowseCtrl browse;
};

TEST_F(BrowseTest, EveryCallbackWaitingOnTheNameIsCalledOnceAndDropped) {
  std::vector<OtherRoleVo> a, b, c;
  auto cb_a = Recorder(a), cb_b = Recorder(b), cb_c = Recorder(c);
  browse.BrowRoleInfo("甲", 0, cb_a);
  browse.BrowRoleInfo("甲", 0, cb_b);
  browse.BrowRoleInfo("甲", 0, cb_a);  // already waiting
  browse.BrowRoleInfo("乙", 0, cb_c);
  browse.BrowRoleInfo("", 9);          // no callback: the request only
  auto sent = sink().Sent<CSGetOtherOneEquipInfo>();
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[4].role_name, "");
  EXPECT_EQ(sent[4].role_id, 9);
  // Five requests leave three waiters: the repeated cb_a sends its request again but does not wait
  // twice, and the lookup by id brought no callback to keep.
  EXPECT_EQ(browse.GetWaitingCount(), 3u);

  Answer<SCOtherRoleEquipList>("甲");
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_TRUE(a[0].is_online);
  EXPECT_EQ(a[0].level, 12);
  Answer<SCOtherRoleEquipList>("甲");  // nobody waits any more
  EXPECT_EQ(a.size(), 1u);
  EXPECT_TRUE(c.empty());  // an unanswered lookup keeps waiting
  EXPECT_EQ(browse.GetWaitingCount(), 1u);

  Answer<SCOutlineRoleEquipList>("");  // no name: calls nothing
  EXPECT_EQ(browse.GetWaitingCount(), 1u);
  Answer<SCOutlineRoleEquipList>("乙");
  ASSERT_EQ(c.size(), 1u);
  EXPECT_FALSE(c[0].is_online);
  EXPECT_EQ(browse.GetWaitingCount(), 0u);
}

}  // namespace
