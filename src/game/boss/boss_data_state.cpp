// BossData: the server's boss state the dungeon panels read, and the lookups over it and over the
// divine-beast, cross-server and rebirth boss tables.
#include "config/server/relive_tables.h"
#include "game/boss/boss_data.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"

const StdMonsterRow* BossData::GetStdMonster(int monster_id) {
  if (!StdMonster) return nullptr;
  auto it = StdMonster->find(monster_id);
  return it == StdMonster->end() ? nullptr : &it->second;
}

bool BossData::IsInZhuanShengBossMainTaskFuBen(int scene_id) const {
  return ZhuanShengBossConfig && ZhuanShengBossConfig->mainTaskScene != 0 && scene_id == ZhuanShengBossConfig->mainTaskScene;
}

bool BossData::IsZhuanShengBossMainTaskFuBen(int fuben_id) const {
  return ZhuanShengBossConfig && ZhuanShengBossConfig->mainTaskFuben != 0 && fuben_id == ZhuanShengBossConfig->mainTaskFuben;
}

bool BossData::IsZhuanShengBossFuBen(int scene_id) const {
  if (!ZhuanShengBossConfig) return false;
  for (const ZhuanShengBossRow& r : ZhuanShengBossConfig->bossList)
    if (r.sceneId == scene_id) return true;
  return false;
}

void BossData::SetWorldBossInfo(const SCWorldBossInfo& msg) {
  WorldBossInfo& w = world_boss_info_;
  switch (msg.msgType) {
    case 1: w.bossRefreshTimeList = msg.bossRefreshTimeList; break;
    case 2:
      w.killNum = msg.killNum;
      w.takeNum = msg.takeNum;
      w.recoverNum = msg.recoverNum;
      w.recoverTime = msg.recoverTime;
      break;
    case 3:
      w.takeRewardIndex = msg.takeRewardIndex;
      w.killRewardIndex = msg.killRewardIndex;
      break;
    case 4:
      w.myHurt = msg.myHurt;
      w.myRank = msg.myRank;
      w.rankList = msg.rankList;
      break;
    default: break;
  }
}

AwardList BossData::GetWorldBossKillRewardBySceneId(int scene_id) const {
  if (NewWorldBossCfg)
    for (const WorldBossRow& r : NewWorldBossCfg->bossList)
      if (r.sceneId == scene_id) return r.showKillAwards;
  return {};
}

void BossData::SetShenShouBossInfo(const SCShenShouBossInfo& msg) {
  if (msg.msgType == 2) {
    shen_shou_boss_info_.refreshTimeList = msg.refreshTimeList;
  } else if (msg.msgType == 6) {
    shen_shou_boss_info_.myHurt = msg.myHurt;
    shen_shou_boss_info_.myRank = msg.myRank;
    shen_shou_boss_info_.rankList = msg.rankList;
  }
  ++shen_shou_remind_recounts;
}

namespace {
// The position (from 0) of the scene's area in the divine-beast scene list.
std::optional<size_t> ShenShouArea(int scene_id) {
  if (!GodBeastBossConfig) return std::nullopt;
  const auto& list = GodBeastBossConfig->sceneList;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].sceneId == scene_id) return i;
  return std::nullopt;
}

// The config row of the kind-th (from 1) boss of the scene's area, and its id.
std::optional<std::pair<int, const GodBeastBossCfg*>> ShenShouBoss(int scene_id, int kind) {
  const auto area = ShenShouArea(scene_id);
  if (!area || kind < 1) return std::nullopt;
  const auto& ids = GodBeastBossConfig->sceneList[*area].bossIds;
  if (static_cast<size_t>(kind) > ids.size()) return std::nullopt;
  const int id = ids[kind - 1];
  auto it = GodBeastBossConfig->bossIdCfg.find(id);
  if (it == GodBeastBossConfig->bossIdCfg.end()) return std::nullopt;
  return std::make_pair(id, &it->second);
}
}  // namespace

double BossData::GetShenShouBossRefreshTimeBySceneId(int scene_id, int kind) const {
  // The server numbers the areas from 1 in the refresh list; a scene without an area reads area 0.
  const size_t area = ShenShouArea(scene_id).value_or(static_cast<size_t>(-1)) + 1;
  const auto& list = shen_shou_boss_info_.refreshTimeList;
  if (area < 1 || area > list.size() || kind < 1 || static_cast<size_t>(kind) > list[area - 1].size()) return 0;
  return list[area - 1][kind - 1];
}

std::optional<ShenShouBossPlace> BossData::GetShenShouBossPostion(int scene_id, int kind) const {
  const auto boss = ShenShouBoss(scene_id, kind);
  if (!boss) return std::nullopt;
  return ShenShouBossPlace{boss->second->findPos, boss->first};
}

std::optional<AwardList> BossData::GetShenShouBossReward(int scene_id, int kind) const {
  const auto boss = ShenShouBoss(scene_id, kind);
  if (!boss) return std::nullopt;
  return boss->second->showAwards;
}

