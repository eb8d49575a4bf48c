// The devserver's magic-key treasures: the scenario's state after the main role's information,
// with the levels the role's attributes carry; each operation answered with that treasure's info
// (the display with the light's); the development control that replaces the state; a scenario
// member that does not fit refused at start.
#include <gtest/gtest.h>

#include "platform/net/http_client.h"
#include "protocol/magic_weapon_msg.h"
#include "protocol/role_msg.h"
#include "runtime/models/obj_attr.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

// Searches all the SCMainRoleAttr messages received so far, not just the latest, so it stays true
// once the value has been seen even if a later message changes it. That makes it fit for a WaitFor
// predicate. It looks at attrs only, not at other_attrs.
bool HasAttr(DevServerPeer& p, OBJ_ATTR key, int64_t value) {
  for (const SCMainRoleAttr& m : p.Received<SCMainRoleAttr>())
    for (const RoleAttrValue& a : m.attrs)
      if (a.key == static_cast<int>(key) && a.value == value) return true;
  return false;
}

TEST(DevserverMagicWeapon, TheOperationsAnswerTheTreasuresInfo) {
  // Each pair in the scenario is level then experience: [1,30] comes back as level 1 with 30. The
  // third treasure is left out and so reports level 0.
  DevServerProcess server(test_paths::DevserverPath(),
                          R"({"dev_accounts":true,"magic_weapon":{"tower":[1,30],"light":[2,5],"gift_flag":1,"show":1}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "magic_a", "法宝"));
  // The three infos are waited for together because the checks below index [0] without testing for
  // an empty list.
  ASSERT_TRUE(p.WaitFor([&] {
    return !p.Received<SCMagicWeaponInfo>().empty() && !p.Received<SCMagicLightInfo>().empty() &&
           !p.Received<SCMagicThreeInfo>().empty();
  }));
  EXPECT_EQ(p.Received<SCMagicWeaponInfo>()[0].magic_weapon_level, 1);
  EXPECT_EQ(p.Received<SCMagicWeaponInfo>()[0].magic_weapon_expe, 30);
  EXPECT_EQ(p.Received<SCMagicWeaponInfo>()[0].magic_weapon_gift_flag, 1);
  EXPECT_EQ(p.Received<SCMagicLightInfo>()[0].magic_light_level, 2);
  EXPECT_EQ(p.Received<SCMagicLightInfo>()[0].magic_show_magic_type, 1);
  EXPECT_EQ(p.Received<SCMagicThreeInfo>()[0].magic_three_level, 0);
  // The shipped tower's level 1 carries a double-drop rate of 500.
  ASSERT_TRUE(p.WaitFor([&] { return HasAttr(p, OBJ_ATTR::PROP_ACTOR_ICE_LAMP_LEVEL, 2); }));
  EXPECT_TRUE(HasAttr(p, OBJ_ATTR::PROP_ACTOR_DOUBLE_DROP_RATE, 500));

  // The tower's bar is 100 at level 1: an upgrade adds half of it, at most the bar.
  struct Step {
    int op;
    // Traced from the scenario's 30: op 2 gives 30 + 50 = 80, then 80 + 50 is held at 100. Op 4
    // moves to level 2 with 0, op 3 brings that to 200, and op 0 changes nothing but is still
    // answered.
    int level, expe;
  } steps[] = {{2, 1, 80}, {2, 1, 100}, {4, 2, 0}, {3, 2, 200}, {0, 2, 200}};
  // Counting from what has already arrived keeps the info sent on entry from passing for an
  // answer.
  size_t seen = p.Received<SCMagicWeaponInfo>().size();
  for (const Step& s : steps) {
    // The first number picks the treasure: 1 the tower here, 3 and 2 for the third and the light
    // below.
    p.Send(CSMagicWeaponUpgrade{1, s.op, 0});
    ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMagicWeaponInfo>().size() == seen + 1; })) << s.op;
    ++seen;
    EXPECT_EQ(p.Received<SCMagicWeaponInfo>().back().magic_weapon_level, s.level) << s.op;
    EXPECT_EQ(p.Received<SCMagicWeaponInfo>().back().magic_weapon_expe, s.expe) << s.op;
  }
  // The rate travels in an attribute message, apart from the treasure's info, so it needs its own
  // wait.
  EXPECT_TRUE(p.WaitFor([&] { return HasAttr(p, OBJ_ATTR::PROP_ACTOR_DOUBLE_DROP_RATE, 1000); })) << "level 2's rate";

  // The third's activation, with its level as the role's attribute; the display of the third.
  p.Send(CSMagicWeaponUpgrade{3, 1, 0});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMagicThreeInfo>().size() == 2; }));
  EXPECT_EQ(p.Received<SCMagicThreeInfo>().back().magic_three_level, 1);
  EXPECT_TRUE(p.WaitFor([&] { return HasAttr(p, OBJ_ATTR::PROP_ACTOR_MAGIC_THREE_LEVEL, 1); }));
  // Op 5 takes the type to show as its last number. The choice travels in the light's info, whose
  // level must stay at the scenario's 2.
  p.Send(CSMagicWeaponUpgrade{2, 5, 3});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMagicLightInfo>().size() == 2; }));
  EXPECT_EQ(p.Received<SCMagicLightInfo>().back().magic_show_magic_type, 3);
  EXPECT_EQ(p.Received<SCMagicLightInfo>().back().magic_light_level, 2);
}

