// BossData: the singleton, the caches of the lists built once, the text groups, and the boss
// scene and dungeon tests.
#include "game/boss/boss_data.h"

#include <algorithm>

#include "config/core/config_manager.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/relive_tables.h"
#include "config/server/treasure_map_table.h"
#include "config/tables/further_tables.h"
#include "config/tables/table_paths.h"
#include "config/text/text_tables.h"
#include "game/boss/boss_data_caches.h"
#include "game/dig_gold/dig_gold_data.h"
#include "game/guild/guild_data.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "runtime/models/scene.h"

// Looks up monster rows, turns the boss tabs' group texts into records, and tells which boss kind
// a scene or dungeon belongs to. Group texts go from Language through ParseGroups into caches_ and
// are parsed again only when Language hands out a different node; the const getters can refill
// that cache because constness does not pass through the unique_ptr. The scene and dungeon tests
// store nothing: they resolve an id through CurScene or CurFb and compare it with configuration
// rows or with an id another module holds.
BossData::BossData() : Singleton(this, "[BossData]:Attempt to create singleton twice!"), caches_(std::make_unique<Caches>()) {}
// Defaulted here because destroying the unique_ptr needs the full definition of Caches, which the
// header only declares.
BossData::~BossData() = default;

std::shared_ptr<const MonsterCfg> BossData::GetMonsterCfg(int monster_id) {
  if (!ConfigManager::Instance) return nullptr;
  auto table = ConfigManager::Instance->GetAutoConfig(table_path::kMonster).As<MonsterTable>();
  if (!table) return nullptr;
  auto it = table->monster_list.find(monster_id);
  if (it == table->monster_list.end()) return nullptr;
  // The aliasing constructor points at the row but shares ownership of the whole table, so the row
  // stays valid for the holder even if the manager drops the table.
  return std::shared_ptr<const MonsterCfg>(table, &it->second);
}

// The result is a plain pointer into StdMonster that keeps nothing alive, unlike the one from
// GetMonsterCfg.
const StdMonsterRow* BossData::GetStdMonster(int monster_id) {
  if (!StdMonster) return nullptr;
  auto it = StdMonster->find(monster_id);
  return it == StdMonster->end() ? nullptr : &it->second;
}

std::string BossData::GetReallyRes(const std::string& res, int buff_id) {
  switch (buff_id) {
    case 406: return "res/xui/bosstip/img_skill4.png";
    case 407: return "res/xui/bosstip/img_shuguo.png";
    case 408: return "res/xui/bosstip/img_weiguo.png";
    default: return res;
  }
}

RewardList0 BossData::FormatBossReward(const AwardList& reward_list) { return RewardList0{reward_list}; }

// ---- the text groups ----

namespace {
// A null node and an absent key both read 0, so callers cannot tell a missing field from a written
// 0.
int IntOf(const TextNode::Ptr& n, const char* key) {
  auto c = n ? n->Child(key) : nullptr;
  return c ? static_cast<int>(c->Int()) : 0;
}

std::vector<BossGroupText> ParseGroups(const TextNode::Ptr& node) {
  std::vector<BossGroupText> out;
  if (!node) return out;
  for (const TextNode::Ptr& g : node->Items()) {
    // Skipped entries close up the list: with three entries of which the second is not a map, the
    // third lands at index 1 of the result.
    if (!g || !g->IsMap()) continue;
    BossGroupText group;
    if (auto name = g->Child("name")) group.name = name->text();
    group.sceneId = IntOf(g, "sceneId");
    group.index = IntOf(g, "index");
    // Unlike index, tab stays empty when the text lacks it, which keeps "no tab" apart from tab 0.
    if (auto tab = g->Child("tab")) group.tab = static_cast<int>(tab->Int());
    if (auto child = g->Child("child"))
      for (const TextNode::Ptr& c : child->Items()) {
        if (!c) continue;
        BossGroupChild row;
        row.bossId = IntOf(c, "bossId");
        row.bossType = IntOf(c, "bossType");
        if (auto name = c->Child("name")) row.name = name->text();
        if (auto ids = c->Child("bossIds"))
          for (const TextNode::Ptr& id : ids->Items())
            if (id) row.bossIds.push_back(static_cast<int>(id->Int()));
        group.child.push_back(std::move(row));
      }
    out.push_back(std::move(group));
  }
  return out;
}
}  // namespace

