/*
 * Computes what the blood-vessel tab shows from a loaded BloodVesselTable: opening, activation,
 * upgrade cost, reminder, suit item and attributes. These functions keep no state; the caller
 * passes the table and the role's values. Vessels and levels count from 1, and a position outside
 * a list comes back from Nth as null, which the functions turn into false, 0 or an empty result.
 * The two globals are filled by the handlers that RegisterBloodBossTables installs, so it has to
 * run before they can be read.
 */
#include "config/server/blood_boss_tables.h"

#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<BloodVesselTable> BloodVesselConfig{ServerModule(server_path::kBloodVesselConfig)};
TableGlobal<BossillustrateTable> BossillustrateConfig{ServerModule(server_path::kBossillustrateConfig)};

namespace {

struct BloodVesselFile {
  BloodVesselTable BloodVesselConfig;
  FIELDS(BloodVesselConfig)
};
struct BossillustrateFile {
  BossillustrateTable BossillustrateConfig;
  FIELDS(BossillustrateConfig)
};

const std::vector<AttrList>* VesselAttrs(const BloodVesselTable& t, int32_t vessel) {
  return Nth(t.BloodVesselAttrCfg, vessel);
}

}  // namespace

bool BloodVesselOpen(const BloodVesselTable& t, const BloodVesselPlayer& p) {
  return p.level >= t.openLv && p.circle >= t.needCircle;
}

// A vessel whose row is missing, holds fewer than two numbers or names an unknown kind can't be
// activated. With {1, 80}, a role of level 80 passes and one of level 79 does not.
bool BloodVesselCanActivate(const BloodVesselTable& t, int32_t vessel, const BloodVesselPlayer& p) {
  if (p.open_day < t.nOpenDay) return false;
  const std::vector<int32_t>* need = Nth(t.NeedLevelList, vessel);
  if (!need || need->size() < 2) return false;
  const int32_t kind = (*need)[0], value = (*need)[1];
  switch (kind) {
    case kBloodNeedRoleLevel:
      return value <= p.level;
    case kBloodNeedCircle:
      return value <= p.circle;
    case kBloodNeedCircleStage:
      // Calling an empty std::function throws, so it is tested first. Stages are compared, not
      // circle counts: if counts 4 and 5 share a stage, a need of 5 is met at 4.
      if (!p.circle_stage) return false;
      return p.circle_stage(value) <= p.circle_stage(p.circle);
    default:
      return false;
  }
}

int32_t BloodVesselMaxLevel(const BloodVesselTable& t, int32_t vessel) {
  const std::vector<CostRow>* rows = Nth(t.BloodVesselConsumes, vessel);
  return rows ? static_cast<int32_t>(rows->size()) : 0;
}

const ConsumeEntry* BloodVesselUpgradeCost(const BloodVesselTable& t, int32_t vessel, int32_t level) {
  if (level < 1 || level >= BloodVesselMaxLevel(t, vessel)) return nullptr;
  // The range test above makes the inner dereference valid, since a maximum above 1 means the
  // vessel has rows. With 10 rows, levels 1 to 9 look up a cost and level 10 gives null. The
  // result points into the table and must not outlive it.
  const CostRow* row = Nth(*Nth(t.BloodVesselConsumes, vessel), level);
  return row && !row->consume.empty() ? &row->consume.front() : nullptr;
}

bool BloodVesselRemind(const BloodVesselTable& t, int32_t vessel, const std::vector<int32_t>& levels,
                       const BloodVesselPlayer& p, const std::function<int64_t(int32_t item_id)>& bag_count) {
  const int32_t* level = Nth(levels, vessel);
  const int32_t current = level ? *level : 0;
  if (current == 0) {
    const int32_t* prev = Nth(levels, vessel - 1);
    // With levels {3, 0}, vessel 2 goes on to the activation test, while vessel 3 stops here
    // because vessel 2 is still at 0.
    bool prev_active = vessel == 1 || (prev && *prev > 0);
    return prev_active && BloodVesselCanActivate(t, vessel, p);
  }
  const ConsumeEntry* cost = BloodVesselUpgradeCost(t, vessel, current);
  return cost && bag_count && bag_count(cost->id) >= cost->count;
}

BloodSuitItem BloodSuitItemOf(const BloodVesselTable& t, int32_t suit_level) {
  // Levels 0 and 1 give the same item, greyed only at 0.
  if (suit_level <= 0) return {t.bloodEquipItemList.empty() ? 0 : t.bloodEquipItemList.front(), true};
  const int32_t* item = Nth(t.bloodEquipItemList, suit_level);
  return {item ? *item : 0, false};
}

int32_t BloodSuitMaxLevel(const BloodVesselTable& t) { return static_cast<int32_t>(t.BloodVesselSuitAttrCfg.size()); }

std::pair<AttrList, AttrList> BloodVesselAttrs(const BloodVesselTable& t, int32_t vessel, int32_t level, int32_t job) {
  std::pair<AttrList, AttrList> out;
  const std::vector<AttrList>* levels = VesselAttrs(t, vessel);
  if (!levels) return out;
  if (level <= 0) {
    if (const AttrList* first = Nth(*levels, 1)) {
      out.first = AttrsForJob(*first, job);
      // The entries are level 1's, so both sides of the display name the same attributes; only
      // this copy is zeroed, not the table.
      for (AttrEntry& e : out.first) e.value = 0;
    }
  } else if (const AttrList* cur = Nth(*levels, level)) {
    out.first = AttrsForJob(*cur, job);
  }
  if (const AttrList* next = Nth(*levels, std::max(level, 0) + 1)) out.second = AttrsForJob(*next, job);
  return out;
}

void RegisterBloodBossTables(ModuleRegistry& registry) {
  RegisterGlobals<BloodVesselFile>(registry, ServerModule(server_path::kBloodVesselConfig),
                                   [](const std::string&, BloodVesselFile&& f) {
                                     BloodVesselConfig =
                                         std::make_shared<const BloodVesselTable>(std::move(f.BloodVesselConfig));
                                   });
  RegisterGlobals<BossillustrateFile>(registry, ServerModule(server_path::kBossillustrateConfig),
                                      [](const std::string&, BossillustrateFile&& f) {
                                        BossillustrateConfig = std::make_shared<const BossillustrateTable>(
                                            std::move(f.BossillustrateConfig));
                                      });
}
