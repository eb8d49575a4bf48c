// The map controller and model over the message sink: teleports and the quick rows, the door
// table filled on scene entry, the server's NPC and boss messages, the boss labels by
// open-server day, the map files and the completion of cross-server boss lists.
#include <gtest/gtest.h>

#include "config/server/boss_scene_tables.h"
#include "config/server/map_labels_table.h"
#include "config/tables/further_tables.h"
#include "config/tables/map_config_table.h"
#include "map_host.h"
#include "protocol/bag_msg.h"
#include "runtime/event_types.h"

namespace {

// Drives the map controller from both ends: calls and received messages go in, and the tests read
// what comes out in the sent messages, the recording windows, the notices, the log and the model.
// Some tests run on the shipped tables, others put small tables of their own into the globals
// MapLabels and CrossBossConfig. The helpers flatten messages and boss entries into plain numbers,
// so that a whole result is compared at once.
class MapCtrlTest : public MapHost {
 protected:
  // Both tables are globals that outlive the fixture; without the reset a test's own labels or
  // bosses would carry over into the next test.
  ~MapCtrlTest() override {
    MapLabels.reset();
    CrossBossConfig.reset();
  }
  // Each row is the transmit type and its three values, in sending order, for everything the sink
  // has kept since it was last cleared.
  std::vector<std::vector<int>> Teleports() {
    std::vector<std::vector<int>> out;
    for (const CSCommonTelePort& m : sink().Sent<CSCommonTelePort>())
      out.push_back({m.transmit_type, m.param_value_1, m.param_value_2, m.param_value_3});
    return out;
  }
  std::vector<int64_t> UsedSeries() {
    std::vector<int64_t> out;
    for (const CSUseItemReq& m : sink().Sent<CSUseItemReq>()) out.push_back(m.series);
    return out;
  }
  // Leaves refreshTime at its default of 0, which the cross-server test relies on to tell a filled
  // entry from an untouched one.
  static MapBossEntry Boss(int id, int x, int y, const char* name = "") {
    MapBossEntry e;
    e.bossId = id;
    e.x = x;
    e.y = y;
    e.bossName = name;
    return e;
  }
  static std::vector<int> BossIds(const std::vector<MapBossEntry>& list) {
    std::vector<int> out;
    for (const MapBossEntry& e : list) out.push_back(e.bossId);
    return out;
  }
  std::string TransmitFail() { return Language::Instance->Text("Map", "TransmitFail"); }
};

TEST_F(MapCtrlTest, TheControllerOwnsOneModelAndOneWindowObject) {
  EXPECT_EQ(MapData::Instance, ctrl().map_data.get());
  EXPECT_EQ(ctrl().GetMapView(), ctrl().map_view.get());
  // The second constructor throws before it takes over Instance; the last check of the test shows
  // the first model still in place.
  EXPECT_THROW(MapData(), SingletonTwice);
  EXPECT_TRUE(LogHas("[MapData] attempt to create singleton twice!"));
  EXPECT_THROW(MapCtrl(), SingletonTwice);
  EXPECT_TRUE(LogHas("[MapCtrl] attempt to create singleton twice!"));
  EXPECT_EQ(MapData::Instance, ctrl().map_data.get());
}

// 7 and 12 are the enumerators' values as they go out, so renumbering TelePort breaks this test.
TEST_F(MapCtrlTest, FlyToSendsItsThreeValuesAndZeroForAMissingThird) {
  MapCtrl::FlyTo(TelePort::enTpToNpcAtSameScene, 10, 2);
  MapCtrl::FlyTo(TelePort::enActivityTransmit, 1, 35, 4);
  EXPECT_EQ(Teleports(), (std::vector<std::vector<int>>{{7, 10, 2, 0}, {12, 1, 35, 4}}));
}

TEST_F(MapCtrlTest, QuickRowsRunByKind) {
  // Two stacks of item 602 with series 501 and 502 let the random row show which of them is used;
  // nothing here is the item row 4 needs.
  items().SetDataList({Rec(602, 2, 0, 501, 5), Rec(602, 1, 1, 502, 3), Rec(30, 1, 0, 503, 1)});
  struct Case {
    const char* what;
    std::function<void()> run;
    std::vector<std::vector<int>> teleports;
    std::vector<int64_t> used;
    // Expected closes of the map window and of the revelry window alike; both are checked against
    // this one number.
    int map_closes;
    bool notice;
    bool random_flag;
  } cases[] = {
      {"no index", [&] { ctrl().QuickTelepot(std::nullopt); }, {}, {}, 0, false, false},
      {"no such row", [&] { ctrl().QuickTelepot(99); }, {}, {}, 0, false, false},
      {"no such row, no alert", [&] { MapCtrl::QuickTelepotNoAlert(99); }, {}, {}, 0, false, false},
      {"no index, no alert", [&] { MapCtrl::QuickTelepotNoAlert(std::nullopt); }, {}, {}, 0, false, false},
      {"no such row in the second table", [&] { ctrl().map_view->OnClickTransmitBtn(3, 2); }, {}, {}, 0, false, false},
      // Row 1 leads to the main city's teleporter, with the table's default transmit type.
      {"an NPC row", [&] { ctrl().QuickTelepot(1); }, {{7, 10, 2, 0}}, {}, 1, false, false},
      {"an activity row", [&] { ctrl().QuickTelepot(20); }, {{12, 1, 35, 0}}, {}, 1, false, false},
      {"an NPC row of the second table", [&] { ctrl().map_view->OnClickTransmitBtn(1, 2); }, {{7, 10, 2, 0}}, {}, 1, false, false},
      // Row 5 is the random-teleport scroll: the stack in the first cell goes, once.
      {"a random row", [&] { ctrl().QuickTelepot(5); }, {}, {501}, 0, false, true},
      // Row 4 uses the return stone, which the bag lacks.
      {"an item row without the item", [&] { ctrl().QuickTelepot(4); }, {}, {}, 0, true, false},
      // Whatever the kind, without closing or using anything; an item row has no NPC or scene.
      {"an item row, no alert", [&] { MapCtrl::QuickTelepotNoAlert(4); }, {{7, 0, 0, 0}}, {}, 0, false, false},
      {"an NPC row, no alert", [&] { MapCtrl::QuickTelepotNoAlert(6); }, {{7, 53, 2, 0}}, {}, 0, false, false},
  };
  for (const Case& c : cases) {
    // The cases share one fixture, so messages, close counts and the random flag start afresh for
    // each row.
    sink().ClearSent();
    map_window->closes = revelry_window->closes = 0;
    data().SetIsUseRandomTram(false);
    // The notice history is not cleared between cases, so a new notice shows only as growth over
    // this count.
    const size_t notices = Notices().size();
    c.run();
    EXPECT_EQ(Teleports(), c.teleports) << c.what;
    EXPECT_EQ(UsedSeries(), c.used) << c.what;
    EXPECT_EQ(map_window->closes, c.map_closes) << c.what;
    EXPECT_EQ(revelry_window->closes, c.map_closes) << c.what;
    EXPECT_EQ(Notices().size() > notices, c.notice) << c.what;
    if (c.notice) {
      EXPECT_EQ(Notices().back(), TransmitFail()) << c.what;
    }
    EXPECT_EQ(data().IsUseRandomTram(), c.random_flag) << c.what;
  }
}

TEST_F(MapCtrlTest, TheShippedTableRunsOnlyKnownKinds) {
  auto cfg = GetMapConfig();
  ASSERT_TRUE(cfg);
  // Lower bounds, so the shipped table may grow; 25 is also the highest row number looked up
  // below.
  EXPECT_GE(cfg->QuickTransmission.size(), 25u);
  EXPECT_GE(cfg->QuickTransmissionTwo.size(), 1u);
  EXPECT_TRUE(CheckMapConfig(*cfg).empty());
  // Rows other features call by number lead to an NPC of a shipped scene.
  for (int row : {1, 6, 9, 12, 15, 18, 23, 25}) {
    // Row numbers count from 1 and the vector from 0: row 6 is element 5.
    const QuickTransmissionRow& r = cfg->QuickTransmission[row - 1];
    ASSERT_EQ(r.transmi_type, MapTransmiType::transmi_npc) << row;
    bool found = false;
    for (const SceneNpc& n : MapData::GetNpcList(r.scene_id.value_or(0))) found |= n.npc_id == r.npc_id;
    EXPECT_TRUE(found) << row;
  }
  // A copy is altered, so the shared shipped table stays as it was. Element 2 is reported as row
  // 3, since the message counts from 1.
  MapConfigTable odd = *cfg;
  odd.QuickTransmission[2].transmi_type = 9;
  EXPECT_EQ(CheckMapConfig(odd), std::vector<std::string>{"QuickTransmission 3: kind 9"});
}

TEST_F(MapCtrlTest, EnteringASceneAddsItsDoorRecord) {
  EXPECT_TRUE(data().GetDoorList(2).empty());
  InScene(2);
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 0, 0, 1);
  const std::vector<SceneDoor>& doors = data().GetDoorList(2);
  ASSERT_EQ(doors.size(), 5u);
  EXPECT_EQ(doors[4].to_scene_id, 1);
  EXPECT_TRUE(data().GetDoorList(1).empty());
  // SetDoorInfo replaces the whole door table instead of merging: afterwards scene 7 has its two
  // doors and the record of scene 2 is gone.
  SceneDoorHeader other;
  other.door_list.resize(2);
  data().SetDoorInfo(1, {{7, other}});
  EXPECT_EQ(data().door_scene_count(), 1);
  EXPECT_EQ(data().GetDoorList(7).size(), 2u);
  EXPECT_TRUE(data().GetDoorList(2).empty());
}