int BossData::GetShenShouBossTypeById(int monster_id) const {
  if (!GodBeastBossConfig) return 1;
  for (const GodBeastSceneRow& area : GodBeastBossConfig->sceneList)
    for (size_t i = 0; i < area.bossIds.size(); ++i)
      if (area.bossIds[i] == monster_id) return static_cast<int>(i + 1);
  return 1;
}

std::vector<CrossBossRow> BossData::GetCrossBossList(int scene_id) const {
  std::vector<CrossBossRow> out;
  if (CrossBossConfig)
    for (const CrossBossRow& r : CrossBossConfig->BossList)
      if (r.sceneId == scene_id) out.push_back(r);
  return out;
}

void BossData::SetCrossBossInfo(const SCCrossBossInfo& msg) {
  for (const MsgCrossBossState& b : msg.bossList) cross_boss_refresh_time_[b.bossId] = b.refreshTime;
}

std::vector<ZhuanShengBossRow> BossData::GetZhuanShengBossLeftList(int scene_id) const {
  std::vector<ZhuanShengBossRow> out;
  if (ZhuanShengBossConfig)
    for (const ZhuanShengBossRow& r : ZhuanShengBossConfig->bossList)
      if (r.sceneId == scene_id) out.push_back(r);
  return out;
}

int BossData::GetNextLayerZSBoss(int scene_id) const {
  int last = 0;
  if (ZhuanShengBossConfig) {
    const auto& list = ZhuanShengBossConfig->bossList;
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].sceneId == scene_id) last = static_cast<int>(i + 1);
  }
  return last + 4 + (last == 0 ? 1 : 0);
}

bool BossData::IsTopLayer(int scene_id) const {
  return ZhuanShengBossConfig && !ZhuanShengBossConfig->bossList.empty() &&
         ZhuanShengBossConfig->bossList.back().sceneId == scene_id;
}

double BossData::GetZhuanShengRefreshTime(int boss_id) const {
  for (const MsgZhuanShengBossState& b : circle_boss_info)
    if (b.bossId == boss_id) return b.resSpawnTime;
  return 0;
}

void BossData::SetZhuanShengBossInfo(const SCZhuanShengBossInfo& msg) {
  if (msg.kind == 1) {
    ZhuanShengKillCount = msg.killCount;
    ZhuanShengBuyCount = msg.buyCount;
  } else if (msg.kind == 2) {
    circle_boss_info = msg.boss_info;
  }
}

// ---- teleport areas ----

const TeleportAreaRow* BossData::GetAreaInfo(int scene_id) {
  if (!TeleportSceneConfig) return nullptr;
  auto it = TeleportSceneConfig->sceneList.find(scene_id);
  return it == TeleportSceneConfig->sceneList.end() ? nullptr : &it->second;
}

AreaEnterCond BossData::GetAreaEnterCond(int scene_id) {
  AreaEnterCond c;
  const TeleportAreaRow* row = GetAreaInfo(scene_id);
  if (!row) return c;
  const TeleportEnterCond& e = row->enterCond;
  c.level = e.levelLimit;
  c.equipStar = e.totalEquipStar;
  c.maxLevelLimit = e.maxLevelLimit;
  c.officialPostLv = e.officialPostLv;
  c.vipLevel = e.vipLevel;
  c.wingLevel = e.wingLevel;
  c.sBHSuitLv = e.sBHSuitLv;
  c.sXWSuitLv = e.sXWSuitLv;
  c.dayChargeRmb = e.dayChargeRmb;
  c.openServerDay = e.openServerDay;
  c.tcOtherPoint = e.tcOtherPoint;
  c.tcWuPoint = e.tcWuPoint;
  c.tcShuPoint = e.tcShuPoint;
  c.tcWeiPoint = e.tcWeiPoint;
  c.shEquipPoint = e.shEquipPoint;
  return c;
}

bool BossData::IsCanEnterArea(int scene_id) { return IsCanEnterArea(GetAreaEnterCond(scene_id)); }

bool BossData::IsCanEnterArea(const AreaEnterCond& c) {
  if (!RoleData::Instance) return true;
  const auto attr = [](OBJ_ATTR a) { return RoleData::Instance->GetAttr(a); };
  const int64_t level = attr(OBJ_ATTR::CREATURE_LEVEL);
  if (c.maxLevelLimit && level > *c.maxLevelLimit) return false;
  if (c.level && level < *c.level) return false;
  if (c.officialPostLv && RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_OFFICIAL_POST_VALUE) < *c.officialPostLv)
    return false;
  if (c.vipLevel && attr(OBJ_ATTR::ACTOR_VIP_GRADE) < *c.vipLevel) return false;
  if (c.wingLevel && attr(OBJ_ATTR::ACTOR_WING_LV) < *c.wingLevel) return false;
  return true;
}
