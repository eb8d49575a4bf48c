#include "config/core/module_registry.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "config/core/scene_list.h"
#include "config/core/table_global.h"
#include "config/core/table_reader.h"
#include "config/core/temp_assets.h"
#include "support/test_host.h"

namespace {

struct NameRow {
  int32_t id = 0;
  std::string name;
  FIELDS(id, name)
};
using NameTable = std::map<int32_t, NameRow>;

std::map<int32_t, std::string> g_defined;  // what the globals module under test defines
int g_define_runs = 0;

class ModuleRegistryTest : public TestHost {
 protected:
  ModuleRegistryTest() : registry(assets.root()) {
    g_defined.clear();
    g_define_runs = 0;
    RegisterTable<NameTable>(registry, "scripts/config/names");
    RegisterGlobals<NameTable>(registry, "scripts/config/globals", [](const std::string&, NameTable t) {
      ++g_define_runs;
      for (auto& [id, row] : t) g_defined[id] = row.name;
    });
  }
  TempAssets assets;
  ModuleRegistry registry;
};

TEST_F(ModuleRegistryTest, RunsOnceAndUnloadRunsAgainWithoutInvalidatingHolders) {
  assets.Write("scripts/config/names", R"({"1": {"id": 1, "name": "甲"}})");
  ModuleValue first = registry.Require("scripts/config/names");
  ASSERT_TRUE(first.is_table());
  auto kept = first.As<NameTable>();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ((first.As<std::map<int, int>>()), nullptr);  // another type is no table of that type

  // Recorded: a changed file is not read again until the record is dropped.
  assets.Write("scripts/config/names", R"({"1": {"id": 1, "name": "乙"}})");
  EXPECT_TRUE(registry.Require("scripts/config/names").SameTable(first));

  registry.Unload("scripts/config/names");
  EXPECT_FALSE(registry.IsLoaded("scripts/config/names"));
  first = {};
  ModuleValue second = registry.Require("scripts/config/names");
  ASSERT_TRUE(second.is_table());
  EXPECT_EQ(second.As<NameTable>()->at(1).name, "乙");
  EXPECT_EQ(kept->at(1).name, "甲");  // the old table lives on with its holder
}

TEST_F(ModuleRegistryTest, GlobalsModuleYieldsTheLoadedMark) {
  assets.Write("scripts/config/globals", R"({"3": {"name": "丙"}})");
  ModuleValue v = registry.Require("scripts/config/globals");
  EXPECT_TRUE(v);
  EXPECT_TRUE(v.is_loaded_mark());
  EXPECT_FALSE(v.is_table());
  EXPECT_EQ(g_defined.at(3), "丙");
  registry.Require("scripts/config/globals");
  EXPECT_EQ(g_define_runs, 1);
}

TEST_F(ModuleRegistryTest, FailuresAreLoggedAndNotRecorded) {
  struct Case {
    const char* what;
    const char* path;
    const char* json;  // null: no file
    const char* log;
  };
  const Case cases[] = {
      {"no loader", "scripts/config/unknown", nullptr, "[ModuleRegistry] module scripts/config/unknown not found"},
      {"no file", "scripts/config/names", nullptr, "scripts/config/names.json: No such file or directory"},
      {"bad JSON", "scripts/config/names", "{\"1\": {", "load of scripts/config/names failed"},
      {"bad field", "scripts/config/names", R"({"1": {"id": "one"}})",
       "names.json: field 1.id: expected a whole number, found a text"},
  };
  for (const auto& c : cases) {
    ClearLog();
    if (c.json) assets.Write(c.path, c.json);
    else assets.Remove(c.path);
    EXPECT_FALSE(registry.Require(c.path)) << c.what;
    EXPECT_FALSE(registry.IsLoaded(c.path)) << c.what;
    EXPECT_TRUE(LogHas(c.log)) << c.what;
  }
  // Nothing was recorded, so the next request reads the file again.
  assets.Write("scripts/config/names", R"({"2": {"name": "丁"}})");
  ModuleValue v = registry.Require("scripts/config/names");
  ASSERT_TRUE(v.is_table());
  EXPECT_EQ(v.As<NameTable>()->at(2).name, "丁");
  // A globals module whose file fails defines nothing.
  assets.Write("scripts/config/globals", R"({"1": {"name": 1}})");
  EXPECT_FALSE(registry.Require("scripts/config/globals"));
  EXPECT_TRUE(g_defined.empty());
}

TEST_F(ModuleRegistryTest, PrefixLoadersServeFamiliesAndExactPathsWin) {
  std::vector<std::string> seen;
  registry.RegisterPrefix("scripts/config/scenes/scene_", [&](const ModuleSource& src, std::string&) {
    seen.push_back(src.path);
    return ModuleValue::LoadedMark();
  });
  registry.Register("scripts/config/scenes/scene_9", [&](const ModuleSource&, std::string&) {
    seen.push_back("exact");
    return ModuleValue::LoadedMark();
  });
  EXPECT_TRUE(registry.Require("scripts/config/scenes/scene_1"));
  EXPECT_TRUE(registry.Require("scripts/config/scenes/scene_9"));
  EXPECT_FALSE(registry.Require("scripts/config/scenes/scene_"));  // the bare prefix is no module
  EXPECT_EQ(seen, (std::vector<std::string>{"scripts/config/scenes/scene_1", "exact"}));
}

TEST_F(ModuleRegistryTest, AModuleThatRequiresItselfFailsInsteadOfRecursing) {
  registry.Register("scripts/config/loop", [&](const ModuleSource& src, std::string& error) {
    ModuleValue inner = registry.Require(src.path);
    if (!inner) error = "inner load failed";
    return inner;
  });
  EXPECT_FALSE(registry.Require("scripts/config/loop"));
  EXPECT_TRUE(LogHas("module scripts/config/loop requires itself while loading"));
}

}  // namespace

