/*
 * Checks how RoleData stores attributes and tells its listeners about changes. A set compares the
 * new value with the stored one and calls the listeners with key, new value and old value only if
 * they differ. A listener is registered either as a shared pointer, which is recognised when it
 * comes again, or as a plain function, which counts anew each time. With a GameVoManager alive the
 * values land in its main role record; without one RoleData keeps a record of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/models/game_vo_manager.h"
#include "runtime/models/role_data.h"
#include "support/test_host.h"

namespace {

// The manager is declared before the role data, so it is built first and destroyed last, and the
// shared record exists for as long as role may use it.
class RoleDataTest : public TestHost {
 protected:
  GameVoManager vo;
  RoleData role;
  std::vector<std::string> got;
};

TEST_F(RoleDataTest, ACallbackRegisteredOnEveryTabLoadIsCalledOncePerChange) {
  // A window makes its callback once and registers it on each of its tab loads.
  auto cb = std::make_shared<RoleData::AttrChangeFn>([&](OBJ_ATTR k, int64_t v, int64_t old) {
    // The callback receives the new value before the old one, but the text puts the old one first:
    // a change from 0 to 500 reads key:0->500.
    got.push_back(std::to_string(static_cast<int>(k)) + ":" + std::to_string(old) + "->" + std::to_string(v));
  });
  const AttrNotifyHandle h1 = role.NotifyAttrChange(cb);
  const AttrNotifyHandle h2 = role.NotifyAttrChange(cb);
  const AttrNotifyHandle h3 = role.NotifyAttrChange(cb);
  // Registering the same shared pointer again returns the handle it already has, so one removal is
  // enough.
  EXPECT_EQ(h1, h2);
  EXPECT_EQ(h1, h3);
  EXPECT_EQ(role.AttrCallbackCount(), 1u);

  role.SetAttr(OBJ_ATTR::ACTOR_COIN, 500);
  role.SetAttr(OBJ_ATTR::ACTOR_COIN, 500);  // unchanged: no call
  const std::string coin = std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_COIN));
  EXPECT_EQ(got, (std::vector<std::string>{coin + ":0->500"}));
  EXPECT_EQ(role.GetAttr(OBJ_ATTR::ACTOR_COIN), 500);
  EXPECT_EQ(vo.GetMainRoleVo()[OBJ_ATTR::ACTOR_COIN], 500);  // one record, read either way

  // Removed once on release: gone, whatever the number of registrations.
  role.UnNotifyAttrChange(cb);
  role.SetAttr(OBJ_ATTR::ACTOR_COIN, 600);
  EXPECT_EQ(got.size(), 1u);
  EXPECT_EQ(role.AttrCallbackCount(), 0u);
}

TEST_F(RoleDataTest, PlainFunctionsAreSeparateRegistrationsRemovedByHandle) {
  int a = 0, b = 0;
  // A lambda has no identity to compare once it is passed as a function, so handing over fa twice
  // makes two entries with two handles.
  auto fa = [&](OTHER_OBJ_ATTR, int64_t, int64_t) { ++a; };
  const AttrNotifyHandle ha = role.NotifyOtherAttrChange(fa);
  role.NotifyOtherAttrChange(fa);
  role.NotifyOtherAttrChange([&](OTHER_OBJ_ATTR, int64_t, int64_t) { ++b; });
  role.SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG, 4);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  // Only the first of the two entries of fa goes. The next change adds one call instead of two,
  // taking a from 2 to 3.
  role.UnNotifyOtherAttrChange(ha);
  role.SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG, 5);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(role.GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG), 5);
  EXPECT_EQ(role.GetAttr(OBJ_ATTR::ACTOR_ACHIEVE_VALUE), 0);  // never set reads 0
}

TEST_F(RoleDataTest, ADroppedOwnerIsNeverCalledEvenWithoutUnregistering) {
  // The callback belongs to its maker: the registration must not keep it alive, or the reset below
  // would not end the calls.
  auto cb = std::make_shared<RoleData::AttrChangeFn>([&](OBJ_ATTR, int64_t, int64_t) { got.push_back("window"); });
  role.NotifyAttrChange(cb);
  cb.reset();  // the window was destroyed and forgot to unregister
  role.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 2);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(role.AttrCallbackCount(), 0u);
}

TEST_F(RoleDataTest, RemovalAndAdditionDuringACallRound) {
  // Declared ahead of the first callback, which captures it by reference and reads the handle
  // assigned after its own registration.
  AttrNotifyHandle second = 0;
  role.NotifyAttrChange([&](OBJ_ATTR, int64_t, int64_t) {
    got.push_back("first");
    // The second callback is removed before its turn in the running round, so it is not called at
    // all. In the next round the same handle is removed again without effect.
    role.UnNotifyAttrChange(second);
    role.NotifyAttrChange([&](OBJ_ATTR, int64_t, int64_t) { got.push_back("late"); });
  });
  second = role.NotifyAttrChange([&](OBJ_ATTR, int64_t, int64_t) { got.push_back("second"); });
  role.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 10);
  EXPECT_EQ(got, (std::vector<std::string>{"first"}));
  got.clear();
  role.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 11);
  // The "late" callback added in round one runs in round two. Round two adds another, which again
  // waits, so "late" appears once.
  EXPECT_EQ(got, (std::vector<std::string>{"first", "late"}));
}

// A plain TEST without the fixture, so no GameVoManager is created here.
TEST(RoleDataAlone, KeepsItsOwnRecordWithoutTheManager) {
  RoleData role;
  role.SetAttr(OBJ_ATTR::ACTOR_GOLD, 7);
  EXPECT_EQ(role.GetAttr(OBJ_ATTR::ACTOR_GOLD), 7);
  EXPECT_EQ(role.role_vo()[OBJ_ATTR::ACTOR_GOLD], 7);
}

}  // namespace
