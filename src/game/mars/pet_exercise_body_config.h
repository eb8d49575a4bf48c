#pragma once
// PetExerciseBodyConfig: the companion forms: the form items (item id -> form place in
// PetUnrealCfg, from 1), the forms and the companion model rows. Null until loaded, which counts
// as empty.
#include <cstdint>
#include <memory>
#include <vector>

#include "config/core/keyed_rows.h"

struct PetUnrealRow {
  int32_t tagValue = 0;  // the model row the form shows
  int32_t modelID = 0;   // the monster model when the model row is no role
};

struct PetModelInfoRow {
  int32_t tagValue = 1;
  int32_t modelid = 35;
  int32_t swingid = 0;
  int32_t titleid = 0;
  int32_t weaponid = 17;
  int32_t roleid = 0;
  bool isRole = false;  // set from roleid by the lookup
};


struct PetExerciseBodyTable {
  KeyedRows<int, int> itemMap;
  std::vector<PetUnrealRow> PetUnrealCfg;
  std::vector<PetModelInfoRow> ModelInfo;
};
inline std::shared_ptr<const PetExerciseBodyTable> PetExerciseBodyConfig;
