// BossData: the server's boss state kind by kind and the lists made from the boss tables.
#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "config/server/fuben_table.h"
#include "config/server/relive_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_data_caches.h"
#include "game/myth/myth_ctrl.h"
#include "game/three_countries/three_countries_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"

namespace {
// The entry at a position from 1 of a list, or null.
template <class T>
const T* StateAt(const std::vector<T>& list, int index) {
  // The lower bound is tested before the cast, so 0 and negative positions give null instead of
  // wrapping around. The pointer leads into the list and is valid while the list lives unchanged.
  return index >= 1 && static_cast<size_t>(index) <= list.size() ? &list[index - 1] : nullptr;
}
// A missing entry reads as the type's zero value, so callers can't tell it from a stored 0. Where
// that difference matters, StateAt is used directly.
template <class T>
T ValueAt(const std::vector<T>& list, int index) {
  const T* v = StateAt(list, index);
  return v ? *v : T{};
}
// A row's award list in the grid's form; empty without the row.
template <class Row>
RewardList0 Reward0(const Row* row, AwardList Row::*awards) {
  // The member pointer picks which award list of the row is formatted, so one helper serves the
  // different row types and their differently named fields.
  return row ? BossData::FormatBossReward(row->*awards) : RewardList0{};
}

// The list getters return references, so they need a lasting empty list to refer to while a table
// is absent.
const std::vector<WildBossRow> kNoWild;
const std::vector<ShanhaiBossRow> kNoShanHai;
const std::vector<CrossBossRow> kNoCross;
const std::vector<GodBeastSceneRow> kNoAreas;
const std::vector<XunBaoBossRow> kNoTreasure;
const std::vector<ZhuanShengBossRow> kNoZhuanSheng;

// A row without a type belongs to no list; it is not taken as type 0. The rows are copied in table
// order, which fixes the positions used by the lookups.
std::vector<PersonBossRow> PersonRowsOfType(int type) {
  std::vector<PersonBossRow> out;
  if (PersonBossConfig)
    for (const PersonBossRow& r : PersonBossConfig->bossList)
      if (r.personBossType && *r.personBossType == type) out.push_back(r);
  return out;
}

// Without a country the kind alone decides; with one, both must match.
std::vector<CrossBossRow> CrossRowsOfKind(int kind, std::optional<int> country = std::nullopt) {
  std::vector<CrossBossRow> out;
  if (CrossBossConfig)
    for (const CrossBossRow& r : CrossBossConfig->BossList)
      if (r.crossBossType == kind && (!country || r.countryType == *country)) out.push_back(r);
  return out;
}

// An unknown monster gives an empty name rather than a failure.
std::string MonsterName(int monster_id) {
  const StdMonsterRow* m = BossData::GetStdMonster(monster_id);
  return m ? m->name : std::string();
}

// The first row of the scene wins. The pointer leads into the loaded table, so it must not be kept
// beyond the table's life.
const TeleportSceneRow* AreaRow(int scene_id) {
  if (!TeleportSceneConfig) return nullptr;
  for (const TeleportSceneRow& r : TeleportSceneConfig->sceneList)
    if (r.sceneId == scene_id) return &r;
  return nullptr;
}
}  // namespace

// ---- wild bosses ----

const std::vector<WildBossRow>& BossData::GetWildBossList() const { return WildBossConfig ? WildBossConfig->bossList : kNoWild; }

// An unknown group gives an empty list. Each area carries its position from the config, because
// sorting moves it while the kill counts are stored by the configured position.
std::vector<WildBossArea> BossData::GetWildBossAreaList(int group_index) const {
  std::vector<WildBossArea> out;
  const WildBossRow* group = StateAt(GetWildBossList(), group_index);
  if (!group) return out;
  for (size_t i = 0; i < group->sceneIds.size(); ++i) {
    const int scene = group->sceneIds[i];
    out.push_back({group_index, scene, IsCanEnterArea(scene), static_cast<int>(i + 1)});
  }
  // Areas the role can enter come first, and within both parts the configured order stays. Of
  // three areas with the second closed to the role, the order becomes 1, 3, 2.
  std::stable_sort(out.begin(), out.end(), [](const WildBossArea& a, const WildBossArea& b) {
    if (a.isFitCond != b.isFitCond) return a.isFitCond;
    return a.index < b.index;
  });
  return out;
}

AwardList BossData::GetWildBossAreaRewardList(int group_index) const {
  const WildBossRow* group = StateAt(GetWildBossList(), group_index);
  if (!group) return {};
  // Works on a copy, so the cut to five awards does not touch the table.
  AwardList out = group->showAwards;
  if (out.size() > 5) out.resize(5);
  return out;
}

