// Checks over every shipped server table file, whatever its module: each award and consume
// entry's resource kind is a known award type, and each scene id names a scene of the client
// scene list. A new table is covered the moment its file ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "config/server/server_paths.h"
#include "config/server/server_rows.h"
#include "config/tables/item_config.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kServerRoot = fs::path(test_paths::AssetsDir()) / std::string(server_path::kRoot);

// Module path (below the server root, without ".json") -> its file's content.
std::map<std::string, json> ShippedServerFiles() {
  std::map<std::string, json> out;
  for (const auto& e : fs::recursive_directory_iterator(kServerRoot)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    std::ifstream in(e.path());
    std::string module = fs::relative(e.path(), kServerRoot).replace_extension().generic_string();
    out[module] = json::parse(in);
  }
  return out;
}

template <class Fn>
void Walk(const json& v, Fn&& fn, const std::string& key = {}) {
  if (v.is_object()) {
    fn(key, v);
    for (const auto& [k, x] : v.items()) Walk(x, fn, k);
  } else if (v.is_array()) {
    for (const json& x : v) Walk(x, fn, key);
  } else {
    fn(key, v);
  }
}

TEST(ServerTableWalk, AwardAndConsumeKindsAreKnown) {
  const std::set<int64_t> members = {
      tagAwardType::qatEquipment,   tagAwardType::qatBindMoney,         tagAwardType::qatMoney,
      tagAwardType::qatBindYuanbao, tagAwardType::qatYuanbao,           tagAwardType::TIAN_DAO_COIN,
      tagAwardType::qatBabySkillPoint, tagAwardType::qatExp,            tagAwardType::qatGuildContribution,
      tagAwardType::qatOfficialPostValue, tagAwardType::qatActivityScore, tagAwardType::qatBabyPracticeVal,
      tagAwardType::qatDmkjJifen,   tagAwardType::qatHonorPoint,        tagAwardType::qatElementFire,
  };
  // Kinds the tables carry that no award rule names; they stay plain numbers (55: the guild
  // formation's cost in guild contribution, which only the formation model reads).
  const std::set<int64_t> unnamed = {2, 6, 7, 15, 44, 52, 55, 68};
  for (int64_t k : unnamed) EXPECT_EQ(members.count(k), 0u) << "kind " << k << " is a member now";
  // Entries whose type counts in the currency numbering (MoneyType) instead: a module's key.
  const std::set<std::pair<std::string, std::string>> priced = {{"activity/ActivityPanelCfg", "Consume"}};
  const std::set<int64_t> currencies = {MoneyType::BindCoin, MoneyType::Coin, MoneyType::BindYuanbao, MoneyType::Yuanbao};
  size_t entries = 0, prices = 0;
  std::set<int64_t> seen;
  for (const auto& file : ShippedServerFiles()) {
    const std::string& module = file.first;
    Walk(file.second, [&](const std::string& key, const json& v) {
      // An award or consume entry: an object with a whole-number type and count.
      if (!v.is_object() || !v.contains("type") || !v.contains("count")) return;
      if (!v["type"].is_number_integer() || !v["count"].is_number_integer()) return;
      if (priced.count({module, key})) {
        ++prices;
        EXPECT_EQ(currencies.count(v["type"].get<int64_t>()), 1u) << module << ": currency " << v.dump();
        return;
      }
      ++entries;
      const int64_t kind = v["type"].get<int64_t>();
      seen.insert(kind);
      EXPECT_TRUE(members.count(kind) || unnamed.count(kind)) << module << ": resource kind " << kind << " in " << v.dump();
    });
  }
  EXPECT_GT(entries, 1000u);
  EXPECT_EQ(prices, 2u);
  for (int64_t k : {0, 3, 4, 5, 10, 74}) EXPECT_EQ(seen.count(k), 1u) << "kind " << k << " no longer shipped?";
}

TEST(ServerTableWalk, SceneIdsAreInTheSceneList) {
  std::set<int64_t> scenes;
  {
    std::ifstream in(fs::path(test_paths::AssetsDir()) / "scripts/config/config_map.json");
    const json list = json::parse(in);
    for (const auto& [id, row] : list.items()) scenes.insert(std::stoll(id));
  }
  ASSERT_GT(scenes.size(), 100u);
  // Scenes the tables name that have no scene table, by module: the quest chain's places and the
  // temple map.
  const std::map<std::string, std::set<int64_t>> without_table = {
      {"ActorEvent/AcceptQuestCfg", {64, 65, 68}},
      {"NpcMiscCfg/MayaShenDianCfg", {36}},
  };
  std::map<std::string, std::set<int64_t>> dangling;
  std::set<std::string> naming;
  for (const auto& file : ShippedServerFiles()) {
    const std::string& module = file.first;
    Walk(file.second, [&](const std::string& key, const json& v) {
      if (!v.is_number_integer()) return;
      std::string k = key;
      for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      // sceneId, SceneID, exitSceneId, MapSceneId, MainTaskSceneIds, and a teleport's `sid`.
      if (!(k.ends_with("sceneid") || k.ends_with("sceneids") || k == "sid")) return;
      naming.insert(module);
      if (!scenes.count(v.get<int64_t>())) dangling[module].insert(v.get<int64_t>());
    });
  }
  for (const auto& [module, ids] : dangling) {
    auto it = without_table.find(module);
    for (int64_t id : ids)
      EXPECT_TRUE(it != without_table.end() && it->second.count(id)) << module << ": scene " << id << " has no scene table";
  }
  for (const auto& [module, ids] : without_table) EXPECT_EQ(dangling[module], ids) << module << ": the list is stale";
  for (const char* m : {"ActorEvent/AcceptQuestCfg", "DragonSoul/DragonSoulTowerConfig", "misc/MapLabels",
                        "vehicle/NpcTeleportConfig", "NpcMiscCfg/XiuXianGuaJiCfg", "NpcMiscCfg/ZhuanShengShenDianCfg"})
    EXPECT_EQ(naming.count(m), 1u) << m << " names no scene any more";
}

}  // namespace
