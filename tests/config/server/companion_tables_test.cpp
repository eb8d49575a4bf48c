// The companion's tables as they ship: their invariants, and the number read from a txt text.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "config/server/companion_tables.h"
#include "config/server/relive_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Checks that the companion tables agree with each other and with the item and monster tables they
// point to. The registry loads the companion and monster modules into their globals, while the
// item files are read here as raw JSON, apart from the registry, to get the set of known ids. A
// second test feeds texts to the number reader behind the txtValue fields. Reading an asset that
// is missing or malformed throws and so fails the test.
nlohmann::json ReadAsset(const std::string& path) {
  std::ifstream in(std::string(test_paths::AssetsDir()) + "/" + path);
  return nlohmann::json::parse(in);
}

// Every item id of the item slice, virtual items included.
std::set<int> ItemIds() {
  std::set<int> ids;
  // The parsed object is kept in a local because items() only refers to it, and a temporary could
  // be gone before the loop runs.
  const nlohmann::json items = ReadAsset("scripts/config/item/StdItems.json");
  // Here the id is the key of the entry, as text. In the virtual item table below it is the value,
  // so the two loops take opposite halves of the pair.
  for (const auto& [k, v] : items.items()) ids.insert(std::stoi(k));
  const nlohmann::json virtual_items = ReadAsset("scripts/config/item/tagAwardItemIdDef.json");
  for (const auto& [k, v] : virtual_items.items()) ids.insert(v.get<int>());
  return ids;
}

