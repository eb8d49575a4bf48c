// MarsData: the illusions. Every lookup takes an illusion index (the position of an illusion in
// PetUnrealCfg, from 1); the server's list holds one record per index in the same order.
#include <algorithm>

#include "config/core/config_global.h"
#include "config/core/table_list.h"
#include "config/server/relive_tables.h"
#include "game/bag/item_data.h"
#include "game/equip_star/equip_star_ctrl.h"
#include "game/mars/mars_data.h"
#include "runtime/models/other_data.h"
#include "runtime/models/scene.h"

namespace {

const PetExerciseBodyTable* Body() { return PetExerciseBodyConfig.get(); }

// Row k of illusion i (k from 1); null when either is missing.
const PetUnrealRow* Row(int i, int k) {
  // Row k is also level k of the illusion, which the level lookups below rely on.
  const std::vector<PetUnrealRow>* rows = MarsData::GetLllusionRows(i);
  return rows ? Nth(*rows, k) : nullptr;
}

const AttrList& AttrOf(const PetUnrealRow& row, bool isRole) { return isRole ? row.roleAttr : row.petAttr; }

}  // namespace

const std::vector<std::vector<PetUnrealRow>>* MarsData::GetPetUnrealCfg() { return Body() ? &Body()->PetUnrealCfg : nullptr; }

// An illusion with an empty row list is treated like a missing one. A non-null result therefore
// has at least one row, so clamping a level to the row count never gives 0.
const std::vector<PetUnrealRow>* MarsData::GetLllusionRows(int i) {
  const auto* cfg = GetPetUnrealCfg();
  const std::vector<PetUnrealRow>* rows = cfg ? Nth(*cfg, i) : nullptr;
  return rows && !rows->empty() ? rows : nullptr;
}

// Lists the illusion indices open on this server. Skipped ones leave gaps, so an entry's place in
// the result is not its illusion index.
std::vector<int> MarsData::GetPetUnrealCfgTwo() {
  std::vector<int> out;
  const auto* cfg = GetPetUnrealCfg();
  if (!cfg) return out;
  const config_other::OpenLimit& limit = Config.ItemOpenLimit.Lllusion;
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  for (size_t k = 0; k < cfg->size(); ++k) {
    const int i = static_cast<int>(k + 1);
    const PetUnrealRow* first = Row(i, 1);
    if (!first) continue;
    const int unlock_item = first->consumes.empty() ? 0 : first->consumes.front().id;
    // An illusion whose unlock item is in exclude ignores the opening day. With openDay 8 on day
    // 3, only those are listed; from day 8 on, all with rows are.
    if (limit.exclude.contains(unlock_item) || limit.openDay <= day) out.push_back(i);
  }
  return out;
}

// The pointer leads into lllusion_data_list, so it must not be kept across a change of that list.
const MarsLllusionData* MarsData::GetLllusionRecord(int i) const {
  return i >= 1 && i <= static_cast<int>(lllusion_data_list.size()) ? &lllusion_data_list[static_cast<size_t>(i - 1)]
                                                                   : nullptr;
}

int MarsData::GetLllusionLevel(int i) const {
  const MarsLllusionData* r = GetLllusionRecord(i);
  return r ? r->level : 0;
}

// A missing record and a stored state of 0 look the same here; callers that must tell them apart
// need GetLllusionRecord.
int MarsData::GetLllusionState(int i) const {
  const MarsLllusionData* r = GetLllusionRecord(i);
  return r ? r->state : 0;
}

// Empty for an illusion unlocked by equipment stars as well as for a missing one. An item-unlocked
// illusion returns its list, which may itself be empty.
std::optional<ConsumeList> MarsData::GetLllusionComsumeCfg(int i) {
  const PetUnrealRow* first = Row(i, 1);
  if (!first || first->equipStar != 0) return std::nullopt;
  return first->consumes;
}

int MarsData::getRoleZbStarLvFromConfig(int i) {
  const PetUnrealRow* first = Row(i, 1);
  return first ? first->equipStar : 0;
}

int64_t MarsData::GetEquipStars() {
  return EquipStarCtrl::Instance && EquipStarCtrl::Instance->data ? EquipStarCtrl::Instance->data->GetEquipStarByType() : 0;
}

