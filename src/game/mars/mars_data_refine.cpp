// MarsData: the refining cost and count, the illusion-and-refining message and the skills the
// refining level unlocks.
#include "config/core/table_list.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/attr_data_types.h"
#include "game/common/common_func.h"
#include "game/mars/mars_data.h"
#include "runtime/models/role_data.h"

namespace {

// Yields an empty string while no Language exists, so callers can append the result without a
// check of their own.
std::string MarsFormat(const char* key, const std::string& a) {
  return Language::Instance ? Language::Instance->Format("Mars", key, a) : std::string();
}
std::string MarsFormat(const char* key, const std::string& a, const std::string& b) {
  return Language::Instance ? Language::Instance->Format("Mars", key, a, b) : std::string();
}

// One part of a skill's description: each display row as the plain text (name ":" value) or as
// the rate text (name, value x 100 "%"), by the type's data kind.
std::string SkillAttrPart(const AttrList& list, std::optional<int64_t> prof, bool only_typed, const char* rate_key,
                          const char* plain_key) {
  std::string out;
  // FormatRoleAttrStr does the merging and naming of the rows; this loop only picks the wording.
  // For a rate row the raw fraction is scaled first, so a value of 0.05 reaches FormatAttrValue as
  // 5 before the percent sign is added. With only_typed set, rows whose type is zero or below are
  // dropped.
  for (const AttrShowRow& row : RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(list), prof)) {
    if (only_typed && row.type <= 0) continue;
    if (AttrDataTypes::Of(row.type) != AttrDataTypes::kPlainValue)
      out += MarsFormat(rate_key, row.type_str, RoleAttrFormat::FormatAttrValue(row.value * 100) + "%");
    else
      out += MarsFormat(plain_key, row.type_str + ":" + row.value_str);
  }
  return out;
}

}  // namespace

// Returns the first cost entry of the row for the next level, and a flag that turns true as soon
// as lianti_level + 1 reaches the maximum. With a maximum of 10, level 8 looks up row 9 with
// false, and level 9 looks up row 10 with true. A missing table, row or cost gives a default
// ConsumeEntry, which callers detect by its zero id.
std::pair<ConsumeEntry, bool> MarsData::GetUpgradeConsume() const {
  const int top = GetMaxLevel();
  int k = lianti_level + 1;
  bool full = false;
  if (top <= k) {
    k = top;
    full = true;
  }
  const ExerBodyRow* row = PetExerciseBodyConfig ? Nth(PetExerciseBodyConfig->ExerBodyCfg, k) : nullptr;
  if (!row || row->consumes.empty()) return {ConsumeEntry{}, full};
  return {row->consumes.front(), full};
}

int MarsData::MarsLianTiNum() {
  const auto [cost, full] = GetUpgradeConsume();
  // A full level, a zero id or a zero count gives 0 here, and a balance equal to the cost is
  // enough for 1. Only the first cost entry is compared, against the coin balance.
  const bool covered = !full && cost.id != 0 && cost.count > 0 &&
                       cost.count <= CommonFunc::CheckMoneyCount(OBJ_ATTR::ACTOR_COIN);
  mars_main_mun = covered ? 1 : 0;
  return mars_main_mun;
}

void MarsData::SetMarsLllusionData(const SCMarsLllusionOpInfo& msg) {
  // The three optional fields overwrite the stored value only when the message carries them, while
  // the battle power is taken from each message. The level must be stored before
  // UpdatePetSkillList, which compares skill rows with lianti_level.
  if (msg.mars_level) lianti_level = *msg.mars_level;
  if (msg.model_id) mars_model_id = *msg.model_id;
  if (msg.lllusion_data_list) lllusion_data_list = *msg.lllusion_data_list;
  mars_battle_power = msg.mars_battle_power;
  UpdatePetSkillList();
}

int MarsData::GetMarsModelId() {
  // Zero means that no model has been set yet. The first row's tagValue is then stored as well as
  // returned, so later calls skip the lookup.
  if (mars_model_id == 0)
    if (const PetConfigRow* first = GetPetConfigRow(1)) mars_model_id = first->tagValue;
  return mars_model_id;
}

int64_t MarsData::MarsLianTiBagNum() const {
  // The full flag is dropped on purpose of the count: at the top level this still counts the item
  // named by the last row looked up.
  const ConsumeEntry cost = GetUpgradeConsume().first;
  if (cost.id == 0 || cost.count == 0 || !ItemData::Instance) return 0;
  return ItemData::Instance->GetItemNumInBagById(cost.id);
}