class CompanionTablesTest : public TestHost {
 protected:
  // A fatal failure in SetUp keeps the test body from running, which matters because the body
  // dereferences the table globals unchecked.
  void SetUp() override {
    registry_ = ShippedServerRegistry();
    for (std::string_view p : kCompanionModules) ASSERT_TRUE(registry_->Require(ServerModule(p)).is_loaded_mark()) << p;
    ASSERT_TRUE(registry_->Require(ServerModule(server_path::kStdMonster)).is_loaded_mark());
  }
  ~CompanionTablesTest() override {
    // The tables are globals and outlive the fixture unless they are cleared here.
    PetConfig.reset();
    PetExerciseBodyConfig.reset();
    PetSkillConfig.reset();
    HolyBeastSysConfig.reset();
    DivineForceCfg.reset();
    WarriorSpiritConfig.reset();
    StdMonster.reset();
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(CompanionTablesTest, ShippedTablesHoldTheirInvariants) {
  const std::set<int> items = ItemIds();
  auto item_known = [&](int id) { return items.count(id) > 0; };

  // Companions numbered from 1 with unique monster ids; a MARSID condition names a companion;
  // every companion is a monster of the one monster table.
  const PetConfigTable& pets = *PetConfig;
  ASSERT_EQ(pets.size(), 2u);
  std::set<int> ids;
  // insert reports false in second for an id that is already in the set, which exposes a
  // duplicate.
  for (const PetConfigRow& r : pets) EXPECT_TRUE(ids.insert(r.id).second) << r.id;
  // This is a second pass because a condition may name a companion further down the list, so the
  // set of ids has to be complete first.
  for (const PetConfigRow& r : pets) {
    ASSERT_TRUE(r.cond) << r.id;
    for (const PetCondRow& c : *r.cond)
      if (c.type == 4) {
        EXPECT_TRUE(ids.count(c.value)) << r.id << " names " << c.value;
      }
    // The lookup is asserted first since at() throws on a missing monster.
    ASSERT_TRUE(StdMonster->contains(r.id)) << r.id;
    EXPECT_GT(StdMonster->at(r.id).race, 0) << r.id;
  }

  const PetExerciseBodyTable& body = *PetExerciseBodyConfig;
  ASSERT_EQ(body.ExerBodyCfg.size(), 30u);
  // The tags of the known models; the grades and the illusions below may only use tags from this
  // set.
  std::set<int> tags;
  for (const PetModelInfoRow& m : body.petTagToModelInfo) tags.insert(m.tagValue);
  ASSERT_TRUE(body.petExerBodyTagInfo);
  ASSERT_EQ(body.petExerBodyTagInfo->size(), 3u);
  for (size_t g = 0; g < body.petExerBodyTagInfo->size(); ++g) {
    const PetExerBodyTagRow& row = (*body.petExerBodyTagInfo)[g];
    EXPECT_TRUE(tags.count(row.tagValue)) << "grade " << g + 1;
    // The three grades start at levels 1, 11 and 21, in step with the 30 body rows.
    EXPECT_EQ(row.minLv, static_cast<int>(10 * g + 1));
  }
  for (const ExerBodyRow& row : body.ExerBodyCfg)
    for (const ConsumeEntry& c : row.consumes) EXPECT_TRUE(item_known(c.id)) << c.id;
  ASSERT_EQ(body.PetUnrealCfg.size(), 4u);
  for (const auto& levels : body.PetUnrealCfg) {
    EXPECT_EQ(levels.size(), 5u);
    for (const PetUnrealRow& row : levels) {
      EXPECT_TRUE(tags.count(row.tagValue)) << row.tagValue;
      for (const ConsumeEntry& c : row.consumes) EXPECT_TRUE(item_known(c.id)) << c.id;
    }
  }
  EXPECT_EQ(body.PetUnrealCfg[2][0].equipStar, 30);  // one illusion is unlocked by stars
  for (const auto& [item, index] : body.itemMap) {
    EXPECT_TRUE(item_known(item)) << item;
    // The index counts from 1 up to the four entries of PetUnrealCfg asserted above.
    EXPECT_GE(index, 1);
    EXPECT_LE(index, 4);
  }
  for (const PetSpecialAttrRow& r : body.PetSpecialAttr) {
    EXPECT_TRUE(item_known(r.itemId)) << r.itemId;
    // A text that can't be read as a number leaves 0 here, so this also catches a malformed txt in
    // the shipped table.
    EXPECT_GT(r.txtValue, 0) << r.txt;
  }
  for (const UseFightGodItemRow& r : body.UseFightGodItem) {
    EXPECT_TRUE(item_known(r.itemId)) << r.itemId;
    EXPECT_GT(r.txtValue, 0) << r.txt;
  }
  EXPECT_EQ(body.UseFightGodItem.front().itemId, 8721);

  // Skills: three types whose upgrade rows end at a row of type 0.
  ASSERT_EQ(PetSkillConfig->SkillMaxType, 3);
  // back() is undefined on an empty list, so this has to stop the test first.
  ASSERT_FALSE(PetSkillConfig->UpgradeConfig.empty());
  EXPECT_EQ(PetSkillConfig->UpgradeConfig.back().skillType, 0);

  // The holy beast: ten levels, the top level's row exists, six furnaces at the top.
  const HolyBeastSysTable& hb = *HolyBeastSysConfig;
  ASSERT_EQ(hb.HolyBeastBaseInfo.size(), 10u);
  // Levels count from 1, so level 10 is row 9. The size is checked before the top level is used as
  // an index.
  ASSERT_GE(static_cast<int>(hb.HolyBeastBaseInfo.size()), hb.holyBeastMaxLevel);
  EXPECT_EQ(hb.HolyBeastBaseInfo[static_cast<size_t>(hb.holyBeastMaxLevel - 1)].furnaceNum, 6);
  // The item id is the key of this map; the mark beside it is not checked.
  for (const auto& [item, mark] : hb.clientShowItemList) EXPECT_TRUE(item_known(item)) << item;
  for (const FurnaceAwardLib& lib : hb.FurnaceCfg.awardsLib)
    for (const FurnaceAwardRow& a : lib.lib) EXPECT_TRUE(item_known(a.id)) << a.id;

  // Divine power: twelve positions of five levels.
  ASSERT_EQ(DivineForceCfg->typeCount, 12);
  ASSERT_EQ(DivineForceCfg->consumesCfg.size(), 12u);
  // Twelve positions of five levels make 60 lists, and the first entry of each one is looked up.
  for (const auto& pos : DivineForceCfg->consumesCfg) {
    EXPECT_EQ(pos.size(), 5u);
    for (const ConsumeList& level : pos) EXPECT_TRUE(item_known(level.front().id));
  }

  // The war spirit: 20 levels; six life-stone positions of 20 levels; six life stones of type 87.
  const WarriorSpiritTable& ws = *WarriorSpiritConfig;
  EXPECT_EQ(ws.WarriorSpiritLevelConfig.consumes.size(), 20u);
  ASSERT_EQ(ws.LiftStonePosConfig.size(), 6u);
  for (const auto& pos : ws.LiftStonePosConfig) EXPECT_EQ(pos.size(), 20u);
  // The item type is read from the raw JSON because this test does not load the item tables
  // through the registry. at() throws if a life stone has no item row.
  const nlohmann::json std_items = ReadAsset("scripts/config/item/StdItems.json");
  for (const LiftStoneEquipAttrRow& r : ws.LiftStoneEquipAttrConfig) {
    const nlohmann::json& row = std_items.at(std::to_string(r.itemId));
    EXPECT_EQ(row.at("type"), 87) << r.itemId;
  }
  for (const LifeStoneMarketRow& r : ws.LifeStoneEquipRecycle.ItemMarket)
    for (const AwardEntry& a : r.award) EXPECT_TRUE(item_known(a.id)) << a.id;
}

TEST_F(CompanionTablesTest, TxtTextsReadOnceAndBadOnesReadZeroWithTheirKey) {
  // The whole text has to be a number: a leading plus sign is accepted, but "5%" fails although it
  // begins with a digit.
  struct Case {
    const char* text;
    bool ok;
    double value;
  } cases[] = {{"5", true, 5}, {"0.5", true, 0.5}, {"+3", true, 3}, {"", false, 0}, {"5%", false, 0}, {"abc", false, 0}};
  for (const Case& c : cases) {
    // Starting from -1 shows that a failed read writes 0 and does not leave the old value in
    // place.
    double v = -1;
    EXPECT_EQ(ParseTxtNumber(c.text, v), c.ok) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
  PetExerciseBodyTable t;
  t.PetSpecialAttr.resize(2);
  t.PetSpecialAttr[0].txt = "4";
  t.PetSpecialAttr[1].txt = "四";
  // The log is emptied first so that the message found below can only come from this call.
  ClearLog();
  ReadTxtValues(t);
  EXPECT_EQ(t.PetSpecialAttr[0].txtValue, 4);
  EXPECT_EQ(t.PetSpecialAttr[1].txtValue, 0);
  // The logged key counts rows from 1, so the bad text at index 1 is reported as row 2.
  EXPECT_TRUE(LogHas("PetExerciseBodyConfig.PetSpecialAttr[2].txt"));
}

}  // namespace