// The key must not be null. The returned reference points into the cache, and a later call with
// the same key rewrites those rows if the text node has changed.
const std::vector<BossGroupText>& BossData::GetBossGroupText(const char* key) const {
  TextNode::Ptr node = Language::Instance ? Language::Instance->Get("Boss", key) : nullptr;
  auto it = caches_->groups.find(std::string_view(key));
  if (it == caches_->groups.end()) it = caches_->groups.emplace(key, Caches::Groups{}).first;
  Caches::Groups& cached = it->second;
  // A null node is a valid cached result (an empty list), so parsed, not the node, records whether
  // the entry was ever filled.
  if (!cached.parsed || cached.node != node) {
    cached.rows = ParseGroups(node);
    cached.node = node;
    cached.parsed = true;
  }
  return cached.rows;
}

const std::vector<BossGroupText>& BossData::GetMoHuaBossGroup(int level) const {
  // Static so that the reference returned for an unknown level outlives the call.
  static const std::vector<BossGroupText> kNone;
  if (level != kMoHuaNormal && level != kMoHuaMaster) return kNone;
  TextNode::Ptr all = Language::Instance ? Language::Instance->Get("Boss", "MoHuaBossGroup") : nullptr;
  TextNode::Ptr node = all ? all->Child(level) : nullptr;
  // Each level gets its own entry, for example "MoHuaBossGroup.2" for the master level; under one
  // shared key the two levels would keep overwriting each other's rows.
  const std::string key = "MoHuaBossGroup." + std::to_string(level);
  auto it = caches_->groups.find(key);
  if (it == caches_->groups.end()) it = caches_->groups.emplace(key, Caches::Groups{}).first;
  Caches::Groups& cached = it->second;
  if (!cached.parsed || cached.node != node) {
    cached.rows = ParseGroups(node);
    cached.node = node;
    cached.parsed = true;
  }
  return cached.rows;
}

// ---- scene and dungeon tests ----

namespace {
// A passed id wins even when it is 0; the current scene is asked only when the argument is left
// out, and without a Scene the id is 0.
int CurScene(std::optional<int> scene_id) { return scene_id ? *scene_id : (Scene::Instance ? Scene::Instance->GetSceneId() : 0); }
int CurFb(std::optional<int> fuben_id) { return fuben_id ? *fuben_id : (Scene::Instance ? Scene::Instance->GetCurFbId() : 0); }

template <class Rows, class Pred>
bool Any(const Rows& rows, Pred pred) {
  return std::any_of(rows.begin(), rows.end(), pred);
}
}  // namespace

bool BossData::IsWorldBossFuBen(std::optional<int> scene_id) const {
  const int id = CurScene(scene_id);
  return NewWorldBossCfg && Any(NewWorldBossCfg->bossList, [&](const WorldBossRow& r) { return r.sceneId == id; });
}

bool BossData::IsShenShouBossFuBen(std::optional<int> scene_id) const {
  const int id = CurScene(scene_id);
  return GodBeastBossConfig && Any(GodBeastBossConfig->sceneList, [&](const GodBeastSceneRow& r) { return r.sceneId == id; });
}

bool BossData::IsTreasureBossFuBen(std::optional<int> scene_id) const {
  const int id = CurScene(scene_id);
  return XunBaoBossConfig && Any(XunBaoBossConfig->bossList, [&](const XunBaoBossRow& r) { return r.bossSceneId == id; });
}

