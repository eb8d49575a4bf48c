#include "config/scenes/door_route.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "base/log.h"
#include "config/scenes/scene_files.h"

namespace {

struct RouteCase {
  int32_t from, to;
  int32_t door_x, door_y, door_to;  // the first door to walk to
  std::vector<int32_t> scenes;      // the route it starts
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.from << " -> " << c.to; }

class ShippedRoutes : public ::testing::TestWithParam<RouteCase> {};

TEST_P(ShippedRoutes, FirstDoorAndRouteFollowDoorListOrder) {
  const RouteCase& c = GetParam();
  auto route = GetDoorCfg(ShippedSceneLookup(), c.from, c.to);
  ASSERT_TRUE(route) << c.from << " -> " << c.to;
  EXPECT_EQ(route->door.x, c.door_x);
  EXPECT_EQ(route->door.y, c.door_y);
  EXPECT_EQ(route->door.to_scene_id, c.door_to);
  EXPECT_EQ(route->scenes, c.scenes);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, ShippedRoutes,
    ::testing::Values(
        RouteCase{10, 1, 40, 61, 3, {10, 3, 2, 1}},
        RouteCase{1, 10, 93, 167, 2, {1, 2, 3, 10}},
        RouteCase{2, 125, 128, 181, 3, {2, 3, 10, 11, 125}},
        RouteCase{108, 2, 6, 226, 107, {108, 107, 106, 2}},
        // Two doors on one tile: the target picks which of them is used.
        RouteCase{3, 30, 201, 81, 30, {3, 30}}, RouteCase{3, 197, 201, 81, 197, {3, 197}},
        RouteCase{11, 2, 7, 47, 2, {11, 2}}, RouteCase{11, 125, 7, 47, 125, {11, 125}},
        RouteCase{5, 123, 60, 42, 123, {5, 123}}, RouteCase{5, 2, 60, 42, 2, {5, 2}},
        RouteCase{5, 4, 29, 13, 4, {5, 4}},
        RouteCase{498, 3, 31, 18, 497, {498, 497, 3}},
        RouteCase{497, 498, 62, 135, 498, {497, 498}}),
    [](const ::testing::TestParamInfo<RouteCase>& info) {
      return "From" + std::to_string(info.param.from) + "To" + std::to_string(info.param.to);
    });

TEST(DoorRoute, NoRouteWhereNoDoorChainLeads) {
  auto lookup = ShippedSceneLookup();
  // Doors into 29, 108 and 131 stand only in scenes that doors from 2 never reach; 171, 199,
  // 318 and 345 sit in groups of their own; 44 has no doors at all.
  const std::pair<int32_t, int32_t> cases[] = {{2, 29}, {2, 108}, {2, 131}, {171, 2}, {199, 2},
                                               {318, 2}, {345, 2}, {44, 2}, {2, 2}, {318, 318}};
  logging::StartCapture();
  for (auto [from, to] : cases) EXPECT_FALSE(GetDoorCfg(lookup, from, to)) << from << " -> " << to;
  // These are sound tables: nothing is reported as broken.
  EXPECT_FALSE(logging::CapturedContains("GetDoorCfg"));
  logging::StopCapture();
}

TEST(DoorRoute, LoadsOnlyTheScenesItExpands) {
  CountingLookup counting(ShippedSceneLookup());
  ASSERT_TRUE(GetDoorCfg(counting.lookup, 1, 10));
  // 2, 4, 5 and 123 are passed before 3 is found to lead to 10; 10 itself is never loaded.
  EXPECT_EQ(*counting.asked, (std::vector<int32_t>{1, 2, 4, 5, 123, 3}));
}

// A fixture network: 1 -> {1 (in-scene), 2}, 2 -> {3}; 3 is a dead end.
SceneMap SmallNetwork() {
  SceneRecord a = MakeScene(1, "甲"), b = MakeScene(2, "乙"), c = MakeScene(3, "丙");
  AddDoor(a, 5, 5, 1, "甲");
  AddDoor(a, 6, 6, 2, "乙");
  AddDoor(b, 7, 7, 3, "丙");
  return {{1, std::make_shared<SceneRecord>(a)}, {2, std::make_shared<SceneRecord>(b)},
          {3, std::make_shared<SceneRecord>(c)}};
}

TEST(DoorRoute, InSceneDoorIsNeverFollowed) {
  auto route = GetDoorCfg(MapLookup(SmallNetwork()), 1, 3);
  ASSERT_TRUE(route);
  EXPECT_EQ(route->door.to_scene_id, 2);
  EXPECT_EQ(route->scenes, (std::vector<int32_t>{1, 2, 3}));
}

// Fixture networks given as door lists: scene -> the scenes its doors lead to, in list order
// (every door at tile (10 * k, k) for its position k, from 1). A scene listed with no doors has
// a door record without doors; a scene not listed has no table.
struct NetworkCase {
  const char* what;
  std::map<int32_t, std::vector<int32_t>> doors;
  int32_t from, to;
  int32_t first_door_to;               // 0: no route
  std::vector<int32_t> asked;          // the tables loaded, in order
  std::vector<int32_t> hidden = {};    // scenes whose doors are all kept off the map
};

TEST(DoorRoute, FixtureNetworks) {
  const NetworkCase cases[] = {
      // A door straight into the target wins over an earlier door that leads there too.
      {"direct door behind an indirect one", {{1, {2, 9}}, {2, {9}}, {9, {}}}, 1, 9, 9, {1}},
      // s=1, a=2, b=3, c=4, t=9: a leads to c, whose record has no doors; b leads to t.
      {"dead end tried first", {{1, {2, 3}}, {2, {4}}, {3, {9}}, {4, {}}, {9, {}}}, 1, 9, 3, {1, 2, 4, 3}},
      {"a cycle ends", {{1, {2}}, {2, {1}}}, 1, 9, 0, {1, 2}},
      {"doors kept off the map route", {{1, {2}}, {2, {9}}, {9, {}}}, 1, 9, 2, {1, 2}, {1, 2}},
  };
  for (const NetworkCase& c : cases) {
    SceneMap m;
    for (const auto& [id, targets] : c.doors) {
      SceneRecord r = MakeScene(id, "场景" + std::to_string(id));
      int32_t k = 0;
      for (int32_t to : targets) {
        ++k;
        AddDoor(r, 10 * k, k, to, "场景" + std::to_string(to));
      }
      if (std::find(c.hidden.begin(), c.hidden.end(), id) != c.hidden.end())
        for (SceneDoor& d : r.doors->door_list) d.maphide = 0;
      m[id] = std::make_shared<SceneRecord>(r);
    }
    CountingLookup counting(MapLookup(m));
    auto route = GetDoorCfg(counting.lookup, c.from, c.to);
    if (c.first_door_to == 0) {
      EXPECT_FALSE(route) << c.what;
    } else {
      ASSERT_TRUE(route) << c.what;
      EXPECT_EQ(route->door.to_scene_id, c.first_door_to) << c.what;
    }
    EXPECT_EQ(*counting.asked, c.asked) << c.what;
  }
}

TEST(DoorRoute, BrokenTableOnTheWayEndsTheSearchWithALogLine) {
  struct Case {
    const char* what;
    void (*breakIt)(SceneMap&);
    const char* log;
  };
  const Case cases[] = {
      {"missing table", [](SceneMap& m) { m.erase(2); }, "scene 2 has no scene table"},
      {"no door header",
       [](SceneMap& m) {
         auto r = std::make_shared<SceneRecord>(*m[2]);
         r->doors.reset();
         m[2] = r;
       },
       "scene 2 has no door table"},
      {"door without target",
       [](SceneMap& m) {
         auto r = std::make_shared<SceneRecord>(*m[2]);
         r->doors->door_list[0].to_scene_id = 0;
         m[2] = r;
       },
       "door 1 of scene 2 has no target scene"},
  };
  for (const Case& c : cases) {
    SceneMap m = SmallNetwork();
    c.breakIt(m);
    logging::StartCapture();
    std::optional<DoorRoute> route;
    EXPECT_NO_THROW(route = GetDoorCfg(MapLookup(m), 1, 3)) << c.what;
    EXPECT_FALSE(route) << c.what;
    EXPECT_TRUE(logging::CapturedContains(c.log)) << c.what;
    logging::StopCapture();
  }
  logging::StartCapture();
  EXPECT_FALSE(GetDoorCfg(MapLookup(SmallNetwork()), 9, 3));
  EXPECT_TRUE(logging::CapturedContains("scene 9 has no scene table"));
  logging::StopCapture();
}

TEST(DoorRoute, WrongHeaderIdDoesNotExpandAScenesTwice) {
  // 1 <-> 2 both ways, with 2's header claiming to be scene 7: marking visits by the header id
  // would expand 2 again and again.
  SceneRecord a = MakeScene(1, "甲"), b = MakeScene(2, "乙");
  AddDoor(a, 5, 5, 2, "乙");
  AddDoor(b, 6, 6, 1, "甲");
  b.doors->scene_id = 7;
  CountingLookup counting(MapLookup({{1, std::make_shared<SceneRecord>(a)}, {2, std::make_shared<SceneRecord>(b)}}));
  EXPECT_FALSE(GetDoorCfg(counting.lookup, 1, 5));
  EXPECT_EQ(*counting.asked, (std::vector<int32_t>{1, 2}));
}

}  // namespace