// GetDoorCfg yields the next door to walk through, not the last one: from scene 1 to scene 3 it is
// the door at (93, 167), which leads to scene 2. Start and goal in the same scene give no door.
TEST_F(MapCtrlTest, DoorRouteOverTheShippedTables) {
  EXPECT_FALSE(data().GetDoorCfg(2, 2));
  auto door = data().GetDoorCfg(1, 3);
  ASSERT_TRUE(door);
  EXPECT_EQ(door->to_scene_id, 2);
  EXPECT_EQ(door->x, 93);
  EXPECT_EQ(door->y, 167);
  // Scene 2's door into 121 is not drawn on the map and still routes.
  door = data().GetDoorCfg(2, 121);
  ASSERT_TRUE(door);
  EXPECT_EQ(door->maphide, 0);
  // Empties the log first, so that the line found below can only come from the lookup of scene
  // 99999.
  ClearLog();
  EXPECT_FALSE(data().GetDoorCfg(99999, 1));
  EXPECT_TRUE(LogHas("scene 99999 has no scene table"));
}

TEST_F(MapCtrlTest, NpcMessagesAreKeptAsSentAndFlushTheWindow) {
  SCNpcConfig msg;
  msg.scene_id = 77777;  // a scene without a table is kept too
  msg.npc_list = {{5, "甲", 1, 2}};
  Receive(msg);
  ASSERT_NE(data().GetServerNpcList(77777), nullptr);
  EXPECT_EQ(data().GetServerNpcList(77777)->at(0).name, "甲");
  ASSERT_EQ(map_window->keys, std::vector<std::string>{MapViewCheckKey::Npc});
  EXPECT_EQ(map_window->values[0], ViewValue::List({77777}));
  // The server's lists and the shipped ones are kept apart: GetNpcList still answers from the
  // scene tables and knows nothing of 77777.
  EXPECT_EQ(MapData::GetNpcList(1).at(0).name, "村长");
  EXPECT_TRUE(MapData::GetNpcList(77777).empty());
}