// Two lookups from position 1, the group and then the area. If either is missing the count is 0.
int BossData::GetWildBossCountInfo(int group_index, int area_position) const {
  const auto* counts = StateAt(wildBossCountList, group_index);
  return counts ? ValueAt(*counts, area_position) : 0;
}

// ---- personal and wing bosses ----

const std::vector<PersonBossRow>& BossData::GetPersonalBossList() const {
  // Built on the first call and kept, even if empty, so the first call must come after the table
  // is loaded. Callers get a reference to the kept list.
  if (!caches_->personal) caches_->personal = PersonRowsOfType(0);
  return *caches_->personal;
}
const std::vector<PersonBossRow>& BossData::GetWingBossList() const {
  // Wing bosses share the table of the personal ones and are told apart by type 1.
  if (!caches_->wing) caches_->wing = PersonRowsOfType(1);
  return *caches_->wing;
}

namespace {
// Unknown monsters keep their place with an empty name, so a position in the names matches the
// same position in the boss list.
std::vector<std::string> NamesOf(const std::vector<PersonBossRow>& rows) {
  std::vector<std::string> out;
  for (const PersonBossRow& r : rows) out.push_back(MonsterName(r.bossId));
  return out;
}
// The personal list passes false and shows 0 points even if its rows hold a value; the wing list
// passes true and shows the score its entry rule asks for.
std::vector<BossNameCfg> NameCfgsOf(const std::vector<PersonBossRow>& rows, bool with_point) {
  std::vector<BossNameCfg> out;
  for (const PersonBossRow& r : rows)
    out.push_back({BossData::GetStdMonster(r.bossId), r.fubenID, r.limitId, with_point ? r.enterPoint : 0, r.bossId});
  return out;
}
}  // namespace

std::vector<std::string> BossData::GetPersonalBossNameList() const { return NamesOf(GetPersonalBossList()); }
std::vector<std::string> BossData::GetWingBossNameList() const { return NamesOf(GetWingBossList()); }
std::vector<BossNameCfg> BossData::GetPersonalBossNameCfgList() const { return NameCfgsOf(GetPersonalBossList(), false); }
std::vector<BossNameCfg> BossData::GetWingBossNameCfgList() const { return NameCfgsOf(GetWingBossList(), true); }

RewardList0 BossData::GetPersonalBossReward(int index) const {
  return Reward0(StateAt(GetPersonalBossList(), index), &PersonBossRow::award);
}
RewardList0 BossData::GetWingBossReward(int index) const {
  return Reward0(StateAt(GetWingBossList(), index), &PersonBossRow::award);
}

// Entries left today: the daily allowance less those used plus those bought. An allowance of 3
// with 2 used and 1 bought leaves 2. The result is not held at 0, so callers test for <= 0.
int BossData::GetPersonalBossTime() const {
  const int day = PersonBossConfig ? PersonBossConfig->dayEnterCount : 0;
  return day - personalBossEnterCount + personalBossBuyCount;
}

int BossData::GetWingBossTime() const {
  // The empty list is ruled out first because front() on it is undefined. The first entry is the
  // allowance for wing bosses.
  const int day = PersonBossConfig && !PersonBossConfig->SpeDayKillCount.empty() ? PersonBossConfig->SpeDayKillCount.front() : 0;
  return day - todayKillWingBoss;
}

// A position without a time reads 0, which IsCanEnterPersonalBoss takes as ready.
double BossData::GetPersonalBossRefreshTime(int index) const { return ValueAt(personalBossRefreshTimeList, index); }

void BossData::SetPersonalBossRefreshTime(int index, double seconds) {
  if (index < 1) return;
  // The list grows to the position asked for and gaps are filled with 0. Setting position 4 in a
  // list of 2 leaves position 3 at 0.
  if (personalBossRefreshTimeList.size() < static_cast<size_t>(index)) personalBossRefreshTimeList.resize(index, 0);
  personalBossRefreshTimeList[index - 1] = seconds;
}

// Uses the pointer and not ValueAt: that would read a missing entry as 0 and turn it into a first
// entry.
bool BossData::GetPersonalBossIsFirstEnter(int index) const {
  const int32_t* flag = StateAt(personalFirstEnterInfo, index);
  return flag && *flag == 0;  // a missing entry counts as 1: used
}

// ---- cross-server kinds ----

const std::vector<CrossBossRow>& BossData::GetCrossBossCfg() const { return CrossBossConfig ? CrossBossConfig->BossList : kNoCross; }

