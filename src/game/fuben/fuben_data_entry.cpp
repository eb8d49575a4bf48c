// FubenData: the daily entry counts and the lookups by dungeon id: material layers and the
// material entry list, the trial dungeons, the opening tests and the VIP boss dungeon's time.
#include <algorithm>

#include "config/core/config_global.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/fuben_table.h"
#include "game/fuben/fuben_data.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"

namespace {
// With no role data the attribute reads 0, so dungeons with a positive minLevel count as not yet
// reached.
int RoleAttr(OBJ_ATTR key) { return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(key)) : 0; }
int OpenDays() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }
}  // namespace

void FubenData::ChanegFubenrestTimesById(int id, int rest_times) {
  for (MsgFubenEnterRecord& r : fuben_enter_info)
    if (r.fuben_id == id) r.rest_enter_times = rest_times;
}

// Takes the first record with this id. An id without a record gives {0, 0}, the same answer as a
// dungeon with no entries left.
std::pair<int, int> FubenData::GetFbSurplusCountById(int id) const {
  for (const MsgFubenEnterRecord& r : fuben_enter_info)
    if (r.fuben_id == id) return {r.rest_enter_times, r.total_enter_times};
  return {0, 0};
}

namespace {
// Builds the layer map once: per main id its layers in descending minLevel.
std::map<int, std::vector<MaterialLayerRow>> BuildMaterialMap() {
  std::map<int, std::vector<MaterialLayerRow>> m;
  if (!MaterialFbIdCfg) return m;
  for (const MaterialFbIdRow& main : *MaterialFbIdCfg) {
    // Indexing creates the key even when fubenIds is empty, so a found id can still have no
    // layers; GetMaterialFbLayerAndId tests for that before calling back().
    std::vector<MaterialLayerRow>& rows = m[main.fbMainId];
    for (size_t i = 0; i < main.fubenIds.size(); ++i) {
      const FuBenRow* fb = FuBenRowOf(main.fubenIds[i]);
      // The layer number is the 1-based place in the configured list, stored before sorting so
      // that it survives the reorder. A dungeon without a table row gets minLevel 0.
      rows.push_back({fb ? fb->minLevel : 0, main.fubenIds[i], static_cast<int32_t>(i + 1)});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MaterialLayerRow& a, const MaterialLayerRow& b) { return a.minLevel > b.minLevel; });
  }
  return m;
}
}  // namespace

// Picks the highest layer the role's level allows. With minLevel 50, 100 and 150 for layers 1 to
// 3, level 120 skips 150 and stops at 100: layer 2, isMaxLayer false. At level 40 nothing matches,
// so the result keeps layer 1 and the id passed in, with level 50.
MaterialLayerAndId FubenData::GetMaterialFbLayerAndId(int id) {
  if (!materialFbMap) materialFbMap = BuildMaterialMap();
  MaterialLayerAndId out{1, id, false, 1};
  auto it = materialFbMap->find(id);
  if (it == materialFbMap->end() || it->second.empty()) return out;
  const auto& rows = it->second;
  out.level = rows.back().minLevel;
  const int level = RoleAttr(OBJ_ATTR::CREATURE_LEVEL);
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].minLevel <= level) {
      out.layer = rows[i].layer;
      out.id = rows[i].fubenId;
      out.level = rows[i].minLevel;
      // Rows run from the highest minLevel down, so index 0 is the top layer.
      out.isMaxLayer = i == 0;
      break;
    }
  return out;
}

// Finds the nearest layer still above the role's level. The rows are descending, so walking them
// backwards meets the lowest such minLevel first: with 50, 100 and 150, level 120 gives {3, 150}.
// An unknown id, or a role past the last layer, gives {1, 1}.
std::pair<int, int> FubenData::GetMaterialFbNextLayer(int id) {
  if (!materialFbMap) materialFbMap = BuildMaterialMap();
  auto it = materialFbMap->find(id);
  if (it == materialFbMap->end()) return {1, 1};
  const int level = RoleAttr(OBJ_ATTR::CREATURE_LEVEL);
  for (auto r = it->second.rbegin(); r != it->second.rend(); ++r)
    if (r->minLevel > level) return {r->layer, r->minLevel};
  return {1, 1};
}

std::vector<MsgFubenEnterRecord> FubenData::GetMaterialFbList() {
  if (!materialFbMap) materialFbMap = BuildMaterialMap();
  std::vector<MsgFubenEnterRecord> out;
  const int days = OpenDays();
  for (size_t i = 0; i < fuben_enter_info.size(); ++i) {
    const MsgFubenEnterRecord& r = fuben_enter_info[i];
    if (r.fuben_type != FubenType::Material) continue;
    // FuBenShield is keyed by the record's 1-based position among all entry records, not by
    // dungeon id, so the index has to count the records of other types too.
    if (Config.FuBenShield.find(static_cast<int32_t>(i + 1)) != Config.FuBenShield.end()) continue;
    if (materialFbMap->find(r.fuben_id) == materialFbMap->end()) continue;
    const FuBenRow* fb = FuBenRowOf(r.fuben_id);
    // A dungeon without a table row has no opening day to fail and stays in the list.
    if (fb && fb->openServer > days) continue;
    out.push_back(r);
  }
  return out;
}