namespace {
// A global named after its module, as the shipped table globals are.
inline TableGlobal<NameTable> HeldNames{std::string("scripts/config/held")};
}  // namespace

// The boot holds back a module that yields a table or defines a TableGlobal, and the first read
// of the global loads it; any other module runs at once.
TEST_F(ModuleRegistryTest, HeldBackModulesLoadOnTheFirstReadOfTheirGlobal) {
  int held_runs = 0;
  RegisterGlobals<NameTable>(registry, "scripts/config/held", [&held_runs](const std::string&, NameTable t) {
    ++held_runs;
    HeldNames = std::make_shared<const NameTable>(std::move(t));
  });
  assets.Write("scripts/config/held", R"({"3": {"id": 3, "name": "丙"}})");
  assets.Write("scripts/config/names", R"({"1": {"id": 1, "name": "甲"}})");
  assets.Write("scripts/config/globals", R"({"2": {"id": 2, "name": "乙"}})");
  HeldNames.reset();

  for (const char* path : {"scripts/config/held", "scripts/config/names", "scripts/config/globals"})
    registry.RequireOrDefer(path);
  EXPECT_TRUE(registry.IsDeferred("scripts/config/held"));
  EXPECT_TRUE(registry.IsDeferred("scripts/config/names"));
  EXPECT_EQ(g_define_runs, 1);  // a plain globals module is not held back
  EXPECT_EQ(held_runs, 0);

  // Writing never loads; the first read does, once.
  std::shared_ptr<const NameTable> probe = nullptr;
  HeldNames = probe;
  EXPECT_EQ(held_runs, 0);
  ASSERT_TRUE(HeldNames);
  EXPECT_EQ(HeldNames->at(3).name, "丙");
  EXPECT_FALSE(registry.IsDeferred("scripts/config/held"));
  HeldNames.reset();
  EXPECT_FALSE(HeldNames);  // loaded already: a reset global stays empty
  EXPECT_EQ(held_runs, 1);

  // A held-back table module is simply read by its first Require.
  ASSERT_TRUE(registry.Require("scripts/config/names").is_table());
  EXPECT_FALSE(registry.IsDeferred("scripts/config/names"));
}

// The scene list is a plain table its one accessor reads: held back, the first look-up loads it.
TEST_F(ModuleRegistryTest, AHeldBackSceneListLoadsAtItsFirstLookUp) {
  RegisterSceneListModule(registry);
  assets.Write(std::string(kSceneListModule), R"({"3": {"id": 3, "name": "苍云城", "res_id": 3}})");
  Config_scenelist.clear();
  registry.RequireOrDefer(std::string(kSceneListModule));
  EXPECT_TRUE(registry.IsDeferred(kSceneListModule));
  EXPECT_TRUE(Config_scenelist.empty());
  const SceneListRow* row = FindSceneListRow(3);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->name, "苍云城");
  EXPECT_EQ(FindSceneListRow(4), nullptr);
  EXPECT_FALSE(registry.IsDeferred(kSceneListModule));
  Config_scenelist.clear();
}

// A held-back module whose file is missing is tried once and logged; the global stays empty.
TEST_F(ModuleRegistryTest, AHeldBackModuleThatFailsIsTriedOnce) {
  int runs = 0;
  RegisterGlobals<NameTable>(registry, "scripts/config/held", [&runs](const std::string&, NameTable t) {
    ++runs;
    HeldNames = std::make_shared<const NameTable>(std::move(t));
  });
  HeldNames.reset();
  registry.RequireOrDefer("scripts/config/held");
  EXPECT_FALSE(HeldNames);
  EXPECT_FALSE(HeldNames);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(LogCount("load of scripts/config/held failed"), 1u);
  EXPECT_FALSE(registry.IsDeferred("scripts/config/held"));
}