// The first row with the id wins; null means the id is unknown, and callers check for it.
const CrossBossRow* BossData::GetCrossBossConfig(int boss_id) const {
  for (const CrossBossRow& r : GetCrossBossCfg())
    if (r.bossId == boss_id) return &r;
  return nullptr;
}

// Returns copies in table order, so the caller may change or keep them.
std::vector<CrossBossRow> BossData::GetCrossBossList(int scene_id) const {
  std::vector<CrossBossRow> out;
  for (const CrossBossRow& r : GetCrossBossCfg())
    if (r.sceneId == scene_id) out.push_back(r);
  return out;
}

// If a boss id stands twice in the scene, the later row replaces the earlier one, whereas
// GetCrossBossConfig returns the first.
KeyedRows<int32_t, CrossBossRow> BossData::GetCrossBossMap(int scene_id) const {
  KeyedRows<int32_t, CrossBossRow> out;
  for (const CrossBossRow& r : GetCrossBossCfg())
    if (r.sceneId == scene_id) out.insert_or_assign(r.bossId, r);
  return out;
}

const std::vector<CrossBossRow>& BossData::GetYueLingBossList() const {
  // Kept after the first call like the personal list, so the cross-server table must be loaded by
  // then.
  if (!caches_->yue_ling) caches_->yue_ling = CrossRowsOfKind(CrossBossType::YueLingBoss);
  return *caches_->yue_ling;
}
const std::vector<CrossBossRow>& BossData::GetShenXiaoBossList() const {
  if (!caches_->shen_xiao) caches_->shen_xiao = CrossRowsOfKind(CrossBossType::ShenXiaoBoss);
  return *caches_->shen_xiao;
}

// The one kept list that can go out of date, since its rows depend on the season. A new season
// replaces the list, so a row pointer or iterator from an earlier call must not be held across
// calls.
const std::vector<CrossBossRow>& BossData::GetMythBossList() const {
  const int season = MythCtrl::Instance ? MythCtrl::Instance->data->GetActSeason() : 0;
  // The stored season is empty at first and an empty optional equals no number, so the first call
  // builds the list even for season 0.
  if (caches_->myth_season != season) {
    caches_->myth = CrossRowsOfKind(CrossBossType::MythBoss, season);
    caches_->myth_season = season;
  }
  return caches_->myth;
}

std::vector<BossNameCfg> BossData::GetMythBossNameCfgList() const {
  std::vector<BossNameCfg> out;
  for (const CrossBossRow& r : GetMythBossList()) {
    // The point comes from the first matching row of the global break table and not from the boss
    // row; without one it stays 0.
    int point = 0;
    if (GlobalConfig)
      for (const ShenHuaBossBreakDun& b : GlobalConfig->ShenHuaBossBreakDunCfg)
        if (b.id == r.bossId) {
          point = b.breakPoint;
          break;
        }
    out.push_back({GetStdMonster(r.bossId), r.fubenID, r.limitId, point, r.bossId});
  }
  return out;
}

std::vector<BossNameCfg> BossData::GetYueLingBossNameCfgList() const {
  std::vector<BossNameCfg> out;
  for (const CrossBossRow& r : GetYueLingBossList()) {
    const TeleportSceneRow* area = AreaRow(r.sceneId);
    // In this list the point field carries the tower floor the area asks for, the same key
    // GetYueLingBossSelMaxItem compares; without an area or key it is 0.
    const int floor = area ? area->enterCond.ymTowerFloor.value_or(0) : 0;
    out.push_back({GetStdMonster(r.bossId), r.fubenID, r.limitId, floor, r.bossId});
  }
  return out;
}

RewardList0 BossData::GetMythBossReward(int index) const {
  return Reward0(StateAt(GetMythBossList(), index), &CrossBossRow::shwoAwards);
}
RewardList0 BossData::GetYueLingBossReward(int index) const {
  return Reward0(StateAt(GetYueLingBossList(), index), &CrossBossRow::shwoAwards);
}
RewardList0 BossData::GetCrossBossReward(int boss_id) const {
  return Reward0(GetCrossBossConfig(boss_id), &CrossBossRow::shwoAwards);
}

