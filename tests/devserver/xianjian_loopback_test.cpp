// The devserver's sword equipment: the worn set after the role's information, the grade box's
// request setting the current mount, a bag piece worn by series, and the control merging pieces
// on and off.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/net/http_client.h"
#include "protocol/bag_msg.h"
#include "protocol/equip_set_msg.h"
#include "protocol/role_msg.h"
#include "runtime/models/obj_attr.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

int64_t RideOf(const std::vector<SCMainRoleAttr>& msgs) {
  int64_t v = -1;
  for (const SCMainRoleAttr& m : msgs)
    for (const RoleAttrValue& a : m.attrs)
      if (a.key == static_cast<int>(OBJ_ATTR::ACTOR_DEFAULT_RIDE)) v = a.value;
  return v;
}

std::vector<std::pair<int, int>> Worn(const SCXianjianEquipInfo& m) {
  std::vector<std::pair<int, int>> out;
  for (const XianjianEquipRecord& r : m.tEquipList) out.emplace_back(r.grade * 1000 + r.slot, r.activeItemId);
  std::sort(out.begin(), out.end());
  return out;
}

TEST(DevserverXianjian, WornSetGradeMountAndWearing) {
  DevServerProcess server(test_paths::DevserverPath(),
                          R"({"dev_accounts":true,"mounts":{"xianjian":{"rideId":{"1":10},
                              "tEquipList":[{"grade":1,"slot":1,"activeItemId":3451}]}}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "xj_a", "仙剑"));
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCXianjianEquipInfo>().size() == 1; }));
  EXPECT_EQ(Worn(p.Received<SCXianjianEquipInfo>()[0]), (std::vector<std::pair<int, int>>{{1001, 3451}}));

  // Grade 1's box: its mount becomes the current mount. Grade 2 has none: nothing changes.
  p.Send(CSXianjianEquipOn{0, 2});
  p.Send(CSXianjianEquipOn{0, 1});
  ASSERT_TRUE(p.WaitFor([&] { return RideOf(p.Received<SCMainRoleAttr>()) == 10; }));

  // A bag piece worn by series: grade 1 slot 2 (item 3452), out of the bag.
  ASSERT_EQ(server.Control("/dev/give?account=xj_a&item=3452"), "ok 1");
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCAddOneItemToBag>().empty(); }));
  const int64_t series = p.Received<SCAddOneItemToBag>().back().equip.series;
  p.Send(CSXianjianEquipOn{1, series});
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCXianjianEquipInfo>().size() == 2; }));
  EXPECT_EQ(Worn(p.Received<SCXianjianEquipInfo>()[1]), (std::vector<std::pair<int, int>>{{1001, 3451}, {1002, 3452}}));
  EXPECT_FALSE(p.Received<SCDeleteOneItem>().empty());

  // The control: slot 1 off, grade 2 slot 3 on.
  const std::string fields = R"({"xianjian":{"tEquipList":[{"grade":1,"slot":1,"activeItemId":0},)"
                             R"({"grade":2,"slot":3,"activeItemId":3461}]}})";
  EXPECT_EQ(server.Control("/dev/mounts?account=xj_a&fields=" + HttpClient::UrlEncode(fields)), "ok 1");
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCXianjianEquipInfo>().size() == 3; }));
  EXPECT_EQ(Worn(p.Received<SCXianjianEquipInfo>()[2]), (std::vector<std::pair<int, int>>{{1002, 3452}, {2003, 3461}}));
  EXPECT_EQ(server.Control("/dev/mounts?account=xj_a&fields=" + HttpClient::UrlEncode(R"({"xianjian":{"tEquipList":3}})"))
                .rfind("error", 0),
            0u);
}

}  // namespace
