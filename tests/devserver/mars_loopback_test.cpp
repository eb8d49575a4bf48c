// The devserver's fighting companion: the state after the role's information, each companion
// request's answer, the scenario's "mars" as a new role's state with its attributes, and the
// companion control merging fields and sending what changed.
#include <gtest/gtest.h>

#include "platform/net/http_client.h"
#include "protocol/mars_msg.h"
#include "protocol/role_msg.h"
#include "runtime/models/obj_attr.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

int64_t AttrOf(const std::vector<SCMainRoleAttr>& msgs, int key, bool other) {
  int64_t v = -1;
  for (const SCMainRoleAttr& m : msgs)
    for (const RoleAttrValue& a : other ? m.other_attrs : m.attrs)
      if (a.key == key) v = a.value;
  return v;
}

TEST(DevserverMars, EachRequestIsAnswered) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "mars_a", "战将"));
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMarsList>().size() == 1 && p.Received<SCMarsLllusionOpInfo>().size() == 1; }));
  const SCMarsList list = p.Received<SCMarsList>()[0];
  ASSERT_EQ(list.mars_list.size(), 2u);
  EXPECT_EQ(list.mars_list[0].state, 0);
  EXPECT_EQ(p.Received<SCMarsLllusionOpInfo>()[0].mars_level, 0);
  EXPECT_EQ(p.Received<SCMarsLllusionOpInfo>()[0].isUpLevel, 0);

  struct Case {
    const char* what;
    std::function<void()> send;
    std::function<bool()> answered;
  } cases[] = {
      {"CSMarsOperate 0", [&] { p.Send(CSMarsOperate{0}); },
       [&] {
         return p.Received<SCMarsList>().size() == 2 && p.Received<SCMarsLllusionOpInfo>().size() == 2 &&
                p.Received<SCUseFightGodItem>().size() == 1 && p.Received<SCHolyBeastData>().size() == 1 &&
                p.Received<SCMarsLiveStoneLevel>().size() == 1;
       }},
      {"CSGetMarsList", [&] { p.Send(CSGetMarsList{}); }, [&] { return p.Received<SCMarsList>().size() == 3; }},
      {"CSMarsSkillUse", [&] { p.Send(CSMarsSkillUse{}); },
       [&] { return p.Received<SCMarsSkillCdTime>().size() == 1 && p.Received<SCMarsSkillCdTime>()[0].cd_time == 10; }},
      {"CSMarsZhanlingAttr", [&] { p.Send(CSMarsZhanlingAttr{}); },
       [&] { return p.Received<SCMarsZhanlingAttr>().size() == 1 && p.Received<SCMarsZhanlingAttr>()[0].tSuitAttrLevel.size() == 2; }},
      {"CSSetMarsState of a NONE", [&] { p.Send(CSSetMarsState{0}); },
       [&] { return p.Received<SCMarsUpdate>().size() == 1 && p.Received<SCMarsUpdate>()[0].state == 0; }},
  };
  for (const Case& c : cases) {
    c.send();
    EXPECT_TRUE(p.WaitFor(c.answered)) << c.what;
  }
  EXPECT_EQ(p.Received<SCMarsLiveStoneLevel>()[0].tLiveStoneList, std::vector<int32_t>(6, 0));

  // The control merges: the first companion resting at level 1; the list and the refining go.
  const std::string fields = R"({"mars_list":[{"id":1,"state":2,"fight_times":0},{"id":2,"state":0,"fight_times":0}],"mars_level":1})";
  EXPECT_EQ(server.Control("/dev/mars?account=mars_a&fields=" + HttpClient::UrlEncode(fields)), "ok 1");
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMarsList>().size() == 4 && p.Received<SCMarsLllusionOpInfo>().size() == 3; }));
  EXPECT_EQ(p.Received<SCMarsLllusionOpInfo>()[2].mars_level, 1);
  EXPECT_EQ(p.Received<SCHolyBeastData>().size(), 1u) << "nothing of the holy beast changed";
  p.Send(CSSetMarsState{0});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMarsUpdate>().size() == 2; }));
  EXPECT_EQ(p.Received<SCMarsUpdate>()[1].state, 1);
  p.Send(CSSetMarsState{0});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMarsUpdate>().size() == 3; }));
  EXPECT_EQ(p.Received<SCMarsUpdate>()[2].state, 2);
  EXPECT_EQ(server.Control("/dev/mars?account=mars_a&fields=" + HttpClient::UrlEncode(R"({"mars_level":"一"})")).rfind("error", 0), 0u);
}