// Merges the records into two maps under the same id. Bosses the message does not name keep their
// old state, so a partial update is enough.
void BossData::SetCrossBossInfo(const std::vector<MsgCrossBossState>& records) {
  double now = TimeCtrl::GetServerMiniTime();
  // Written as a negated comparison so that a value that is not a number also becomes 0. At 0, a
  // boss with a refresh time in the future counts as not alive.
  if (!(now > 0)) now = 0;
  for (const MsgCrossBossState& r : records) {
    // One record without an id is logged and skipped, and the rest are still stored.
    if (!r.bossId) {
      ErrorLog("[BossData] a cross boss record without bossId is skipped");
      continue;
    }
    const int id = *r.bossId;
    // The alive state is settled when the record arrives. At time 1000 a refresh time of 900 gives
    // alive and 1200 gives not alive, and this stays until the next record for the boss; time
    // passing does not change it.
    crossBossAliveStateMap[id] = r.refreshTime <= now;
    crossBossInfo[id] = CrossBossNetInfo{id, r.refreshTime, r.fightNum, r.isRemind};
  }
}

// A boss without a record has no fights left, so it raises no reminder.
int BossData::GetCrossBossFightCount(int boss_id) const {
  auto it = crossBossInfo.find(boss_id);
  return it == crossBossInfo.end() ? 0 : it->second.fightNum;
}
double BossData::GetCrossBossRefreshTime(int boss_id) const {
  auto it = crossBossInfo.find(boss_id);
  return it == crossBossInfo.end() ? 0 : it->second.refreshTime;
}
int BossData::GetCrossBossRemindState(int boss_id) const {
  auto it = crossBossInfo.find(boss_id);
  return it == crossBossInfo.end() ? 0 : it->second.isRemind;
}
// Changes a known record and ignores an unknown id, so no record is created that holds a remind
// flag and nothing else.
void BossData::SetCrossBossRemindState(int boss_id, bool on) {
  auto it = crossBossInfo.find(boss_id);
  if (it != crossBossInfo.end()) it->second.isRemind = on ? 1 : 0;
}

// ---- ShanHai bosses ----

const std::vector<ShanhaiBossRow>& BossData::GetShanHaiBossList() const {
  return ShanhaiBossConfig ? ShanhaiBossConfig->bossList : kNoShanHai;
}
RewardList0 BossData::GetShanHaiBossReward(int index) const { return FormatBossReward(GetShanHaiBossRewardNormal(index)); }
// The unformatted awards of the group; GetShanHaiBossReward puts the same list into the grid's
// form.
AwardList BossData::GetShanHaiBossRewardNormal(int index) const {
  const ShanhaiBossRow* r = StateAt(GetShanHaiBossList(), index);
  return r ? r->showAwards : AwardList{};
}

// Areas and kill counts are matched by position: scene i from 0 takes count i + 1. If the server
// has sent no counts for the group, the areas are still listed with 0.
std::vector<ShanHaiBossArea> BossData::GetShanHaiBossAreaList(int group_index) const {
  std::vector<ShanHaiBossArea> out;
  const ShanhaiBossRow* group = StateAt(GetShanHaiBossList(), group_index);
  if (!group) return out;
  const auto* counts = StateAt(shanHaiBossCountList, group_index);
  const std::string name = MonsterName(group->bossId);
  for (size_t i = 0; i < group->sceneIds.size(); ++i)
    out.push_back({group_index, group->sceneIds[i], name, counts ? ValueAt(*counts, static_cast<int>(i + 1)) : 0});
  return out;
}

// What is left today and not what was killed: an allowance of 5 with 2 kills gives 3. ComputeTab
// relies on this and shows no reminder at 0 or below.
int BossData::GetShanHaiBossTodayKillNum() const {
  return (ShanhaiBossConfig ? ShanhaiBossConfig->dayKillCount : 0) - shanHaiBossInfo.killCount;
}
int BossData::GetShanHaiBossTodayRecoverCount() const {
  return (ShanhaiBossConfig ? ShanhaiBossConfig->recoverCount : 0) - shanHaiBossInfo.recoverCount;
}
int BossData::GetShanHaiBossKillTime() const {
  // The fallback of 60 covers both a missing table and a table without this value.
  return ShanhaiBossConfig && ShanhaiBossConfig->bossReHpTime ? *ShanhaiBossConfig->bossReHpTime : 60;
}

// ---- world bosses ----

const std::vector<WorldBossRow>& BossData::GetWorldBossList() const {
  // Copies the table's list once. Without a table an empty list is stored and kept, so this too
  // must first be called after loading.
  if (!caches_->world) caches_->world = NewWorldBossCfg ? NewWorldBossCfg->bossList : std::vector<WorldBossRow>{};
  return *caches_->world;
}