int FubenData::GetMaterialFbTotalSurplusCount() {
  const auto list = GetMaterialFbList();
  int total = 0;
  for (size_t i = 0; i < list.size(); ++i)
    if (Config.FuBenShield.find(static_cast<int32_t>(i + 1)) == Config.FuBenShield.end()) total += list[i].rest_enter_times;
  return total;
}

std::vector<TrialFbRow> FubenData::GetTrialFbViewFbList() const {
  std::vector<TrialFbRow> candidates;
  if (RideEquipFbConfig) {
    TrialFbRow ride;
    ride.fuben_id = RideEquipFbConfig->fubenId;
    const FuBenRow* fb = FuBenRowOf(ride.fuben_id);
    ride.total_enter_times = fb ? fb->enterCfg.freeTimes : 0;
    ride.rest_enter_times = ride_enter_time;
    ride.total_buy_times = 1;
    ride.rest_buy_times = 1;
    candidates.push_back(ride);
  }
  if (GuardFubenCfg) {
    TrialFbRow guard;
    guard.fuben_id = GuardFubenCfg->FubenId;
    // Until trial_enter_info arrives the guard row keeps its remaining counts unset, and
    // getLeftTimeById then skips it.
    if (trial_enter_info) {
      guard.total_enter_times = trial_enter_info->residue_time;
      guard.rest_enter_times = trial_enter_info->residue_time;
      guard.rest_buy_times = trial_enter_info->residue_buy_time;
    }
    guard.total_buy_times = GuardFubenCfg->extraCount;
    candidates.push_back(guard);
  }
  std::vector<TrialFbRow> out;
  const int days = OpenDays();
  const int level = RoleAttr(OBJ_ATTR::CREATURE_LEVEL);
  for (const TrialFbRow& r : candidates) {
    const FuBenRow* fb = FuBenRowOf(r.fuben_id);
    if (fb && (fb->openServer > days || fb->minLevel > level)) continue;
    out.push_back(r);
  }
  return out;
}

// For the guard dungeon, purchasable entries count as left: 1 entry and 2 purchases give 3. The
// ride dungeon's purchase count is a fixed 1 and is left out. An id filtered out by level or
// opening day gives 0.
int FubenData::getLeftTimeById(int id) const {
  const bool guard = GuardFubenCfg && GuardFubenCfg->FubenId == id;
  for (const TrialFbRow& r : GetTrialFbViewFbList())
    if (r.fuben_id == id && r.rest_enter_times && r.rest_buy_times)
      return guard ? *r.rest_enter_times + *r.rest_buy_times : *r.rest_enter_times;
  return 0;
}

// The second value tells whether level, circle and opening day are met; the first also needs an
// entry left. A dungeon that meets its conditions but is used up gives {false, true}.
std::pair<bool, bool> FubenData::IsOpenOneFubenById(int id) const {
  bool open = true, reached = true;
  if (const FuBenRow* fb = FuBenRowOf(id)) {
    if (RoleAttr(OBJ_ATTR::CREATURE_LEVEL) < fb->minLevel) open = reached = false;
    if (open && RoleAttr(OBJ_ATTR::ACTOR_CIRCLE) < fb->circle) open = reached = false;
    if (open && OpenDays() < fb->openServer) open = reached = false;
  }
  // Only the two trial dungeons have a count here, so other ids come out as not open.
  if (getLeftTimeById(id) <= 0) open = false;
  return {open, reached};
}

std::pair<bool, bool> FubenData::IsOpenLiLianFuben() const {
  bool reached = false;
  for (int id : {71, 72}) {
    const auto [open, id_reached] = IsOpenOneFubenById(id);
    if (id_reached) reached = true;
    // An open dungeon has also met its conditions, so reached is already true and the second id
    // need not be tested.
    if (open) return {true, reached};
  }
  return {false, reached};
}

int FubenData::GetVipBossPrefectTime(int id) const {
  const FuBenRow* fb = FuBenRowOf(id);
  const int prefect = VipFreeCtrl::Instance ? VipFreeCtrl::Instance->vip_free_data->GetPrefectTime() : 0;
  // Either part falls back to 0, so without a dungeon row the result can be negative.
  return (fb ? fb->fbTime : 0) - prefect;
}
