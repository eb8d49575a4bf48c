// The attribute bonus and avatar medal tables as they ship, and the gem tip's level choice.
#include <gtest/gtest.h>

#include "base/text.h"
#include "config/core/temp_assets.h"
#include "config/server/attri_medal_tables.h"
#include "config/server/server_paths.h"
#include "config/text/text_modules.h"
#include "config/text/text_tables.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// The bonus and medal tables are global pointers, so whatever one test loads would still be there
// for the next. The fixture empties them after each test, and GemTipLevel relies on it: its first
// check needs the stone table to be absent.
class AttriMedalTablesTest : public TestHost {
 protected:
  ~AttriMedalTablesTest() override {
    SlotPlusCfg.reset();
    StonePlusCfg.reset();
    AvatarMedalConfig.reset();
  }
  // The bonus names come from the server item texts, which load first.
  void LoadShipped() {
    registry_ = ShippedServerRegistry();
    RegisterTextModules(*registry_);
    // Bonus names are looked up while a plus table loads, and a name that is not found becomes an
    // empty string with a log line. Requiring the texts after the tables would therefore leave the
    // names empty.
    ASSERT_TRUE(registry_->Require(Str(text_modules::kServerTextDir, "Item")));
    for (std::string_view m : {server_path::kSlotPlusConfig, server_path::kStonePlusConfig, server_path::kAvatarMedalConfig})
      ASSERT_TRUE(registry_->Require(ServerModule(m)).is_loaded_mark()) << m;
  }
  TextTables texts_;
  std::unique_ptr<ModuleRegistry> registry_;
};

// Each list in telling is one sampled row: row number from 1, level, then the values of kinds 9,
// 11, 21, 23, 25 and 27. For example {8, 270, 225, 360, 90, 144, 62, 99} says row 8 has level 270,
// kind 9 is worth 225 and kind 27 is worth 99.
void CheckPlusRows(const AttriPlusTable& rows, const char* key_letter, int32_t count,
                   const std::vector<std::vector<int32_t>>& telling) {
  for (size_t n = 0; n < rows.size(); ++n) {
    const AttriPlusRow& r = rows[n];
    SCOPED_TRACE(n + 1);
    // Name keys are the letter followed by the row number from 1, so row 0 of the slot table must
    // carry the text under u1.
    EXPECT_EQ(r.name, Lang::Instance->Text("Item", Str(key_letter, n + 1)));
    EXPECT_FALSE(r.name.empty());
    EXPECT_EQ(r.count, count);
    // This has to be fatal, because the checks below index up to attrs[9]. A fatal failure here
    // leaves only this helper; the calling test goes on.
    ASSERT_EQ(r.attrs.size(), 10u);
    // The kinds are the odd numbers 9 to 27 in rising order: k = 0 gives 9, k = 6 gives 21, k = 9
    // gives 27.
    for (size_t k = 0; k < 10; ++k) EXPECT_EQ(r.attrs[k].type, static_cast<int32_t>(9 + 2 * k));
    // Kinds 9, 13, 17 share one value, kinds 11, 15, 19 another.
    EXPECT_EQ(r.attrs[0].value, r.attrs[2].value);
    EXPECT_EQ(r.attrs[0].value, r.attrs[4].value);
    EXPECT_EQ(r.attrs[1].value, r.attrs[3].value);
    EXPECT_EQ(r.attrs[1].value, r.attrs[5].value);
  }
  for (const auto& t : telling) {
    const AttriPlusRow& r = rows[t[0] - 1];
    EXPECT_EQ(r.level, t[1]) << t[0];
    // Positions 2 to 5 are left out because the loop above has already tied them to positions 0
    // and 1.
    std::vector<int32_t> got{r.attrs[0].value, r.attrs[1].value, r.attrs[6].value, r.attrs[7].value,
                             r.attrs[8].value, r.attrs[9].value};
    EXPECT_EQ(got, std::vector<int32_t>(t.begin() + 2, t.end())) << t[0];
  }
}

TEST_F(AttriMedalTablesTest, ShippedBonusTables) {
  LoadShipped();
  ASSERT_TRUE(SlotPlusCfg && StonePlusCfg);
  ASSERT_EQ(SlotPlusCfg->size(), 15u);
  // Slot levels rise by 30 from 60, so n = 0 gives 60, n = 7 gives 270 and n = 14 gives 480.
  for (size_t n = 0; n < 15; ++n) EXPECT_EQ((*SlotPlusCfg)[n].level, static_cast<int32_t>(60 + 30 * n));
  CheckPlusRows(*SlotPlusCfg, "u", 1,
                {{1, 60, 27, 43, 11, 17, 8, 12}, {8, 270, 225, 360, 90, 144, 62, 99}, {15, 480, 1888, 3020, 755, 1208, 519, 831}});
  ASSERT_EQ(StonePlusCfg->size(), 10u);
  CheckPlusRows(*StonePlusCfg, "v", 10,
                {{1, 1, 33, 52, 13, 21, 9, 14}, {7, 7, 225, 360, 90, 144, 62, 99}, {10, 10, 592, 947, 237, 379, 163, 261}});
  EXPECT_EQ((*SlotPlusCfg)[0].name, "衣服部位加成1");
  // The loader logs this phrase for each name it cannot find, so its absence shows that the names
  // in both tables resolved.
  EXPECT_FALSE(LogHas("has no text"));
}