// The message type says which group of fields is filled. The others are left alone, because
// copying them would overwrite good state with the message's unset values.
void BossData::SetWorldBossInfo(const SCWorldBossInfo& msg) {
  WorldBossInfo& w = worldBossInfo;
  switch (msg.msgType) {
    case 1:
      w.bossRefreshTimeList = msg.bossRefreshTimeList;
      // Marks that a refresh list has arrived. An empty list alone would not show it, and
      // SetWorldBossRefreshTime depends on the difference.
      w.has_refresh_list = true;
      break;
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

int BossData::GetWorldBossItemId() const { return NewWorldBossCfg ? NewWorldBossCfg->buyItemId : 0; }

RewardList0 BossData::GetWorldBossTakeReward(int index) const {
  return Reward0(StateAt(GetWorldBossList(), index), &WorldBossRow::showTakeAwards);
}
RewardList0 BossData::GetWorldBossKillReward(int index) const {
  return Reward0(StateAt(GetWorldBossList(), index), &WorldBossRow::showKillAwards);
}

// The first row of the scene decides; a scene without a world boss gives an empty list.
AwardList BossData::GetWorldBossKillRewardBySceneId(int scene_id) const {
  for (const WorldBossRow& r : GetWorldBossList())
    if (r.sceneId == scene_id) return r.showKillAwards;
  return {};
}

namespace {
// Every award of the reward sets named by indexes (from 1) into the library, in order.
AwardList LibAwards(const std::vector<BossAwardLibRow>* lib, const std::vector<int32_t>& indexes) {
  // An index outside the library adds nothing, and a repeated index adds its awards again: with
  // indexes 2, 2 the second set appears twice. Equal items are not merged.
  AwardList out;
  if (!lib) return out;
  for (int32_t i : indexes)
    if (const BossAwardLibRow* row = StateAt(*lib, i)) out.insert(out.end(), row->awards.begin(), row->awards.end());
  return out;
}
}  // namespace

// The first list is for taking part and the second for the kill, each built from the indexes of
// the last type 3 message.
std::pair<AwardList, AwardList> BossData::GetWorldBossResultReward() const {
  const auto* lib = NewWorldBossCfg ? &NewWorldBossCfg->awardLib : nullptr;
  return {LibAwards(lib, worldBossInfo.takeRewardIndex), LibAwards(lib, worldBossInfo.killRewardIndex)};
}

double BossData::GetWorldBossRefreshTime(int index) const { return ValueAt(worldBossInfo.bossRefreshTimeList, index); }

void BossData::SetWorldBossRefreshTime(int index, double time) {
  // Before the server's list has arrived a single time is dropped, so no list is made up of one
  // known entry and zeros.
  if (!worldBossInfo.has_refresh_list || index < 1) return;
  auto& list = worldBossInfo.bossRefreshTimeList;
  if (list.size() < static_cast<size_t>(index)) list.resize(index, 0);
  list[index - 1] = time;
}

// Gives the recoveries left today together with the recovery time as the server sent it.
std::pair<int, double> BossData::GetWorldBossRecoverCount() const {
  return {(NewWorldBossCfg ? NewWorldBossCfg->recoverCount : 0) - worldBossInfo.recoverNum, worldBossInfo.recoverTime};
}

// ---- divine-beast bosses ----

const std::vector<GodBeastSceneRow>& BossData::GetShenShouBossAreaList() const {
  return GodBeastBossConfig ? GodBeastBossConfig->sceneList : kNoAreas;
}

// Looks in the map keyed by boss id, which is separate from the areas' lists of ids; an id can
// miss here although an area names it.
const GodBeastBossCfg* BossData::GetShenShouBossCfg(int boss_id) const {
  if (!GodBeastBossConfig) return nullptr;
  auto it = GodBeastBossConfig->bossIdCfg.find(boss_id);
  return it == GodBeastBossConfig->bossIdCfg.end() ? nullptr : &it->second;
}

namespace {
// The position (from 1) of the scene's first area; 0 without one.
int ShenShouArea(int scene_id) {
  // Position 0 can't occur in a list counted from 1, so it serves as not found.
  if (!GodBeastBossConfig) return 0;
  const auto& list = GodBeastBossConfig->sceneList;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].sceneId == scene_id) return static_cast<int>(i + 1);
  return 0;
}
}  // namespace

const GodBeastBossCfg* BossData::GetShenShouBossCfgBySceneId(int scene_id, int boss_position) const {
  const int area = ShenShouArea(scene_id);
  if (area == 0) return nullptr;
  // The table is used without another check because a position other than 0 proves that it is
  // loaded.
  const int32_t* id = StateAt(GodBeastBossConfig->sceneList[area - 1].bossIds, boss_position);
  return id ? GetShenShouBossCfg(*id) : nullptr;
}