TEST_F(MapCtrlTest, BossPositionsHoldOnlyInTheirSceneAndAnnounceOnce) {
  int fired = 0;
  ScopedEvent on(GlobalEventSystem::Bind(OtherEventType::SCENE_BOSS_POSITION_INFO_CHANGE, [&] { ++fired; }));
  MapCtrl::ReqMapBossInfo();
  EXPECT_EQ(sink().Sent<CSMapBossInfoReq>().size(), 1u);
  InScene(1);
  SCMapBossInfo msg;
  msg.sceneId = 1;
  // One entry has boss id 0 and the other has y = -1; both are dropped, so of the three bosses
  // sent only 7 remains.
  MapBossEntry no_id = Boss(0, 3, 4), no_tile = Boss(9, 5, -1);
  msg.bossList = {Boss(7, 10, 11, "首领"), no_id, no_tile};
  Receive(msg);
  // The event comes once for the message, not once for each boss in it.
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(map_window->keys, std::vector<std::string>{"boss"});
  EXPECT_EQ(BossIds(data().GetBossList()), std::vector<int>{7});
  EXPECT_TRUE(LogHas("without boss id or tile left out"));
  // Another scene: nothing until a message for it comes.
  InScene(2);
  // The list is tied to the scene its message named, so moving to scene 2 hides scene 1's bosses
  // at once, without any clearing message.
  EXPECT_TRUE(data().GetBossList().empty());
  msg.sceneId = 2;
  msg.bossList = {Boss(8, 1, 1)};
  Receive(msg);
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(BossIds(data().GetBossList()), std::vector<int>{8});
}