TEST_F(AttriMedalTablesTest, GemTipLevel) {
  // This must run before LoadShipped, since the 0 is the answer for a missing table and not for
  // level 3.
  EXPECT_EQ(StoneRuleTipLevel(3), 0) << "no table";
  LoadShipped();
  // The tip shows the level after the current one, kept between 1 and the number of rows. Level 9
  // shows 10, level 12 would show 13 but stops at 10, and level -1 would show 0 but is raised to
  // 1.
  const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {1, 2}, {9, 10}, {10, 10}, {12, 10}, {-1, 1}};
  for (auto [level, shown] : cases) EXPECT_EQ(StoneRuleTipLevel(level), shown) << level;
}

TEST_F(AttriMedalTablesTest, ShippedMedalTasks) {
  LoadShipped();
  ASSERT_TRUE(AvatarMedalConfig);
  const AvatarMedalTable& t = *AvatarMedalConfig;
  EXPECT_EQ(t.nNeedElementLv, 151);
  EXPECT_EQ(t.TaskType.size(), 11u);
  EXPECT_EQ(t.TaskType.at("DragonBallLv"), 10);
  EXPECT_EQ(t.TaskType.at("maxType"), 10);
  ASSERT_GE(t.TaskCfg.size(), 2u);

  const AvatarMedalTaskGroup& growth = t.TaskCfg[0];
  EXPECT_EQ(growth.title, "化身成长");
  ASSERT_EQ(growth.taskList.size(), 8u);
  EXPECT_EQ(growth.taskList[0].desc, "化身等级达到10级 ");
  for (const AvatarMedalTask& task : growth.taskList) {
    SCOPED_TRACE(task.id);
    EXPECT_EQ(task.type, 1);
    EXPECT_EQ(task.cond, 0);
    EXPECT_EQ(task.desc.back(), ' ');
    // From id 5 on a task carries a third award. The size check is fatal so that awards[2] is read
    // only where it exists.
    ASSERT_EQ(task.awards.size(), task.id >= 5 ? 3u : 2u);
    EXPECT_EQ(task.awards[0].type, 68);
    // The first award grows with the task's target: the last task's 150000 stands for a value of
    // 300.
    EXPECT_EQ(task.awards[0].count, 500 * task.value);
    EXPECT_EQ(task.awards[1].id, 8137);
    EXPECT_EQ(task.awards[1].count, 5 * task.id);
    if (task.id >= 5) {
      EXPECT_EQ(task.awards[2].id, 3939);
      // The third award starts at one piece for id 5 and grows by one with each id, so id 8 gives
      // 4.
      EXPECT_EQ(task.awards[2].count, task.id - 4);
    }
  }
  EXPECT_EQ(growth.taskList.back().awards[0].count, 150000);

  const AvatarMedalTaskGroup& hunt = t.TaskCfg[1];
  EXPECT_EQ(hunt.title, "降妖除魔");
  ASSERT_EQ(hunt.taskList.size(), 9u);
  EXPECT_EQ(hunt.taskList[0].desc, "击杀100个元素怪物");
  // Indexed by task id minus 1. A 0 means the task has no second award, so ids 1 to 4 have one
  // award and ids 5 to 9 have two.
  const int32_t extra[] = {0, 0, 0, 0, 3933, 3934, 3936, 3936, 3937};
  for (const AvatarMedalTask& task : hunt.taskList) {
    SCOPED_TRACE(task.id);
    EXPECT_EQ(task.type, 2);
    EXPECT_NE(task.desc.back(), ' ');
    // Two per unit of the target here, against 500 in the growth group: the closing 200000 stands
    // for a value of 100000.
    EXPECT_EQ(task.awards[0].count, 2 * task.value);
    ASSERT_EQ(task.awards.size(), extra[task.id - 1] ? 2u : 1u);
    if (extra[task.id - 1]) {
      EXPECT_EQ(task.awards[1].id, extra[task.id - 1]);
    }
  }
  EXPECT_EQ(hunt.taskList.back().awards[0].count, 200000);
}

TEST_F(AttriMedalTablesTest, ANameTheTextsLackIsLoggedAndTheRowKept) {
  TempAssets assets;
  // Only v1 is given a text, so the second row's key v2 has nothing to resolve to.
  assets.Write(Str(text_modules::kServerTextDir, "Item"), R"({"Item": {"v1": "宝石加成1"}})");
  assets.Write(ServerModule(server_path::kStonePlusConfig),
               R"({"StonePlusCfg": [{"name": {"Lang": "Item", "key": "v1"}, "level": 1},
                                    {"name": {"Lang": "Item", "key": "v2"}, "level": 2}]})");
  // A registry of its own, rooted in the temporary folder, replaces the fixture's. The table still
  // lands in the global StonePlusCfg, which the fixture clears.
  ModuleRegistry registry(assets.root());
  RegisterServerTables(registry);
  RegisterTextModules(registry);
  ASSERT_TRUE(registry.Require(Str(text_modules::kServerTextDir, "Item")));
  ASSERT_TRUE(registry.Require(ServerModule(server_path::kStonePlusConfig)));
  ASSERT_EQ(StonePlusCfg->size(), 2u);
  EXPECT_EQ((*StonePlusCfg)[0].name, "宝石加成1");
  EXPECT_EQ((*StonePlusCfg)[1].name, "");
  EXPECT_TRUE(LogHas("row 2 name Lang.Item.v2 has no text"));
  // With two rows the tip stops at 2, though the level after 2 would be 3. The cap follows the
  // loaded table and is not a fixed 10.
  EXPECT_EQ(StoneRuleTipLevel(2), 2);
}

}  // namespace