int MarsData::IsMarsMainActive() const {
  const std::vector<MarsInfo> shown = GetPetData();
  return shown.empty() ? 0 : shown.front().state;
}

void MarsData::InitPetSkillTypeCfg() {
  pet_skill_type_cfg.clear();
  if (!PetSkillConfig) return;
  // Indexes the upgrade rows by skill type and then skill level, so GetPetSkillNextCfg can find
  // one step directly. If two rows share both keys, the later one wins.
  for (const PetSkillUpgradeRow& row : PetSkillConfig->UpgradeConfig) pet_skill_type_cfg[row.skillType][row.skillLv] = row;
}

void MarsData::UpdatePetSkillList() {
  if (!PetSkillConfig) return;
  // Names and icons are filled in once; the level-dependent fields below are written again on each
  // call.
  if (pet_skill_list.empty())
    for (const PetSkillShowRow& show : PetSkillConfig->ClienShow) {
      MarsSkillEntry& e = pet_skill_list[show.skillType];
      e.skillType = show.skillType;
      e.skillName = show.skillName;
      e.icon = show.icon;
    }
  for (const PetSkillUpgradeRow& row : PetSkillConfig->UpgradeConfig) {
    if (row.skillType == 0) break;
    bool active = true;
    if (row.petLv > lianti_level) {
      // This ends the whole scan, not just this skill, so the table's row order matters. At
      // refining level 30, a level 1 row needing 40 is recorded as inactive and the scan goes on,
      // but a level 2 row needing 40 stops it. Skills not reached by then keep isActive unset,
      // which is why readers use value_or(false).
      if (row.skillLv > 1) break;
      active = false;
    }
    auto it = pet_skill_list.find(row.skillType);
    if (it == pet_skill_list.end()) continue;
    MarsSkillEntry& e = it->second;
    // Later rows of the same skill overwrite earlier ones, so the entry ends up holding the last
    // row accepted by the scan.
    e.isActive = active;
    e.skillLv = row.skillLv;
    e.needPetLv = row.petLv;
    e.activeSkillId = row.activeSkillId;
    e.activeSkillLv = row.activeSkillLv;
    e.petAttr = row.petAttr;
    e.roleAttr = row.roleAttr;
  }
}

// The pointer refers into pet_skill_list and is null for an unknown type. An empty list is filled
// first, so a caller need not wait for a server message.
const MarsSkillEntry* MarsData::GetPetSkillList(int skill_type) {
  if (pet_skill_list.empty()) UpdatePetSkillList();
  auto it = pet_skill_list.find(skill_type);
  return it == pet_skill_list.end() ? nullptr : &it->second;
}

const std::map<int, MarsSkillEntry>& MarsData::GetPetSkillList() {
  if (pet_skill_list.empty()) UpdatePetSkillList();
  return pet_skill_list;
}

std::optional<MarsSkillStep> MarsData::GetPetSkillNextCfg(int skill_type) {
  const MarsSkillEntry* e = GetPetSkillList(skill_type);
  if (!e) return std::nullopt;
  if (pet_skill_type_cfg.empty()) InitPetSkillTypeCfg();
  // A locked skill's entry already describes the level it is waiting for, so that entry is itself
  // the next step. For an active skill at level 3 the row of level 4 is looked up instead, and
  // nullopt means there is no further row.
  if (!e->isActive.value_or(false)) return MarsSkillStep::Of(*e);
  auto type = pet_skill_type_cfg.find(skill_type);
  if (type == pet_skill_type_cfg.end()) return std::nullopt;
  auto next = type->second.find(e->skillLv + 1);
  if (next == type->second.end()) return std::nullopt;
  return MarsSkillStep::Of(next->second);
}

std::string MarsData::GetPetSkillTips(const std::optional<MarsSkillStep>& step) {
  if (!step) return "";
  // A step that carries an active skill is described by that skill's level alone; its attributes
  // are not listed. Otherwise the role's attributes come first, filtered by profession, then the
  // companion's, with no profession given.
  if (step->activeSkillId > 0 && step->activeSkillLv > 0)
    return Language::Instance ? Language::Instance->Format("Mars", "MarsSkillTips06", step->activeSkillLv) : std::string();
  const int64_t prof = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
  return SkillAttrPart(step->roleAttr, prof, true, "MarsSkillTips10", "MarsSkillTips07") + "{newline}" +
         SkillAttrPart(step->petAttr, std::nullopt, false, "MarsSkillTips11", "MarsSkillTips08");
}
