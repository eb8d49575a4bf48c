// The experience trial's tables and the myth tower's floors as they ship: layer rows with at most
// two yields and three pass awards, conditions the texts name, bosses of the monster table, a
// reward box every fifth layer, the trial dungeon in the dungeon table, the wing levels the wing
// condition names, and the tower's floors numbered 1 to n.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "config/server/fuben_activity_tables.h"
#include "config/server/fuben_table.h"
#include "config/server/lilian_tables.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Checks the trial's layer rows against each other and against the raw monster and item files,
// then checks the tower's floor numbers. The fixture requires five server modules, and the tests
// read them through the globals those loads fill, while this helper reads plain JSON beside them.
// It parses with exceptions off, so a broken file gives a discarded value in which contains()
// finds nothing, and the item lookups then fail as ordinary expectations.
nlohmann::json Shipped(const std::string& path) {
  std::ifstream in(std::string(test_paths::AssetsDir()) + "/" + path);
  return nlohmann::json::parse(in, nullptr, false);
}

class LilianTablesTest : public TestHost {
 protected:
  LilianTablesTest() : registry_(ShippedServerRegistry()) {
    for (std::string_view m : {server_path::kExperienceConfig, server_path::kWounts, server_path::kMembershipConfig,
                               server_path::kShenHuaTowerConfig, server_path::kFuBenConfig})
      EXPECT_TRUE(registry_->Require(ServerModule(m)).is_loaded_mark()) << m;
  }
  // The tables are globals that outlive the fixture, so each module required in the constructor
  // has its reset here. A module added to that list needs one too, or its table stays loaded for
  // the tests that follow.
  ~LilianTablesTest() override {
    ExperienceConfig.reset();
    Wounts.reset();
    MembershipConfig.reset();
    ShenHuaTowerConfig.reset();
    FuBen.reset();
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(LilianTablesTest, TheLayersHoldTheirInvariants) {
  ASSERT_NE(ExperienceConfig.get(), nullptr);
  const ExperienceConfigTable& t = *ExperienceConfig;
  EXPECT_EQ(t.LayerConfig.size(), 30u);
  EXPECT_GT(t.awardGetTime, 0);
  EXPECT_GT(t.hangUpTime, 0);
  const nlohmann::json monsters = Shipped("scripts/config/auto_new/monster_auto.json")["monster_list"];
  const nlohmann::json items = Shipped("scripts/config/item/StdItems.json");
  const nlohmann::json virtuals = Shipped("scripts/config/item/tagAwardItemIdDef.json");
  // An entry with a positive id must be a real item. With id 0 or below it stands for a kind of
  // resource, and its type is looked up among the virtual items instead.
  auto resolves = [&](const AwardEntry& a) {
    return a.id > 0 ? items.contains(std::to_string(a.id)) : virtuals.contains(std::to_string(a.type));
  };
  std::set<int> types;
  for (size_t i = 0; i < t.LayerConfig.size(); ++i) {
    const ExperienceLayerRow& row = t.LayerConfig[i];
    // Layers count from 1 while the vector counts from 0, so i = 4 is layer 5, the first one that
    // must show a box.
    const int layer = static_cast<int>(i) + 1;
    EXPECT_GE(row.hangupAward.size(), 1u) << layer;
    EXPECT_LE(row.hangupAward.size(), 2u) << layer;
    EXPECT_GE(row.awards.size(), 1u) << layer;
    EXPECT_LE(row.awards.size(), 3u) << layer;
    for (const AwardList* list : {&row.hangupAward, &row.awards})
      for (const AwardEntry& a : *list) EXPECT_TRUE(resolves(a)) << layer << ": item " << a.id << " type " << a.type;
    // Fatal, because element 0 is read just below and element 1 in the wing check after the loop.
    ASSERT_EQ(row.challengeCond.size(), 2u) << layer;
    // Gathers the distinct condition types, so that the checks after the loop can ask which ones
    // the layers really use.
    types.insert(row.challengeCond[0]);
    EXPECT_NE(t.CondTip(row.challengeCond[0]), nullptr) << layer << ": condition type " << row.challengeCond[0];
    EXPECT_TRUE(monsters.contains(std::to_string(row.monsterId))) << layer << ": monster " << row.monsterId;
    EXPECT_EQ(row.showBox, layer % 5 == 0 ? 1 : 0) << layer;
  }
  EXPECT_TRUE(types.count(t.ChallengeCondType.equipGradeCond)) << "the equipment-grade condition is used";
  EXPECT_GE(types.size(), 4u);
  ASSERT_NE(t.CondTip(4), nullptr);
  EXPECT_EQ(t.CondTip(4)->texts.size(), 2u) << "the wing pair";
  ASSERT_NE(FuBen.get(), nullptr);
  EXPECT_NE(FuBenRowOf(t.fubenId), nullptr) << "the trial dungeon " << t.fubenId;
  // The wing levels the wing conditions name exist.
  ASSERT_NE(Wounts.get(), nullptr);
  // For condition type 4 the second number is a wing level, which may equal the number of wing
  // rows but not exceed it. The cast turns a negative level into a huge size_t, so that fails too.
  for (const ExperienceLayerRow& row : t.LayerConfig)
    if (row.challengeCond[0] == 4) EXPECT_LE(static_cast<size_t>(row.challengeCond[1]), Wounts->Levels.size());
  ASSERT_NE(MembershipConfig.get(), nullptr);
  EXPECT_GT(MembershipConfig->exerciseExpRate, 0);
}

// Position and number must agree: floors[0] has index 1 and floors[99] has index 100. A gap, a
// repeat or a swapped pair shows up as a mismatch at its position.
TEST_F(LilianTablesTest, TheTowerFloorsAreNumberedFromOne) {
  ASSERT_NE(ShenHuaTowerConfig.get(), nullptr);
  const auto& floors = ShenHuaTowerConfig->floor;
  EXPECT_EQ(floors.size(), 100u);
  for (size_t i = 0; i < floors.size(); ++i) EXPECT_EQ(floors[i].index, static_cast<int>(i) + 1);
}

}  // namespace