TEST(DevserverMagicWeapon, TheControlReplacesTheTreasuresAndRefusesWhatDoesNotFit) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "magic_c", "法宝"));
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMagicThreeInfo>().size() == 1; }));
  // The JSON is encoded because its quotes and braces would not survive as plain text in the query
  // string.
  EXPECT_EQ(server.Control("/dev/magic_weapon?account=magic_c&fields=" + HttpClient::UrlEncode(R"({"tower":[2,100],"three":[1,60]})")), "ok 1");
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMagicThreeInfo>().size() == 2; }));
  EXPECT_EQ(p.Received<SCMagicWeaponInfo>().back().magic_weapon_level, 2);
  EXPECT_EQ(p.Received<SCMagicWeaponInfo>().back().magic_weapon_expe, 100);
  // The light is absent from the fields, and a replaced state gives an absent treasure level 0.
  EXPECT_EQ(p.Received<SCMagicLightInfo>().back().magic_light_level, 0);
  EXPECT_EQ(p.Received<SCMagicThreeInfo>().back().magic_three_expe, 60);
  // The first is an object whose pair lacks its second number; the second is an array where an
  // object is expected.
  for (const char* bad : {R"({"tower":[1]})", "[1]"})
    EXPECT_EQ(server.Control("/dev/magic_weapon?account=magic_c&fields=" + HttpClient::UrlEncode(bad)).rfind("error", 0), 0u) << bad;
  // The two are the info sent on entry and the one from the accepted control.
  EXPECT_EQ(p.Received<SCMagicWeaponInfo>().size(), 2u) << "a refused state sends nothing";
}

TEST(DevserverMagicWeapon, AScenarioMemberThatDoesNotFitIsRefused) {
  // The cases are an array for the object, a pair with one number, a negative level, a show type
  // of 7 and text for a flag. Each needs its own process, since the scenario is checked at start.
  for (const char* bad : {R"({"magic_weapon":[1]})", R"({"magic_weapon":{"tower":[1]}})",
                          R"({"magic_weapon":{"light":[-1,0]}})", R"({"magic_weapon":{"show":7}})",
                          R"({"magic_weapon":{"gift_flag":"yes"}})"}) {
    DevServerProcess server(test_paths::DevserverPath(), bad);
    EXPECT_FALSE(server.ok()) << bad;
  }
}

}  // namespace