TEST_F(MapCtrlTest, BossLabelsFollowTheOpenServerDay) {
  MapLabel always, limited;
  always.BossId = 1;
  always.x = 4;
  always.y = 5;
  limited.BossId = 2;
  limited.x = 6;
  limited.y = 7;
  limited.limitDay = std::vector<int32_t>{3, 7};
  // Scene 6 is listed twice, the second time without labels; the expected ids show that the lookup
  // stops at the first row.
  MapLabels = std::make_shared<const MapLabelsTable>(MapLabelsTable{{6, {always, limited}}, {6, {}}});
  auto ids = [](const std::vector<const MapLabel*>& list) {
    std::vector<int> out;
    for (const MapLabel* l : list) out.push_back(l->BossId);
    return out;
  };
  // The limit 3 to 7 includes both ends: days 3 and 7 show boss 2, while days 2 and 8, just
  // outside, show only boss 1, which has no limit.
  const std::pair<int, std::vector<int>> days[] = {{2, {1}}, {3, {1, 2}}, {7, {1, 2}}, {8, {1}}};
  for (const auto& [day, want] : days) {
    OnOpenServerDay(day);
    EXPECT_EQ(ids(MapData::GetMapBossList(6)), want) << day;
    EXPECT_EQ(ids(MapData::GetMapBossListServerDay(&MapLabels->front().labels)), want) << day;
    // The position ignores the day.
    EXPECT_EQ(MapData::GetMapBossPos(6, 2), std::make_pair(6, 7)) << day;
  }
  EXPECT_TRUE(MapData::GetMapBossList(5).empty());
  EXPECT_TRUE(MapData::GetMapBossListServerDay(nullptr).empty());
  // A boss without a label and a scene without a row both give (-1, -1).
  EXPECT_EQ(MapData::GetMapBossPos(6, 3), std::make_pair(-1, -1));
  EXPECT_EQ(MapData::GetMapBossPos(5, 1), std::make_pair(-1, -1));
}