std::optional<ShenShouBossPlace> BossData::GetShenShouBossPostion(int scene_id, int boss_position) const {
  const int area = ShenShouArea(scene_id);
  if (area == 0) return std::nullopt;
  const int32_t* id = StateAt(GodBeastBossConfig->sceneList[area - 1].bossIds, boss_position);
  const GodBeastBossCfg* cfg = id ? GetShenShouBossCfg(*id) : nullptr;
  // The place is given when both the boss position and its config exist, so a result holds a
  // usable position and id.
  if (!cfg) return std::nullopt;
  return ShenShouBossPlace{cfg->findPos, *id};
}

// An empty result means no such boss, while an empty award list means the boss exists and shows no
// awards.
std::optional<AwardList> BossData::GetShenShouBossReward(int scene_id, int boss_position) const {
  const GodBeastBossCfg* cfg = GetShenShouBossCfgBySceneId(scene_id, boss_position);
  if (!cfg) return std::nullopt;
  return cfg->showAwards;
}

// The type is the boss's position within its area's list: the second id of an area gives 2. An id
// found in no area counts as type 1, so the result is usable as a position in either case.
int BossData::GetShenShouBossTypeById(int boss_id) const {
  for (const GodBeastSceneRow& area : GetShenShouBossAreaList())
    for (size_t i = 0; i < area.bossIds.size(); ++i)
      if (area.bossIds[i] == boss_id) return static_cast<int>(i + 1);
  return 1;
}

// As with the world bosses, each message type replaces its own fields and leaves the rest, and an
// unknown type changes nothing.
void BossData::SetShenShouBossInfo(const SCShenShouBossInfo& msg) {
  ShenShouBossInfo& s = shenShouBossInfo;
  switch (msg.msgType) {
    case 1: s.remindBossList = msg.remindBossList; break;
    case 2: s.refreshTimeList = msg.refreshTimeList; break;
    case 3: s.popupInfo = msg.popupInfo; break;
    case 4: s.rewardIndex = msg.rewardIndex; break;
    case 5:
      s.killCount = msg.killCount;
      s.buyCount = msg.buyCount;
      break;
    case 6:
      s.myHurt = msg.myHurt;
      s.myRank = msg.myRank;
      s.rankList = msg.rankList;
      break;
    default: break;
  }
}

// A boss without an entry, or with a value other than 1, is not reminded.
bool BossData::GetShenShouBossIsRemind(int boss_id) const {
  auto it = shenShouBossInfo.remindBossList.find(boss_id);
  return it != shenShouBossInfo.remindBossList.end() && it->second == 1;
}

// The area is looked up first and then the boss in it, both from position 1; a miss at either step
// gives 0.
double BossData::GetShenShouBossRefreshTime(int area_index, int boss_position) const {
  const auto* area = StateAt(shenShouBossInfo.refreshTimeList, area_index);
  return area ? ValueAt(*area, boss_position) : 0;
}

double BossData::GetShenShouBossRefreshTimeBySceneId(int scene_id, int boss_position) const {
  // An unknown scene yields area 0, which the lookup refuses, so the time is 0 without a check
  // here.
  return GetShenShouBossRefreshTime(ShenShouArea(scene_id), boss_position);
}

AwardList BossData::GetShenShouBossResultReward() const {
  return LibAwards(GodBeastBossConfig ? &GodBeastBossConfig->awardLib : nullptr, shenShouBossInfo.rewardIndex);
}

// The first number is the entries left, the second the total. An allowance of 3 with 2 bought and
// 4 killed gives 1 and 5. Bought entries raise both numbers.
std::pair<int, int> BossData::GetShenShouBossEnterNum() const {
  const int total = (GodBeastBossConfig ? GodBeastBossConfig->dayKillCount : 0) + shenShouBossInfo.buyCount;
  return {total - shenShouBossInfo.killCount, total};
}

int BossData::GetShenShouBossBuyItemId() const { return GodBeastBossConfig ? GodBeastBossConfig->buyItemId : 0; }

// ---- treasure bosses ----

const std::vector<XunBaoBossRow>& BossData::GetTreasureBossList() const {
  return XunBaoBossConfig ? XunBaoBossConfig->bossList : kNoTreasure;
}
RewardList0 BossData::GetTreasureBossReward(int index) const {
  return Reward0(StateAt(GetTreasureBossList(), index), &XunBaoBossRow::award);
}
// The server's states are matched to the boss list by position and not by id, so both must keep
// the same order.
int BossData::GetTreasureBossChallengeCount(int index) const {
  const MsgTreasureBossState* s = StateAt(treasureBossInfo, index);
  return s ? s->challengeCount : 0;
}
double BossData::GetTreasureBossRefreshTime(int index) const {
  const MsgTreasureBossState* s = StateAt(treasureBossInfo, index);
  return s ? s->refreshTime : 0;
}
// The role's lottery count, which the treasure reminder compares with each boss's xunBaoLimit; 0
// without role data.
int64_t BossData::GetTreasureNum() const {
  return RoleData::Instance ? RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_LOTTERY_TIMES) : 0;
}

