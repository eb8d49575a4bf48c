// MarsData: the refining cost and count, the illusion-and-refining message and the skills the
// refining level unlocks.
#include "config/core/table_list.h"
#include "game/common/common_func.h"
#include "game/mars/mars_data.h"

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
  const bool covered = !full && cost.id != 0 && cost.count > 0 &&
                       cost.count <= CommonFunc::CheckMoneyCount(OBJ_ATTR::ACTOR_COIN);
  mars_main_mun = covered ? 1 : 0;
  return mars_main_mun;
}

void MarsData::SetMarsLllusionData(const SCMarsLllusionOpInfo& msg) {
  if (msg.mars_level) lianti_level = *msg.mars_level;
  if (msg.model_id) mars_model_id = *msg.model_id;
  if (msg.lllusion_data_list) lllusion_data_list = *msg.lllusion_data_list;
  mars_battle_power = msg.mars_battle_power;
  UpdatePetSkillList();
}

int MarsData::GetMarsModelId() {
  if (mars_model_id == 0)
    if (const PetConfigRow* first = GetPetConfigRow(1)) mars_model_id = first->tagValue;
  return mars_model_id;
}

void MarsData::InitPetSkillTypeCfg() {
  pet_skill_type_cfg.clear();
  if (!PetSkillConfig) return;
  for (const PetSkillUpgradeRow& row : PetSkillConfig->UpgradeConfig) pet_skill_type_cfg[row.skillType][row.skillLv] = row;
}

void MarsData::UpdatePetSkillList() {
  if (!PetSkillConfig) return;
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
      if (row.skillLv > 1) break;
      active = false;
    }
    auto it = pet_skill_list.find(row.skillType);
    if (it == pet_skill_list.end()) continue;
    MarsSkillEntry& e = it->second;
    e.isActive = active;
    e.skillLv = row.skillLv;
    e.needPetLv = row.petLv;
    e.activeSkillId = row.activeSkillId;
    e.activeSkillLv = row.activeSkillLv;
    e.petAttr = row.petAttr;
    e.roleAttr = row.roleAttr;
  }
}

const MarsSkillEntry* MarsData::GetPetSkillList(int skill_type) {
  if (pet_skill_list.empty()) UpdatePetSkillList();
  auto it = pet_skill_list.find(skill_type);
  return it == pet_skill_list.end() ? nullptr : &it->second;
}

const std::map<int, MarsSkillEntry>& MarsData::GetPetSkillList() {
  if (pet_skill_list.empty()) UpdatePetSkillList();
  return pet_skill_list;
}