TEST_F(MapCtrlTest, XmlValuesAreTheTextBetweenTheFirstPair) {
  // Spaces inside the pair are kept, a missing closing tag gives an empty text, and a closing tag
  // standing before the first opening one is passed over.
  const std::pair<const char*, const char*> cases[] = {
      {"<a>1</a><a>2</a>", "1"}, {"<a> 5 </a>", " 5 "}, {"<a>1", ""}, {"</a><a>3</a>", "3"}, {"<b>1</b>", ""}};
  for (const auto& [text, want] : cases) EXPECT_EQ(MapData::GetXmlValue(text, "a"), want) << text;
  // An absent tag (res_x) and a text that is no number (logic_width) both end as an empty
  // optional, so callers can't tell them apart.
  MapXmlConfig c = MapData::ParseMapXml(4, "<map><pixel_width>96</pixel_width><logic_width>x</logic_width></map>");
  EXPECT_FALSE(c.res_x.has_value());
  EXPECT_EQ(c.pixel_width, 96);
  EXPECT_FALSE(c.logic_width.has_value());
}

TEST_F(MapCtrlTest, CrossBossListsGainRefreshTimesAndTheBossesTheyLack) {
  CrossBossTable t;
  // Each row holds boss id, scene and tile; boss 230 stands in scene 379 and must not turn up in
  // the list of 378.
  t.BossList = {{200, 378, {40, 52}}, {210, 378, {66, 30}}, {220, 378, {10, 10}}, {230, 379, {1, 1}}};
  CrossBossConfig = std::make_shared<const CrossBossTable>(t);
  TimeService::Instance->SyncServerTime(1'000'000);
  // Read once and reused, because the refresh times are later compared for exact equality with now
  // + 60 and now + 120.
  const double now = TimeService::Instance->GetServerMiniTime();
  MsgCrossBossState b200, b210, b220;
  b200.bossId = 200, b200.refreshTime = now + 60;
  b210.bossId = 210, b210.refreshTime = now + 120;
  b220.bossId = 220, b220.refreshTime = now - 5;  // refreshed already: not added
  boss().SetCrossBossInfo({b200, b210, b220});

  // Outside a cross-server boss scene the list stays as it is.
  InScene(1);
  std::vector<MapBossEntry> outside = {Boss(200, 1, 1)};
  data().BossDeathRefresh(outside);
  EXPECT_EQ(outside[0].refreshTime, 0);
  EXPECT_EQ(outside.size(), 1u);

  InScene(378);
  SCMapBossInfo msg;
  msg.sceneId = 378;
  msg.bossList = {Boss(200, 40, 52)};
  Receive(msg);
  // GetBossList hands out the stored list itself, so the refresh edits the model in place. Boss
  // 200 gains its time; 210 is missing and still waiting, so it is appended with the table's tile
  // (66, 30) and the monster's name; 220 is due already and stays out.
  data().BossDeathRefresh(data().GetBossList());
  const std::vector<MapBossEntry>& list = data().GetBossList();
  ASSERT_EQ(BossIds(list), (std::vector<int>{200, 210}));
  EXPECT_EQ(list[0].refreshTime, now + 60);  // written into the stored entry
  EXPECT_EQ(list[1].x, 66);
  EXPECT_EQ(list[1].y, 30);
  EXPECT_EQ(list[1].refreshTime, now + 120);
  EXPECT_EQ(list[1].bossName, BossData::GetMonsterCfg(210)->name);
  // A boss without a known state has refresh time 0.
  EXPECT_EQ(boss().GetCrossBossRefreshTime(999), 0);
  EXPECT_TRUE(boss().IsCrossBossFuBen(379));
  EXPECT_FALSE(boss().IsCrossBossFuBen(1));
  // Counts the table's rows for the scene whatever their refresh state, so 220 is among the three.
  EXPECT_EQ(boss().GetCrossBossMap(378).size(), 3u);
}

// The message has nothing to compare, so the count alone shows that it was sent.
TEST_F(MapCtrlTest, WorldBossBackIsARequestWithoutFields) {
  BossCtrl::ReqWorldBossBack();
  EXPECT_EQ(sink().Sent<CSWorldBossBackReq>().size(), 1u);
}

}  // namespace
