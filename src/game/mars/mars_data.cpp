#include "game/mars/mars_data.h"

void MarsData::SetMarsList(const SCMarsList& msg) {
  list_ = msg.list;
  lianti_level_ = msg.liantiLevel;
}

void MarsData::UpdateMars(const SCMarsUpdate& msg) {
  for (MarsInfo& m : list_) {
    if (m.id != msg.id) continue;
    m.state = msg.state;
    return;
  }
  list_.push_back({msg.id, msg.state});
}

std::optional<PetUnrealRow> MarsData::GetMagicMarsDataByItemID(int item_id) {
  if (!PetExerciseBodyConfig) return std::nullopt;
  auto it = PetExerciseBodyConfig->itemMap.find(item_id);
  if (it == PetExerciseBodyConfig->itemMap.end()) return std::nullopt;
  const auto& forms = PetExerciseBodyConfig->PetUnrealCfg;
  if (it->second < 1 || static_cast<size_t>(it->second) > forms.size()) return std::nullopt;
  return forms[static_cast<size_t>(it->second - 1)];
}

PetModelInfoRow MarsData::GetModelInfoByTagValue(int tag) {
  PetModelInfoRow row;
  if (PetExerciseBodyConfig) {
    for (const PetModelInfoRow& r : PetExerciseBodyConfig->ModelInfo) {
      if (r.tagValue != tag) continue;
      row = r;
      break;
    }
  }
  row.isRole = row.roleid > 0;
  return row;
}