// State 1 counts as already active. Otherwise one of two conditions decides: enough equipment
// stars if the first row sets equipStar, or else enough of the first cost item in the bag.
bool MarsData::CanActiveLllusion(int i) const {
  const PetUnrealRow* first = Row(i, 1);
  if (!first || GetLllusionState(i) == 1) return false;
  // Returns either way, so an illusion with a star requirement never falls back to its item cost.
  if (first->equipStar > 0) return GetEquipStars() >= first->equipStar;
  if (first->consumes.empty()) return false;
  const ConsumeEntry& cost = first->consumes.front();
  // A count of 0 or less is raised to 1; otherwise a bag without the item would pass the test.
  const int64_t need = cost.count > 0 ? cost.count : 1;
  return ItemData::Instance && ItemData::Instance->GetItemNumInBagById(cost.id) >= need;
}

// A flag that stops at the first match. It asks for state 0 exactly, while GetMarFirstCanActive
// accepts any state but 1.
int MarsData::MarsLllusionNum() const {
  for (size_t k = 0; k < lllusion_data_list.size(); ++k)
    if (lllusion_data_list[k].state == 0 && CanActiveLllusion(static_cast<int>(k + 1))) return 1;
  return 0;
}

int MarsData::GetMarFirstCanActive() const {
  for (size_t k = 0; k < lllusion_data_list.size(); ++k)
    if (lllusion_data_list[k].state != 1 && CanActiveLllusion(static_cast<int>(k + 1))) return static_cast<int>(k + 1);
  // Also the answer when nothing can be activated, so a result of 1 alone does not prove that
  // illusion 1 can be.
  return 1;
}

// Level 0 has no attributes yet and gives an empty list, unlike the life stones' display, which
// shows zeros.
AttrList MarsData::GetLllusionCurAttrCfg(int i, bool isRole) const {
  const int level = GetLllusionLevel(i);
  const PetUnrealRow* row = level > 0 ? Row(i, level) : nullptr;
  return row ? AttrOf(*row, isRole) : AttrList{};
}

std::optional<AttrList> MarsData::GetLllusionNextAttrCfg(int i, bool isRole) const {
  const std::vector<PetUnrealRow>* rows = GetLllusionRows(i);
  if (!rows) return std::nullopt;
  // Clamped to the last row, so at the top level the "next" attributes equal the current ones:
  // with 10 rows, level 3 reads row 4 and level 10 reads row 10.
  const int k = std::min(GetLllusionLevel(i) + 1, static_cast<int>(rows->size()));
  const PetUnrealRow* row = Nth(*rows, k);
  return row ? std::optional<AttrList>(AttrOf(*row, isRole)) : std::nullopt;
}

AttrList MarsData::GetLllusionOneAttrCfg(int i, bool isRole) {
  const PetUnrealRow* first = Row(i, 1);
  return first ? AttrOf(*first, isRole) : AttrList{};
}

// The cost comes from the row of the next level. Once the levels run out k stays on the last row,
// so that row's cost is still returned.
std::pair<std::optional<ConsumeEntry>, bool> MarsData::GetLllusionUpgradeConsume(int i) const {
  const std::vector<PetUnrealRow>* rows = GetLllusionRows(i);
  if (!rows) return {std::nullopt, true};
  const int top = static_cast<int>(rows->size());
  int k = GetLllusionLevel(i) + 1;
  bool full = false;
  if (top <= k) {
    k = top;
    full = true;
  }
  const PetUnrealRow* row = Nth(*rows, k);
  if (!row || row->consumes.empty()) return {std::nullopt, full};
  return {row->consumes.front(), full};
}

// Gives how many of the upgrade item the bag holds, not how many upgrades they pay for. A cost
// with id or count 0 is treated as no cost.
int64_t MarsData::MarsLllusionBagNum(int i) const {
  const std::optional<ConsumeEntry> cost = GetLllusionUpgradeConsume(i).first;
  if (!cost || cost->id == 0 || cost->count == 0 || !ItemData::Instance) return 0;
  return ItemData::Instance->GetItemNumInBagById(cost->id);
}

std::optional<PetModelInfoRow> MarsData::GetLllusionModelid(int i) {
  const PetUnrealRow* first = Row(i, 1);
  if (!first) return std::nullopt;
  // Uses the first row's tag whatever the current level, whereas GetLllusionImgId follows the
  // level.
  return GetModelInfoByTagValue(first->tagValue);
}