TEST(DevserverMars, TheScenarioSetsANewRolesState) {
  DevServerProcess server(test_paths::DevserverPath(),
                          R"({"dev_accounts":true,"mars":{"level":60,"fight_god_open":true,"warrior_spirit_lv":1,
                              "mars_level":3,"tLiveStoneList":[1,2,3,4,5,6]}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "mars_b", "战将乙"));
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCMarsLllusionOpInfo>().empty() && !p.Received<SCMainRoleAttr>().empty(); }));
  EXPECT_EQ(p.Received<SCMarsLllusionOpInfo>()[0].mars_level, 3);
  const auto attrs = p.Received<SCMainRoleAttr>();
  EXPECT_EQ(AttrOf(attrs, static_cast<int>(OBJ_ATTR::CREATURE_LEVEL), false), 60);
  EXPECT_EQ(AttrOf(attrs, static_cast<int>(OTHER_OBJ_ATTR::ACTOR_WARRIORSPIRIT_LV), true), 1);
  EXPECT_EQ(AttrOf(attrs, static_cast<int>(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG), true) & 2, 2);
  p.Send(CSMarsOperate{0});
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCMarsLiveStoneLevel>().empty(); }));
  EXPECT_EQ(p.Received<SCMarsLiveStoneLevel>()[0].tLiveStoneList, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));

  EXPECT_EQ(server.Control("/dev/mars?account=mars_b&fields=" + HttpClient::UrlEncode(R"({"fight_god_status":2})")), "ok 1");
  ASSERT_TRUE(p.WaitFor([&] {
    return AttrOf(p.Received<SCMainRoleAttr>(), static_cast<int>(OBJ_ATTR::PROP_ACTOR_FIGHT_GOD_STATUS), false) == 2;
  }));
}

TEST(DevserverMars, TheWarSpiritRequestsChangeItsStateAndChargeNothing) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true,"mars":{"shopPoint":7}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "mars_w", "战灵"));
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMarsList>().size() == 1; }));
  auto op = [&](int type, NumberOrList index) {
    CSWarriorSpiritOperate m;
    m.nOperType = type;
    m.nOperIndex = std::move(index);
    p.Send(m);
  };
  const int lv = static_cast<int>(OTHER_OBJ_ATTR::ACTOR_WARRIORSPIRIT_LV);
  op(1, 0);
  ASSERT_TRUE(p.WaitFor([&] { return AttrOf(p.Received<SCMainRoleAttr>(), lv, true) == 1; }));
  op(1, 0);
  ASSERT_TRUE(p.WaitFor([&] { return AttrOf(p.Received<SCMainRoleAttr>(), lv, true) == 2; }));
  // A position outside 1..6 changes nothing; position 4 rises.
  op(2, 7);
  op(2, 4);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMarsLiveStoneLevel>().size() == 1; }));
  EXPECT_EQ(p.Received<SCMarsLiveStoneLevel>()[0].tLiveStoneList, (std::vector<int32_t>{0, 0, 0, 1, 0, 0}));
  // A bought row past the list's end grows it; a recycle of series the bag lacks earns nothing.
  op(4, 3);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMarsLiveStoneStoneShop>().size() == 1; }));
  EXPECT_EQ(p.Received<SCMarsLiveStoneStoneShop>()[0].shopIndexLimit, (std::vector<int32_t>{0, 0, 1}));
  EXPECT_EQ(p.Received<SCMarsLiveStoneStoneShop>()[0].shopPoint, 7);
  op(3, std::vector<int64_t>{987654321});
  op(5, 0);
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCMarsLiveStoneStoneShop>().size() == 3; }));
  EXPECT_EQ(p.Received<SCMarsLiveStoneStoneShop>()[2].shopPoint, 7);
}

}  // namespace