// ---- QunXiong and XianYu bosses ----

int BossData::XianYuServerType(int t) {
  // The tab types do not follow the order of the server types: tab 1 uses 6, tab 2 uses 5 and tab
  // 3 uses 7. The rows and the tries need the mapped number; 0 marks an unknown tab and matches
  // nothing.
  switch (t) {
    case 1: return 6;
    case 2: return 5;
    case 3: return 7;
    default: return 0;
  }
}

namespace {
// Collects the rows of a server type in table order. The suit level is looked up by boss id when
// asked for, the first match counts, and without a match or without asking it is 0.
std::vector<QunXiongBossEntry> QunXiongRowsOfType(int server_type, bool with_suit) {
  std::vector<QunXiongBossEntry> out;
  if (!QunXiongBossConfig || server_type == 0) return out;
  for (const QunXiongBossRow& r : QunXiongBossConfig->bossList) {
    if (r.bossType != server_type) continue;
    int suit = 0;
    if (with_suit && GlobalConfig)
      for (const ReboundDamageBuffRow& b : GlobalConfig->MonsterIdToReboundDamageBuff)
        if (b.id == r.bossId) {
          suit = b.tcHtSuitLv;
          break;
        }
    out.push_back({r, suit});
  }
  return out;
}

// Tries left: the type's daily allowance less the entries used plus those bought. An allowance of
// 2 with 1 used and 1 bought gives 2. Without a server record nothing counts as used or bought, so
// the full allowance stands.
int FightTime(const std::vector<MsgQunXiongBossState>& info, int server_type) {
  const int day = QunXiongBossConfig ? ValueAt(QunXiongBossConfig->dayEnterCount, server_type) : 0;
  const MsgQunXiongBossState* s = StateAt(info, server_type);
  return day - (s ? s->enterCount : 0) + (s ? s->buyCount : 0);
}
}  // namespace

// A type outside 1 to 4 becomes 0 and gives an empty list, which keeps the server types of the
// XianYu bosses out of reach here.
std::vector<QunXiongBossEntry> BossData::GetQunXiongBossList(int t) const { return QunXiongRowsOfType(t >= 1 && t <= 4 ? t : 0, true); }
std::vector<QunXiongBossEntry> BossData::GetXianYuBossList(int t) const { return QunXiongRowsOfType(XianYuServerType(t), false); }

std::optional<QunXiongBossEntry> BossData::GetQunXiongBossInfo(int t, int index) const {
  // The list is made for this call and goes away at its end, so the entry is copied into the
  // result instead of being returned by pointer.
  const auto list = GetQunXiongBossList(t);
  const QunXiongBossEntry* e = StateAt(list, index);
  return e ? std::optional<QunXiongBossEntry>(*e) : std::nullopt;
}
std::optional<QunXiongBossEntry> BossData::GetXianYuBossInfo(int t, int index) const {
  // A temporary list here too, hence the copy below.
  const auto list = GetXianYuBossList(t);
  const QunXiongBossEntry* e = StateAt(list, index);
  return e ? std::optional<QunXiongBossEntry>(*e) : std::nullopt;
}
RewardList0 BossData::GetQunXiongBossReward(int t, int index) const {
  const auto e = GetQunXiongBossInfo(t, index);
  return e ? FormatBossReward(e->row.award) : RewardList0{};
}
RewardList0 BossData::GetXianYuBossReward(int t, int index) const {
  const auto e = GetXianYuBossInfo(t, index);
  return e ? FormatBossReward(e->row.award) : RewardList0{};
}

// Both kinds read the same server list: this one with t as the server type, the next one with the
// mapped type.
int BossData::GetQunXiongBossFightTime(int t) const { return FightTime(qunXiongBossInfo, t); }
int BossData::GetXianYuBossFightTime(int t) const { return FightTime(qunXiongBossInfo, XianYuServerType(t)); }

int BossData::GetQunXiongEquipScore(int t) const {
  return ThreeCountriesData::Instance ? ThreeCountriesData::Instance->GetEquipScore(t) : 0;
}