int MarsData::GetLllusionImgId(int i) const {
  const std::vector<PetUnrealRow>* rows = GetLllusionRows(i);
  if (!rows) return 0;
  // Reads the row of the next level, not the current one: row 1 at level 0, row 4 at level 3, and
  // the last row at the top.
  const PetUnrealRow* row = Nth(*rows, std::min(GetLllusionLevel(i) + 1, static_cast<int>(rows->size())));
  return row ? row->tagValue : 0;
}

std::optional<int64_t> MarsData::getHuanHuaCurBatNumber(int i) {
  const PetUnrealRow* first = Row(i, 1);
  return first ? std::optional<int64_t>(first->huanhuaBat) : std::nullopt;
}

std::string MarsData::GetBuffDesc(int i) {
  if (!Body()) return "";
  auto it = Body()->buffDesc.find(i);
  return it == Body()->buffDesc.end() ? std::string() : it->second;
}

// The sums go by attribute kind: two illusions that list different kinds at one position
// still add each value into its own kind.
AttrList MarsData::AllRoleLllusionAttr() const {
  AttrList sum;
  for (size_t k = 0; k < lllusion_data_list.size(); ++k) {
    const int level = lllusion_data_list[k].level;
    // Illusions not yet at level 1 add nothing; their records stay in the list because the place
    // of a record gives its index.
    if (level <= 0) continue;
    if (const PetUnrealRow* row = Row(static_cast<int>(k + 1), level)) sum = AddAttrs(sum, row->roleAttr);
  }
  return sum;
}

// Sums in AttrListF because the refine attributes come in that form, so each illusion's pet
// attributes are converted before adding.
AttrListF MarsData::AllPetLllusionAttr() const {
  AttrListF sum;
  for (size_t k = 0; k < lllusion_data_list.size(); ++k) {
    const int level = lllusion_data_list[k].level;
    if (level <= 0) continue;
    if (const PetUnrealRow* row = Row(static_cast<int>(k + 1), level))
      sum = AddAttrs(sum, RoleAttrFormat::ToAttrListF(row->petAttr));
  }
  // Added once, after the illusions and outside their loop, and only from refine level 1 on.
  if (lianti_level > 0)
    if (const AttrListF* refine = GetCurAttrCfg()) sum = AddAttrs(sum, *refine);
  return sum;
}

std::optional<std::string> MarsData::GetMarsLllusionName(int monster_id) {
  // The base pet is checked first and wins over an illusion that uses the same model.
  if (const PetConfigRow* first = GetPetConfigRow(1); first && first->modelid == monster_id) return first->name;
  std::optional<std::string> name;
  if (const auto* cfg = GetPetUnrealCfg())
    for (const std::vector<PetUnrealRow>& rows : *cfg) {
      auto it = std::find_if(rows.begin(), rows.end(), [&](const PetUnrealRow& r) { return r.modelID == monster_id; });
      // The search goes on through the remaining illusions, so if several use this model the last
      // one gives the name. Within one illusion the first matching row counts.
      if (it != rows.end()) name = it->modelName;
    }
  return name;
}

std::string MarsData::GetLllusionSceneName(int tag) {
  if (const auto* models = GetModelInfoCfg())
    for (const PetModelInfoRow& r : *models)
      if (r.tagValue == tag) return r.name;
  return "";
}

// Matches on modelid, while GetLllusionSceneName matches on tagValue; the two keys are not
// interchangeable. An empty result lets the caller tell an unknown model from a scale of 0.
std::optional<double> MarsData::GetLllusionSceneScale(int modelid) {
  if (const auto* models = GetModelInfoCfg())
    for (const PetModelInfoRow& r : *models)
      if (r.modelid == modelid) return r.marsScale;
  return std::nullopt;
}

// The id must be a model of the grade table first; a humanoid monster outside it gives false. The
// first matching grade decides, and without the monster table the answer is false.
bool MarsData::IsHumanoidPet(int pet_id) {
  const auto* grades = GetModelCfg();
  if (!grades) return false;
  for (const PetExerBodyTagRow& g : *grades) {
    if (g.modelid != pet_id) continue;
    if (!StdMonster) return false;
    auto it = StdMonster->find(pet_id);
    return it != StdMonster->end() && it->second.race == EntityType::Humanoid;
  }
  return false;
}

int MarsData::GetMarsModelPetId() {
  const PetConfigRow* first = GetPetConfigRow(1);
  return first ? first->modelid : 0;
}