// Rows are not filtered by kind, so a scene of any row in BossList counts.
bool BossData::IsCrossBossFuBen(std::optional<int> scene_id) const {
  const int id = CurScene(scene_id);
  return CrossBossConfig && Any(CrossBossConfig->BossList, [&](const CrossBossRow& r) { return r.sceneId == id; });
}

bool BossData::IsZhuanShengBossFuBen(std::optional<int> scene_id) const {
  const int id = CurScene(scene_id);
  return ZhuanShengBossConfig && Any(ZhuanShengBossConfig->bossList, [&](const ZhuanShengBossRow& r) { return r.sceneId == id; });
}

// Only the first entry of enterCircleBossScene is compared, and the empty test must come before
// front().
bool BossData::IsZhuanShengTempleFuBen(std::optional<int> scene_id) const {
  return NewWorldBossCfg && !NewWorldBossCfg->enterCircleBossScene.empty() &&
         NewWorldBossCfg->enterCircleBossScene.front() == CurScene(scene_id);
}

// A mainTaskScene of 0 never matches; without that test it would equal the 0 CurScene gives when
// there is no Scene.
bool BossData::IsInZhuanShengBossMainTaskFuBen(std::optional<int> scene_id) const {
  return ZhuanShengBossConfig && ZhuanShengBossConfig->mainTaskScene != 0 &&
         CurScene(scene_id) == ZhuanShengBossConfig->mainTaskScene;
}

bool BossData::IsZhuanShengBossMainTaskFuBen(std::optional<int> fuben_id) const {
  return ZhuanShengBossConfig && ZhuanShengBossConfig->mainTaskFuben != 0 &&
         CurFb(fuben_id) == ZhuanShengBossConfig->mainTaskFuben;
}

bool BossData::IsPersonalBossFuBen(std::optional<int> fuben_id) const {
  const int id = CurFb(fuben_id);
  // The zero test comes first, so id 0 never matches a row whose fubenID is 0, and the list is not
  // fetched for it.
  return id != 0 && Any(GetPersonalBossList(), [&](const PersonBossRow& r) { return r.fubenID == id; });
}

bool BossData::IsInQunXiongBossFuBen(std::optional<int> fuben_id) const {
  const int id = CurFb(fuben_id);
  return id != 0 && QunXiongBossConfig &&
         Any(QunXiongBossConfig->bossList, [&](const QunXiongBossRow& r) { return r.fubenID == id; });
}

bool BossData::IsVipFreeBossFuBen(std::optional<int> fuben_id) const {
  const int id = CurFb(fuben_id);
  // Borrowed for this call only; the controller keeps ownership, and a missing controller or
  // missing data makes the answer false.
  const VipFreeData* vip = VipFreeCtrl::Instance ? VipFreeCtrl::Instance->vip_free_data.get() : nullptr;
  return id != 0 && vip && vip->GetFubenId() == id;
}

bool BossData::IsVipCangBaoTuBossFuBen(std::optional<int> fuben_id) const {
  const int id = CurFb(fuben_id);
  // Without the zero test, two ids of 0 would compare equal and count as a match.
  return id != 0 && DigGoldData::GetFubenId() == id;
}

bool BossData::IsInBangHuiBossFuBen(std::optional<int> fuben_id) const {
  const int id = CurFb(fuben_id);
  return id != 0 && GuildData::GetActivityBossFubenId() == id;
}

// Only the first BossInfo entry of a CallBoss row is compared: for a row listing bosses 10 and 11,
// 10 is found and 11 is not.
bool BossData::IsInCangBaoBoss(int monster_id) {
  if (!TreasureMapCfg) return false;
  for (const auto& [key, row] : TreasureMapCfg->CallBoss)
    if (!row.BossInfo.empty() && row.BossInfo.front().BossId == monster_id) return true;
  return false;
}

bool BossData::IsInjuryBoss(int monster_id) {
  return GlobalConfig &&
         Any(GlobalConfig->MonsterIdToReboundDamageBuff, [&](const ReboundDamageBuffRow& r) { return r.id == monster_id; });
}