int BossData::GetXianYuEquipScore(int t) const {
  // The tab type itself picks the item type (1 -> 21, 2 -> 22, 3 -> 23), not its server type.
  if (t < 1 || t > 3 || !EquipData::Instance) return 0;
  // Relies on the three item types having consecutive numbers.
  const int item_type = ItemType::itGodFieldEquip1 + (t - 1);
  int score = 0;
  for (const EquipData::WornPiece& p : EquipData::Instance->GetEquipListByType(item_type)) {
    // A slot without a worn item adds nothing to the score.
    if (!p.record || p.record->item_id <= 0) continue;
    // A worn item without a config row, or with no item data loaded, is passed over and the rest
    // still count.
    if (const ItemConfigRecord* cfg = ItemData::Instance ? ItemData::Instance->GetItemConfig(p.record->item_id) : nullptr)
      score += cfg->diamondlv;
  }
  return score;
}

// ---- history bosses ----

std::vector<HistoryBossGroup> BossData::GetHistoryBossUIData() const {
  std::vector<HistoryBossGroup> out;
  if (!HistoryBossConfig) return out;
  // Holds positions and not pointers, because adding a group can move the elements of out in
  // memory.
  std::map<int, size_t> group_of;  // bossType -> position in out
  const auto& list = HistoryBossConfig->bossList;
  for (size_t i = 0; i < list.size(); ++i) {
    const int type = list[i].bossType;
    // For a new type this records the position its group is about to take; for a known type the
    // stored position stays. Types 2, 1, 2 thus give two groups, type 2 first, in the order they
    // appear.
    auto [it, added] = group_of.try_emplace(type, out.size());
    if (added) {
      HistoryBossGroup g;
      // Without the language tables the group is still made, with an empty name.
      if (Language::Instance) g.name = Language::Instance->TextAt({"Boss", "HistoryBossGroup", type});
      out.push_back(std::move(g));
    }
    // Each child keeps its position in the whole table and not in its group, which is the number
    // GetHistoryBossInfo expects. In the example the first group holds positions 1 and 3.
    out[it->second].child.push_back({list[i], static_cast<int>(i + 1)});
  }
  return out;
}

const HistoryBossRow* BossData::GetHistoryBossInfo(int index) const {
  return HistoryBossConfig ? StateAt(HistoryBossConfig->bossList, index) : nullptr;
}
// A boss without a stored time reads 0, the same as a stored 0.
double BossData::GetHisoryBossRefreshTime(int index) const { return ValueAt(historyBossRefreshTimeList, index); }
bool BossData::IsHistoryBossRemind(int boss_id) const {
  return std::find(historyBossRemindList.begin(), historyBossRemindList.end(), boss_id) != historyBossRemindList.end();
}

// ---- rebirth bosses ----

const ZhuanShengBossTable* BossData::GetZhuanShengBossCfg() const { return ZhuanShengBossConfig.get(); }
const std::vector<ZhuanShengBossRow>& BossData::GetZhuanShengBossList() const {
  return ZhuanShengBossConfig ? ZhuanShengBossConfig->bossList : kNoZhuanSheng;
}
// Copies of the scene's rows in table order, so positions here differ from the whole-list
// positions that GetZhuanShengBossReward takes.
std::vector<ZhuanShengBossRow> BossData::GetZhuanShengBossLeftList(int scene_id) const {
  std::vector<ZhuanShengBossRow> out;
  for (const ZhuanShengBossRow& r : GetZhuanShengBossList())
    if (r.sceneId == scene_id) out.push_back(r);
  return out;
}
RewardList0 BossData::GetZhuanShengBossReward(int index) const {
  return Reward0(StateAt(GetZhuanShengBossList(), index), &ZhuanShengBossRow::showAwards);
}
// The daily allowance from the table; nothing already killed is taken off here.
int BossData::GetZhuanShengBossTodayKillNum() const { return ZhuanShengBossConfig ? ZhuanShengBossConfig->dayKillCount : 0; }
// Searched by boss id and not by position, and 0 means the server has sent no state for it.
double BossData::GetZhuanShengRefreshTime(int boss_id) const {
  for (const MsgZhuanShengBossState& b : circle_boss_info)
    if (b.bossId == boss_id) return b.resSpawnTime;
  return 0;
}
int BossData::GetShopItem() const { return ZhuanShengBossConfig ? ZhuanShengBossConfig->buyItemId : 0; }

// Opens the local area lookup to the rules part of the class; the result may be null and belongs
// to the table.
const TeleportSceneRow* BossData::GetAreaInfo(int scene_id) const { return AreaRow(scene_id); }
